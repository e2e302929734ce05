// The event log's box in the real main window, on Qt's offscreen platform: the
// lines it keeps, what it paints, and what the player can do with it held and free.
#include "backends/qt/view/form_window.h"
#include "backends/qt/view/log_view.h"
#include "log/event_log.h"
#include "offscreen_game.h"
#include "windows/form1.h"
#include "windows/form1/menus.h"
#include "windows/form1/panels.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The game takes every key press in its main window while its key preview is on.
struct KeysTakenByTheGame : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::KeyPress; }
};

struct LogBox : OffscreenGame {
    Form1* f = nullptr;
    LogView* log = nullptr;

    void SetUp() override {
        OffscreenGame::SetUp();
        f = &app.form1();
        log = qobject_cast<LogView*>(windowOf(*f).nativeWidget(eventLog(*f)));
        ASSERT_TRUE(log);
    }

    QString shown() const { return QStringList(log->lines().begin(), log->lines().end()).join("\r\n"); }
    QString model() const { return QString::fromStdString(eventLog(*f).Text()); }
    void fill(int lines) {
        for (int i = 1; i <= lines; ++i) LogLine(app, ">line " + std::to_string(i));
    }
    // The left edge of a column in a row of the page (0 the top row), in the viewport.
    QPoint at(int row, int column) const {
        const QFontMetrics fm(log->font());
        const QString& line = log->lines()[std::size_t(log->topRow() + row)];
        return {LogView::kMargin + fm.horizontalAdvance(line.left(column)),
                LogView::kMargin + row * fm.lineSpacing() + fm.lineSpacing() / 2};
    }
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(log->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(log->viewport(), to);
        QTest::mouseRelease(log->viewport(), Qt::LeftButton, {}, to);
    }
    // One notch of the mouse wheel towards the older lines.
    void wheelDown() {
        const QPointF pos(20, 20);
        QWheelEvent wheel(pos, log->viewport()->mapToGlobal(pos), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(log->viewport(), &wheel);
    }
    // Keys as the player types them into the window, to the box if it has the focus.
    void keys(QKeyCombination key) {
        FormWindow& window = windowOf(*f);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        log->setFocus();  // a held box takes none
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key.key(), key.keyboardModifiers());
    }
};

// The model's newest lines, in their order, also past the limit, with text that
// joins the line on top and a whole new text in place of all lines.
TEST_F(LogBox, TheBoxHoldsTheModelsLines) {
    EXPECT_EQ(shown(), model()) << "the banner";
    fill(kLogLinesKept + 50);
    LogPlain(app, "two\r\nlines\r\n");
    LogPlain(app, "joins the top line: ");
    EXPECT_EQ(log->lines().size(), std::size_t(kLogLinesKept));
    EXPECT_EQ(shown(), model());
    EXPECT_EQ(log->lines()[2].left(8), ">line 50");
    eventLog(*f).setText("a\r\n\r\nb");
    EXPECT_EQ(shown(), "a\r\n\r\nb");
    EXPECT_EQ(log->verticalScrollBar()->maximum(), 0);
}

