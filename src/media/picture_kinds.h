#pragma once
// The kinds of picture a collection keeps beside the snapshots (cabinets,
// control panels, flyers, marquees, ...) and where the picture of one kind
// for one game is found: in a kind folder (KIND/<set>.png, KIND/<set>.jpg,
// KIND/<set>/0000.png) or a kind archive (KIND.zip holding <set>.png), the
// set's own picture first, then its parent's unless the parent's picture is
// switched off. Software items are found as KIND/<list>/<software>.png.
//
// The main window's picture area and `vorlane-tool picture` both ask
// PictureLibrary, so they always name the same file.

#include "media/zip_archive.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace vorlane {

class SettingsStore;

// One kind, in the fixed order of pictureKinds().
struct PictureKindInfo {
    const char* id;            // the emulator's usual folder name ("cabinets")
    const char* label;         // what the picture area calls it ("Cabinet")
    const char* uiOption;      // its folder option in the emulator's ui.ini ("" = mame.ini's)
    const char* usualFolders;  // the option's value when ui.ini does not set it
    const char* extensions;    // tried in order, ';'-separated ("png;jpg")
    bool numberedFolder;       // KIND/<set>/0000.png counts too
    bool shownInPictureArea;   // false for icons (the game table shows them)
};
const std::vector<PictureKindInfo>& pictureKinds();
// The label of a kind in the interface's language.
QString pictureKindLabel(const PictureKindInfo& kind);
// The kind `id` names; null for none.
const PictureKindInfo* findPictureKind(const QString& id);

// What a picture is looked up for: a machine (set and parent set) or a
// software item (its list, its name and its parent's name).
struct PictureSubject {
    QString name;
    QString parent;
    QString list;  // "" for a machine

    static PictureSubject machine(const QString& set, const QString& parent) { return {set, parent, {}}; }
    static PictureSubject software(const QString& list, const QString& name, const QString& parent) {
        return {name, parent, list};
    }
    // The names tried inside a kind folder or archive, in order, for a kind
    // of `kind` (empty for a subject whose names cannot stand for a file:
    // "..", "a/b").
    QStringList candidateNames(const PictureKindInfo& kind, bool suppressParent) const;
};

class PictureLibrary {
public:
    explicit PictureLibrary(ZipShelf& shelf);

    // Where kind `kind` is kept: folders and .zip archives, tried in order.
    // A folder "…/snap" also brings its archive "…/snap.zip" when that
    // exists.
    void setRoots(const QString& kind, const QStringList& roots);
    QStringList roots(const QString& kind) const { return m_roots.value(kind); }
    // Every archive the kinds are kept in (given, or beside a folder).
    QStringList archives() const;
    // Opens those archives on the shelf's background thread, so that the
    // first picture from each does not wait for its central directory.
    void openArchivesInBackground() const;
    void clear() { m_roots.clear(); }

    // The picture of `kind` for `subject`: a file path, or a reference
    // "zip:ARCHIVE!MEMBER" (zip_archive.h); "" when the kind has none for it.
    // Only regular files count (a FIFO or a folder named like a picture
    // is passed over without being opened).
    QString find(const QString& kind, const PictureSubject& subject, bool suppressParent) const;

    // The picture-area kinds that have a picture for `subject`, in the
    // fixed order.
    QStringList kindsPresent(const PictureSubject& subject, bool suppressParent) const;

private:
    ZipShelf& m_shelf;
    QHash<QString, QStringList> m_roots;
};

// The kind of a picture-folder position (0 "snap", 1 "titles", 2
// "flyers"); "" for any other.
QString pictureFolderKind(int position);

// The kind the picture area shows: the chosen kind when it has a picture for
// the game (is among `present`), else the kind of the picture folder the
// folder switch has chosen (`folderPosition`). The choice stays stored, so
// the next game that has that kind shows it again.
QString shownPictureKind(const QString& chosen, int folderPosition, const QStringList& present);

// The kind folders of the settings: the three picture folders of the
// preferences (snapshots, title screens, flyers) first for their kinds, then
// what "PictureKindFolders" holds.
void loadPictureLibrary(PictureLibrary& library, const SettingsStore& settings);

// "PictureKindFolders" as text: one kind a line, "KIND<TAB>ROOT<TAB>ROOT...".
QHash<QString, QStringList> parseKindFolders(const QString& text);
QString kindFoldersText(const QHash<QString, QStringList>& folders);

}  // namespace vorlane
