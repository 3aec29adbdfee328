/*
 * Turns category ini files into tables keyed by set name, and finds the folders that hold such
 * files. readCategoryFolders() lets parseCategoryFile() settle the format from the section
 * headings and fill the tables line by line, then drops names the catalogue lacks, logs the
 * outcome and merges. In the merge a later file overwrites an earlier one's category, version or
 * player entry, while a facet stays with the first file that brought it. Folder discovery runs
 * apart from this: emulatorUiFolders() goes from mame.ini to ui.ini to the option's paths, using
 * the same line reader.
 */
#include "catalogue/category_files.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace vorlane {

// Each part between slashes is matched on its own, so one unreadable part does not lose the
// others: "4P alt / Pinball" still gives {4, alternating}. A count without a suffix, such as "2P",
// is stored as not simultaneous.
QList<PlayerCount> parsePlayerCounts(QStringView text) {
    // Three digits at most keep toInt() from overflowing.
    static const QRegularExpression count(QStringLiteral("^(\\d{1,3})\\s*P(?:\\s+(alt|sim))?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<PlayerCount> counts;
    for (QStringView part : text.split(u'/')) {
        const QRegularExpressionMatch m = count.match(part.trimmed().toString());
        if (!m.hasMatch()) continue;
        const int players = m.capturedView(1).toInt();
        // "0P" matches the pattern but is no usable count.
        if (players <= 0) continue;
        counts.append({players, m.capturedView(2).compare(u"sim", Qt::CaseInsensitive) == 0});
    }
    return counts;
}

CategoryValue parseCategoryValue(QStringView text) {
    CategoryValue v;
    QStringView t = text.trimmed();
    constexpr QStringView kMature = u"* Mature *";
    if (t.endsWith(kMature, Qt::CaseInsensitive)) {
        v.mature = true;
        t = t.chopped(kMature.size()).trimmed();
    }
    if (t.isEmpty() || t == u"???") return v;
    v.category = t.toString();
    return v;
}

int CategoryFile::setCount() const {
    QSet<QString> all;
    all.reserve(category.size() + versionAdded.size() + players.size() + folders.size());
    for (auto it = category.cbegin(); it != category.cend(); ++it) all.insert(it.key());
    for (const QString& s : mature) all.insert(s);
    for (auto it = versionAdded.cbegin(); it != versionAdded.cend(); ++it) all.insert(it.key());
    for (auto it = players.cbegin(); it != players.cend(); ++it) all.insert(it.key());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) all.insert(it.key());
    return int(all.size());
}

QStringList CategoryFile::names() const {
    QSet<QString> all;
    for (auto it = category.cbegin(); it != category.cend(); ++it) all.insert(it.key());
    for (const QString& s : mature) all.insert(s);
    for (auto it = versionAdded.cbegin(); it != versionAdded.cend(); ++it) all.insert(it.key());
    for (auto it = players.cbegin(); it != players.cend(); ++it) all.insert(it.key());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) all.insert(it.key());
    QStringList list(all.begin(), all.end());
    // QSet iterates in no fixed order; sorting makes the result repeatable.
    list.sort();
    return list;
}

namespace {

// Walks the lines of `bytes` (LF or CRLF), trimmed; `each` gets a line or,
// for a line that is too long or not UTF-8 text, a null view.
template <typename F> void forEachLine(QByteArrayView bytes, F&& each) {
    // The decoder is stateless and gets whole lines, so a broken line cannot spoil the decoding of
    // the next one. Blank lines are passed over without a call, which keeps them out of the
    // malformed count.
    qsizetype at = 0;
    const qsizetype n = bytes.size();
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    while (at < n) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) end = n;
        QByteArrayView line = bytes.sliced(at, end - at);
        // Steps past the line feed; after a last line without one, at becomes n + 1 and the loop
        // ends.
        at = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        // The limit is in bytes, taken after trimming and before decoding, so an overlong line is
        // never converted.
        if (line.size() > kMaxCategoryLine || line.contains('\0')) {
            each(QString(), true);
            continue;
        }
        QString text = decode(line);
        if (decode.hasError()) {
            // Clears the error, which would otherwise still be reported for the following lines.
            decode.resetState();
            each(QString(), true);
            continue;
        }
        each(text, false);
    }
}

