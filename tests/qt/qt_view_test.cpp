// The real window's pieces, on Qt's offscreen platform: the font faces, the
// keys, the window's size in twips and native widgets bound to the model.
#include "platform/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/keys.h"
#include "platform/qt/single_instance.h"
#include "platform/virtual/virtual_services.h"
#include "shell/app.h"
#include "shell/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Fonts, EveryNamedFaceResolvesToAnInstalledFamily) {
    const QStringList installed = QFontDatabase::families();
    for (const char* face : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "Arial", "Times New Roman"}) {
        QString family = QString::fromStdString(substituteFace(face).family);
        EXPECT_TRUE(installed.contains(family)) << face << " -> " << family.toStdString();
    }
    EXPECT_TRUE(substituteFace("ＭＳ ゴシック").fixedPitch);
    EXPECT_FALSE(substituteFace("ＭＳ Ｐゴシック").fixedPitch);
}

TEST(Keys, QtKeysBecomeTheGamesKeyCodes) {
    struct Case {
        int qt;
        int code;
    };
    const Case cases[] = {{Qt::Key_Space, 32}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27},
                          {Qt::Key_Delete, 46}, {Qt::Key_Left, 37},  {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
                          {Qt::Key_Down, 40},   {Qt::Key_N, 78},     {Qt::Key_M, 77},      {Qt::Key_F8, 119},
                          {Qt::Key_F1, 112},    {Qt::Key_5, 53},     {Qt::Key_CapsLock, 0}};
    for (const Case& c : cases) EXPECT_EQ(virtualKeyCode(c.qt), c.code) << c.qt;
}

TEST(SingleInstance, TheSecondHolderSeesTheFirstAndTheNameIsFreeAgainAfterIt) {
    {
        SingleInstance first("velmora-test");
        SingleInstance second("velmora-test");
        EXPECT_FALSE(first.anotherCopyRunning());
        EXPECT_TRUE(second.anotherCopyRunning());
    }
    SingleInstance again("velmora-test");
    EXPECT_FALSE(again.anotherCopyRunning());
}

struct WindowTest : ::testing::Test {
    VirtualScheduler scheduler;
    VirtualClock clock{scheduler, DateTime::fromCivil(2000, 1, 1, 12, 0, 0)};
    VirtualRandom random{clock, 1};
    VirtualBoxes boxes;
    VirtualSystem system;
    VirtualMusic music;
    Services services{scheduler, clock, random, boxes, system, music};
    App app{services};
    std::unique_ptr<FormWindow> window;

    void SetUp() override {
        app.onFormCreated = [this](Form& f) { window = std::make_unique<FormWindow>(app, f); };
        app.start();
    }
};

TEST_F(WindowTest, TheStandardSizeIsTheClientAreaBelowTheMenuBar) {
    // 9960 x 9330 twips: 9840 x 8640 below the menu bar, 656 x 576 pixels.
    EXPECT_EQ(window->width(), 656);
    EXPECT_EQ(window->height() - window->menuBar()->sizeHint().height(), 576);
    EXPECT_EQ(window->statusBar()->height(), 16);
    EXPECT_EQ(window->windowTitle(), "VELMORA");
}

TEST_F(WindowTest, AUserResizeReachesTheModelAndTheLog) {
    window->resize(700, window->height());
    EXPECT_EQ(app.form1().Width(), 700 * 15 + 120);
    EXPECT_EQ(app.form1().Text1.Text().rfind(">ゲーム画面のサイズが変更されました。", 0), 0u);
}

TEST_F(WindowTest, TheLogBoxShowsTheModelsText) {
    auto* log = window->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->toPlainText(), QString::fromStdString(app.form1().Text1.Text()).replace("\r\n", "\n"));
    EXPECT_FALSE(log->isEnabled()) << "the log is held at load";
    app.form1().Set7.userClick();
    EXPECT_TRUE(log->isEnabled());
    EXPECT_TRUE(log->toPlainText().startsWith(">処理確認画面、スクロール　FREE"));
}

TEST_F(WindowTest, TheMenuBarCarriesTheModelsEntriesAndStates) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"ゲーム", "設定", "緊急回避", "終了"}));
    QAction* end = window->menuBar()->actions().last();
    boxes.queueAnswer(MsgAnswer::Cancel);
    end->trigger();
    EXPECT_EQ(boxes.shown().back().box.text, "終了してもよろしいですか");
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
