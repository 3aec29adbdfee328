/*
 * Reads the emulator's favorites file, moves machine entries between it and a FavoritesList in
 * both directions, and words the outcome. parse() keeps the bytes in three parts (header, one
 * block per whole entry, cut-short tail) that bytes() joins again, while the entries the emulator
 * would take are also collected decoded in m_entries. Import walks those entries; export asks
 * hasMachine(), which looks through the blocks, and appends what is lacking.
 * exportEmulatorFavoritesFile() wraps the export in a read, compare and write cycle that starts
 * over when the file changed in between.
 */
#include "favorites/emulator_favorites.h"

#include "catalogue/category_files.h"
#include "catalogue/game_record.h"
#include "favorites/favorites_list.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <QFileInfo>

namespace vorlane {

namespace {

// The emulator starts the file with a UTF-8 byte order mark.
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// A line of the file: its bytes with the line end, and its text without.
struct RawLine {
    // Both views point into the array given to splitLines(), which must outlive them unchanged;
    // parse() copies what it keeps.
    QByteArrayView raw;
    QByteArrayView text;
};

// "a\r\n\nb" gives the texts "a", "" and "b" with the raws "a\r\n", "\n" and "b". Joined, the raws
// give the input again, which the byte-for-byte write-back rests on. A final LF opens no further
// empty line.
std::vector<RawLine> splitLines(const QByteArray& bytes) {
    std::vector<RawLine> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) end = bytes.size();
        qsizetype textEnd = end;
        // The emulator takes off every CR and LF at the end of a line.
        while (textEnd > at && bytes.at(textEnd - 1) == '\r') --textEnd;
        lines.push_back(
            {QByteArrayView(bytes.constData() + at, next - at), QByteArrayView(bytes.constData() + at, textEnd - at)});
        at = next;
    }
    return lines;
}

}  // namespace

EmulatorFavorite EmulatorFavorite::machine(const QString& setName, const QString& title, const QString& parent,
                                           const QString& year, const QString& manufacturer,
                                           const QString& parentTitle) {
    // Lines not set here stay empty but are still written, since an entry is read by position. The
    // empty ListName is what makes isSoftware() false.
    EmulatorFavorite e;
    e.lines[ShortName] = setName;
    e.lines[LongName] = title;
    e.lines[ParentName] = parent;
    e.lines[Year] = year;
    e.lines[Publisher] = manufacturer;
    e.lines[Supported] = QStringLiteral("0");
    e.lines[Driver] = setName;
    e.lines[StartEmpty] = QStringLiteral("1");
    e.lines[ParentLongName] = parentTitle;
    e.lines[Available] = QStringLiteral("1");
    return e;
}

QString EmulatorFavoritesFile::defaultPath(const QString& emulatorDir) {
    const QStringList folders = emulatorUiFolders("ui_path", QStringLiteral("ui"), emulatorDir);
    // The emulator reads the file from the first folder that has it.
    for (const QString& f : folders)
        if (QFileInfo::exists(f + QStringLiteral("/favorites.ini"))) return f + QStringLiteral("/favorites.ini");
    // With no file yet, the first folder is where a new one will go.
    return folders.value(0, QStringLiteral("ui")) + QStringLiteral("/favorites.ini");
}

EmulatorFavoritesFile EmulatorFavoritesFile::parse(const QByteArray& bytes,
                                                   const std::function<bool(const QString&)>& knowsDriver) {
    EmulatorFavoritesFile file;
    std::vector<RawLine> lines = splitLines(bytes);
    // The mark stays in the header's bytes; only the text is read without it.
    if (!lines.empty() && lines.front().text.startsWith(kByteOrderMark))
        lines.front().text = lines.front().text.sliced(kByteOrderMark.size());
    // Had the byte order mark been left in the text, the first line would not start with "[" and
    // the header would be taken for the start of an entry.
    size_t at = 0;
    // The header: the "[...]" lines and the empty line after them.
    while (at < lines.size() && lines[at].text.startsWith('[')) ++at;
    // Takes a single empty line, and only after a "[...]" line: without a header, an empty line is
    // already the first line of an entry.
    if (at > 0 && at < lines.size() && lines[at].text.isEmpty()) ++at;
    qsizetype offset = 0;
    for (size_t i = 0; i < at; ++i) offset += lines[i].raw.size();
    file.m_header = bytes.left(offset);
    if (!lines.empty()) {
        // The first line decides the line end for appended entries; lines already in the file keep
        // their own.
        const QByteArrayView first = lines.front().raw;
        if (first.endsWith("\r\n")) file.m_lineEnd = "\r\n";
    }

    while (at < lines.size()) {
        const size_t firstLine = at;
        const size_t count = std::min<size_t>(EmulatorFavorite::kLineCount, lines.size() - at);
        QByteArray raw;
        for (size_t i = 0; i < count; ++i) raw += lines[at + i].raw.toByteArray();
        at += count;
        if (count < size_t(EmulatorFavorite::kLineCount)) {
            file.m_cutShort = true;
            // The tail is kept apart from the blocks, so hasMachine() does not see it and bytes()
            // can put it after appended entries.
            file.m_cutShortTail = raw;
            file.m_skipped << QCoreApplication::translate("vorlane::EmulatorFavorites",
                                                          "line %1: the last entry is cut short (%2 of %3 lines)")
                                  .arg(firstLine + 1)
                                  .arg(count)
                                  .arg(EmulatorFavorite::kLineCount);
            break;
        }
        EmulatorFavorite e;
        int longLine = -1;
        for (int i = 0; i < EmulatorFavorite::kLineCount; ++i) {
            const QByteArrayView text = lines[firstLine + size_t(i)].text;
            // The limit is in UTF-8 bytes, so it is checked before decoding: 1023 bytes pass, 1024
            // do not. The first overlong line is the one reported.
            if (text.size() > kMaxLineBytes && longLine < 0) longLine = i;
            e.lines[size_t(i)] = QString::fromUtf8(text);
        }
        Block block{raw, e};
        const QString driver = e.value(EmulatorFavorite::Driver);
        // The branches exclude each other, so an entry adds at most one message and
        // importEmulatorFavorites() can use the size of skipped() as a count of entries.
        if (longLine >= 0) {
            file.m_skipped << QCoreApplication::translate("vorlane::EmulatorFavorites",
                                                          "line %1: longer than the emulator reads (%2 bytes at most)")
                                  .arg(firstLine + size_t(longLine) + 1)
                                  .arg(kMaxLineBytes);
        } else if (knowsDriver && !knowsDriver(driver)) {
            file.m_skipped << QCoreApplication::translate("vorlane::EmulatorFavorites", "line %1: unknown driver “%2”")
                                  .arg(firstLine + EmulatorFavorite::Driver + 1)
                                  .arg(driver);
        } else {
            file.m_entries.push_back(e);
        }
        // Entries just reported as skipped are stored as well; without their block they would
        // vanish from the file at the next write.
        file.m_blocks.push_back(std::move(block));
    }
    return file;
}

// A missing file gives an empty object, which an export can fill, whereas an unreadable one gives
// nullopt, so that the caller stops instead of replacing contents it could not see.
std::optional<EmulatorFavoritesFile> EmulatorFavoritesFile::read(const QString& path,
                                                                 const std::function<bool(const QString&)>& knowsDriver,
                                                                 QString* error, bool* missing) {
    if (missing) *missing = false;
    if (!QFileInfo::exists(path)) {
        if (missing) *missing = true;
        return EmulatorFavoritesFile();
    }
    QString why;
    const auto bytes = readWholeFile(path, InputLimit::smallFile, &why);
    if (!bytes) {
        if (error) *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    }
    return parse(*bytes, knowsDriver);
}

// Searches the blocks rather than entries(), so an export does not add a second entry beside one
// left out as unusable. Software entries are passed over, because their driver just names the
// machine they run on.
bool EmulatorFavoritesFile::hasMachine(const QString& setName) const {
    for (const Block& b : m_blocks)
        if (b.entry && !b.entry->isSoftware() && b.entry->value(EmulatorFavorite::Driver) == setName) return true;
    return false;
}

void EmulatorFavoritesFile::append(const EmulatorFavorite& entry) {
    // A header is made when none was read, as with a missing or empty file.
    if (m_header.isEmpty())
        m_header = kByteOrderMark.toByteArray() + QByteArray("[ROOT_FOLDER]") + m_lineEnd + "[Favorite]" + m_lineEnd +
                   m_lineEnd;
    QByteArray raw;
    for (const QString& line : entry.lines) {
        // A line end inside a value would put the entry out of step.
        QString flat = line;
        // "A\nB" becomes "A B", and a CR LF pair becomes two spaces.
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        raw += flat.toUtf8() + m_lineEnd;
    }
    // Goes into both lists, so entries() and the next hasMachine() call know the entry at once.
    // Duplicates are not checked here; that is up to the caller.
    m_blocks.push_back({raw, entry});
    m_entries.push_back(entry);
}

QByteArray EmulatorFavoritesFile::bytes() const {
    QByteArray out = m_header;
    for (const Block& b : m_blocks) out += b.raw;
    // An entry cut short stays last, after the ones appended: every whole
    // entry is then read in step, and nothing of the file is lost.
    return out + m_cutShortTail;
}

EmulatorFavoritesTransfer importEmulatorFavorites(const EmulatorFavoritesFile& file,
                                                  const std::function<const GameRecord*(const QString&)>& recordOf,
                                                  FavoritesList& list) {
    EmulatorFavoritesTransfer t;
    // Starts from the entries parse() left out; they are absent from entries(), so the loop cannot
    // count them twice.
    t.skipped = int(file.skipped().size());
    QSet<QString> have;
    for (const FavoriteEntry& e : list.entries()) have.insert(e.romid());
    for (const EmulatorFavorite& e : file.entries()) {
        // Must come before the driver is looked at: a software entry's driver is a machine, which
        // would otherwise be added as a favorite.
        if (e.isSoftware()) {
            ++t.software;
            continue;
        }
        const QString& set = e.value(EmulatorFavorite::Driver);
        if (have.contains(set)) {
            ++t.alreadyThere;
            continue;
        }
        const GameRecord* record = recordOf(set);
        if (!record) {
            ++t.skipped;
            continue;
        }
        list.append(FavoriteEntry::fromGameRecord(*record));
        // Makes a repeated entry count as already there. With pong in the list and pong, pacman,
        // pacman in the file, one is added and two were already there.
        have.insert(set);
        ++t.added;
    }
    return t;
}

