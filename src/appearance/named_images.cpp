/*
 * Draws named pictures from SVG resources, either as a pixmap of a fixed size or as an icon that
 * renders at whatever size is asked for. Both ways find their file through imagePath(), which also
 * registers the resources on first use. An unknown name gives a null pixmap or icon.
 */
#include "appearance/named_images.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE declares an outside function and must not be used within a namespace, so this
// helper stands before it.
static void initAppearanceImages() { Q_INIT_RESOURCE(appearance); }

namespace vorlane {

namespace {

QString imagePath(const QString& name) {
    // The static is initialised once, on the first call, so the resources are registered before a
    // path is used.
    static const bool ready = (initAppearanceImages(), true);
    (void)ready;
    return QStringLiteral(":/appearance/%1.svg").arg(name);
}

class NamedIconEngine : public QIconEngine {
public:
    explicit NamedIconEngine(const QString& name) : m_name(name), m_renderer(imagePath(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        else if (mode == QIcon::Active || mode == QIcon::Selected) painter->setOpacity(0.85);
        m_renderer.render(painter, QRectF(rect));
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, QRect(QPoint(), pm.size()), mode, state);
        }
        // The ratio is set after painting because paint() was given a rectangle in pixels. A
        // 16-point image at scale 2 is drawn on 32 x 32 pixels and then marked to show as 16.
        pm.setDevicePixelRatio(scale);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QString iconName() override { return m_name; }
    bool isNull() override { return !m_renderer.isValid(); }
    QString key() const override { return QStringLiteral("VorlaneNamedImage"); }
    // A QSvgRenderer cannot be copied, so the clone loads the image again by name.
    QIconEngine* clone() const override { return new NamedIconEngine(m_name); }

private:
    QString m_name;
    QSvgRenderer m_renderer;
};

}  // namespace

bool hasNamedImage(const QString& name) { return QFile::exists(imagePath(name)); }

QPixmap namedImage(const QString& name, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(imagePath(name));
    if (!renderer.isValid()) return {};
    QPixmap pm(size * devicePixelRatio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        renderer.render(&p, QRectF(QPointF(), QSizeF(pm.size())));
    }
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QIcon namedIcon(const QString& name) {
    if (!hasNamedImage(name)) return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new NamedIconEngine(name));
}

}  // namespace vorlane
