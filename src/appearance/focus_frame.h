#pragma once
// A frame over the edge of a view (a table, a list) drawn while the view has
// keyboard focus, in the desktop's highlight colour, so that Tab or a key
// that moves focus to the view shows where the keys now go. It takes no
// mouse input and follows the view's size.

#include <QPointer>
#include <QWidget>

namespace vorlane {

class FocusFrame : public QWidget {
    Q_OBJECT
public:
    // Made a child of `view`; shown only while `view` has focus.
    explicit FocusFrame(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_view;
};

}  // namespace vorlane
