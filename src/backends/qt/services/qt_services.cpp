#include "backends/qt/services/qt_services.h"

#include "backends/qt/desktop/task_bar.h"
#include "backends/qt/desktop/wayland_output_size.h"

#include "platform/drive_type.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>

#include <fcntl.h>
#include <limits.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace velmora {

namespace {
std::int64_t bootClockMs() {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
}  // namespace

QtScheduler::QtScheduler() : startedAt_(bootClockMs()) {
    pump_.setTimerType(Qt::PreciseTimer);
    pump_.setSingleShot(true);
    QObject::connect(&pump_, &QTimer::timeout, [this] { deliverUpTo(wallNow()); });
}

void QtScheduler::start(Timer& timer) {
    if (stopped_) return;
    schedule_.start(timer);
    arm();
}

void QtScheduler::stop(Timer& timer) {
    schedule_.stop(timer);
    arm();
}

void QtScheduler::stopAll() {
    stopped_ = true;
    pump_.stop();
}

std::int64_t QtScheduler::wallNow() {
    // A busy machine runs ticks late by tens of milliseconds, and they are all delivered; a process
    // that wakes up this far behind its next tick was not playing meanwhile, and the game goes on
    // from where it stood rather than racing through the missed seconds.
    constexpr std::int64_t kLongestLag = 500;
    std::int64_t wall = elapsedMs() - lost_;
    if (auto due = schedule_.nextDueMs(); due && wall - *due > kLongestLag) {
        const std::int64_t stall = wall - *due;
        lost_ += stall;
        wall = *due;
        if (onStall) onStall(stall);
    }
    return wall;
}

// A laptop's sleep counts as a stall too: the monotonic clock stands still meanwhile.
std::int64_t QtScheduler::elapsedMs() const { return bootClockMs() - startedAt_; }

void QtScheduler::catchUp() {
    const std::int64_t wall = wallNow();
    deliverUpTo(wall);
    if (!stopped_) schedule_.advance(wall - schedule_.nowMs());
}

void QtScheduler::deliverUpTo(std::int64_t wallMs) {
    // One instant at a time, so that the ticks of an instant are never split by an input.
    std::optional<std::int64_t> first;
    for (auto due = schedule_.nextDueMs(); due && *due <= wallMs && !stopped_; due = schedule_.nextDueMs()) {
        if (!first) first = due;
        if (beforeTicks) beforeTicks(*due);
        schedule_.advance(*due - schedule_.nowMs(), [this] { return stopped_; });
        if (afterTicks) afterTicks(*due);
    }
    // Frames follow the schedule, not the moments the wakes came: a wake a little late does not
    // push every later one back.
    if (first) frameAt_ = std::max(frameAt_ + kFrameMs, *first);
    arm();
}

void QtScheduler::arm() {
    auto due = schedule_.nextDueMs();
    if (stopped_ || !due) {
        pump_.stop();
        return;
    }
    // Each wake costs the machine more than the ticks it delivers, and each repaints and flushes the
    // window: ticks come at most a frame apart, the shot's 10 ms steps two at a time, evenly. Game
    // time is unchanged, and an input still comes after every tick due before it (catchUp).
    const std::int64_t at = std::max(*due, frameAt_ + kFrameMs);
    pump_.start(static_cast<int>(std::max<std::int64_t>(0, at - (elapsedMs() - lost_))));
}

QtClock::QtClock(const QtScheduler& scheduler) : scheduler_(scheduler) {
    QDateTime t = QDateTime::currentDateTime();
    QDate d = t.date();
    QTime c = t.time();
    start_ = DateTime::fromCivil(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second()).plusMs(c.msec());
}

std::string QtClock::general(DateTime t) const {
    DateTime::Civil c = t.civil();
    QDateTime q(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second));
    return QLocale::system().toString(q, QLocale::ShortFormat).toStdString();
}