EmulatorFavoritesTransfer exportToEmulatorFavorites(const FavoritesList& list,
                                                    const std::function<QString(const QString&)>& titleOf,
                                                    EmulatorFavoritesFile& file) {
    EmulatorFavoritesTransfer t;
    for (const FavoriteEntry& e : list.entries()) {
        // A favorite without a set name cannot be matched to a driver; it is passed over and not
        // counted.
        if (e.romid().isEmpty()) continue;
        if (file.hasMachine(e.romid())) {
            ++t.alreadyThere;
            continue;
        }
        // A set given as its own parent is written as having none, and its title is then not
        // looked up.
        const QString parent = e.parentid() == e.romid() ? QString() : e.parentid();
        file.append(EmulatorFavorite::machine(e.romid(), e.titleEn(), parent, e.year(), e.oem(),
                                              parent.isEmpty() ? QString() : titleOf(parent)));
        ++t.added;
    }
    return t;
}

bool exportEmulatorFavoritesFile(const QString& path, const FavoritesList& list,
                                 const std::function<QString(const QString&)>& titleOf,
                                 const std::function<bool(const QString&)>& knowsDriver,
                                 EmulatorFavoritesTransfer* result, QString* error) {
    // The emulator may write the file meanwhile: what it wrote is read again
    // and the favorites added over it, a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The stamp is taken before the read, so that a change made during or after the read shows
        // up in the comparison below.
        const FileStamp before = FileStamp::of(path);
        auto file = EmulatorFavoritesFile::read(path, knowsDriver, error);
        // `error` was already set by read().
        if (!file) return false;
        // Each attempt works on a freshly read file, so entries added in a dropped attempt do not
        // carry over and the counts start from zero.
        const EmulatorFavoritesTransfer t = exportToEmulatorFavorites(list, titleOf, *file);
        // Filled in before the write, so the counts describe the file just when the function
        // returns true.
        if (result) *result = t;
        // A missing file is therefore not created when there is nothing to add.
        if (t.added == 0) return true;  // nothing to write: the file stays as it is
        if (FileStamp::of(path) != before) continue;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeFileAtomically(path, file->bytes(), error);
    }
    if (error)
        *error = QCoreApplication::translate("vorlane::EmulatorFavorites", "%1 kept changing while it was written")
                     .arg(path);
    return false;
}

namespace {
// The texts come in pairs (one, many) for English; translate() brings the
// interface's language.
QString counted(int n, const char* one, const char* many) {
    // Zero takes the plural text, as in "0 favorites added". Both texts arrive as variables, so
    // the callers mark the literals with QT_TRANSLATE_NOOP for lupdate to find.
    return n == 1 ? QCoreApplication::translate("vorlane::EmulatorFavorites", one)
                  : QCoreApplication::translate("vorlane::EmulatorFavorites", many).arg(n);
}
}  // namespace

// The added count is shown even when zero, the others just when they are not: 2 added and 1
// already there gives "2 favorites added, 1 already there."
QString importSummaryText(const EmulatorFavoritesTransfer& t) {
    QStringList parts{counted(t.added, QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 favorite added"),
                              QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 favorites added"))};
    if (t.alreadyThere)
        parts << counted(t.alreadyThere, QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 already there"),
                         QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 already there"));
    if (t.software)
        parts << counted(t.software, QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 software entry left out"),
                         QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 software entries left out")) +
                     QCoreApplication::translate("vorlane::EmulatorFavorites", " (Vorlane's favorites hold machines)");
    if (t.skipped)
        parts << counted(t.skipped,
                         QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 entry that is no game of the list"),
                         QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 entries that are no games of the list"));
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString exportSummaryText(const EmulatorFavoritesTransfer& t, const QString& path) {
    QStringList parts{counted(t.added, QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 favorite added"),
                              QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 favorites added"))};
    if (t.alreadyThere)
        parts << counted(t.alreadyThere, QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "1 already there"),
                         QT_TRANSLATE_NOOP("vorlane::EmulatorFavorites", "%1 already there"));
    // Both values go into one arg() call, which replaces them in a single pass; with chained
    // calls, a "%2" inside the first text would be taken for a placeholder.
    return QCoreApplication::translate("vorlane::EmulatorFavorites", "%1 to %2.")
        .arg(parts.join(QStringLiteral(", ")), path);
}

}  // namespace vorlane
