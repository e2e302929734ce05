// The real window's pieces, on Qt's offscreen platform: the font faces, the
// keys, the window's size in twips and native widgets bound to the model.
#include "backends/qt/desktop/single_instance.h"
#include "backends/qt/input/qt_key_codes.h"
#include "backends/qt/view/form_window.h"
#include "backends/virtual/virtual_services.h"
#include "context/app.h"
#include "log/event_log.h"
#include "offscreen_game.h"
#include "platform/fonts.h"
#include "windows/form1.h"
#include "windows/form1/intro.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "backends/qt/view/panel_widget.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Checks the Qt side against the model: font substitution, key codes and the single-instance guard
// on their own, then whole windows. The WindowTest cases send resizes, clicks and hover events to
// a FormWindow and read the outcome from the form, the log or the painted pixels; the last one
// also goes from model to widget. They run on the game that OffscreenGame sets up, whose time is
// moved on by hand with scheduler.advance(). The QApplication made in main() has to exist before
// the tests run.
TEST(Fonts, EveryNamedFaceResolvesToAnInstalledFamily) {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "Arial", "Times New Roman"}) {
        QString family = QString::fromStdString(substituteFace(face).family);
        EXPECT_TRUE(installed.contains(family)) << face << " -> " << family.toStdString();
    }
    // The two names differ only in the Ｐ, and the substitute has to keep that difference: fixed
    // pitch without it, proportional with it.
    EXPECT_TRUE(substituteFace("ＭＳ ゴシック").fixedPitch);
    EXPECT_FALSE(substituteFace("ＭＳ Ｐゴシック").fixedPitch);
}

TEST(Keys, QtKeysBecomeTheGamesKeyCodes) {
    struct Case {
        int qt;
        int code;
    };
    // Letters and digits keep their ASCII codes (N is 78, 5 is 53), function keys count up from
    // 112 (F8 is 112 + 7), both Enter keys give 13, and 0 stands for a key without a code.
    const Case cases[] = {{Qt::Key_Space, 32}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27},
                          {Qt::Key_Delete, 46}, {Qt::Key_Left, 37},  {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
                          {Qt::Key_Down, 40},   {Qt::Key_N, 78},     {Qt::Key_M, 77},      {Qt::Key_F8, 119},
                          {Qt::Key_F1, 112},    {Qt::Key_5, 53},     {Qt::Key_CapsLock, 0}};
    for (const Case& c : cases) EXPECT_EQ(virtualKeyCode(c.qt), c.code) << c.qt;
}

TEST(SingleInstance, TheSecondHolderSeesTheFirstAndTheNameIsFreeAgainAfterIt) {
    {
        // Construction order decides who is the holder. The inner block destroys both objects, so
        // the name must be free again before the third is made.
        SingleInstance first("velmora-test");
        SingleInstance second("velmora-test");
        EXPECT_FALSE(first.anotherCopyRunning());
        EXPECT_TRUE(second.anotherCopyRunning());
    }
    SingleInstance again("velmora-test");
    EXPECT_FALSE(again.anotherCopyRunning());
}

struct WindowTest : OffscreenGame {
    FormWindow* window = nullptr;

    void SetUp() override {
        OffscreenGame::SetUp();
        window = &windowOf(app.form1());
    }
};

TEST_F(WindowTest, TheStandardSizeIsTheClientAreaBelowTheMenuBar) {
    // 9960 x 9330 twips: 9840 x 8640 below the menu bar, 656 x 576 pixels.
    EXPECT_EQ(window->width(), 656);
    // The window's height includes the menu bar, whose own height depends on font and style, so it
    // is taken off before comparing.
    EXPECT_EQ(window->height() - window->menuBar()->sizeHint().height(), 576);
    EXPECT_EQ(window->statusBar()->height(), 16);
    EXPECT_EQ(window->windowTitle(), "VELMORA");
}

TEST_F(WindowTest, AUserResizeReachesTheModelAndTheLog) {
    window->resize(700, window->height());
    // 15 twips to the pixel plus 120 for the frame: 700 pixels wide is 10620 twips in the model.
    EXPECT_EQ(app.form1().Width(), 700 * 15 + 120);
    // rfind() from position 0 can match only at the very start, so the message must open the log.
    EXPECT_EQ(eventLog(app.form1()).Text().rfind(">ゲーム画面のサイズが変更されました。", 0), 0u);
}

// Counts the reddish pixels of the hint's text inside a rectangle of the window's canvas.
int redPixels(QWidget* canvas, const QRect& r) {
    QImage img = canvas->grab().toImage();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The image
    // bounds cut off whatever lies outside the canvas, so a hidden rectangle counts 0.
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x) {
            QColor c = img.pixelColor(x, y);
            if (c.red() > 100 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

TEST_F(WindowTest, EnlargingTheWindowUncoversTheSizeHints) {
    QWidget* canvas = window->centralWidget();
    const QRect right(680, 192, 17, 161);  // Label54 at 10200, 2880 twips
    // The right-hand hint begins at x = 680, 24 pixels beyond this canvas. The resize to 760 takes
    // in its last column, 696, and the 60 extra pixels of height make room for the lower hint,
    // which ends at y = 584.
    EXPECT_EQ(canvas->width(), 656);
    window->resize(760, window->height() + 60);
    EXPECT_GT(redPixels(canvas, right), 20);
    EXPECT_GT(redPixels(canvas, QRect(192, 568, 241, 17)), 20);  // Label56 at 2880, 8520
}

TEST_F(WindowTest, TheMenuBarCarriesTheModelsEntriesAndStates) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"ゲーム", "設定", "緊急回避", "終了"}));
    QAction* end = window->menuBar()->actions().last();
    // The answer has to be waiting before trigger() opens the box; Cancel declines to end the
    // game.
    boxes.queueAnswer(MsgAnswer::Cancel);
    end->trigger();
    EXPECT_EQ(boxes.shown().back().box.text, "終了してもよろしいですか");
}

