/*
 * Paints elements that have no widget of their own and leads mouse events back to them. Painting
 * and hit tests share the same conversion from twips to pixels, so an element is hit where it is
 * drawn. The element list runs from the bottom to the top: painting walks it forwards, hit tests
 * backwards. The extents last painted are kept, so a change repaints the old place as well as the
 * new one.
 */
#include "backends/qt/view/panel_widget.h"

#include "backends/qt/view/artwork.h"
#include "backends/qt/view/qt_fonts.h"
#include "backends/qt/view/styles.h"
#include "context/app.h"
#include "platform/form.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include <utility>
#include <vector>

namespace velmora {

namespace {
// A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 15 twips.
constexpr double kTwipsPerPixel = 15.0;

// Red sits in the lowest byte and blue in the third: 0x00FF8080 gives red 0x80, green 0x80, blue
// 0xFF.
QColor qcolor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::BrushStyle brushFor(FillStyle s) {
    switch (s) {
        case FillStyle::Solid: return Qt::SolidPattern;
        case FillStyle::HorizontalLine: return Qt::HorPattern;
        case FillStyle::VerticalLine: return Qt::VerPattern;
        case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
        case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
        case FillStyle::Cross: return Qt::CrossPattern;
        case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
        case FillStyle::Transparent: break;
    }
    return Qt::NoBrush;
}
}  // namespace

PanelWidget::PanelWidget(Form& form, Element* panel, QWidget* parent) : QWidget(parent), form_(form), panel_(panel) {
    // Without tracking, moves arrive only while a button is held, and the pointer would not follow
    // the elements.
    setMouseTracking(true);
    // Opaque promises Qt that paintEvent covers every pixel. It fills each dirty rectangle of a
    // picture panel but none of a frame, whose ground Qt must still supply.
    setAttribute(Qt::WA_OpaquePaintEvent, panel_ && panel_->kind() == Kind::PicturePanel);
}

// The 2 matches the two nested lines paintFrame draws. A frame's elements count from the widget's
// own corner.
double PanelWidget::borderPixels() const {
    if (!panel_) return 0;
    if (panel_->kind() == Kind::Frame) return 0;
    return panel_->hasBorder() ? 2 : 0;
}

// At scale 1 inside a border, x = 240 gives 2 + 240 / 15 = 18.
QPointF PanelWidget::toPixels(double x, double y) const {
    double sx = panel_ ? panel_->scaleX() : 1, sy = panel_ ? panel_->scaleY() : 1;
    double b = borderPixels();
    return {b + x * sx / kTwipsPerPixel, b + y * sy / kTwipsPerPixel};
}

// The border shifts the corner only; the size is scaled without it.
QRectF PanelWidget::toPixels(const Rect& r) const {
    double sx = panel_ ? panel_->scaleX() : 1, sy = panel_ ? panel_->scaleY() : 1;
    return QRectF(toPixels(r.left, r.top), QSizeF(r.width * sx / kTwipsPerPixel, r.height * sy / kTwipsPerPixel));
}

QRectF PanelWidget::extent(const Element& e) const {
    if (!e.Visible()) return {};
    if (e.kind() == Kind::Line) {
        // A line's ends may lie in either order, hence normalized(). The padding covers the pen's
        // width and keeps a level line's rectangle from having no height.
        QRectF r(toPixels(e.X1(), e.Y1()), toPixels(e.X2(), e.Y2()));
        double pad = e.BorderWidth() + 1;
        return r.normalized().adjusted(-pad, -pad, pad, pad);
    }
    return toPixels(e.rect()).adjusted(-1, -1, 1, 1);
}

void PanelWidget::paintedChanged(Element& e) {
    QRectF now = extent(e);
    // An element seen for the first time gets an empty rectangle here, and a hidden one has an
    // empty extent, so showing and hiding each repaint just the one place that counts.
    QRectF& before = lastExtent_[&e];
    // Must come before the assignment below, as before refers to the stored extent itself.
    QRectF dirty = before.united(now);
    before = now;
    if (!dirty.isEmpty()) update(dirty.toAlignedRect());
}

void PanelWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const bool picturePanel = panel_ && panel_->kind() == Kind::PicturePanel;
    QPixmap picture;
    QPointF origin;
    if (picturePanel) {
        if (const PictureRef& pic = panel_->Picture()) {
            origin = toPixels(0, 0);
            QSizeF size(pic->width() / kTwipsPerPixel, pic->height() / kTwipsPerPixel);
            picture = artworkPixmap(QString::fromStdString(pic->artwork()), size, devicePixelRatioF());
        }
    }
    // Extents are worked out once per paint and stored, so that the next paintedChanged knows what
    // is on the screen.
    std::vector<std::pair<const Element*, QRectF>> shown;
    for (const Element* e : painted_)
        if (e->Visible()) shown.emplace_back(e, lastExtent_[e] = extent(*e));
    // Rectangle by rectangle of what changed: a shot's step and a lamp across the panel are two
    // small blits, where their bounding box would be one as large as the panel.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& dirty : event->region()) {
        // Replaces the clip of the previous rectangle. An element that spans two rectangles is
        // painted once for each, cut to it.
        p.setClipRect(dirty);
        if (picturePanel) {
            p.fillRect(dirty, qcolor(panel_->BackColor()));
            if (!picture.isNull()) p.drawPixmap(origin, picture);
        } else if (!panel_) {
            p.fillRect(dirty, qcolor(form_.BackColor()));
        }
        for (const auto& [e, ext] : shown)
            if (ext.intersects(dirty)) paintElement(p, *e);
    }
    // Comes last, so the border lies over elements that reach the edge.
    if (panel_) paintFrame(p);
}

