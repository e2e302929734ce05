// What the real program does ahead while its first box is open, on Qt's
// offscreen platform: the main window's widgets made in slices end up as the
// ones made at once, and are all there the moment the window is needed;
// pictures drawn on the drawing thread have the pixels of those drawn on the
// window thread.
#include "backends/qt/view/artwork.h"
#include "backends/qt/view/form_window.h"
#include "backends/qt/view/log_view.h"
#include "context/app.h"
#include "log/event_log.h"
#include "offscreen_game.h"
#include "windows/form1.h"

#include <QPainter>
#include <QProgressBar>
#include <QSvgRenderer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

struct BuiltAhead : VirtualGame {

    // Every widget of a window, in the order made, with what the player would see of it.
    using Look = std::vector<std::tuple<QString, QRect, bool, bool>>;
    static Look lookOf(QWidget& window) {
        Look look{{"window", QRect(QPoint(), window.size()), window.isVisible(), window.isEnabled()}};
        for (QWidget* w : window.findChildren<QWidget*>())
            look.emplace_back(w->metaObject()->className(), w->geometry(), w->isVisibleTo(&window), w->isEnabled());
        return look;
    }
};

TEST_F(BuiltAhead, AWindowMadeInSlicesEndsAsTheOneMadeAtOnce) {
    Form1 atOnce(scheduler, music);
    Look expected;
    {
        FormWindow window(app, atOnce, FormWindow::Build::Now);
        expected = lookOf(window);
    }
    Form1 form(scheduler, music);
    FormWindow window(app, form, FormWindow::Build::InSlices);
    EXPECT_LT(window.findChildren<QWidget*>().size(), expected.size() - 1) << "nothing made before the event loop runs";
    // An event loop that waits, as the request box's does: the slices come while it would.
    QEventLoop loop;
    QTimer look;
    look.callOnTimeout([&] {
        if (lookOf(window) == expected) loop.quit();
    });
    look.start(10);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(lookOf(window), expected);
}

TEST_F(BuiltAhead, TheWidgetsAreAllThereTheMomentTheModelChanges) {
    Form1 form(scheduler, music);
    FormWindow window(app, form, FormWindow::Build::InSlices);
    // The first changes of the load, before any slice has run: the window is made then and there.
    form.find("ProgressBar1")->setValue(40);
    eventLog(form).setText("Line 1");
    const auto bars = window.findChildren<QProgressBar*>();
    const auto logs = window.findChildren<LogView*>();
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](QProgressBar* b) { return b->value() == 40; }));
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](LogView* t) { return t->lines().front() == "Line 1"; }));
    // The window's style, put on last, keeps the ground colour of the log's own box.
    auto* log = qobject_cast<LogView*>(window.nativeWidget(eventLog(form)));
    ASSERT_TRUE(log);
    const Color back = eventLog(form).BackColor();
    const QImage drawn = log->viewport()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() - 2), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
}

TEST(ArtworkAhead, PicturesDrawnOnTheDrawingThreadHaveThePixelsOfTheWindowThreads) {
    initArtwork();
    // Image63 carries text, drawn with fonts on the other thread; Image45_0 is a large backdrop.
    const std::vector<std::pair<QString, QSizeF>> pictures{{"Image63", QSizeF(455, 130)}, {"Image45_0", QSizeF(658, 489)}};
    for (const auto& [artwork, size] : pictures) ASSERT_TRUE(hasArtwork(artwork)) << artwork.toStdString();
    ArtworkAhead ahead;
    ArtworkAhead::ahead(pictures, 1.0);
    ahead.waitUntilDrawn();
    for (const auto& [artwork, size] : pictures) {
        QImage onWindowThread(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        onWindowThread.fill(Qt::transparent);
        QPainter p(&onWindowThread);
        p.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(":/pictures/" + artwork + ".svg").render(&p);
        p.end();
        const QImage drawnAhead = artworkPixmap(artwork, size, 1.0).toImage();
        EXPECT_EQ(drawnAhead.convertToFormat(QImage::Format_ARGB32_Premultiplied), onWindowThread) << artwork.toStdString();
    }
}

}  // namespace
}  // namespace velmora