// Decides what may serve as a key in the tables. In the folder format the whole line is tested, so
// a line such as "a=b" or one with a space in it counts as malformed there.
bool isSetName(QStringView s) {
    if (s.isEmpty() || s.size() > 64) return false;
    for (QChar c : s)
        if (c.isSpace() || c == u'=' || c == u'[' || c == u']' || c.unicode() < 0x20) return false;
    return true;
}

// A null result means that the line is no section heading; the caller tests isNull() and treats an
// empty name between brackets as a section to skip.
QString sectionName(const QString& line) {
    if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') return line.mid(1, line.size() - 2).trimmed();
    return QString();
}

}  // namespace

// Works in two passes over the same bytes: the first fixes file.kind from the headings, the second
// reads the entries. The kind must be known first because the second pass treats the same heading
// differently by kind. A file without any heading comes back with problem set and empty tables.
CategoryFile parseCategoryFile(QByteArrayView bytes, const QString& fileName) {
    CategoryFile file;
    // The kind follows from the sections the file has: only the lines that
    // start with '[' are looked at.
    bool folderLike = false;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) end = bytes.size();
        const QByteArrayView line = bytes.sliced(at, end - at).trimmed();
        at = end + 1;
        if (line.size() < 2 || line.front() != '[' || line.back() != ']' || line.size() > kMaxCategoryLine) continue;
        const QByteArrayView section = line.sliced(1, line.size() - 2).trimmed();
        auto is = [&section](const char* name) { return section.compare(name, Qt::CaseInsensitive) == 0; };
        // Catver outranks NPlayers wherever the headings stand, and both outrank the folder
        // format. Other sections in a catver file therefore do not turn it into a folder file; the
        // second pass skips them.
        if (is("Category") || is("VerAdded")) file.kind = CategoryFile::Kind::Catver;
        else if (is("NPlayers") && file.kind != CategoryFile::Kind::Catver) file.kind = CategoryFile::Kind::NPlayers;
        else folderLike = true;
    }
    if (file.kind == CategoryFile::Kind::Unknown && folderLike) {
        file.kind = CategoryFile::Kind::Folder;
        QString base = QFileInfo(fileName).fileName();
        // "Genre.INI" becomes the facet "genre"; lower case lets readCategoryFolders() recognise
        // the same facet under differently cased file names.
        if (base.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) base.chop(4);
        file.facet = base.toLower();
    }
    if (file.kind == CategoryFile::Kind::Unknown) {
        file.problem = QStringLiteral("it holds no category sections");
        return file;
    }

    enum class In { Nothing, Category, VerAdded, NPlayers, Skipped, Folder };
    In in = In::Nothing;
    QString folder;
    QHash<QString, QString> rawCategory;  // the category lines' values, for telling duplicates
    QHash<QString, QList<PlayerCount>> playerTexts;
    QHash<QString, CategoryValue> categoryTexts;  // one string per distinct category
    forEachLine(bytes, [&](const QString& line, bool bad) {
        if (bad) {
            ++file.malformed;
            return;
        }
        // Comments are dropped before the section state is looked at, so they are not counted as
        // malformed even ahead of the first heading.
        if (line.startsWith(u';') || line.startsWith(u'#')) return;
        const QString section = sectionName(line);
        if (!section.isNull()) {
            if (file.kind == CategoryFile::Kind::Folder) {
                // These two sections describe the folder itself, so their lines are not set names
                // and must not reach file.folders.
                const bool settings = section.compare(u"FOLDER_SETTINGS", Qt::CaseInsensitive) == 0 ||
                                      section.compare(u"ROOT_FOLDER", Qt::CaseInsensitive) == 0;
                in = settings || section.isEmpty() ? In::Skipped : In::Folder;
                folder = section;
            } else if (section.compare(u"Category", Qt::CaseInsensitive) == 0) {
                in = In::Category;
            } else if (section.compare(u"VerAdded", Qt::CaseInsensitive) == 0) {
                in = In::VerAdded;
            } else if (section.compare(u"NPlayers", Qt::CaseInsensitive) == 0 &&
                       file.kind == CategoryFile::Kind::NPlayers) {
                in = In::NPlayers;
            } else {
                in = In::Skipped;  // a section this format does not know
            }
            return;
        }
        switch (in) {
        case In::Nothing:
            // Lines before the first section (e.g. a comment block without ';').
            ++file.malformed;
            return;
        case In::Skipped: return;
        case In::Folder: {
            if (!isSetName(line)) {
                ++file.malformed;
                return;
            }
            // A set may stand under several sections and collects them in file order; a repeat
            // under the same section adds nothing.
            QStringList& sections = file.folders[line];
            if (!sections.contains(folder)) sections.append(folder);
            return;
        }
        default: break;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Without '=', or with '=' in first place, the key stays empty and isSetName() rejects the
        // line. Only the first '=' splits, so a value may contain more of them.
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        if (!isSetName(key)) {
            ++file.malformed;
            return;
        }
        const QStringView value = QStringView(line).mid(eq + 1).trimmed();
        if (in == In::Category) {
            const QString valueText = value.toString();
            auto parsed = categoryTexts.find(valueText);
            if (parsed == categoryTexts.end()) parsed = categoryTexts.insert(valueText, parseCategoryValue(valueText));
            const CategoryValue& v = *parsed;
            const auto before = rawCategory.constFind(key);
            if (before != rawCategory.cend() && *before != value) ++file.duplicates;
            rawCategory.insert(key, value.toString());
            // The last line wins in full: an empty category or a missing mature mark also removes
            // what an earlier line had stored.
            if (v.category.isEmpty()) file.category.remove(key);
            else file.category.insert(key, v.category);
            if (v.mature) file.mature.insert(key);
            else file.mature.remove(key);
        } else if (in == In::VerAdded) {
            // An empty version is ignored and leaves an earlier one in place, unlike an empty
            // category, which removes it.
            if (value.isEmpty()) return;
            const auto before = file.versionAdded.constFind(key);
            if (before != file.versionAdded.cend() && *before != value) ++file.duplicates;
            file.versionAdded.insert(key, value.toString());
        } else if (in == In::NPlayers) {
            // The same few texts stand on most lines.
            auto known = playerTexts.find(value.toString());
            if (known == playerTexts.end()) known = playerTexts.insert(value.toString(), parsePlayerCounts(value));
            const QList<PlayerCount>& counts = *known;
            const auto before = file.players.constFind(key);
            if (before != file.players.cend() && *before != counts) ++file.duplicates;
            // A text without counts, such as "BIOS", leaves the set with no entry instead of an
            // empty list.
            if (counts.isEmpty()) file.players.remove(key);
            else file.players.insert(key, counts);
        }
    });
    return file;
}

