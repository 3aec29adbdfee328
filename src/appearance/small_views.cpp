/*
 * Holds small widgets and helpers that adjust the look of other widgets. Two of them, a toolbar
 * and a segmented strip, hide the tab bar of a QTabWidget and switch its pages instead; the
 * toolbar finds a page by object name, the strip by index. Control runs one way, so a page changed
 * in code does not move the selection in either. The rest is a style that hides focus rings, a
 * selection colour for tables, a rule, a window backdrop and a link from a colour well to a body's
 * background.
 */
#include "appearance/small_views.h"

#include "appearance/frame_rules.h"
#include "appearance/geometry.h"
#include "appearance/named_images.h"
#include "appearance/transparent_window.h"
#include "appearance/window_system.h"
#include "settings/color_well.h"
#include "settings/settings_color_qt.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace vorlane {

// --- PreferencesToolbar ---

PreferencesToolbar::PreferencesToolbar(QTabWidget* preferencesTab, QWidget* parent)
    : QToolBar(parent), m_preferencesTab(preferencesTab), m_group(new QActionGroup(this)) {
    setObjectName(kToolbarIdentifier);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_group->setExclusive(true);
    for (const QString& id : toolbarItemIdentifiers()) {
        QAction* a = itemForIdentifier(id);
        m_group->addAction(a);
        addAction(a);
    }
    // setChecked() does not emit triggered, so this marks the item without calling showTab(); the
    // tab widget stays on its current page.
    if (QAction* general = item(kGeneralIdentifier)) general->setChecked(true);
    if (m_preferencesTab) {
        m_preferencesTab->tabBar()->hide();
        m_preferencesTab->setDocumentMode(true);
    }
}

QAction* PreferencesToolbar::itemForIdentifier(const QString& identifier) {
    const auto spec = toolbarItemForIdentifier(identifier);
    if (!spec) return nullptr;
    auto* a = new QAction(namedIcon(spec->image), spec->label, this);
    a->setObjectName(spec->identifier);
    // item(), selectedItemIdentifier() and showTab() read the identifier back from this data.
    a->setData(spec->identifier);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, a] { showTab(a); });
    return a;
}

QAction* PreferencesToolbar::item(const QString& identifier) const {
    for (QAction* a : m_group->actions())
        if (a->data().toString() == identifier) return a;
    return nullptr;
}

QString PreferencesToolbar::selectedItemIdentifier() const {
    const QAction* a = m_group->checkedAction();
    return a ? a->data().toString() : QString();
}

void PreferencesToolbar::showTab(QAction* item) {
    if (!item || !m_preferencesTab) return;
    const QString id = item->data().toString();
    // A page belongs to an item when its object name equals the item's identifier. Without a match
    // the current page stays.
    for (int i = 0; i < m_preferencesTab->count(); ++i) {
        if (m_preferencesTab->widget(i)->objectName() == id) {
            m_preferencesTab->setCurrentIndex(i);
            return;
        }
    }
}

PreferencesToolbar* PreferencesToolbar::install(QWidget* preferencesWindow, QTabWidget* preferencesTab) {
    auto* toolbar = new PreferencesToolbar(preferencesTab, preferencesWindow);
    // The menu bar place puts the toolbar at the top, outside the layout's margins and its
    // numbered items. Without a layout the toolbar is just a child of the window.
    if (QLayout* layout = preferencesWindow->layout()) layout->setMenuBar(toolbar);
    return toolbar;
}

// --- SegmentedControl ---

SegmentedControl::SegmentedControl(const QStringList& labels, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QToolButton(this);
        segment->setText(labels[i]);
        segment->setCheckable(true);
        segment->setAutoRaise(false);
        segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The index serves as the button's id, so the signal and selectedSegment() deal in page
        // numbers.
        m_group->addButton(segment, i);
        row->addWidget(segment);
    }
    if (!labels.isEmpty()) m_group->button(0)->setChecked(true);
    // idClicked comes from clicks only. setSelectedSegment() therefore changes the mark without
    // sending selectedSegmentChanged.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControl::selectedSegmentChanged);
}

int SegmentedControl::selectedSegment() const { return m_group->checkedId(); }

void SegmentedControl::setSelectedSegment(int segment) {
    // A number without a segment, such as the -1 of an empty tab widget, finds no button and
    // changes nothing.
    if (QAbstractButton* b = m_group->button(segment)) b->setChecked(true);
}

void SegmentedControl::switchPages(QTabWidget* pages) {
    // With the pages as context object the connection ends when they are destroyed, so the
    // captured pointer is not used afterwards.
    connect(this, &SegmentedControl::selectedSegmentChanged, pages, [pages](int segment) {
        if (segment >= 0 && segment < pages->count()) pages->setCurrentIndex(segment);
    });
}

