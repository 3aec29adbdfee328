/*
 * Shows the guide's pages, compiled in as resources, in a text browser whose own link handling is
 * switched off. Clicked links arrive in followLink(), which loads them in the browser or passes
 * them on to the desktop. The back and home buttons drive the browser directly, and its history
 * enables the back button. The first page is loaded on construction, before showWindow() brings
 * the window up.
 */
#include "app/help_window_controller.h"

#include "appearance/window_system.h"
#include "platform/platform.h"
#include "ui_HelpWindow.h"

#include <QAction>
#include <QPalette>
#include <QTextBrowser>
#include <QToolButton>

namespace vorlane {

QUrl HelpWindowController::contentsUrl() { return QUrl(QStringLiteral("qrc:/help/index.html")); }

HelpWindowController::HelpWindowController(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_ui(new Ui::HelpWindow), m_window(new QWidget) {
    m_ui->setupUi(m_window.get());
    // Dark text on white. The window's background is white at 90 % opacity
    // (painted by the backdrop the application puts below the contents,
    // opaque where the window system cannot blend); the text itself lies on
    // opaque white, so nothing behind the window shows through it.
    const QColor background(Qt::white);
    QPalette pal = m_window->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    pal.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::ButtonText, QColor(0x20, 0x20, 0x20));
    m_window->setPalette(pal);

    QTextBrowser* browser = m_ui->helpTextView;
    // The viewport fills itself with its background colour before the text is drawn; the opaque
    // white under the text depends on this.
    browser->viewport()->setAutoFillBackground(true);
    browser->document()->setDocumentMargin(12);
    // With this off a click only emits anchorClicked(). Otherwise the browser would load the link
    // itself besides what followLink() does.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, &HelpWindowController::followLink);
    connect(browser, &QTextBrowser::backwardAvailable, m_ui->helpBackButton, &QToolButton::setEnabled);
    connect(m_ui->helpBackButton, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(m_ui->helpHomeButton, &QToolButton::clicked, browser, [browser] { browser->setSource(contentsUrl()); });
    // There is no earlier page yet; from here on backwardAvailable() keeps the button in step.
    m_ui->helpBackButton->setEnabled(false);
    browser->setSource(contentsUrl());

    m_showWindow = new QAction(tr("Vorlane Help"), this);
    m_showWindow->setShortcut(QKeySequence::HelpContents);
    m_showWindow->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_showWindow, &QAction::triggered, this, &HelpWindowController::showWindow);
}

// Defined here because deleting m_ui needs the complete Ui::HelpWindow, which the header only
// declares.
HelpWindowController::~HelpWindowController() = default;

QTextBrowser* HelpWindowController::helpTextView() const { return m_ui->helpTextView; }

void HelpWindowController::toggleWindow() {
    // A window covered by others still counts as visible, so it is closed rather than raised.
    if (m_window->isVisible()) {
        m_window->close();
        return;
    }
    showWindow();
}

void HelpWindowController::showWindow() { bringToFront(m_window.get()); }

void HelpWindowController::followLink(const QUrl& link) {
    // Relative links resolve against the page shown: on qrc:/help/index.html, "#run" becomes
    // qrc:/help/index.html#run. An absolute link stays as it is.
    const QUrl url = m_ui->helpTextView->source().resolved(link);
    if (url.scheme() == QLatin1String("qrc")) {
        // Within the guide: another page or a section of this one.
        if (url.adjusted(QUrl::RemoveFragment) == m_ui->helpTextView->source().adjusted(QUrl::RemoveFragment) &&
            url.hasFragment()) {
            // Both addresses are equal once their fragments are cut, so the link names a section
            // of the page shown.
            m_ui->helpTextView->setSource(url);
            m_ui->helpTextView->scrollToAnchor(url.fragment());
        } else {
            m_ui->helpTextView->setSource(url);
        }
        return;
    }
    openUrlOrSayWhy(m_platform, url);
}

}  // namespace vorlane
