/*
 * Turns a picture kind and a game into the file or archive member that shows it. One fixed table
 * of kinds drives the rest: loadPictureLibrary() fills a PictureLibrary with roots from the
 * settings, and find() then tries the subject's candidate names against the roots of one kind.
 * Until roots are set, find() has nothing to search and answers with an empty string. The
 * remaining functions choose which kind to show and convert the stored folder list to and from
 * text.
 */
#include "media/picture_kinds.h"

#include "platform/files.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

namespace vorlane {

// The table is built once and stays constant, so the pointers findPictureKind() returns remain
// valid. Its order is also the order of archives(), kindsPresent() and kindFoldersText(). The
// labels are only marked for translation here; pictureKindLabel() looks up the text on each call,
// so it follows the translators installed at that time.
const std::vector<PictureKindInfo>& pictureKinds() {
    // The three picture folders first, in the order of the folder switch,
    // then the emulator interface's own kinds as its ui.ini lists them.
    static const std::vector<PictureKindInfo> kinds{
        {"snap", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Snapshot"), "", "snap", "png;jpg", true, true},
        {"titles", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Title Screen"), "titles_directory", "titles", "png;jpg",
         true, true},
        {"flyers", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Flyer"), "flyers_directory", "flyers", "png;jpg", true,
         true},
        {"cabinets", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Cabinet"), "cabinets_directory", "cabinets;cabdevs",
         "png;jpg", true, true},
        {"cpanel", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Control Panel"), "cpanels_directory", "cpanel",
         "png;jpg", true, true},
        {"pcb", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "PCB"), "pcbs_directory", "pcb", "png;jpg", true, true},
        {"marquees", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Marquee"), "marquees_directory", "marquees", "png;jpg",
         true, true},
        {"artpreview", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Artwork Preview"), "artwork_preview_directory",
         "artwork preview;artpreview", "png;jpg", true, true},
        {"bosses", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Boss"), "bosses_directory", "bosses", "png;jpg", true,
         true},
        {"ends", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Ending"), "ends_directory", "ends", "png;jpg", true, true},
        {"gameover", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Game Over"), "gameover_directory", "gameover",
         "png;jpg", true, true},
        {"howto", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "How To Play"), "howto_directory", "howto", "png;jpg",
         true, true},
        {"logo", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Logo"), "logos_directory", "logo", "png;jpg", true, true},
        {"scores", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Scores"), "scores_directory", "scores", "png;jpg", true,
         true},
        {"select", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Select Screen"), "select_directory", "select", "png;jpg",
         true, true},
        {"versus", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Versus"), "versus_directory", "versus", "png;jpg", true,
         true},
        {"covers", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Cover"), "covers_directory", "covers", "png;jpg", true,
         true},
        {"icons", QT_TRANSLATE_NOOP("vorlane::PictureKinds", "Icon"), "icons_directory", "icons", "ico", false, false},
    };
    return kinds;
}

QString pictureKindLabel(const PictureKindInfo& kind) {
    // The context string must match the one in the table's QT_TRANSLATE_NOOP entries, or the
    // lookup falls back to the untranslated label.
    return QCoreApplication::translate("vorlane::PictureKinds", kind.label);
}

const PictureKindInfo* findPictureKind(const QString& id) {
    for (const PictureKindInfo& k : pictureKinds())
        if (id == QLatin1String(k.id)) return &k;
    return nullptr;
}

// For the snap kind, a machine "abc" with parent "xyz" gives abc/0000.png, abc.png, abc.jpg, then
// the same three for xyz. A software item "abc" of list "lst" gives lst/abc.png and lst/abc.jpg,
// with no numbered name.
QStringList PictureSubject::candidateNames(const PictureKindInfo& kind, bool suppressParent) const {
    const QStringList extensions = QString::fromLatin1(kind.extensions).split(QLatin1Char(';'));
    const bool software = !list.isEmpty();
    // The list becomes the folder part of each software name, so an unsuitable one rules out the
    // parent's names too. An unsuitable set name, in contrast, is skipped alone by the lambda
    // below.
    if (software && !isPlainFileName(list)) return {};
    QStringList names;
    auto add = [&](const QString& who) {
        if (!isPlainFileName(who)) return;
        const QString stem = software ? list + QLatin1Char('/') + who : who;
        if (kind.numberedFolder && !software) names << stem + QStringLiteral("/0000.png");
        for (const QString& e : extensions) names << stem + QLatin1Char('.') + e;
    };
    add(name);
    // A parent equal to the set itself would only repeat the same names.
    if (!suppressParent && parent != name) add(parent);
    return names;
}

PictureLibrary::PictureLibrary(ZipShelf& shelf) : m_shelf(shelf) {}

void PictureLibrary::setRoots(const QString& kind, const QStringList& roots) {
    // Blank roots and repeats are dropped, and a repeated root keeps its first position. The
    // comparison is by exact text, so "/a" and "/a/" count as two roots.
    QStringList kept;
    for (const QString& r : roots)
        if (!r.isEmpty() && !kept.contains(r)) kept << r;
    // A kind without roots has no entry at all, which lets find() stop early for it.
    if (kept.isEmpty()) m_roots.remove(kind);
    else m_roots.insert(kind, kept);
}

namespace {
bool isZipName(const QString& path) { return path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive); }

// A regular file (following links): not a folder, FIFO, socket or device.
bool isRegularFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isDir();
}
}  // namespace