// Scans all values, since the hash has no order. Texts that hold no version rank lowest, so one is
// returned only when there is nothing better.
QString CategoryData::newestVersionAdded() const {
    QString newest;
    for (auto it = versionAdded.cbegin(); it != versionAdded.cend(); ++it)
        if (newest.isEmpty() || compareEmulatorVersions(*it, newest) > 0) newest = *it;
    return newest;
}

// Turns each text into four numbers that std::array compares from left to right: ".37b5" gives {0,
// 37, 0, 5} and "0.37" gives {0, 37, 1, 0}, so the beta sorts first. Comparing numbers puts ".100"
// after ".99", which a text comparison would not. The pattern is not anchored, so a version inside
// a longer text is found too; a text without one gives four times -1.
int compareEmulatorVersions(const QString& a, const QString& b) {
    static const QRegularExpression shape(QStringLiteral("(\\d*)\\.(\\d+)(?:([a-z])(\\d+))?"),
                                          QRegularExpression::CaseInsensitiveOption);
    auto key = [](const QString& v) {
        const QRegularExpressionMatch m = shape.match(v);
        if (!m.hasMatch()) return std::array<int, 4>{-1, -1, -1, -1};
        // A beta (".37b5") comes before its release (".37").
        const bool beta = m.capturedLength(3) > 0;
        return std::array<int, 4>{m.captured(1).toInt(), m.captured(2).toInt(), beta ? 0 : 1,
                                  beta ? m.captured(4).toInt() : 0};
    };
    const auto ka = key(a), kb = key(b);
    return ka < kb ? -1 : kb < ka ? 1 : 0;
}

