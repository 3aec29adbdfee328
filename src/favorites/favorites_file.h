#pragma once
// The favorites file: an XML property list whose root is an array of
// records with the six string keys, in order of addition. Read at start-up
// (XML or binary property lists), written at quit when the list changed,
// atomically. A file that cannot be read is never written over: the save
// first moves it aside to "<name>.damaged" (numbered when that exists).
// Only regular files are read (a FIFO or a device is refused without
// waiting on it), and nothing nested deeper than kPlistMaxNesting.
//
// Several programs may change the list at once (the window, vorlane-tool):
// every save holds the lock "<name>.lock" beside the file (QLockFile), reads
// the file again under it and makes the list's own unsaved additions and
// removals over what it holds now, so that no program loses the others'
// changes.

#include <QString>

namespace vorlane {

class FavoritesList;
class Platform;

class FavoritesFile {
public:
    enum class LoadResult { Loaded, Missing, Damaged };

    // $XDG_CONFIG_HOME/Vorlane/org.vorlane.Vorlane_Favorites.xml, named by
    // the application identifier (kApplicationId).
    static QString defaultPath();
    // ~/Library/Preferences/org.vorlane.Vorlane_Favorites.xml: read when the
    // default file does not exist (a list carried over from another desktop).
    static QString carriedOverPath();

    // The file at defaultPath(), carried over from carriedOverPath(); what
    // the load and the save report goes to `platform`'s system log.
    explicit FavoritesFile(Platform& platform);
    FavoritesFile(const QString& path, const QString& carriedOverPath, Platform& platform);

    // Where the list is saved.
    QString path() const { return m_path; }
    // The file the last load read ("" when there was none).
    QString loadedPath() const { return m_loadedPath; }
    QString errorString() const { return m_error; }

    // Reads the file into `list` (which keeps its content unless a list was
    // read). Logs "Data file not found.\n" when there is no file and
    // "Data load error.\n" with the reason when it is not a property list
    // whose root is an array.
    LoadResult load(FavoritesList& list);
    // Reads the file again, silently: when it holds another list than the
    // one last read or written here, `list` takes it in under its own
    // unsaved changes (FavoritesList::rebase). True when it did; a file that
    // is missing or cannot be read changes nothing.
    bool takeInChanges(FavoritesList& list);

    // Under the lock: reads the file again, makes the list's unsaved changes
    // over it (the list then shows the result), writes it to path()
    // atomically, creating the folder, and forgets the unsaved changes. When
    // the file at path() cannot be read, it is moved aside first (and the
    // move logged) and the list is written as it is. False with
    // errorString() set when the lock could not be had within lockWait() (a
    // minute: others finish their change in milliseconds) or
    // the file could not be written; the old file is then as it was.
    bool save(FavoritesList& list);
    // Whether the next save moves the file at path() aside: it could not be
    // read (a FIFO, a device or a folder is never moved, nor written over).
    bool movesDamagedFileAside() const { return m_damagedAtPath; }
    // Where the last save moved a damaged file ("" when it moved none).
    QString movedAsidePath() const { return m_movedAside; }

    // "<path>.lock".
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }
    void setLockWait(int milliseconds) { m_lockWait = milliseconds; }
    int lockWait() const { return m_lockWait; }

private:
    struct Read;
    Read read() const;

    Platform& m_platform;
    QString m_path;
    QString m_carriedOver;
    QString m_loadedPath;
    QString m_error;
    QString m_movedAside;
    bool m_damagedAtPath = false;
    QByteArray m_seen;  // a digest of the bytes last read or written
    int m_lockWait = 60000;
};

}  // namespace vorlane