QStringList PictureLibrary::archives() const {
    QStringList paths;
    for (const PictureKindInfo& k : pictureKinds()) {
        const QStringList roots = m_roots.value(QLatin1String(k.id));
        for (const QString& r : roots) {
            // A root "/a/snap" stands for "/a/snap.zip" here, while "/a/snap.ZIP" is taken as it
            // is. An archive shared by several kinds is listed once.
            const QString zip = isZipName(r) ? r : r + QStringLiteral(".zip");
            if (isRegularFile(zip) && !paths.contains(zip)) paths << zip;
        }
    }
    return paths;
}

void PictureLibrary::openArchivesInBackground() const { m_shelf.openInBackground(archives()); }

QString PictureLibrary::find(const QString& kind, const PictureSubject& subject, bool suppressParent) const {
    const PictureKindInfo* info = findPictureKind(kind);
    const auto it = m_roots.constFind(kind);
    if (!info || it == m_roots.constEnd()) return {};
    const QStringList names = subject.candidateNames(*info, suppressParent);
    if (names.isEmpty()) return {};

    // Each root as a folder or an open archive, decided once per lookup.
    struct Root {
        // An entry is an archive when `archive` is set, otherwise a folder. The shared pointer
        // keeps the archive alive until the lookup ends.
        QString folder;
        std::shared_ptr<const ZipArchive> archive;
        QString inner;  // "snap/" for an archive that keeps its pictures in a folder of its kind's name
    };
    std::vector<Root> roots;
    auto addArchive = [&](const QString& path) {
        if (!isRegularFile(path)) return;
        // An archive the shelf cannot supply is passed over and the other roots still count. The
        // inner folder comes from the archive's own file name: "/a/snap.zip" gives "snap/".
        if (auto a = m_shelf.archive(path))
            roots.push_back({{}, a, QFileInfo(path).completeBaseName() + QLatin1Char('/')});
    };
    for (const QString& r : *it) {
        const QFileInfo fi(r);
        // The folder test comes first, so a directory whose name ends in .zip is searched as a
        // folder. A folder precedes the archive beside it, so for the same name the loose file
        // wins.
        if (fi.isDir()) {
            roots.push_back({r, nullptr, {}});
            addArchive(r + QStringLiteral(".zip"));
        } else if (isZipName(r)) {
            addArchive(r);
        }
    }
    // The set's own picture in any root before its parent's.
    for (const QString& n : names) {
        // Names form the outer loop, so their order outranks the order of the roots: abc.png in
        // the second root is found before abc.jpg in the first.
        for (const Root& root : roots) {
            if (root.archive) {
                if (root.archive->contains(n)) return zipReferenceText(root.archive->path(), n);
                if (root.archive->contains(root.inner + n))
                    return zipReferenceText(root.archive->path(), root.inner + n);
            } else {
                QString path = root.folder + QLatin1Char('/') + n;
                if (isRegularFile(path)) return path;
            }
        }
    }
    return {};
}

