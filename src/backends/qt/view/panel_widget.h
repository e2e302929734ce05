#pragma once
// A window's client area or one of its picture panels and frames: paints its
// background, its picture and the painted elements inside it (labels, images,
// lines, shapes) in z-order, and turns mouse clicks into element clicks.
#include "platform/element.h"

#include <QPainterPath>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace velmora {

class App;
class Form;

class PanelWidget : public QWidget {
    Q_OBJECT

public:
    // panel nullptr: the window's own client area.
    PanelWidget(Form& form, Element* panel, QWidget* parent);

    Element* panel() const { return panel_; }
    void addPainted(Element& e) { painted_.push_back(&e); }
    // Repaints what a painted element covered and what it covers now.
    void paintedChanged(Element& e);

    // Twips (in this panel's units) to pixels of this widget.
    QRectF toPixels(const Rect& r) const;
    QPointF toPixels(double x, double y) const;
    double borderPixels() const;

    // How a label's caption is laid out in its box.
    static int labelTextFlags(const Element& label);
    // The outline of a shape whose element covers r (pixels), run inset pixels inside its edge:
    // half the border's width for the line drawn, the whole width for the room inside it.
    static QPainterPath shapeOutline(const Element& shape, const QRectF& r, double inset);

    std::function<QCursor(Pointer)> cursorFor;
    // Where clicks go; none: the panel only shows.
    App* app = nullptr;

protected:
    // Tool tips of the painted elements, which are no widgets of their own.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A panel shows no focus: it keeps the keys without painting itself anew, which for
    // the window's root panel would be the whole window again.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    QRectF extent(const Element& e) const;  // what painting e may touch
    void paintElement(QPainter& p, const Element& e) const;
    void paintFrame(QPainter& p) const;
    Element* clickableAt(QPointF pos) const;
    Element* shownAt(QPointF pos) const;  // the topmost painted element there, lines aside
    Element* targetAt(QMouseEvent* event) const;

    Form& form_;
    Element* panel_;
    std::vector<Element*> painted_;
    std::map<const Element*, QRectF> lastExtent_;
    Element* pressed_ = nullptr;
};

}  // namespace velmora
