// Every caption of every window fits the box it is drawn in, and the frame art
// it is drawn on, at the font sizes the view chooses. The Debian faces are wider than the faces the boxes were
// laid out for, so a caption that fits on paper may be cut or wrapped here.
// Run once at device pixel ratio 1 and once at 2 (QT_SCALE_FACTOR).
#include "backends/qt/view/form_window.h"
#include "backends/qt/view/log_view.h"
#include "backends/qt/view/panel_widget.h"
#include "backends/qt/view/qt_fonts.h"
#include "backends/virtual/virtual_services.h"
#include "context/app.h"
#include "offscreen_game.h"
#include "windows/form1.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"
#include "windows/level_table.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace velmora {
namespace {

struct CaptionFit : OffscreenGame {
    void SetUp() override {
        OffscreenGame::SetUp();
        app.form2();
        app.form5();
        app.form7();
    }

    QWidget* widgetOf(Form& form, const Element& e) { return windowOf(form).nativeWidget(e); }

    // Why the element's caption does not fit, or empty when it does.
    std::string misfit(Form& form, const Element& e) {
        const QString text = QString::fromStdString(e.Caption());
        const QFontMetricsF fm(qfontFor(e.font()));
        const QSizeF box(e.Width() / 15.0, e.Height() / 15.0);
        auto report = [&](QSizeF need) {
            return "needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) + " in " +
                   std::to_string(box.width()) + " x " + std::to_string(box.height());
        };
        switch (e.kind()) {
            case Kind::Label: {
                // A word-wrapped label: no word broken, and no line whose baseline falls below the box
                // by a pixel or more (descenders may be cut, as in any tight label).
                QRectF need = fm.boundingRect(QRectF(QPointF(), box), PanelWidget::labelTextFlags(e), text);
                int lines = int(std::lround(need.height() / fm.lineSpacing()));
                double lastBaseline = (lines - 1) * fm.lineSpacing() + fm.ascent();
                if (lastBaseline >= box.height() + 1 || need.width() > box.width() + 0.5) return report(need.size());
                if (lines > 1) return {};
                // The ink of the line, where it stands in the box.
                QRectF ink = fm.tightBoundingRect(text).translated(need.left(), need.top() + fm.ascent());
                return outsideFrame(form, e, ink.translated(e.Left() / 15.0, e.Top() / 15.0));
            }
            case Kind::Frame: {
                double need = fm.horizontalAdvance(text) + 16;  // the group box title's indent and gap
                if (need > box.width()) return report({need, fm.height()});
                return {};
            }
            case Kind::TextBox: {
                if (qobject_cast<LogView*>(widgetOf(form, e))) return {};  // a scrolling page
                auto* t = qobject_cast<QPlainTextEdit*>(widgetOf(form, e));
                if (!t) return "has no widget";
                if (t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return {};  // a scrolling page
                double room = t->viewport()->width() - 2 * t->document()->documentMargin();
                double need = fm.horizontalAdvance(text);
                if (need > room || fm.ascent() > t->viewport()->height()) return report({need, fm.height()});
                return {};
            }
            case Kind::CheckBox:
            case Kind::OptionButton:
            case Kind::CommandButton: {
                QWidget* w = widgetOf(form, e);
                if (!w) return "has no widget";
                QSize need = w->sizeHint();
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QCheckBox*>(w) &&
                                                                 !qobject_cast<QRadioButton*>(w))
                    need.setWidth(int(fm.horizontalAdvance(text)) + 6);  // a push button: its text inside its bevel
                if (need.width() > box.width() + 0.5) return report(QSizeF(need));
                return {};
            }
            default: return {};
        }
    }

    // A caption whose ink starts inside a shape of its own panel is drawn on that frame: its ink
    // stays within the frame's border, curved corners included, not only within its own box.
    static std::string outsideFrame(Form& form, const Element& label, const QRectF& text) {
        for (auto& owned : form.elements()) {
            const Element& frame = *owned;
            if (frame.kind() != Kind::Shape || frame.container() != label.container()) continue;
            const QRectF r(frame.Left() / 15.0, frame.Top() / 15.0, frame.Width() / 15.0, frame.Height() / 15.0);
            if (!r.contains(text.topLeft())) continue;
            if (!PanelWidget::shapeOutline(frame, r, std::max(1, frame.BorderWidth())).contains(text)) {
                std::ostringstream why;
                why << "spans " << text.left() << " to " << text.right() << " x " << text.top() << " to "
                    << text.bottom() << ", across the border of " << frame.name() << " (" << r.left() << " to "
                    << r.right() << " x " << r.top() << " to " << r.bottom() << ")";
                return why.str();
            }
        }
        return {};
    }

    // Every captioned element a player can see, with the caption it has now.
    void expectAllFit(const std::string& moment) {
        for (auto& [form, window] : windows)
            for (auto& owned : form->elements()) {
                const Element& e = *owned;
                if (e.Caption().empty() || !seen(*form, e)) continue;
                std::string why = misfit(*form, e);
                EXPECT_TRUE(why.empty()) << moment << ": " << form->name() << "." << e.name()
                                         << (e.index() >= 0 ? "(" + std::to_string(e.index()) + ")" : "") << " \""
                                         << e.Caption() << "\" " << why;
            }
    }

    // Hidden storage labels beyond the main window's standard area are never seen; the visible
    // hints there show when the window is enlarged.
    static bool seen(Form& form, const Element& e) {
        if (form.name() != "Form1" || e.container()) return true;
        return (e.Left() < 9960 && e.Top() < 9600) || e.Visible();
    }
};

TEST_F(CaptionFit, EveryCaptionAtLoadFitsItsBox) { expectAllFit("at load"); }

TEST_F(CaptionFit, TheWidestCaptionsTheGameWritesFitTheirBoxes) {
    Form1& f = app.form1();
    struct Case {
        Form& form;
        const char* element;
        int index;
        std::string caption;
    };
    std::vector<Case> cases = {
        {f, "Label15", -1, "Computer"},
        {f, "Label10", -1, "100"},
        {f, "Label35", -1, "100"},
        {f, "Label49", -1, "MACHINE SELECT"},
        {app.form2(), "Label4", -1, "Level: 9"},
        {app.form2(), "Label2", -1, "3.5 Sec"},
        {app.form5(), "Label14", -1, "リムーバブルディスク"},
        {app.form5(), "Label16", -1, "99,999,999,999,999 Byte"},
        {app.form5(), "Label22", -1, "(Pixel:) 7680 × 4320"},
        {app.form7(), "Label2", -1, "エラー！！領域#16－現在、修正しています。応答がない場合、再起動して下さい"},
    };
    // The level panel's captions, as every level writes them.
    for (int n = 1; n <= kLevelCount; ++n)
        for (auto [element, caption] : {std::pair<const char*, std::string>{"Label59", level(n).leaderRow},
                                        {"Label62", level(n).typeBRow}, {"Label63", level(n).typeARow},
                                        {"Label60", nextCaption(n)}})
            cases.push_back({f, element, -1, caption});
    for (const Case& c : cases) {
        Element* e = c.form.find(c.element, c.index);
        ASSERT_TRUE(e) << c.element;
        e->setCaption(c.caption);
        std::string why = misfit(c.form, *e);
        EXPECT_TRUE(why.empty()) << c.form.name() << "." << c.element << " \"" << c.caption << "\" " << why;
    }
}

}  // namespace
}  // namespace velmora