// Runs a full find() for each kind shown in the picture area, file checks included. Unless
// suppressParent is set, a kind also counts when only the parent has a picture.
QStringList PictureLibrary::kindsPresent(const PictureSubject& subject, bool suppressParent) const {
    QStringList present;
    for (const PictureKindInfo& k : pictureKinds()) {
        if (!k.shownInPictureArea) continue;
        const QString id = QLatin1String(k.id);
        if (!find(id, subject, suppressParent).isEmpty()) present << id;
    }
    return present;
}

// These ids must agree with the table's, since callers use the result as a kind.
QString pictureFolderKind(int position) {
    switch (position) {
    case 0: return QStringLiteral("snap");
    case 1: return QStringLiteral("titles");
    case 2: return QStringLiteral("flyers");
    default: return {};
    }
}

// The fallback is not checked against `present`: with "cabinets" chosen, position 1 and only
// "snap" present, the answer is "titles". A position outside 0 to 2 gives an empty string.
QString shownPictureKind(const QString& chosen, int folderPosition, const QStringList& present) {
    if (!chosen.isEmpty() && present.contains(chosen)) return chosen;
    return pictureFolderKind(folderPosition);
}

// --- the settings ------------------------------------------------------------------

QHash<QString, QStringList> parseKindFolders(const QString& text) {
    QHash<QString, QStringList> folders;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        QStringList parts = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // A line needs a known kind and at least one root; others are ignored. Empty fields were
        // already skipped, so doubled tabs do no harm.
        if (parts.size() < 2 || !findPictureKind(parts.first())) continue;
        const QString kind = parts.takeFirst();
        // Several lines for one kind add up, in the order they appear.
        folders[kind] << parts;
    }
    return folders;
}

QString kindFoldersText(const QHash<QString, QStringList>& folders) {
    QString text;
    // QHash promises no iteration order of its own. Walking the table also leaves out ids it does
    // not know.
    for (const PictureKindInfo& k : pictureKinds()) {  // the fixed order, so the text is stable
        const QStringList roots = folders.value(QLatin1String(k.id));
        if (roots.isEmpty()) continue;
        text += QLatin1String(k.id) + QLatin1Char('\t') + roots.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void loadPictureLibrary(PictureLibrary& library, const SettingsStore& settings) {
    library.clear();
    const QHash<QString, QStringList> extra = parseKindFolders(settings.storedString(Key::pictureKindFolders));
    const std::pair<const char*, SettingsKey> classic[] = {
        {"snap", Key::snapPath}, {"titles", Key::titlesnapPath}, {"flyers", Key::gameflyersPath}};
    for (const PictureKindInfo& k : pictureKinds()) {
        const QString id = QLatin1String(k.id);
        QStringList roots;
        // Only snap, titles and flyers have a folder in the preferences; other kinds rely on the
        // stored list alone.
        for (const auto& [kind, key] : classic)
            if (id == QLatin1String(kind)) roots << settings.stringOrInitial(key);
        // The stored roots follow the preference folder, so that one is searched first. With "/s"
        // in the preferences and "/s" and "/t" stored, setRoots() keeps "/s", "/t".
        roots << extra.value(id);
        library.setRoots(id, roots);
    }
}

}  // namespace vorlane