// What the page paints is the top rows of the text as a plain text page of the same font,
// colours and frame paints them; and what reaches the screen after lines come in is that too.
TEST_F(LogBox, ThePagePaintsTheTopRowsOfTheText) {
    fill(40);
    QPlainTextEdit page(log->parentWidget());
    page.setGeometry(log->geometry());
    page.setFrameShape(log->frameShape());
    page.setFont(log->font());
    page.setPalette(log->palette());
    page.setEnabled(false);
    page.setLineWrapMode(QPlainTextEdit::NoWrap);
    page.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList top(log->lines().begin(), log->lines().begin() + log->rowsInView() + 1);
    page.setPlainText(top.join('\n'));
    page.show();
    page.stackUnder(log);
    const QImage expected = page.viewport()->grab().toImage();
    EXPECT_EQ(log->viewport()->grab().toImage(), expected);

    // Lines in one turn of the event loop and in separate ones, as the screen shows them.
    FormWindow& window = windowOf(*f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    LogLine(app, ">one");
    LogPlain(app, ">two\r\n>three\r\n");
    QCoreApplication::processEvents();
    LogLine(app, ">four");
    QCoreApplication::processEvents();
    LogPlain(app, "joins ");
    QCoreApplication::processEvents();
    const QRect onScreen(log->viewport()->mapTo(&window, QPoint()), log->viewport()->size());
    const QImage screen = window.screen()
                              ->grabWindow(window.winId(), onScreen.x(), onScreen.y(), onScreen.width(),
                                           onScreen.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    top = QStringList(log->lines().begin(), log->lines().begin() + log->rowsInView() + 1);
    EXPECT_TRUE(top.first().startsWith("joins >four"));
    page.setPlainText(top.join('\n'));
    EXPECT_EQ(screen, page.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Held, the box shows its newest line and takes neither the wheel nor a selection.
TEST_F(LogBox, HeldTheBoxShowsItsTopAndTakesNoScrollingOrSelection) {
    fill(50);
    ASSERT_FALSE(log->isEnabled()) << "held at load";
    EXPECT_EQ(log->viewport()->cursor().shape(), Qt::ArrowCursor);
    wheelDown();
    drag(at(0, 0), at(1, 3));
    keys(Qt::ControlModifier | Qt::Key_A);
    EXPECT_EQ(log->topRow(), 0);
    EXPECT_EQ(log->selectedText(), "");

    // Freed, scrolled back and selecting, then held again: back to the top, nothing selected.
    f->menus.Set7.userClick();
    wheelDown();
    drag(at(0, 0), at(1, 3));
    ASSERT_GT(log->topRow(), 0);
    ASSERT_NE(log->selectedText(), "");
    f->menus.Set7.userClick();
    EXPECT_EQ(log->topRow(), 0);
    EXPECT_EQ(log->selectedText(), "");
    EXPECT_TRUE(log->lines()[0].startsWith(">処理確認画面、スクロール　HOLD"));
}

// Free, the player scrolls back and reads on while lines come in, selects and copies.
TEST_F(LogBox, FreeThePlayerScrollsBackSelectsAndCopies) {
    fill(50);
    f->menus.Set7.userClick();
    ASSERT_TRUE(log->isEnabled());
    EXPECT_NE(log->viewport()->cursor().shape(), Qt::ArrowCursor) << "the window's own pointer";

    // At the top the page follows the newest line; scrolled back, the lines read stay in place.
    LogLine(app, ">newest");
    EXPECT_EQ(log->topRow(), 0);
    wheelDown();
    ASSERT_GT(log->topRow(), 0);
    const QString reading = log->lines()[std::size_t(log->topRow())];
    LogLine(app, ">one");
    LogPlain(app, ">two\r\n>three\r\n");
    EXPECT_EQ(log->lines()[std::size_t(log->topRow())], reading);

    // A selection over two rows, copied with the keys though the game takes the key presses.
    KeysTakenByTheGame game;
    qApp->installEventFilter(&game);
    const QString first = log->lines()[std::size_t(log->topRow())];
    const QString second = log->lines()[std::size_t(log->topRow() + 1)];
    drag(at(0, 2), at(1, 5));
    EXPECT_EQ(log->selectedText(), first.mid(2) + "\n" + second.left(5));
    LogLine(app, ">a line while the selection stands");
    keys(Qt::ControlModifier | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), first.mid(2) + "\n" + second.left(5));

    // A double click selects the word under the pointer.
    QTest::mouseDClick(log->viewport(), Qt::LeftButton, {}, at(0, 3));
    EXPECT_EQ(log->selectedText(), "line");

    // The context menu: copy and select all.
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << a->text() + (a->isEnabled() ? "" : " (off)");
        menu->actions().last()->trigger();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, at(0, 0), log->viewport()->mapToGlobal(at(0, 0)));
    QApplication::sendEvent(log->viewport(), &click);
    EXPECT_EQ(entries, (QStringList{"コピー(&C)", "すべて選択(&A)"}));
    keys(Qt::ControlModifier | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringList(log->lines().begin(), log->lines().end()).join('\n'));
}

}  // namespace
}  // namespace velmora
