#pragma once
// The appearance images ("bu_close2", "tb_General", "SeparateBar1", ...):
// SVG drawings of this program, rendered at the size and pixel density they
// are shown at, so they stay sharp on high-density screens.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vorlane {

bool hasNamedImage(const QString& name);
// The image at `size` points for a screen of `devicePixelRatio`; a null
// pixmap for an unknown name.
QPixmap namedImage(const QString& name, const QSize& size, qreal devicePixelRatio = 1.0);
// An icon that draws the image at any size; QIcon::name() gives the image
// name back.
QIcon namedIcon(const QString& name);

}  // namespace vorlane
