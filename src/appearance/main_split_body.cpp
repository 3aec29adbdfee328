/*
 * Builds a body of three panes side by side: picture over facts, two texts over each other, and a
 * table. A slim button floats above the splitter, and SplitViewDelegate receives the panes, the
 * button and the grip. Its visibility signal comes back here to move the strip reserved for the
 * button from one pane to the other. The starting pane sizes depend on the real width, so they
 * wait for the first showEvent().
 */
#include "appearance/main_split_body.h"

#include "appearance/named_images.h"

#include <QBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace vorlane {

DividerGrip::DividerGrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dragView"));
    setFixedSize(14, 14);
    setToolTip(tr("Drag to resize the picture pane"));
}

void DividerGrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    for (int x : {4, 7, 10}) p.drawLine(x, 3, x, 11);
}

MainSplitBody::MainSplitBody(QWidget* picture, QWidget* facts, QWidget* historyText, QWidget* mameinfoText,
                             QWidget* table, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* outer = new SplitView(Qt::Horizontal, this);
    outer->setObjectName(QStringLiteral("mySplitView"));
    layout->addWidget(outer);

    // First pane: picture over facts, and the grip.
    auto* first = new QWidget;
    first->setObjectName(QStringLiteral("firstSplit"));
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    firstLayout->setSpacing(0);
    auto* lower = new SplitView(Qt::Vertical);
    lower->setObjectName(QStringLiteral("lowerSplit"));
    lower->addWidget(picture);
    lower->addWidget(facts);
    // Extra height goes to the picture, while the facts below keep theirs.
    lower->setStretchFactor(0, 1);
    lower->setStretchFactor(1, 0);
    firstLayout->addWidget(lower, 1);
    auto* gripRow = new QHBoxLayout;
    gripRow->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the grip to the right end of its row, next to the divider it stands for.
    gripRow->addStretch(1);
    auto* grip = new DividerGrip(first);
    gripRow->addWidget(grip);
    firstLayout->addLayout(gripRow);

    // Middle pane: history over mameinfo.
    auto* second = new SplitView(Qt::Vertical);
    second->setObjectName(QStringLiteral("secondSplit"));
    second->addWidget(historyText);
    second->addWidget(mameinfoText);
    // Third pane: the game table.
    auto* third = new SplitView(Qt::Vertical);
    third->setObjectName(QStringLiteral("thirdSplit"));
    third->addWidget(table);

    outer->addWidget(first);
    outer->addWidget(second);
    outer->addWidget(third);
    // Index 2 is the table pane, which takes the width gained when the window grows.
    outer->setStretchFactor(2, 1);

    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("myButton"));
    button->setAutoRaise(true);
    button->setIconSize(QSize(12, 48));
    button->setFixedSize(12, 48);
    button->setToolTip(tr("Collapse or expand the picture pane"));
    button->setAccessibleName(tr("Picture pane"));
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    // The button is in no layout, so it has to be placed by hand and raised above the splitter it
    // overlaps.
    button->move(0, 8);

    m_delegate = new SplitViewDelegate(
        SplitViewDelegate::Outlets{first, second, third, lower, outer, button, grip, historyText}, this);
    button->raise();
    // The button sits in a strip at the left edge of whichever pane is in
    // the middle, so it covers none of the pane's contents.
    const int strip = button->width() + 1;
    second->setContentsMargins(strip, 0, 0, 0);
    connect(m_delegate, &SplitViewDelegate::middleVisibilityChanged, this, [second, third, strip](bool shown) {
        second->setContentsMargins(shown ? strip : 0, 0, 0, 0);
        third->setContentsMargins(shown ? 0 : strip, 0, 0, 0);
    });
}

void MainSplitBody::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later showings keep the sizes the user has dragged the dividers to.
    if (m_sized) return;
    // The first layout: picture pane and texts at a readable width, the
    // table takes the rest.
    m_sized = true;
    SplitView* outer = outlets().outerSplit;
    // A width of 1000 leaves 520 for the table. At 600 only 120 would be left, so the floor of 200
    // applies and the splitter fits the three sizes to the space it has.
    const int rest = std::max(200, outer->width() - 220 - 260);
    outer->setSizes({220, 260, rest});
    outlets().secondSplit->setSizes({outer->height() * 2 / 3, outer->height() / 3});
    outlets().barButton->raise();
}

}  // namespace vorlane
