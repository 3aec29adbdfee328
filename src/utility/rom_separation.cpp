/*
 * Compares the entries of a ROM folder with the set names of a listfull file and moves those it
 * does not name to another folder. listRomFolder() makes the rows; separateRoms() reads the list,
 * refuses one it cannot rely on, and then settles row by row what stays. Each move is a rename, or
 * across file systems a copy under a temporary name followed by removal of the original. Reasons
 * for failure travel as text, where an empty string means success.
 */
#include "utility/rom_separation.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "utility/utility_input.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace vorlane {

namespace SeparationText {
QString listed(qint64 rows) { return QCoreApplication::translate("vorlane::UtilityText", "All: %1 ROMs").arg(rows); }
QString mostLinesUnread(qint64 unread, qint64 lines) {
    return QCoreApplication::translate(
               "vorlane::UtilityText",
               "Most lines of the listfull file (%1 of %2) are not a set name and its description; nothing was moved.")
        .arg(unread)
        .arg(lines);
}
// The number is filled in first and the line's own text last, so a "%1" inside that text is not
// taken for a placeholder.
QString unreadLine(qint64 number, const QString& text) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "listfull.txt line %1 is not a set name and its description: %2")
        .arg(number)
        .arg(text);
}
QString moreUnreadLines(qint64 count) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "listfull.txt: %1 more lines are not a set name and its description")
        .arg(count);
}
QString leftoverRemoved(const QString& name, const QString& folder) {
    return QCoreApplication::translate("vorlane::UtilityText",
                                       "Removed %1 from %2: an unfinished copy left by a separation that was stopped.")
        .arg(name, folder);
}
QString leftoverNotRemoved(const QString& name, const QString& folder, const QString& reason) {
    return QCoreApplication::translate(
               "vorlane::UtilityText",
               "Could not remove %1 from %2, an unfinished copy left by a separation that was stopped - %3")
        .arg(name, folder, reason);
}
QString summary(qint64 total, qint64 support, qint64 moved, qint64 failed) {
    if (failed > 0)
        return QCoreApplication::translate("vorlane::UtilityText", "%1 ROMs ( Support: %2 / Moved: %3 / Failed: %4 )")
            .arg(total)
            .arg(support)
            .arg(moved)
            .arg(failed);
    return QCoreApplication::translate("vorlane::UtilityText", "%1 ROMs ( Support: %2 / Moved: %3 )")
        .arg(total)
        .arg(support)
        .arg(moved);
}
}  // namespace SeparationText

QList<SeparationRow> romlist(const QString& romFolder) {
    QList<SeparationRow> rows;
    // A folder that cannot be opened gives the same empty list as an empty folder.
    DIR* dir = ::opendir(QFile::encodeName(romFolder).constData());
    if (!dir) return rows;
    while (dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.') continue;                    // hidden files, "." and ".."
        if (std::strcmp(name, "Icon\r") == 0) continue;  // a folder's custom icon
        SeparationRow row;
        // The raw bytes are kept beside the decoded name, since a name that is not valid in the
        // current encoding may not survive decoding and encoding. The move uses these bytes.
        row.nativeName = QByteArray(name);
        row.romname = QFile::decodeName(row.nativeName);
        rows.append(row);
    }
    ::closedir(dir);
    return rows;
}

SeparationListing listRomFolder(const QString& romFolder, const QString& listfullPath) {
    SeparationListing r;
    if (isMissingInput(romFolder)) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kRomsFolderNotFound);
        return r;
    }
    // Only the presence of the list is checked here; separateRoms() reads its contents.
    if (isMissingInput(listfullPath)) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kListfullNotFound);
        return r;
    }
    r.rows = romlist(romFolder);
    r.ok = true;
    r.statusText = SeparationText::listed(r.rows.size());
    return r;
}