namespace {
std::uint64_t nanosNow() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

QtRandom::QtRandom() : generator_(nanosNow()) {}

void QtRandom::reseed() { generator_.reseed(nanosNow()); }

namespace {
// The window a box belongs to: the active one, else the first of ours on screen.
QWidget* boxParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}
}  // namespace

MsgAnswer QtBoxes::show(const MessageBoxRequest& box) {
    QString text = QString::fromStdString(box.text).replace("\r\n", "\n").replace('\r', '\n');
    QMessageBox mb(boxParent());
    // Qt names an untitled window after the program; a lone space keeps it untitled to the eye.
    const QString title = QString::fromStdString(box.title.value_or("VELMORA"));
    mb.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    mb.setText(text);
    switch (box.icon) {
        case MsgIcon::Information: mb.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: mb.setIcon(QMessageBox::Question); break;
        case MsgIcon::Error: mb.setIcon(QMessageBox::Critical); break;
        case MsgIcon::None: mb.setIcon(QMessageBox::NoIcon); break;
    }
    // Cancel is the default and the escape of a question; a lone OK is both.
    if (box.buttons == MsgButtons::OkCancel) {
        mb.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        mb.setDefaultButton(QMessageBox::Cancel);
        mb.setEscapeButton(QMessageBox::Cancel);
    } else {
        mb.setStandardButtons(QMessageBox::Ok);
        mb.setDefaultButton(QMessageBox::Ok);
        mb.setEscapeButton(QMessageBox::Ok);
    }
    // The box takes the keyboard as soon as it shows, also where no window manager hands it over,
    // so that Enter answers the box and never reaches the window behind it.
    // An untitled box is the game hiding itself: it names no application either (X11 reads it as the
    // box maps, Wayland's is made as it shows).
    const bool untitled = title.isEmpty();
    if (untitled) nameApplication(&mb, QString());
    QTimer::singleShot(0, &mb, [&mb, untitled] {
        if (untitled) nameApplication(&mb, QString());
        mb.raise();
        mb.activateWindow();
    });
    const MsgAnswer answer = mb.exec() == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    // The game goes on from the moment the box was answered.
    scheduler_.catchUp();
    return answer;
}

// The folder's bytes as the kernel has them: Qt's names are Unicode, and a
// folder whose name is not valid UTF-8 would not survive the round trip.
std::string QtSystem::programFolder() const {
    std::string exe(PATH_MAX, '\0');
    ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size())
        return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    exe.resize(static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    return slash == 0 ? "/" : exe.substr(0, slash);
}

DriveFacts QtSystem::drive() const {
    // Qt takes a Unicode name; an open folder's link under /proc reaches the
    // folder whatever bytes its own name holds.
    int dir = open(programFolder().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {};
    QStorageInfo info(QString("/proc/self/fd/%1").arg(dir));
    close(dir);
    if (!info.isValid()) return {};
    // A block device says whether it is removable in sysfs.
    QString device = QString::fromUtf8(info.device()).section('/', -1);
    bool removable = false;
    for (QString dev = device; !dev.isEmpty(); dev.chop(1)) {
        QFile flag("/sys/block/" + dev + "/removable");
        if (flag.open(QIODevice::ReadOnly)) {
            removable = flag.readAll().trimmed() == "1";
            break;
        }
    }
    DriveFacts facts;
    facts.type = driveTypeFor(info.fileSystemType().toStdString(), removable);
    facts.total = static_cast<std::uint64_t>(info.bytesTotal());
    facts.free = static_cast<std::uint64_t>(info.bytesFree());
    facts.available = static_cast<std::uint64_t>(info.bytesAvailable());
    return facts;
}

ScreenSize QtSystem::screen() const {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    const QSize size = waylandOutputPixels(s->name()).value_or(s->size() * s->devicePixelRatio());
    return {size.width(), size.height()};
}

void QtSystem::beep() { QApplication::beep(); }

void QtSystem::endProgram() {
    if (onEnd) onEnd();
    QCoreApplication::exit(0);
}

}  // namespace velmora
