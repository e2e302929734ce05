#pragma once
// Hears when another client destroys one of the program's windows outright
// (XDestroyWindow, `xdotool windowclose`) instead of asking it to close: Qt
// itself would go on as if the window were still there.
#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

namespace velmora {

class DestroyedWindows : public QAbstractNativeEventFilter {
public:
    DestroyedWindows();
    ~DestroyedWindows() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Called with the destroyed window's id, from the window system's event; act on it later.
    std::function<void(WId)> onDestroyed;
};

}  // namespace velmora