ListfullSets readListfullSets(QByteArrayView bytes) {
    ListfullSets sets;
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    // Empty lines and the header advance the number too, so it matches what a text editor shows.
    for (qsizetype number = 1; p < end; ++number) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!lineEnd) lineEnd = end;
        const char* const lineStart = p;
        const char* last = lineEnd;  // past the last character that is not a blank or the CR of CR LF
        if (last > p && last[-1] == '\r') --last;
        while (last > p && isBlank(last[-1])) --last;
        p = lineEnd + 1;
        const char* q = lineStart;
        while (q < last && isBlank(*q)) ++q;
        if (q == last) continue;  // an empty line
        const char* const name = q;
        while (q<last&& * q> ' ' && *q < 0x7f && *q != '"') ++q;
        // The name ends at the first blank, control character, quote or byte outside ASCII.
        const char* const nameEnd = q;
        while (q < last && isBlank(*q)) ++q;
        const QByteArrayView word(name, nameEnd - name);
        const QByteArrayView rest(q, last - q);
        if (word == "Name:" && rest == "Description:") continue;  // the header
        // From here the line counts as either a name or an unread line, so setLines is the sum of
        // both. separateRoms() weighs the unread ones against it.
        ++sets.setLines;
        // A blank must stand between name and description: `abc  "Some Game"` gives abc, while
        // `abc"Some Game"` is unread. The size test keeps a lone quote from serving as both the
        // opening and the closing one.
        const bool separated = q > nameEnd && nameEnd > name;
        if (separated && rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
            sets.names << QString::fromLatin1(word);
        else sets.unread.append({number, QByteArray(lineStart, last - lineStart)});
    }
    return sets;
}

// Only the last extension goes: "Abc.v1.zip" becomes "abc.v1", and a name without a dot is just
// lowered. Names from the list are compared as written.
QString separationKey(const QString& romname) {
    const qsizetype dot = romname.lastIndexOf(u'.');
    return (dot >= 0 ? romname.left(dot) : romname).toLower();
}

namespace {

QString errnoText(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Puts the reason of the system call that just failed into *error; false.
bool failed(QString* error) {
    *error = errnoText(errno);
    return false;
}

// Calls visit(name) for each entry of a folder but "." and ".." until it
// returns false; false (with the reason) when the folder cannot be opened.
template <typename Visit> bool forEachEntry(const QByteArray& path, QString* error, Visit visit) {
    DIR* dir = ::opendir(path.constData());
    if (!dir) return failed(error);
    while (dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        // Other names starting with a dot are visited, unlike in romlist(), so hidden entries
        // inside a folder are copied and removed with it.
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        // Stopping early still returns true; the visitor has to keep its own record of a failure.
        if (!visit(n)) break;
    }
    ::closedir(dir);
    return true;
}

// Removes a file, link or whole folder (without following links).
bool removeTree(const QByteArray& path, QString* error) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder is unlinked below and its target is
    // never entered.
    if (::lstat(path.constData(), &st) != 0) return failed(error);
    if (S_ISDIR(st.st_mode)) {
        bool ok = true;
        const bool listed = forEachEntry(path, error, [&](const char* n) {
            if (!removeTree(path + '/' + n, error)) ok = false;
            return true;  // removes what it can
        });
        // A folder with something left in it is not tried with rmdir, so *error keeps the reason
        // from the entry that failed.
        if (!listed || !ok) return false;
        if (::rmdir(path.constData()) != 0) return failed(error);
        return true;
    }
    if (::unlink(path.constData()) != 0) return failed(error);
    return true;
}

bool copyFile(const QByteArray& from, const QByteArray& to, const struct stat& st, QString* error) {
    int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return failed(error);
    // O_EXCL makes the call fail if the path has come to exist, so nothing is written over.
    int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777);
    // errno is read before close(), which could change it.
    if (out < 0) {
        *error = errnoText(errno);
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = errnoText(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        // write() may take less than asked. If 65536 bytes were read and 40000 written, the next
        // round writes the remaining 25536 from offset 40000.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                *error = errnoText(errno);
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    // The times are set after the last write, which would otherwise renew the modification time.
    // Failing to set them does not fail the copy.
    if (ok) {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out, times);
    }
    // Some file systems report a write error only on closing, so this counts as a failure too,
    // unless an earlier reason is already held.
    if (::close(out) != 0 && ok) {
        *error = errnoText(errno);
        ok = false;
    }
    ::close(in);
    return ok;
}

// Copies a file, link or folder to a path where nothing exists yet.
bool copyTree(const QByteArray& from, const QByteArray& to, QString* error) {
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0) return failed(error);
    if (S_ISLNK(st.st_mode)) {
        // Some file systems give a link's size as 0, so 4096 bytes are allowed for then.
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(from.constData(), target.data(), size_t(target.size()));
        if (n < 0) return failed(error);
        // readlink() adds no terminator; cutting the array to the length read supplies it for
        // symlink().
        target.truncate(n);
        if (::symlink(target.constData(), to.constData()) != 0) return failed(error);
        return true;
    }
    if (S_ISDIR(st.st_mode)) {
        // The owner's rights are added so that entries can be created inside a read-only folder.
        // Mode 0555 is created as 0755 and set back to 0555 once the contents are in.
        if (::mkdir(to.constData(), (st.st_mode & 07777) | S_IRWXU) != 0) return failed(error);
        bool ok = true;
        const bool listed = forEachEntry(from, error, [&](const char* n) {
            // A partial copy is of no use, so the first failure ends it, while removeTree()
            // carries on past one.
            ok = copyTree(from + '/' + n, to + '/' + n, error);
            return ok;  // stops at the first failure
        });
        if (!listed) return false;
        if (ok) ::chmod(to.constData(), st.st_mode & 07777);
        return ok;
    }
    if (S_ISREG(st.st_mode)) return copyFile(from, to, st, error);
    *error = QStringLiteral("Not a file, folder or symbolic link");
    return false;
}

QString destinationTaken() { return QStringLiteral("The destination already holds an entry of that name"); }

// Returns an empty string when the entry has moved, otherwise the reason. An existing destination
// is never replaced.
QString moveEntry(const QByteArray& from, const QByteArray& to) {
    struct stat st {};
    // lstat also finds a link whose target is gone, which a plain rename would replace.
    if (::lstat(to.constData(), &st) == 0) return destinationTaken();
    // RENAME_NOREPLACE makes test and rename one step in the kernel, so an entry created since the
    // check above is not overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return {};
    int e = errno;
    if (e == EINVAL || e == ENOSYS) {
        // File systems without "no replace": the check above has to serve.
        if (::lstat(to.constData(), &st) == 0) return destinationTaken();
        if (::rename(from.constData(), to.constData()) == 0) return {};
        e = errno;
    }
    if (e == EEXIST || e == ENOTEMPTY) return destinationTaken();
    // Only a move between file systems goes on to copying; any other error is final.
    if (e != EXDEV) return errnoText(e);

    // Another file system: copy under a hidden temporary name beside the
    // destination, rename it when whole, and only then delete the original.
    const qsizetype slash = to.lastIndexOf('/');
    // For "/m/abc.zip" and process 4711 the temporary name is "/m/", the prefix, then
    // "4711-0-abc.zip". Lying in the destination's folder, the copy can later be renamed without
    // crossing file systems. removeLeftoverCopies() reads this pattern back, so the two must
    // change together.
    const QByteArray base = to.left(slash + 1) + kPartialCopyPrefix + QByteArray::number(qint64(::getpid())) + '-';
    QByteArray partial;
    for (int n = 0;; ++n) {
        partial = base + QByteArray::number(n) + '-' + to.mid(slash + 1);
        if (::lstat(partial.constData(), &st) != 0) break;
    }
    QString error;
    // Takes the errors of clean-up, which must not displace the reason the move failed.
    QString ignored;
    if (!copyTree(from, partial, &error)) {
        // The copy may have failed before anything was created, and then there is nothing to
        // remove.
        if (::lstat(partial.constData(), &st) == 0) removeTree(partial, &ignored);
        return error;
    }
    if (::renameat2(AT_FDCWD, partial.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        const int re = errno;
        bool renamed = false;
        if ((re == EINVAL || re == ENOSYS) && ::lstat(to.constData(), &st) != 0)
            renamed = ::rename(partial.constData(), to.constData()) == 0;
        // The original has not been touched yet, so discarding the copy leaves everything as it
        // was before.
        if (!renamed) {
            removeTree(partial, &ignored);
            return re == EEXIST || re == ENOTEMPTY ? destinationTaken() : errnoText(re);
        }
    }
    // The whole copy is in place by now. If the original cannot be fully removed, the text
    // returned makes the row count as failed although the copy stays.
    if (!removeTree(from, &error))
        return QStringLiteral("Copied, but the original could not be removed - %1").arg(error);
    return {};
}

// Whether process `pid` is a Vorlane program other than this one (its
// command name starts with "vorlane"): one that may be copying right now.
bool isAnotherRunningVorlane(qint64 pid) {
    if (pid == qint64(::getpid())) return false;  // this process copies nothing between its moves
    // Signal 0 delivers nothing and only tests whether the process exists. With any other error
    // the process may exist, so its name decides.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return true;  // cannot tell: kept
    // A process number can be reused by an unrelated program, so being alive is not enough to keep
    // the copy.
    return comm.readAll().startsWith("vorlane");
}

}  // namespace

