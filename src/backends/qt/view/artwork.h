#pragma once
// Pictures drawn from their SVG artwork, cached per size and device pixel
// ratio so art stays crisp on high-density screens and cheap to repaint.
#include "platform/picture.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

// The artwork at a logical size in pixels; a null pixmap when it has no drawing.
QPixmap artworkPixmap(const QString& artwork, QSizeF logicalSize, qreal devicePixelRatio);
bool hasArtwork(const QString& artwork);
// An icon of the artwork at the usual icon sizes; an empty icon when it has none.
QIcon iconOf(const QString& artwork);
QIcon windowIcon();
QCursor customCursor();
// Makes the compiled-in pictures available; call once at start.
void initArtwork();

// Draws pictures ahead on a thread of its own, so that a big picture shown
// for the first time (a backdrop of the intro, say) costs the window thread a
// copy instead of its drawing. While one lives, ahead() queues work for it.
class ArtworkAhead {
public:
    ArtworkAhead();
    ~ArtworkAhead();  // drops what is still queued and waits for the picture in hand
    ArtworkAhead(const ArtworkAhead&) = delete;
    ArtworkAhead& operator=(const ArtworkAhead&) = delete;

    // These artworks at these logical sizes, in this order; nothing when no ArtworkAhead lives.
    static void ahead(const std::vector<std::pair<QString, QSizeF>>& pictures, qreal devicePixelRatio);
    // Blocks until everything queued has been drawn.
    void waitUntilDrawn();

    struct Worker;

private:
    std::unique_ptr<Worker> worker_;
};

}  // namespace velmora