TEST_F(WindowTest, MouseClicksReachPaintedElementsAndPanelsThemselves) {
    Form1& f = app.form1();
    PanelWidget* intro = nullptr;
    for (auto* p : window->findChildren<PanelWidget*>())
        if (p->panel() == f.find("Picture10")) intro = p;
    ASSERT_TRUE(intro);
    scheduler.advance(1000);  // the first skip is armed
    // A double click on the panel where no element is skips the intro's first stage.
    QTest::mouseDClick(intro, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(f.loadTick, 29);
    scheduler.advance(1600);
    // A click on a painted caption runs its handler: the second skip.
    QPoint caption = intro->toPixels(f.intro.Label55.rect()).center().toPoint();
    // The caption is painted and has no widget of its own, so the click goes to the panel at the
    // caption's centre, converted from the model's units to pixels.
    QTest::mouseClick(intro, Qt::LeftButton, {}, caption);
    EXPECT_EQ(f.loadTick, 79);
}

TEST_F(WindowTest, PaintedElementsShowTheirToolTipsOnHover) {
    PanelWidget* masterPanel = nullptr;
    for (auto* p : window->findChildren<PanelWidget*>())
        if (p->panel() == app.form1().find("Picture5")) masterPanel = p;
    ASSERT_TRUE(masterPanel);
    auto hover = [masterPanel](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, masterPanel->mapToGlobal(at));
        // sendEvent() returns only after the panel has handled the event, so the tooltip's text
        // can be read straight away.
        QApplication::sendEvent(masterPanel, &help);
        return QToolTip::text();
    };
    // The caption beside the lamp has none.
    const QPoint caption = masterPanel->toPixels(app.form1().find("Label39")->rect()).center().toPoint();
    // Asked first, while no earlier tooltip could still be on show and be read back instead.
    EXPECT_EQ(hover(caption), "");
    const QPoint lamp = masterPanel->toPixels(app.form1().find("Image14")->rect()).center().toPoint();
    EXPECT_EQ(hover(lamp), "マスター・ランプ");
}

// A small window of native widgets, as the settings dialog and the decoy have.
struct NativeForm : Form {
    explicit NativeForm(Scheduler& s) : Form(s, "NativeForm") {
        // Frame1 and Option1 are initialised before this body runs, so the buttons can be put into
        // both here, at 240 and 540 twips from the top.
        for (int i = 0; i < 2; ++i) add(Kind::OptionButton, Option1, i, &Frame1).place(120, 240 + 300 * i, 1500, 255);
    }
    Element& Frame1 = add(Kind::Frame, "Frame1").place(0, 0, 2000, 1200).setCaption("音響");
    ElementArray& Option1 = array("Option1");
    Element& Check1 = add(Kind::CheckBox, "Check1").place(0, 1300, 2000, 255).setCaption("BGM (MIDI)");
    Element& ProgressBar1 = add(Kind::ProgressBar, "ProgressBar1").place(0, 1700, 2000, 200).setRange(0, 100);
};

TEST_F(WindowTest, NativeWidgetsAndTheModelFollowEachOther) {
    NativeForm form(scheduler);
    std::vector<std::string> clicks;
    form.Check1.onClick = [&] { clicks.push_back("Check1"); };
    // The handler outlives this turn of the loop, so it keeps its own copy of the index.
    for (auto& [i, o] : form.Option1.members()) o->onClick = [&, i = i] { clicks.push_back("Option1(" + std::to_string(i) + ")"); };
    // Declared after the form it shows, so it is destroyed before it.
    FormWindow native(app, form);
    form.show();

    auto* check = native.findChild<QCheckBox*>();
    ASSERT_TRUE(check);
    check->click();  // the user's click runs the handler the runner's click runs
    EXPECT_EQ(form.Check1.Value(), 1);
    form.Check1.setValue(0);  // and a change from code shows in the widget
    EXPECT_FALSE(check->isChecked());

    auto radios = native.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    radios[1]->click();
    EXPECT_EQ(form.Option1[1].Value(), -1);
    form.Option1[0].setValue(-1);
    EXPECT_TRUE(radios[0]->isChecked());
    EXPECT_FALSE(radios[1]->isChecked());
    // Each handler ran once per change, whether from the widget or from setValue(). The option
    // button that lost its mark each time added no entry.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Check1", "Check1", "Option1(1)", "Option1(0)"}));

    form.Check1.setEnabled(false);
    EXPECT_FALSE(check->isEnabled());
    form.ProgressBar1.setValue(40);
    EXPECT_EQ(native.findChild<QProgressBar*>()->value(), 40);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
