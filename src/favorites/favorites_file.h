#pragma once
// The favorites file: an XML property list whose root is an array of
// records with the six string keys, in order of addition. Read once at
// start-up (XML or binary property lists), written at quit when the list
// changed, atomically. A file that cannot be read is never written over: the
// save first moves it aside to "<name>.damaged" (numbered when that exists).

#include <QString>

namespace vorlane {

class FavoritesList;

class FavoritesFile {
public:
    enum class LoadResult { Loaded, Missing, Damaged };

    // $XDG_CONFIG_HOME/Vorlane/org.vorlane.Vorlane_Favorites.xml, named by
    // the application identifier (kApplicationId).
    static QString defaultPath();
    // ~/Library/Preferences/org.vorlane.Vorlane_Favorites.xml: read when the
    // default file does not exist (a list carried over from another desktop).
    static QString carriedOverPath();

    FavoritesFile();
    FavoritesFile(const QString& path, const QString& carriedOverPath);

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

    // Writes the list to path(), atomically, creating the folder. When the
    // load found a damaged file at path(), that file is moved aside first
    // (and the move logged). False with errorString() set when the file
    // could not be written; the old file is then as it was.
    bool save(const FavoritesList& list);
    // Where the last save moved a damaged file ("" when it moved none).
    QString movedAsidePath() const { return m_movedAside; }

private:
    QString m_path;
    QString m_carriedOver;
    QString m_loadedPath;
    QString m_error;
    QString m_movedAside;
    bool m_damagedAtPath = false;
};

// A free name beside `path` for a file that could not be read:
// "<path>.damaged", else "<path>.damaged.1", ".2", ...
QString damagedFileName(const QString& path);

}  // namespace vorlane
