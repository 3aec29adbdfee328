#pragma once
// The help window: the user guide in a text browser that follows its own
// links and hands web links to the desktop, white at 90 % opacity.

#include <QObject>
#include <QUrl>
#include <memory>

class QAction;
class QTextBrowser;
class QWidget;

namespace Ui {
class HelpWindow;
}

namespace vorlane {

class Platform;

class HelpWindowController : public QObject {
    Q_OBJECT
public:
    // The guide's first page.
    static QUrl contentsUrl();  // qrc:/help/index.html

    explicit HelpWindowController(Platform& platform, QObject* parent = nullptr);
    ~HelpWindowController() override;

    QWidget* window() const { return m_window.get(); }
    QTextBrowser* helpTextView() const;

    // "Vorlane Help" (F1, in every window): brings the window to the front.
    QAction* showWindowAction() const { return m_showWindow; }

    // Closes the window when it is visible, else brings it to the front.
    void toggleWindow();
    void showWindow();
    // A link of the page: pages and anchors of the guide open in the
    // browser itself, other addresses in the desktop's web browser (a beep
    // when that fails).
    void followLink(const QUrl& url);

private:
    Platform& m_platform;
    std::unique_ptr<Ui::HelpWindow> m_ui;
    std::unique_ptr<QWidget> m_window;
    QAction* m_showWindow = nullptr;
};

}  // namespace vorlane