QStringList removeLeftoverCopies(const QString& moveFolder) {
    QStringList lines;
    const QByteArray folder = QFile::encodeName(moveFolder);
    // Names are gathered first and removed afterwards, so the folder does not change while it is
    // being read.
    QList<QByteArray> leftovers;
    QString ignored;
    forEachEntry(folder, &ignored, [&](const char* name) {
        const QByteArrayView n(name);
        if (!n.startsWith(kPartialCopyPrefix)) return true;
        // "<pid>-<n>-<name>"
        const QByteArrayView rest = n.sliced(qsizetype(sizeof(kPartialCopyPrefix) - 1));
        const qsizetype dash = rest.indexOf('-');
        bool numbered = false;
        // In "4711-0-abc.zip" the first dash is at 4, which gives process 4711, and the second at
        // 6, past 5, so something stands between them. "4711--abc.zip" has its second dash at 5
        // and is left alone.
        const qint64 pid = dash > 0 ? rest.first(dash).toLongLong(&numbered) : 0;
        if (numbered && pid > 0 && rest.indexOf('-', dash + 1) > dash + 1 && !isAnotherRunningVorlane(pid))
            leftovers << QByteArray(name);
        return true;
    });
    for (const QByteArray& name : leftovers) {
        QString error;
        const QString shown = QFile::decodeName(name);
        if (removeTree(folder + '/' + name, &error)) lines << SeparationText::leftoverRemoved(shown, moveFolder);
        else lines << SeparationText::leftoverNotRemoved(shown, moveFolder, error);
    }
    return lines;
}

QString movefile(Platform& platform, const QString& romFolder, const QString& moveFolder,
                 const QByteArray& nativeName) {
    const QByteArray from = QFile::encodeName(romFolder) + '/' + nativeName;
    const QByteArray to = QFile::encodeName(moveFolder) + '/' + nativeName;
    QString reason;
    // A slash or ".." in the name would lead out of the two folders, so such a name is refused
    // before any path is used.
    if (nativeName.isEmpty() || nativeName.contains('/') || nativeName == "." || nativeName == "..")
        reason = QStringLiteral("Not an entry of the folder");
    else reason = moveEntry(from, to);
    // The reason goes to the log with both full paths and is also returned for the row.
    if (!reason.isEmpty())
        platform.systemLog(
            QStringLiteral("Could not move %1 to %2 - %3").arg(QFile::decodeName(from), QFile::decodeName(to), reason));
    return reason;
}

