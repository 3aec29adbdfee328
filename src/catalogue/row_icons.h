#pragma once
// What the game table asks of the game icons: the picture to draw before a
// set's name. The table knows nothing of files; an implementation decodes
// icons in the background and says when new ones have arrived.

#include <QIcon>
#include <QObject>
#include <QString>

namespace vorlane {

class RowIcons : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The icon of `set` (or, without one, of its `parent`). Null when icons
    // are not shown at all; while an icon is being decoded, and for sets
    // without one, a transparent icon of the icons' size, so that the names
    // stay aligned. Never waits for a file. The same set gives the same
    // icon object each time, so the table's drawing of it is cached too.
    // `pending`, when given, says whether the blank stands for an icon still
    // being decoded.
    virtual QIcon rowIcon(const QString& set, const QString& parent, bool* pending = nullptr) = 0;

signals:
    // Icons asked for earlier (those that were pending) have arrived: the
    // rows that showed a blank for them should be drawn again.
    void iconsArrived();
    // What every row shows may have changed (the icon folder changed, its
    // list arrived).
    void iconsReset();
};

}  // namespace vorlane
