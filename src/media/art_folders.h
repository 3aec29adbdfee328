#pragma once
// Finding a collection's picture folders without set-up: the emulator's own
// configuration says where its interface looks for each kind of picture
// (ui.ini in its "inipath", and mame.ini's "snapshot_directory"); every such
// folder or KIND.zip archive that exists is taken, and folders the user has
// already set are kept.

#include <QHash>
#include <QString>
#include <QStringList>

namespace vorlane {

class SettingsStore;

// The option lines of an emulator .ini file ("name   value", the value
// possibly in double quotes; '#' starts a comment): name -> value.
QHash<QString, QString> parseEmulatorIni(const QString& text);

// The folders of a ';'-separated folder list ("artwork preview;artpreview",
// "$HOME/.mame/snap"), "$HOME" and "~" expanded with `home`; a relative
// entry gives one folder under each of `bases`, in order.
QStringList expandFolderList(const QString& value, const QStringList& bases, const QString& home);

struct FoundPictureFolders {
    QString uiIni;                      // the ui.ini read ("" when none was found)
    QHash<QString, QStringList> roots;  // kind -> the existing folders and archives
};

// Looks for every kind of pictureKinds(): `options` are the emulator's
// -showconfig values ("inipath", "snapshot_directory"); relative folders are
// taken under the folder of the ui.ini (or the first inipath folder that
// exists) and under `workingDirectory`, where the emulator runs. A kind the
// ui.ini does not name uses the emulator's usual folder names.
FoundPictureFolders findPictureFolders(const QHash<QString, QString>& options, const QString& workingDirectory,
                                       const QString& home = QString());

// Stores what was found without losing anything already set: an empty
// picture folder of the preferences takes the first folder found for its
// kind; every other root found joins "PictureKindFolders". Answers the
// LogPane lines that say what was found and taken.
QStringList adoptPictureFolders(SettingsStore& settings, const FoundPictureFolders& found);

}  // namespace vorlane