void PanelWidget::paintFrame(QPainter& p) const {
    // The clip is still the last dirty rectangle; left on, the border would be drawn only there.
    p.setClipping(false);
    // Half a pixel in, one-pixel lines run through pixel centres: in a width of 100 the right one
    // is at 99.5, inside the last column.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (panel_->kind() == Kind::Frame) {
        // A frame looks as the desktop's own group boxes do.
        QStyleOptionGroupBox opt;
        opt.initFrom(this);
        opt.text = QString::fromStdString(panel_->Caption());
        opt.textColor = qcolor(panel_->ForeColor());
        opt.textAlignment = Qt::AlignLeft;
        opt.subControls = QStyle::SC_GroupBoxFrame | (opt.text.isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        opt.lineWidth = 1;
        p.setFont(qfontFor(panel_->font()));
        // Taken after setFont, so the style measures the caption in the frame's own font.
        opt.fontMetrics = p.fontMetrics();
        style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
        return;
    }
    if (!panel_->hasBorder()) return;
    // A sunken two-pixel border, as instrument bezels have.
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(200, 200, 200));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    QRectF in = r.adjusted(1, 1, -1, -1);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

int PanelWidget::labelTextFlags(const Element& label) {
    int align = label.alignment() == Alignment::Center  ? Qt::AlignHCenter
                : label.alignment() == Alignment::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    return align | Qt::AlignTop | Qt::TextWordWrap;
}

