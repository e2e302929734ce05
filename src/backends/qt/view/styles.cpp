#include "backends/qt/view/styles.h"

#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace velmora {

namespace {

// Colours of the cockpit: the fuel panel's ground &H00001000, its "Fuel" green &H0000C000 and the
// instrument frames' &H00008000.
const char* kCockpitStyle = R"(
QProgressBar {
    background: #001000;
    border: 1px solid #008000;
    border-radius: 0px;
}
QProgressBar::chunk {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #60ff60, stop: 0.5 #00c000, stop: 1 #006000);
}
QScrollBar:vertical {
    background: #001000;
    width: 14px;
    margin: 14px 0 14px 0;
    border-left: 1px solid #004000;
}
QScrollBar::handle:vertical {
    background: #005000;
    border: 1px solid #00c000;
    min-height: 16px;
}
QScrollBar::handle:vertical:disabled {
    background: #002000;
    border: 1px solid #006000;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    background: #002000;
    border: 1px solid #008000;
    height: 13px;
    subcontrol-origin: margin;
}
QScrollBar::add-line:vertical { subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { subcontrol-position: top; }
QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical {
    width: 5px;
    height: 5px;
    background: #00c000;
}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

// Styles such as Fusion light a menu bar's entry only while its menu is open (sunken), which
// leaves the keyboard's place in the bar unseen; lit as an open one, it shows.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            return QProxyStyle::drawControl(element, &lit, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

QStyle* newMenuBarStyle(QObject* owner) {
    auto* style = new KeyboardMenuBarStyle;
    style->setParent(owner);
    return style;
}

QColor greyedText() { return QColor(0x80, 0x80, 0x80); }

void applyWindowStyle(QWidget* window, bool darkGround) {
    if (darkGround) {
        window->setStyleSheet(kCockpitStyle);
        return;
    }
    // A disabled control reads as the desktop's grey text with its box filled in the face colour.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, greyedText());
    pal.setColor(QPalette::Disabled, QPalette::Text, greyedText());
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, greyedText());
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Disabled, QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    window->setPalette(pal);
}

}  // namespace velmora