namespace {

// A file with a problem gets only that reason; otherwise counts that are zero are left out. The C
// locale keeps the numbers alike on every system.
QString logLine(const QString& path, const CategoryFile& f, int sets, int unknown) {
    auto n = [](int v) { return QLocale::c().toString(v); };
    QString line = QStringLiteral("Category file %1: ").arg(path);
    if (!f.problem.isEmpty()) return line + f.problem + QLatin1Char('.');
    line += QStringLiteral("%1 sets").arg(n(sets));
    if (f.malformed) line += QStringLiteral(", %1 malformed lines skipped").arg(n(f.malformed));
    if (unknown) line += QStringLiteral(", %1 names not in the catalogue ignored").arg(n(unknown));
    if (f.duplicates)
        line += QStringLiteral(", %1 sets named twice with different values (the last wins)").arg(n(f.duplicates));
    return line + QLatin1Char('.');
}

// Removes the entries that known rejects. The names go into a set shared by all tables of a file,
// so a set missing from the catalogue counts once even if several tables name it.
template <typename Hash>
void dropUnknown(Hash& h, const std::function<bool(const QString&)>& known, QSet<QString>& gone) {
    for (auto it = h.begin(); it != h.end();) {
        if (known(it.key())) {
            ++it;
        } else {
            // Must come before erase(), which destroys the key.
            gone.insert(it.key());
            it = h.erase(it);
        }
    }
}

}  // namespace

CategoryData readCategoryFolders(const QStringList& folders, const std::function<bool(const QString&)>& known) {
    CategoryData data;
    QSet<QString> seenFacets;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // The order by name decides which file overwrites which in the merge below.
        QFileInfoList files = dir.entryInfoList({QStringLiteral("*.ini"), QStringLiteral("*.INI")}, QDir::Files,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& info : files) {
            const QString path = info.absoluteFilePath();
            CategoryFile f;
            if (info.size() > kMaxCategoryFileBytes) {
                // Shifting by 20 turns bytes into whole megabytes, so a limit of 32 << 20 prints
                // as 32.
                f.problem = QStringLiteral(
                                "it is %1 MB, more than a category file holds (%2 MB at most); it was "
                                "not read")
                                .arg(info.size() >> 20)
                                .arg(kMaxCategoryFileBytes >> 20);
            } else {
                MappedFile mapped(path);
                if (!mapped.ok()) {
                    f.problem = QStringLiteral("it could not be read: %1").arg(mapped.errorString());
                } else {
                    // The view points into the mapping, which ends with this block; the parsed
                    // tables hold decoded strings of their own, so f can outlive it.
                    f = parseCategoryFile(QByteArrayView(mapped.data(), qsizetype(mapped.size())), info.fileName());
                }
            }
            // A facet that is already taken leaves neither data nor a log line.
            if (f.kind == CategoryFile::Kind::Folder && seenFacets.contains(f.facet)) continue;
            QSet<QString> gone;
            // An empty std::function would throw when called; without a filter all names are kept.
            if (known) {
                dropUnknown(f.category, known, gone);
                dropUnknown(f.versionAdded, known, gone);
                dropUnknown(f.players, known, gone);
                dropUnknown(f.folders, known, gone);
                f.mature.removeIf([&](const QString& set) {
                    if (known(set)) return false;
                    gone.insert(set);
                    return true;
                });
            }
            // Counted after the filtering, so the log gives the sets that are really used.
            const int sets = f.setCount();
            // Logged before the problem test, so that files that could not be used are reported as
            // well.
            data.logLines << logLine(path, f, sets, int(gone.size()));
            if (!f.problem.isEmpty()) continue;
            data.files << path;
            switch (f.kind) {
            case CategoryFile::Kind::Catver:
                // insert() overwrites the entries of sets already present, whereas unite() only
                // adds, so a mature mark from one file is not cleared by another.
                data.category.insert(f.category);
                data.mature.unite(f.mature);
                data.versionAdded.insert(f.versionAdded);
                break;
            case CategoryFile::Kind::NPlayers: data.players.insert(f.players); break;
            case CategoryFile::Kind::Folder:
                seenFacets.insert(f.facet);
                data.folders.insert(f.facet, f.folders);
                break;
            // Not reached, as a file of unknown kind has its problem set and was passed over
            // above.
            case CategoryFile::Kind::Unknown: break;
            }
        }
    }
    return data;
}