QPainterPath PanelWidget::shapeOutline(const Element& shape, const QRectF& r, double inset) {
    QRectF drawn = r;
    if (shape.shape() == ShapeType::Square || shape.shape() == ShapeType::Circle ||
        shape.shape() == ShapeType::RoundedSquare) {
        // The shorter side counts, centred: a 60 by 40 box gives a square of 40 starting 10 from
        // the left.
        double side = std::min(r.width(), r.height());
        drawn = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    drawn.adjust(inset, inset, -inset, -inset);
    QPainterPath path;
    if (shape.shape() == ShapeType::Oval || shape.shape() == ShapeType::Circle) path.addEllipse(drawn);
    else if (shape.shape() == ShapeType::RoundedRectangle || shape.shape() == ShapeType::RoundedSquare)
        path.addRoundedRect(drawn, drawn.width() / 8, drawn.height() / 8);
    else path.addRect(drawn);
    return path;
}

void PanelWidget::paintElement(QPainter& p, const Element& e) const {
    switch (e.kind()) {
        case Kind::Image: {
            const PictureRef& pic = e.Picture();
            if (!pic) return;
            QRectF r = toPixels(e.rect());
            QPixmap pm = artworkPixmap(QString::fromStdString(pic->artwork()), r.size(), devicePixelRatioF());
            if (!pm.isNull()) p.drawPixmap(r.topLeft(), pm);
            return;
        }
        case Kind::Label: {
            QRectF r = toPixels(e.rect());
            if (e.BackStyle() == 1) p.fillRect(r, qcolor(e.BackColor()));
            if (e.Caption().empty()) return;
            p.save();
            // Intersecting keeps the dirty rectangle's clip; replacing it would let text spill
            // over parts not being repainted.
            p.setClipRect(r, Qt::IntersectClip);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(qfontFor(e.font()));
            // A disabled label is greyed, as the desktop draws one, whatever its own colour.
            p.setPen(e.Enabled() ? qcolor(e.ForeColor()) : greyedText());
            p.drawText(r, labelTextFlags(e), QString::fromStdString(e.Caption()));
            p.restore();
            return;
        }
        case Kind::Line: {
            QPen pen(qcolor(e.BorderColor()));
            // A border width of 0 still draws one pixel wide.
            pen.setWidthF(std::max(1, e.BorderWidth()));
            pen.setCapStyle(Qt::FlatCap);
            if (e.dotted()) pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawLine(toPixels(e.X1(), e.Y1()), toPixels(e.X2(), e.Y2()));
            return;
        }
        case Kind::Shape: {
            double w = std::max(1, e.BorderWidth());
            // The stroke is centred on its path, so half its width inset keeps it within the
            // element's box.
            QPainterPath path = shapeOutline(e, toPixels(e.rect()), w / 2);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            if (e.BackStyle() == 1) p.fillPath(path, qcolor(e.BackColor()));
            if (e.fillStyle() != FillStyle::Transparent) p.fillPath(path, QBrush(qcolor(e.FillColor()), brushFor(e.fillStyle())));
            QPen pen(qcolor(e.BorderColor()));
            pen.setWidthF(w);
            p.strokePath(path, pen);
            p.restore();
            return;
        }
        default: return;
    }
}

// An element with no click handler lets the click through to whatever lies beneath it.
Element* PanelWidget::clickableAt(QPointF pos) const {
    for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
        Element* e = *it;
        if (!e->Visible() || e->kind() == Kind::Line) continue;
        if (!toPixels(e->rect()).contains(pos)) continue;
        if (!e->onClick && !e->onDblClick) continue;
        return e;
    }
    return nullptr;
}

Element* PanelWidget::targetAt(QMouseEvent* event) const {
    if (event->button() != Qt::LeftButton) return nullptr;
    // Where no element inside is hit, the panel itself is.
    Element* e = clickableAt(event->position());
    return e ? e : panel_;
}

void PanelWidget::mousePressEvent(QMouseEvent* event) { pressed_ = targetAt(event); }

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    Element* e = targetAt(event);
    // Press and release must hit the same element; dragging off it gives no click. After a double
    // click pressed_ is empty, so the second release adds no further click.
    if (e && e == pressed_ && app) app->click(*e);
    pressed_ = nullptr;
}

void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    Element* e = targetAt(event);
    if (e && app) app->dblClick(*e);
}

// Unlike clickableAt, handlers do not matter here: the top element hides those below even if it
// ignores clicks.
Element* PanelWidget::shownAt(QPointF pos) const {
    for (auto it = painted_.rbegin(); it != painted_.rend(); ++it)
        if ((*it)->Visible() && (*it)->kind() != Kind::Line && toPixels((*it)->rect()).contains(pos)) return *it;
    return nullptr;
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!cursorFor) return;
    Pointer pointer = panel_ ? panel_->MousePointer() : form_.MousePointer();
    // An element overrides the panel's pointer only with Custom; its other values are passed over.
    if (Element* e = shownAt(event->position()); e && e->MousePointer() == Pointer::Custom) pointer = Pointer::Custom;
    setCursor(cursorFor(pointer));
}

bool PanelWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    Element* e = shownAt(help->pos());
    // An element without a tip does not fall back on the panel's: the tip is hidden instead.
    const Element* tipped = e ? e : panel_;
    if (tipped && !tipped->ToolTipText().empty()) {
        // Qt drops the tip once the mouse leaves this area.
        const QRect area = e ? toPixels(e->rect()).toAlignedRect() : rect();
        QToolTip::showText(help->globalPos(), QString::fromStdString(tipped->ToolTipText()), this, area);
    } else {
        QToolTip::hideText();
        // Ignored, the event goes on to the parent widget, which may have a tip to show.
        event->ignore();
    }
    return true;
}

}  // namespace velmora
