// The real windows' frames and boxes, on Qt's offscreen platform: the version
// window's fixed size, the dialogs grown only for their controls, the message
// boxes' default and escape buttons; the game taking the keys paints nothing anew;
// sprites that move leave the window as a whole repaint would draw it.
#include "backends/qt/services/qt_services.h"
#include "backends/qt/view/form_window.h"
#include "backends/qt/view/panel_widget.h"
#include "backends/virtual/virtual_services.h"
#include "context/app.h"
#include "offscreen_game.h"
#include "windows/form1.h"
#include "windows/form1/panels.h"
#include "windows/form1/ship.h"
#include "windows/form1/sprites.h"
#include "windows/form2.h"
#include "windows/form5.h"
#include "windows/form7.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace velmora {
namespace {

using WindowLook = OffscreenGame;

TEST_F(WindowLook, TheVersionWindowHasItsDeclaredSizeAFixedBorderAndNoMinimiseOrMaximise) {
    FormWindow& w = windowOf(app.form5());
    // 6165 x 4425 twips less the frame of a window without a menu bar (120 x 405).
    EXPECT_EQ(w.size(), QSize(403, 268));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the window manager may not resize it";
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << "a dialog, out of the task bar";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // >>MORE>> widens it to 10140 twips, still fixed.
    app.form5().setWidth(10140);
    EXPECT_EQ(w.size(), QSize(668, 268));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

TEST_F(WindowLook, DialogsGrowOnlyWhereTheirControlsWouldBeCutOff) {
    // The settings dialog's buttons end at 8655 x 6615 twips, its status bar below them:
    // 577 + 8 wide, 441 + 8 + the status bar high, against 574 x 439 declared.
    FormWindow& settings = windowOf(app.form2());
    EXPECT_EQ(settings.width(), 585);
    EXPECT_EQ(settings.height(), 449 + settings.statusBar()->height());
    // The decoy's information frame ends at 7335 twips: 489 + 8 below its menu bar; its width
    // (684) already holds everything.
    FormWindow& decoy = windowOf(app.form7());
    EXPECT_EQ(decoy.width(), 684);
    EXPECT_EQ(decoy.height() - decoy.menuBar()->sizeHint().height(), 497);
}

TEST_F(WindowLook, MachineButtonsAreDarkFacesThatStayDownWhileChosen) {
    Form1& f = app.form1();
    Element* tarn = f.find("Option1", 8);
    ASSERT_TRUE(tarn);
    auto* button = qobject_cast<QAbstractButton*>(windowOf(f).nativeWidget(*tarn));
    ASSERT_TRUE(button);
    button->resize(89, 57);
    auto faceAt = [button](QPoint p) { return button->grab().toImage().pixelColor(p); };
    // Face &H00404040 between the bevel and the picture, not a light desktop button.
    EXPECT_EQ(faceAt(QPoint(6, 6)), QColor(64, 64, 64));
    const QColor raisedEdge = faceAt(QPoint(0, 0));
    // (Choosing from code runs the click, which releases every button again: press the widget itself.)
    button->setChecked(true);
    EXPECT_NE(faceAt(QPoint(0, 0)), raisedEdge) << "a chosen button is drawn pressed";
    EXPECT_LT(faceAt(QPoint(0, 0)).lightness(), raisedEdge.lightness());
}

// The colours of a painted label's text: the pixels of its box that differ from the ground.
std::vector<QColor> textColours(FormWindow& w, const Element& label, QColor ground) {
    auto* canvas = qobject_cast<PanelWidget*>(w.centralWidget());
    if (!canvas) return {};
    const QImage drawn = canvas->grab().toImage();
    const QRect box = canvas->toPixels(label.rect()).toRect();
    std::vector<QColor> text;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (drawn.pixelColor(x, y) != ground) text.push_back(drawn.pixelColor(x, y));
    return text;
}

bool grey(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 8;
}

TEST_F(WindowLook, ADisabledLabelIsGreyedWhateverItsOwnColour) {
    // The version window's green ">>MORE>>" on black, disabled until its opening is over.
    Form5& f = app.form5();
    FormWindow& w = windowOf(f);
    ASSERT_FALSE(f.Label9.Enabled());
    const std::vector<QColor> disabled = textColours(w, f.Label9, Qt::black);
    ASSERT_GT(disabled.size(), 20u) << "no text drawn";
    for (const QColor& c : disabled) ASSERT_TRUE(grey(c)) << c.name().toStdString();
    f.Label9.setEnabled(true);
    const std::vector<QColor> enabled = textColours(w, f.Label9, Qt::black);
    ASSERT_GT(enabled.size(), 20u);
    for (const QColor& c : enabled) ASSERT_GT(c.green(), 2 * std::max(c.red(), c.blue())) << c.name().toStdString();
}

// Counts the paintings of a window's widgets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(WindowLook, TheGameTakingTheKeysPaintsNothingAnew) {
    // The whole window again, right after its first showing, cost the start a second frame.
    Form1& f = app.form1();
    FormWindow& w = windowOf(f);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.centralWidget()->clearFocus();
    QTest::qWait(50);
    PaintCounter counter;
    for (QWidget* child : w.findChildren<QWidget*>()) child->installEventFilter(&counter);
    w.focusRequested(f);
    QTest::qWait(50);
    EXPECT_TRUE(w.centralWidget()->hasFocus());
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(WindowLook, SpritesThatMoveLeaveNoTrailAndMissNothing) {
    // What one step repaints, place by place, against the window drawn whole again.
    Form1& f = app.form1();
    FormWindow& w = windowOf(f);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Element& shot = f.ship.Ball1;
    Element& leader = f.sprites.Image6;
    for (auto& e : f.elements())  // the playfield alone, with its starfield under both sprites
        if (e->kind() == Kind::PicturePanel && !e->container()) e->setVisible(e.get() == &f.panels.Picture1);
    f.panels.Picture1.loadPicture("Picture1");
    shot.loadPicture("Image13_1").setVisible(true);
    leader.loadPicture("Image13_2").setVisible(true);
    shot.move(1200, 4200);
    leader.move(6000, 600);
    QTest::qWait(50);
    auto shown = [&w] { return w.screen()->grabWindow(w.winId()).toImage(); };
    shot.setTop(shot.Top() - 200);  // the shot's step, partly over where it was
    leader.move(5000, 1800);        // far from the shot: two places to repaint in one go
    QTest::qWait(50);
    const QImage stepped = shown();
    for (QWidget* child : w.findChildren<QWidget*>()) child->update();
    QTest::qWait(50);
    const QImage whole = shown();
    ASSERT_FALSE(whole.isNull());
    EXPECT_TRUE(stepped == whole);
}

TEST(MessageBoxes, EnterAnswersTheDefaultAndEscTheEscapeButton) {
    struct Case {
        MsgButtons buttons;
        Qt::Key key;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {MsgButtons::OkCancel, Qt::Key_Return, MsgAnswer::Cancel},
        {MsgButtons::OkCancel, Qt::Key_Escape, MsgAnswer::Cancel},
        {MsgButtons::Ok, Qt::Key_Return, MsgAnswer::Ok},
        {MsgButtons::Ok, Qt::Key_Escape, MsgAnswer::Ok},
    };
    QtScheduler scheduler;
    QtBoxes boxes(scheduler);
    for (const Case& c : cases) {
        bool shown = false, modal = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            shown = box != nullptr;
            if (!box) return;
            modal = box->isModal();
            QTest::keyClick(box, c.key);
        });
        MsgAnswer answer = boxes.show({"終了してもよろしいですか", "終了", MsgIcon::Question, c.buttons});
        ASSERT_TRUE(shown);
        EXPECT_TRUE(modal);
        EXPECT_EQ(answer, c.answer) << int(c.buttons) << " " << c.key;
    }
}

}  // namespace
}  // namespace velmora