SegmentedControl* SegmentedControl::installAbove(QTabWidget* pages) {
    QStringList labels;
    for (int i = 0; i < pages->count(); ++i) labels << pages->tabText(i);
    auto* strip = new SegmentedControl(labels, pages->parentWidget());
    strip->setObjectName(QStringLiteral("pagestrip"));
    strip->setSelectedSegment(pages->currentIndex());
    strip->switchPages(pages);
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    if (auto* box = qobject_cast<QBoxLayout*>(pages->parentWidget() ? pages->parentWidget()->layout() : nullptr)) {
        const int at = box->indexOf(pages);
        // The strip takes the place of the pages and moves them down: pages at index 2 go to 3. If
        // they are not a direct item of this layout, indexOf() gives -1 and the strip goes to the
        // top.
        box->insertWidget(std::max(0, at), strip, 0, Qt::AlignHCenter);
    }
    return strip;
}

// --- FocusRingStyle ---

bool FocusRingStyle::isFocusRingFree(const QWidget* widget) {
    // The search climbs up to and including the window, so naming a container frees everything
    // inside it from focus rings.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (focusRingFreeControls().contains(w->objectName())) return true;
        if (w->isWindow()) break;
    }
    return false;
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (isFocusRingFree(widget) && (option->state & State_HasFocus || element == PE_FrameFocusRect)) {
        // This element is nothing but the focus ring, so it is left out entirely. Others are still
        // drawn, from a copy without the focus state, since the option itself is const.
        if (element == PE_FrameFocusRect) return;
        QStyleOption copy(*option);
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // The copy has to be of the full frame type, as a plain QStyleOption would lose fields
            // such as the line width.
            QStyleOptionFrame f(*frame);
            f.state &= ~State_HasFocus;
            return QProxyStyle::drawPrimitive(element, &f, painter, widget);
        }
        copy.state &= ~State_HasFocus;
        return QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (isFocusRingFree(widget) && (option->state & State_HasFocus)) {
        // Only button options are changed here; a focused control with another option type is
        // drawn as it came.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton b(*button);
            b.state &= ~State_HasFocus;
            return QProxyStyle::drawControl(element, &b, painter, widget);
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    if (isFocusRingFree(widget) && (option->state & State_HasFocus)) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox c(*box);
            c.state &= ~State_HasFocus;
            return QProxyStyle::drawComplexControl(control, &c, painter, widget);
        }
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            QStyleOptionToolButton t(*tool);
            t.state &= ~State_HasFocus;
            return QProxyStyle::drawComplexControl(control, &t, painter, widget);
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// --- selection, rule ---

void applyTableSelectionColor(QAbstractItemView* view) {
    QPalette palette = view->palette();
    // Setting both groups keeps the selection the same colour when the window is inactive. The
    // disabled colour is left alone.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, tableSelectionColor());
    view->setPalette(palette);
}

void HorizontalRule::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const FlippedSpace space(height());
    // The dirty rectangle in bottom-left terms gives the rule's right end.
    const QRectF rule = space.toQt(horizontalRuleRect(space.fromQt(QRectF(event->rect()))));
    // A 1-point frame just inside the rectangle.
    const QColor c = horizontalRuleColor();
    const qreal w = 1.0;
    p.fillRect(QRectF(rule.left(), rule.top(), rule.width(), w), c);
    p.fillRect(QRectF(rule.left(), rule.bottom() - w, rule.width(), w), c);
    p.fillRect(QRectF(rule.left(), rule.top(), w, rule.height()), c);
    p.fillRect(QRectF(rule.right() - w, rule.top(), w, rule.height()), c);
}

// --- BackdropView ---

BackdropView::BackdropView(QWidget* window, const QColor& color) : QWidget(window), m_color(color) {
    setObjectName(QStringLiteral("backdrop"));
    // Without blending a translucent colour cannot let the desktop through, so the window is made
    // opaque and the colour replaced by its fallback.
    if (!windowSystemBlends()) {
        window->setAttribute(Qt::WA_TranslucentBackground, false);
        m_color = opaqueFallbackColor(color);
    }
    // The filter below catches later resizes; the present size has to be taken over here.
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

bool BackdropView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BackdropView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The colour's alpha must reach the window unmixed. Blending would build up on earlier paint
    // with each repaint.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(event->rect(), m_color);
}

// --- BodyColorController ---

BodyColorController::BodyColorController(ColorWell* backgroundColorWell, RoundedBody* body, QObject* parent)
    : QObject(parent), m_well(backgroundColorWell), m_body(body) {
    connect(m_well, &ColorWell::colorChanged, this, &BodyColorController::changeBackgroundColor);
}

// The constructor does not pass on the colour already in the well; this call does, by the same
// route as a change.
void BodyColorController::changeDefaultColor() { changeBackgroundColor(m_well->color()); }

void BodyColorController::changeBackgroundColor(const SettingsColor& color) {
    m_body->setBackgroundColor(toQColor(color));
}

}  // namespace vorlane