namespace {

// The value of `option` in an emulator ini file ("categorypath folders").
QString iniValue(const QString& path, const char* option) {
    MappedFile file(path);
    if (!file.ok() || file.size() > (1 << 20)) return QString();
    QString found;
    const QLatin1String name(option);
    forEachLine(QByteArrayView(file.data(), qsizetype(file.size())), [&](const QString& line, bool bad) {
        if (bad || !line.startsWith(name)) return;
        const QString rest = line.mid(name.size());
        // Demands a space after the name, so that a longer option beginning with the same letters
        // does not match.
        if (rest.isEmpty() || !rest.front().isSpace()) return;
        found = rest.trimmed();
        if (found.size() >= 2 && found.front() == u'"' && found.back() == u'"') found = found.mid(1, found.size() - 2);
    });
    return found;
}

// With the base "/opt/emu", the list "$HOME/.mame;.;ini" gives the .mame folder in the user's
// home, "/opt/emu" and "/opt/emu/ini". The home folder is put in before the test for relative
// paths, which would otherwise place "$HOME" below the base.
QStringList expandPaths(const QString& list, const QString& base) {
    QStringList out;
    for (QString part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.startsWith(QLatin1String("$HOME"))) part = QDir::homePath() + part.mid(5);
        else if (part.startsWith(QLatin1Char('~'))) part = QDir::homePath() + part.mid(1);
        if (QDir::isRelativePath(part)) part = QDir(base).absoluteFilePath(part);
        out << QDir::cleanPath(part);
    }
    return out;
}

}  // namespace

// The first mame.ini that sets inipath decides where to look, and the first ui.ini found there
// decides the value. If that ui.ini lacks the option, initial is used and no further folder is
// searched.
QStringList emulatorUiFolders(const char* option, const QString& initial, const QString& emulatorDir) {
    const QString base = emulatorDir.isEmpty() ? QDir::currentPath() : emulatorDir;
    // The emulator's inipath, as its own mame.ini says (Debian's names
    // $HOME/.mame and /etc/mame), else its built-in default.
    QString iniPath;
    for (const QString& ini : {QDir::homePath() + QStringLiteral("/.mame/mame.ini"),
                               QStringLiteral("/etc/mame/mame.ini"), base + QStringLiteral("/mame.ini")}) {
        iniPath = iniValue(ini, "inipath");
        if (!iniPath.isEmpty()) break;
    }
    if (iniPath.isEmpty()) iniPath = QStringLiteral("$HOME/.mame;.;ini");
    for (const QString& folder : expandPaths(iniPath, base)) {
        const QString ui = folder + QStringLiteral("/ui.ini");
        if (!QFileInfo::exists(ui)) continue;
        const QString value = iniValue(ui, option);
        // Relative entries start from the emulator's folder, not from the folder where ui.ini was
        // found.
        return expandPaths(value.isEmpty() ? initial : value, base);
    }
    return expandPaths(initial, base);
}

// Passes an empty initial value, so an option that is not set yields no folders. The order of the
// entries is kept, which matters to readCategoryFolders(), where the first folder with a facet
// wins.
QStringList emulatorCategoryFolders(const QString& emulatorDir) {
    QStringList existing;
    for (const QString& f : emulatorUiFolders("categorypath", QString(), emulatorDir))
        if (QFileInfo(f).isDir()) existing << f;
    return existing;
}

}  // namespace vorlane
