#pragma once
// An option button in graphical style: a bevelled face of the element's back
// colour with its picture above its caption, drawn pressed while chosen.
#include <QAbstractButton>

namespace velmora {

class GraphicalButton : public QAbstractButton {
public:
    explicit GraphicalButton(QWidget* parent);

    // The picture's artwork and its own size in logical pixels.
    void setPicture(const QString& artwork, QSizeF size);
    void setColours(const QColor& face, const QColor& caption);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString artwork_;
    QSizeF pictureSize_;
    QColor face_{64, 64, 64};
    QColor caption_{192, 192, 192};
};

}  // namespace velmora