// Writes each row's outcome into `rows` itself. No row is moved until the folder, the rows and the
// list have passed their checks. A dry run makes the same decisions and counts but changes no
// files, so its "moved" is what would be moved.
SeparationResult separateRoms(Platform& platform, QList<SeparationRow>& rows, const QString& romFolder,
                              const QString& listfullPath, const QString& moveFolder, bool dryRun,
                              const ProgressCallback& progress) {
    SeparationResult r;
    if (isMissingInput(moveFolder)) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kMoveFolderNotFound);
        return r;
    }
    // What a separation into this folder that was stopped left behind.
    if (!dryRun) r.warnings << removeLeftoverCopies(moveFolder);
    if (rows.isEmpty()) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kNoSeparatingFile);
        return r;
    }
    // A list that was being rewritten names sets it does not hold: nothing moves.
    ListfullSets sets;
    r.statusText = readInputFile(listfullPath, InputLimit::gameList, SeparationText::kListfullNotFound,
                                 [&sets](QByteArrayView bytes) { sets = readListfullSets(bytes); });
    // An empty text means the list was read; otherwise it already holds the message to show.
    if (!r.statusText.isEmpty()) return r;
    // The lines that were not read, named whether or not anything moves.
    constexpr qsizetype kNamedLines = 20;
    // With 23 unread lines, 20 are named and one more warning stands for the other 3.
    for (qsizetype i = 0; i < sets.unread.size() && i < kNamedLines; ++i) {
        const QByteArray& text = sets.unread[i].text;
        // The limit of 120 is in bytes and is applied before decoding.
        const QString shown =
            QString::fromUtf8(text.left(120)) + (text.size() > 120 ? QStringLiteral("...") : QString());
        r.warnings << SeparationText::unreadLine(sets.unread[i].number, shown);
    }
    if (sets.unread.size() > kNamedLines)
        r.warnings << SeparationText::moreUnreadLines(sets.unread.size() - kNamedLines);
    // With no names at all, every entry would count as unsupported and be moved.
    if (sets.names.isEmpty()) {
        r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kNoSetNames);
        return r;
    }
    // Doubling avoids rounding at one half: of 10 lines, 5 unread give 10 > 10 and the run goes
    // on, while 6 give 12 > 10 and it stops.
    if (2 * sets.unread.size() > sets.setLines) {
        r.statusText = SeparationText::mostLinesUnread(sets.unread.size(), sets.setLines);
        return r;
    }
    const QSet<QString> supported(sets.names.begin(), sets.names.end());

    const QString supportText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kSupport);
    const QString movedText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kMoved);
    r.total = rows.size();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Asked before each row with the number already done. Cancelling undoes nothing: earlier
        // rows keep their new place and status, the counts so far are returned, and later rows are
        // not touched.
        if (progress && !progress(i, r.total)) {
            r.cancelled = true;
            r.statusText = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kCancelled);
            return r;
        }
        SeparationRow& row = rows[i];
        // Clears the reason left by an earlier run over the same rows.
        row.moveError.clear();
        if (supported.contains(separationKey(row.romname))) {
            row.status = supportText;
            ++r.support;
            continue;
        }
        row.status = movedText;
        if (!dryRun) {
            // A row without raw bytes falls back to encoding its shown name.
            const QByteArray native = row.nativeName.isEmpty() ? QFile::encodeName(row.romname) : row.nativeName;
            row.moveError = movefile(platform, romFolder, moveFolder, native);
            // One failed move does not stop the others; it is counted apart from the moved ones.
            if (!row.moveError.isEmpty()) {
                row.status = QCoreApplication::translate("vorlane::UtilityText", SeparationText::kNotMoved);
                ++r.failed;
                continue;
            }
        }
        ++r.moved;
    }
    // The answer is ignored here, since no row is left to cancel.
    if (progress) progress(r.total, r.total);
    // Set even when single moves failed; the failed count and the rows tell which.
    r.ok = true;
    r.statusText = SeparationText::summary(r.total, r.support, r.moved, r.failed);
    return r;
}

}  // namespace vorlane
