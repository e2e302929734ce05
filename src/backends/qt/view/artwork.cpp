/*
 * Turns SVG resources into pixmaps, icons and a cursor, and can draw them ahead on a low-priority
 * thread. A request for a pixmap looks in the window thread's cache first, then takes the image
 * the worker has finished, and draws on the spot only when neither has it. Both threads use the
 * same drawing function and the same key of artwork and device size, so a picture made ahead fits
 * the later request exactly. The resources must be registered before the first lookup, since a
 * failed one is remembered.
 */
#include "backends/qt/view/artwork.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// Stands outside the namespace because Q_INIT_RESOURCE declares an external function, which would
// not link from inside one.
static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace velmora {

namespace {

QString resourcePath(const QString& artwork) { return ":/pictures/" + artwork + ".svg"; }

// The cache owns the renderer. Artwork that does not load is stored as null, so its file is tried
// only once. The cache has no lock: the worker keeps renderers of its own.
QSvgRenderer* renderer(const QString& artwork) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(artwork);
    if (it == cache.end()) {
        auto r = std::make_shared<QSvgRenderer>(resourcePath(artwork));
        it = cache.insert(artwork, r->isValid() ? r : nullptr);
    }
    return it->get();
}

// Sizes are in device pixels: 16x16 at ratio 2 and 32x32 at ratio 1 share the key "name@32x32".
QString cacheKey(const QString& artwork, QSize device) {
    return QStringLiteral("%1@%2x%3").arg(artwork).arg(device.width()).arg(device.height());
}

// The one drawing of a picture, on whichever thread: the same pixels either way.
QImage draw(QSvgRenderer& r, QSize device) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    p.end();
    return image;
}

}  // namespace

// The mutex guards the queue, both flags and the finished images; the one condition variable wakes
// the worker for work and a waiter for progress.
struct ArtworkAhead::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<QString, QSize>> queue;  // artwork, device size
    // Covers the time when a picture has left the queue but is not yet among the finished.
    bool drawing = false;
    QHash<QString, QImage> drawn;                 // by cache key, until the window thread takes it
    bool stop = false;
    std::thread thread;

    void run() {
        // The window thread goes first.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || !queue.empty(); });
            if (stop) return;
            auto [artwork, device] = queue.front();
            queue.pop_front();
            const QString key = cacheKey(artwork, device);
            if (drawn.contains(key)) {
                // This entry may have been the last one, and waitUntilDrawn would otherwise sleep
                // on.
                wake.notify_all();
                continue;
            }
            drawing = true;
            // Drawing goes on unlocked, so the window thread can queue or take pictures meanwhile.
            lock.unlock();
            auto& r = renderers[artwork];
            if (!r) r = std::make_shared<QSvgRenderer>(resourcePath(artwork));
            QImage image = r->isValid() ? draw(*r, device) : QImage();
            lock.lock();
            drawing = false;
            if (!image.isNull()) drawn.insert(key, std::move(image));
            wake.notify_all();
        }
    }

    // Gives a null image when the picture is not finished, even if it is being drawn; the caller
    // then draws it itself.
    QImage take(const QString& key) {
        std::lock_guard lock(mutex);
        return drawn.take(key);
    }
};

namespace {
ArtworkAhead::Worker* liveWorker = nullptr;  // touched on the window thread only
}  // namespace

ArtworkAhead::ArtworkAhead() : worker_(std::make_unique<Worker>()) {
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
    liveWorker = worker_.get();
}

ArtworkAhead::~ArtworkAhead() {
    // Cleared first, so that later requests no longer reach a worker about to go.
    liveWorker = nullptr;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stop = true;
    }
    worker_->wake.notify_all();
    worker_->thread.join();
}

void ArtworkAhead::ahead(const std::vector<std::pair<QString, QSizeF>>& pictures, qreal dpr) {
    if (!liveWorker) return;
    {
        std::lock_guard lock(liveWorker->mutex);
        for (const auto& [artwork, size] : pictures) {
            // Must round as artworkPixmap does, or the keys would differ and the picture would be
            // drawn twice.
            const QSize device = (size * dpr).toSize();
            if (!device.isEmpty()) liveWorker->queue.emplace_back(artwork, device);
        }
    }
    liveWorker->wake.notify_all();
}

void ArtworkAhead::waitUntilDrawn() {
    std::unique_lock lock(worker_->mutex);
    worker_->wake.wait(lock, [this] { return worker_->queue.empty() && !worker_->drawing; });
}

void initArtwork() { initPictureResources(); }

bool hasArtwork(const QString& artwork) { return renderer(artwork) != nullptr; }

QPixmap artworkPixmap(const QString& artwork, QSizeF logicalSize, qreal dpr) {
    static QHash<QString, QPixmap> cache;
    QSize device = (logicalSize * dpr).toSize();
    if (device.isEmpty()) return {};
    const QString key = cacheKey(artwork, device);
    auto it = cache.find(key);
    if (it != cache.end()) {
        // The same pixels serve every ratio that asks for as many; each is shown at its own ratio,
        // or a small icon drawn at ratio 1 would show twice its size at ratio 2.
        QPixmap pm = *it;
        pm.setDevicePixelRatio(dpr);
        return pm;
    }
    QImage image = liveWorker ? liveWorker->take(key) : QImage();
    if (image.isNull())
        if (QSvgRenderer* r = renderer(artwork)) image = draw(*r, device);
    QPixmap pm;
    if (!image.isNull()) {
        pm = QPixmap::fromImage(std::move(image));
        pm.setDevicePixelRatio(dpr);
    }
    // A null pixmap is kept too, so missing artwork costs one lookup per size.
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
    // Drawn at 64x64 device pixels and shown as 32x32 logical ones, with the hot spot at the top
    // left corner.
    QPixmap pm = artworkPixmap("velmora-pointer", QSizeF(32, 32), 2.0);
    if (pm.isNull()) return QCursor(Qt::CrossCursor);
    return QCursor(pm, 0, 0);
}

}  // namespace velmora
