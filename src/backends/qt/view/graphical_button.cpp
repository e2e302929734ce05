/*
 * Draws a checkable button by hand: the face fill, two nested bevel rings, then the picture with
 * the caption under it as one centred block. The setters only store values and ask for a repaint,
 * so everything visible is worked out anew in the paint step. The size hint and the painting share
 * the bevel width and the picture zoom, so a change to the layout in one has to be matched in the
 * other.
 */
#include "backends/qt/view/graphical_button.h"

#include "backends/qt/view/artwork.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int kBevel = 2;
// The small ship pictures are drawn larger so that they read on the button; the art is vector.
constexpr double kPictureZoom = 2.0;
}  // namespace

// Being checkable keeps the pressed look after the mouse is released; without a focus policy, a
// click leaves the keyboard focus where it was.
GraphicalButton::GraphicalButton(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

// The size is the one before zooming. It takes up room above the caption even when the artwork
// name is empty.
void GraphicalButton::setPicture(const QString& artwork, QSizeF size) {
    artwork_ = artwork;
    pictureSize_ = size;
    update();
}

void GraphicalButton::setColours(const QColor& face, const QColor& caption) {
    face_ = face;
    caption_ = caption;
    update();
}

// The picture adds to the height only: a caption of 40 by 16 with a picture 20 high gives 40 + 4 +
// 4 = 48 wide and 16 + 40 + 4 + 4 = 64 high.
QSize GraphicalButton::sizeHint() const {
    QSize caption = fontMetrics().size(Qt::TextSingleLine, text());
    return QSize(caption.width() + 2 * kBevel + 4,
                 caption.height() + int(pictureSize_.height() * kPictureZoom) + 2 * kBevel + 4);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown() || isChecked();
    const QRect r = rect();
    p.fillRect(r, face_);

    // Raised: light above and left, dark below and right; pressed: the other way round.
    const QColor light = face_.lighter(190), shade = face_.darker(160);
    const QColor outerTopLeft = pressed ? Qt::black : light, outerBottomRight = pressed ? light : Qt::black;
    const QColor innerTopLeft = pressed ? shade : face_.lighter(140), innerBottomRight = pressed ? face_ : shade;
    auto bevel = [&p](QRect b, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        // Drawn second, so the two corners that both pairs of lines share take this colour.
        p.setPen(bottomRight);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    bevel(r.adjusted(0, 0, -1, -1), outerTopLeft, outerBottomRight);
    bevel(r.adjusted(1, 1, -2, -2), innerTopLeft, innerBottomRight);

    // A pressed face moves its contents down and right by a pixel.
    QRectF inside = QRectF(r).adjusted(kBevel, kBevel, -kBevel, -kBevel).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    const double lineHeight = fontMetrics().height();
    QSizeF picture = pictureSize_ * kPictureZoom;
    const double block = picture.height() + lineHeight;
    // A block too tall for the face starts at its top edge and runs over below, never above. With
    // 60 pixels inside and a block of 56, it starts 2 pixels down.
    double top = inside.top() + std::max(0.0, (inside.height() - block) / 2);
    if (!artwork_.isEmpty()) {
        QPixmap pm = artworkPixmap(artwork_, picture, devicePixelRatioF());
        if (!pm.isNull()) p.drawPixmap(QPointF(inside.center().x() - picture.width() / 2, top), pm);
    }
    p.setPen(isEnabled() ? caption_ : caption_.darker(150));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(QRectF(inside.left(), top + picture.height(), inside.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
               text());
}

}  // namespace velmora
