#pragma once
// A colour well: a flat button that shows a colour and opens the colour
// dialog (with an opacity control) when clicked.

#include <QToolButton>
#include "settings/settings_color.h"

namespace vorlane {

class ColorWell : public QToolButton {
    Q_OBJECT
public:
    explicit ColorWell(QWidget* parent = nullptr);
    SettingsColor color() const { return m_color; }
    void setColor(const SettingsColor& c);

signals:
    void colorChanged(const vorlane::SettingsColor& color);  // by the user only

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void choose();
    SettingsColor m_color;
};

}  // namespace vorlane
