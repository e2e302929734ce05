#pragma once
// Pictures drawn from their SVG artwork, cached per size and device pixel
// ratio so art stays crisp on high-density screens and cheap to repaint.
#include "platform/picture.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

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

}  // namespace velmora
