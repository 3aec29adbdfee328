/*
 * Draws a border over a view while that view itself has focus. The frame is a child of the view
 * and also its event filter, so focus, size and child changes in the view drive its visibility,
 * geometry and stacking.
 */
#include "appearance/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace vorlane {

FocusFrame::FocusFrame(QWidget* view) : QWidget(view), m_view(view) {
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    // The view may already have focus, in which case no FocusIn would follow to show the frame.
    setVisible(view->hasFocus());
    view->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            setVisible(m_view->hasFocus());
            raise();
            break;
        case QEvent::Resize: setGeometry(m_view->rect()); break;
        case QEvent::ChildAdded: raise(); break;  // stays above the view's parts
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(QApplication::palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on its line, so an inset of 1 keeps the whole stroke inside the
    // widget.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace vorlane
