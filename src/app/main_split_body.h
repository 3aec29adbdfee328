#pragma once
// The main window's body: three panes side by side. The first holds the
// picture over the game's facts (split by lowerSplit) and a grip that moves
// the first divider; it collapses. The middle one shows the history text
// over the mameinfo text (the history part keeps its height); it can hide.
// The third holds the game table and follows the first directly while the
// middle one is hidden. The button at the middle pane's left edge collapses
// and expands the first pane.

#include "appearance/split_view.h"

#include <QWidget>

class QToolButton;

namespace vorlane {

class MainSplitBody : public QWidget {
    Q_OBJECT
public:
    MainSplitBody(QWidget* picture, QWidget* facts, QWidget* historyText, QWidget* mameinfoText, QWidget* table,
                  QWidget* parent = nullptr);

    SplitViewDelegate* delegate() const { return m_delegate; }
    const SplitViewDelegate::Outlets& outlets() const { return m_delegate->outlets(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SplitViewDelegate* m_delegate = nullptr;
    bool m_sized = false;
};

// The small grip in the first pane: three short vertical lines.
class DividerGrip : public QWidget {
    Q_OBJECT
public:
    explicit DividerGrip(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorlane
