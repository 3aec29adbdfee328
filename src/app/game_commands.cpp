/*
 * Keeps a list of window ids with their game sources and sends each command to the source of the
 * key window. That window is looked up when the command runs, so nothing here has to be told when
 * it changes. Text windows take part through an adapter that scrolls but names no game. Run leaves
 * as a signal carrying the set name, while the random and scroll commands are calls on the source
 * itself.
 */
#include "app/game_commands.h"

#include "app/window_manager.h"
#include "catalogue/game_source.h"
#include "platform/platform.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDateTime>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>

namespace vorlane {

namespace {
// A text the scroll commands page, one page at a time.
class TextPages : public GameSource {
public:
    explicit TextPages(QAbstractScrollArea* text) : m_text(text) {}
    QString gameSetName() const override { return QString(); }
    std::optional<QString> gameParentSetName() const override { return std::nullopt; }
    // One page step up, not a jump; the scroll bar's range stops repeated calls at the first line.
    bool scrollToTop() override { return page(QAbstractSlider::SliderPageStepSub); }
    bool scrollToEnd() override { return page(QAbstractSlider::SliderPageStepAdd); }

private:
    bool page(QAbstractSlider::SliderAction step) {
        if (!m_text) return false;
        m_text->verticalScrollBar()->triggerAction(step);
        return true;
    }
    // The view is not owned here. The pointer turns null when the view is destroyed, and page()
    // then returns false.
    QPointer<QAbstractScrollArea> m_text;
};
}  // namespace

GameCommands::GameCommands(WindowManager& windows, Platform& platform, QObject* parent)
    : QObject(parent), m_windows(windows), m_platform(platform),
      m_random(std::mt19937::result_type(QDateTime::currentMSecsSinceEpoch())) {
    auto make = [this](const QString& title, const QKeySequence& shortcut, void (GameCommands::*slot)()) {
        auto* action = new QAction(title, this);
        action->setShortcut(shortcut);
        // They answer in every window of the application, as a shared menu
        // bar would.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_randomPick = make(tr("Random Pick"), QKeySequence(Qt::CTRL | Qt::Key_J), &GameCommands::pickRandomGame);
    m_scrollToTop = make(tr("Scroll to Top"), QKeySequence(Qt::CTRL | Qt::Key_Home), &GameCommands::scrollToTop);
    m_scrollToEnd = make(tr("Scroll to End"), QKeySequence(Qt::CTRL | Qt::Key_End), &GameCommands::scrollToEnd);
}

GameCommands::~GameCommands() = default;

// Keeps the bare pointer, so the source must live as long as commands can reach it. With two
// sources under one id, sourceOf() finds the one added first.
void GameCommands::addSource(WindowId id, GameSource* source) { m_sources.emplace_back(id, source); }

void GameCommands::addTextWindow(WindowId id, QAbstractScrollArea* text) {
    // Each adapter has its own allocation, so the address stored in m_sources stays valid when
    // this vector grows.
    m_textPages.push_back(std::make_unique<TextPages>(text));
    addSource(id, m_textPages.back().get());
}

GameSource* GameCommands::sourceOf(std::optional<WindowId> id) const {
    if (!id) return nullptr;
    for (const auto& [sourceId, source] : m_sources)
        if (sourceId == *id) return source;
    return nullptr;
}

GameSource* GameCommands::keySource() const { return sourceOf(m_windows.keyWindow()); }
GameSource* GameCommands::frontSource() const { return sourceOf(m_windows.frontWindow()); }

void GameCommands::runKeyGame() {
    GameSource* source = keySource();
    // An empty name covers two cases, no source for the key window and a source without a game;
    // both end in the beep.
    const QString set = source ? source->gameSetName() : QString();
    if (set.isEmpty()) {
        m_platform.beep();
        return;
    }
    emit launchRequested(set);
}

void GameCommands::pickRandomGame() {
    // Passes the generator's raw number, so the source has to bring it into its own range. Without
    // a source no number is drawn and nothing sounds.
    if (GameSource* source = keySource()) source->pickRandomGame(m_random());
}

void GameCommands::scrollToTop() {
    if (GameSource* source = keySource()) source->scrollToTop();
}

void GameCommands::scrollToEnd() {
    if (GameSource* source = keySource()) source->scrollToEnd();
}

}  // namespace vorlane
