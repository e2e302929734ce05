#include "backends/qt/desktop/window_system_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora {

namespace {

// What the start tried, in the words of the variables that choose it.
std::string tried() {
    std::string text;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(name);
        if (name[0] == 'Q' && !value) continue;
        text += (text.empty() ? "" : ", ") + std::string(name) + (value ? "=" + std::string(value) : " not set");
    }
    return text;
}

[[noreturn]] void endStart(const char* what) {
    std::fprintf(stderr,
                 "velmora: %s (%s); start it on a running desktop, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)\n",
                 what, tried().c_str());
    // Nothing of the half-made application object is to be cleaned up: its start is what failed.
    std::_Exit(1);
}

// A message of Qt's start, held with what its context points to.
struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<Held> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's only fatal message while it starts is that no platform could be started.
    if (type == QtFatalMsg) endStart("no window system to show the game on");
    held.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

// A scale factor Qt is told must be a number above 0; any other leaves no window to see.
void checkScaleFactor() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    bool ok = false;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    const double factor = value.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor > 0) return;
    std::fprintf(stderr, "velmora: QT_SCALE_FACTOR=%s is no scale (a number above 0 is); it is left out\n",
                 value.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace

WindowSystemStart::WindowSystemStart() {
    checkScaleFactor();
    qInstallMessageHandler(holdOrEnd);
    watch_ = std::thread([this] {
        std::unique_lock hold(lock_);
        if (!over_.wait_for(hold, std::chrono::milliseconds(kAnswerMs), [this] { return answered_; }))
            endStart(("the window system did not answer within " + std::to_string(kAnswerMs / 1000) + " s").c_str());
    });
}

WindowSystemStart::~WindowSystemStart() {
    {
        std::lock_guard hold(lock_);
        answered_ = true;
    }
    over_.notify_one();
    watch_.join();
    qInstallMessageHandler(nullptr);
    for (const Held& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

}  // namespace velmora
