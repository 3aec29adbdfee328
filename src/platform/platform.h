#pragma once
// The desktop services the application needs besides windows and controls:
// beeps and named sounds, modal alerts, open and save panels, the workspace
// (URLs, opening files, showing files in the file manager), recent documents
// and the system log. The application installs QtPlatform; tests install
// FakePlatform, which answers from a script and records what was asked.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace vorlane {

enum class AlertStyle { Warning, Informational, Critical };

struct AlertRequest {
    AlertStyle style = AlertStyle::Warning;
    QString message;      // the bold first line
    QString informative;  // the smaller text below it
    QStringList buttons;  // first = default; empty means a single "OK"
    // The button that Escape presses; -1: the one titled "Cancel" (with no
    // such button Escape does nothing).
    int cancelButton = -1;
};

// The answer of an alert: the position of the pressed button in
// AlertRequest::buttons (0 = the first, the default button).
using AlertAnswer = int;

struct OpenPanelRequest {
    QString title;
    QString startFolder;  // "" = the panel's own choice
    bool canChooseFiles = true;
    bool canChooseDirectories = false;
    bool allowsMultipleSelection = false;
    bool treatsPackagesAsItems = true;  // a ".app" folder is chosen as one item
    QStringList fileTypes;              // extensions without dot; empty = any
};

struct SavePanelRequest {
    QString title;
    QString defaultFileName;
    QString startFolder = {};
    QStringList fileTypes = {};
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual void beep() = 0;
    // Names: "Tink", "Bottle", "Pop", "slot_end", "typing", "sound_page",
    // "shutter", "st_ovenbell". Silence where no audio device exists.
    virtual void playSound(const QString& name) = 0;

    virtual AlertAnswer runAlert(const AlertRequest& request) = 0;
    // The standard error alert. Returns true when the error was dealt with
    // (a recovery was made); the plain alert with only "OK" returns false.
    virtual bool presentError(const QString& message, const QString& informative = {}) = 0;

    // Returns the chosen paths; empty when the panel was cancelled.
    virtual QStringList runOpenPanel(const OpenPanelRequest& request) = 0;
    // Returns the chosen path; "" when cancelled.
    virtual QString runSavePanel(const SavePanelRequest& request) = 0;

    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool openFile(const QString& path) = 0;
    // Start `application` (an executable or a ".app" bundle) on `path`,
    // detached and unwatched.
    virtual bool openFileWithApplication(const QString& path, const QString& application) = 0;
    virtual bool showInFileManager(const QString& path) = 0;

    virtual void noteRecentDocument(const QString& path) = 0;
    virtual QStringList recentDocuments() const = 0;
    virtual void clearRecentDocuments() = 0;

    // A diagnostic line for the system log (stderr / syslog), never the LogPane.
    virtual void systemLog(const QString& line) = 0;
};

// The titles of an alert's OK and Cancel buttons in the interface's language;
// a button with the Cancel title is the alert's rejecting button.
QString okButtonTitle();
QString cancelButtonTitle();

// The process-wide platform. Until one is installed, a silent platform that
// answers every alert with its first button and cancels every panel serves.
Platform& platform();
void setPlatform(Platform* p);  // not owned; nullptr restores the silent one

// Beeps and asks whether the selected rows of a table should be removed
// ("Remove" / "Cancel"); true when the user chose Remove.
// `what` names what goes (removalSubject()).
bool confirmRemovingSelection(Platform& platform, const QString& what = {});
// What a removal of `count` games takes away: the one game's title with its
// set name ("“Pac-Man” (pacman)"), or their number ("3 games").
QString removalSubject(int count, const QString& title, const QString& setName);

// Opens `url` in the web browser; when none answers, beeps and says so in
// an alert naming the address (an invalid address only beeps). Returns whether it
// was opened.
bool openUrlOrSayWhy(Platform& platform, const QUrl& url);

}  // namespace vorlane
