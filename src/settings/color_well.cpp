/*
 * Keeps one colour that painting reads and that either code or the dialog replaces, each time
 * followed by a repaint.
 */
#include "settings/color_well.h"
#include "settings/settings_color_qt.h"

#include <QColorDialog>
#include <QPainter>

namespace vorlane {

ColorWell::ColorWell(QWidget* parent) : QToolButton(parent) {
    setMinimumSize(44, 22);
    connect(this, &QToolButton::clicked, this, &ColorWell::choose);
}

void ColorWell::setColor(const SettingsColor& c) {
    m_color = c;
    update();
}

void ColorWell::choose() {
    QColor c = QColorDialog::getColor(toQColor(m_color), this, QString(), QColorDialog::ShowAlphaChannel);
    // Cancelling the dialog yields an invalid colour, which leaves the old one in place and emits
    // nothing.
    if (!c.isValid()) return;
    m_color = settingsColorFromQColor(c);
    update();
    emit colorChanged(m_color);
}

void ColorWell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect().adjusted(2, 2, -3, -3);
    // White and black halves lie under the colour, so anything less than opaque lets both show
    // through.
    p.fillRect(r, Qt::white);
    p.fillRect(QRect(r.topLeft(), QSize(r.width() / 2, r.height())), Qt::black);
    p.fillRect(r, toQColor(m_color));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
}

}  // namespace vorlane
