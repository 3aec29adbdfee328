/*
 * Turns a set name typed into the mini window into a launch request, and passes the random game
 * command on as a signal as well. It launches nothing itself; whoever is connected to its signals
 * does. The name field and the emulator label are also handed out, so other code works on the same
 * widgets as the methods here.
 */
#include "app/mini_window_controller.h"

#include "appearance/window_system.h"
#include "platform/platform.h"
#include "ui_MiniWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace vorlane {

MiniWindowController::MiniWindowController(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_ui(new Ui::MiniWindow), m_window(new QWidget) {
    m_ui->setupUi(m_window.get());
    // The size hint covers the contents only once setupUi has built them. From here on the height
    // is fixed, while the width can still change.
    m_window->setFixedHeight(m_window->sizeHint().height());
    connect(m_ui->setnameTextField2, &QLineEdit::returnPressed, this, &MiniWindowController::runTypedSet);
    connect(m_ui->runButton, &QPushButton::clicked, this, &MiniWindowController::runTypedSet);
    connect(m_ui->mainButton, &QToolButton::clicked, this, &MiniWindowController::mainWindowRequested);
}

MiniWindowController::~MiniWindowController() = default;

QLineEdit* MiniWindowController::setNameField() const { return m_ui->setnameTextField2; }
QLabel* MiniWindowController::emulatorLabel() const { return m_ui->launchemuTextField2; }

QString MiniWindowController::setName() const { return m_ui->setnameTextField2->text().trimmed(); }

void MiniWindowController::setSetName(const QString& setName) { m_ui->setnameTextField2->setText(setName); }

void MiniWindowController::setEmulatorTitle(const QString& emulator) {
    const QString text = QStringLiteral("%1 :").arg(emulator);
    m_window->setWindowTitle(text);
    m_ui->launchemuTextField2->setText(text);
}

// Return in the field and the run button both end here. The name is trimmed first, so a field of
// blanks counts as empty and only beeps. When m_knowsSet is not set, any other name goes out
// unchecked.
void MiniWindowController::runTypedSet() {
    const QString set = setName();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    if (m_knowsSet && !m_knowsSet(set)) {
        m_platform.beep();
        AlertRequest alert;
        alert.style = AlertStyle::Warning;
        alert.message = tr("\u201c%1\u201d is not a set of the game list.").arg(set);
        alert.informative =
            tr("Type a set name as the game table's Set name column shows it (for example pacman); "
               "Window > Main Window brings the table back to look for it.");
        alert.buttons = {okButtonTitle()};
        m_platform.runAlert(alert);
        return;
    }
    emit launchRequested(set);
}

void MiniWindowController::showWindow() { bringToFront(m_window.get()); }

void MiniWindowController::setHasShadow(bool on) {
    m_hasShadow = on;
    // Qt hides a visible widget when its window flags change, so the flag is touched only while
    // the window is hidden.
    if (!m_window->isVisible()) m_window->setWindowFlag(Qt::NoDropShadowWindowHint, !on);
}

bool MiniWindowController::pickRandomGame(quint64 random) {
    Q_UNUSED(random);
    emit randomGameRequested();
    return true;
}

}  // namespace vorlane
