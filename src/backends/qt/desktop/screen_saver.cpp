/*
 * Sends Inhibit and UnInhibit over the session bus so that the inhibition follows the last
 * setWanted() value. The wish, an unanswered call and the granted cookie are kept apart, and the
 * reply handler settles a wish that was dropped in between.
 */
#include "backends/qt/desktop/screen_saver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace velmora {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage call(const QString& method) { return QDBusMessage::createMethodCall(kService, kPath, kService, method); }
}  // namespace

ScreenSaverInhibit::~ScreenSaverInhibit() { setWanted(false); }

void ScreenSaverInhibit::setWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    // If the wish goes off and on again while a call is unanswered, asking_ prevents a second
    // Inhibit, whose cookie would overwrite the first, and the pending answer serves.
    if (wanted_ && !cookie_ && !asking_) inhibit();
    else if (!wanted_ && cookie_) release();
}

void ScreenSaverInhibit::inhibit() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage message = call(QStringLiteral("Inhibit"));
    message << QStringLiteral("VELMORA") << QStringLiteral("played with a game controller");
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        asking_ = false;
        QDBusPendingReply<std::uint32_t> reply = *w;
        if (reply.isError()) return;  // no such service: nothing to release either
        cookie_ = reply.value();
        // No longer wanted while the answer was on its way.
        if (!wanted_ && cookie_) release();
    });
}

void ScreenSaverInhibit::release() {
    QDBusMessage message = call(QStringLiteral("UnInhibit"));
    message << cookie_;
    QDBusConnection::sessionBus().asyncCall(message);
    // Zeroed at once, so the same cookie is not released twice and the next wish asks anew.
    cookie_ = 0;
}

}  // namespace velmora
