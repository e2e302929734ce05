/*
 * Draws SVG artwork from the compiled-in resources into pixmaps, and builds icons and the pointer
 * from those. Parsed drawings and finished pixmaps are cached for the life of the process.
 * initArtwork must come first, because a name looked up before the resources are there stays
 * cached as missing.
 */
#include "platform/qt/artwork.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

// Stands outside the namespace because Q_INIT_RESOURCE declares a global function and can't be
// used inside one.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace velmora {

namespace {

QString resourcePath(const QString& artwork) { return ":/pictures/" + artwork + ".svg"; }

QSvgRenderer* renderer(const QString& artwork) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(artwork);
    if (it == cache.end()) {
        auto r = std::make_shared<QSvgRenderer>(resourcePath(artwork));
        // A missing or broken drawing is stored as null, so it isn't loaded again at each request.
        it = cache.insert(artwork, r->isValid() ? r : nullptr);
    }
    return it->get();
}

}  // namespace

void initArtwork() { initPictureResources(); }

bool hasArtwork(const QString& artwork) { return renderer(artwork) != nullptr; }

QPixmap artworkPixmap(const QString& artwork, QSizeF logicalSize, qreal dpr) {
    static QHash<QString, QPixmap> cache;
    QSize device = (logicalSize * dpr).toSize();
    if (device.isEmpty()) return {};
    QString key = QStringLiteral("%1@%2x%3").arg(artwork).arg(device.width()).arg(device.height());
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap pm;
    if (QSvgRenderer* r = renderer(artwork)) {
        pm = QPixmap(device);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        r->render(&p);
        p.end();
        pm.setDevicePixelRatio(dpr);
    }
    cache.insert(key, pm);
    return pm;
}

QIcon iconOf(const QString& artwork) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pm = artworkPixmap(artwork, QSizeF(size, size), 1.0);
        if (!pm.isNull()) icon.addPixmap(pm);
    }
    return icon;
}

QIcon windowIcon() { return iconOf("velmora-icon"); }

QCursor customCursor() {
    // Drawn at 64 x 64 device pixels for a 32 x 32 pointer; the hot spot is its top left corner.
    QPixmap pm = artworkPixmap("velmora-pointer", QSizeF(32, 32), 2.0);
    if (pm.isNull()) return QCursor(Qt::CrossCursor);
    return QCursor(pm, 0, 0);
}

}  // namespace velmora
