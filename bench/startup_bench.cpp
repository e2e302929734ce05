// The real program's start-up and play, watched from inside its window
// thread: the longest stalls of the event loop from the request box through
// the intro and the loading of the tunes to the title menu, and the measured
// rate of the 10 ms shot timer while a game plays. Run it under Xvfb, as
// bench/startup.sh does; it answers the box, starts a game, fires the shot
// for a while, prints its figures and ends.
#include "app/program.h"
#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/timers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Steady = std::chrono::steady_clock;

double msBetween(Steady::time_point from, Steady::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

constexpr int kBoxReadMs = 300;        // how long the "player" reads the request box
constexpr int kTitleWatchMs = 1000;    // the title menu watched after the loading
constexpr int kShotEveryMs = 400;      // a shot flies 25 ticks; the next comes after it
constexpr int kPlayMs = 10000;         // of shots
constexpr double kStallFloorMs = 5.0;  // shorter gaps are the heartbeat's own jitter

struct Stall {
    double ms;
    std::string during;
    double endsAt;  // s on the monotonic clock, as perf record -k mono stamps its samples
    double onCpuMs;  // of it the window thread ran; the rest it waited or the machine ran others
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Shot {
    Steady::time_point fired;
    std::vector<Steady::time_point> ticks;
};

class Watch {
public:
    explicit Watch(App& app) : app_(app) {
        heartbeat_.setTimerType(Qt::PreciseTimer);
        heartbeat_.setInterval(1);
        QObject::connect(&heartbeat_, &QTimer::timeout, [this] { beat(); });
        heartbeat_.start();
        driver_.setInterval(20);
        QObject::connect(&driver_, &QTimer::timeout, [this] { drive(); });
        driver_.start();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] {
            heartbeat_.stop();
            driver_.stop();
        });
    }

private:
    // What the window thread was busy with, as the game shows it.
    std::string during() const {
        if (QApplication::activeModalWidget()) return "request box";
        Form* main = app_.loadedForm("Form1");
        if (!main) return "load";
        const Form1& f = app_.form1();
        if (f.loadTick == 0) return "load and first showing";
        if (f.loadTick < 140) return "intro step " + std::to_string(f.loadTick);
        return "title";
    }

    // From the first turn of the event loop, the request box's: the load before it is the
    // time to the box, measured from outside.
    void beat() {
        const Steady::time_point now = Steady::now();
        const double cpu = threadCpuMs();
        if (last_ != Steady::time_point{}) {
            const double gap = msBetween(last_, now);
            if (gap >= kStallFloorMs)
                stalls_.push_back(
                    {gap, during(), std::chrono::duration<double>(now.time_since_epoch()).count(), cpu - lastCpu_});
        }
        last_ = now;
        lastCpu_ = cpu;
    }

    void drive() {
        const Steady::time_point now = Steady::now();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            if (boxSeen_ == Steady::time_point{}) boxSeen_ = now;
            if (msBetween(boxSeen_, now) >= kBoxReadMs) box->button(QMessageBox::Ok)->click();
            return;
        }
        if (!app_.loadedForm("Form1")) return;
        Form1& f = app_.form1();
        if (title_ == Steady::time_point{}) {
            if (f.loadTick >= 140 && f.menuMode == -1) title_ = now;
            return;
        }
        if (heartbeat_.isActive()) {
            if (msBetween(title_, now) >= kTitleWatchMs) heartbeat_.stop();
            return;
        }
        if (play_ == Steady::time_point{}) {
            play_ = now;
            auto shotTick = f.timers.Timer6.onTick;
            f.timers.Timer6.onTick = [this, shotTick] {
                if (!shots_.empty()) shots_.back().ticks.push_back(Steady::now());
                shotTick();
            };
            app_.keyDown(40);  // the cursor onto "GAME START !!"
            app_.keyDown(13);
            return;
        }
        if (msBetween(play_, now) >= kPlayMs) {
            driver_.stop();
            report();
            app_.end();
            return;
        }
        if (shots_.empty() || msBetween(shots_.back().fired, now) >= kShotEveryMs) {
            shots_.push_back({Steady::now(), {}});
            app_.keyDown(32);
        }
    }

    void report() const {
        std::vector<Stall> longest = stalls_;
        std::sort(longest.begin(), longest.end(), [](const Stall& a, const Stall& b) { return a.ms > b.ms; });
        const auto over20 = std::count_if(stalls_.begin(), stalls_.end(), [](const Stall& s) { return s.ms > 20; });
        std::printf("stall_max_ms %.1f\nstalls_over_20ms %ld\nlongest_stalls", longest.empty() ? 0.0 : longest[0].ms,
                    static_cast<long>(over20));
        for (std::size_t i = 0; i < std::min<std::size_t>(5, longest.size()); ++i)
            std::printf(" %.1f (%s, %.1f on cpu)%s", longest[i].ms, longest[i].during.c_str(), longest[i].onCpuMs,
                        i + 1 < 5 ? "," : "");
        std::printf("\n");
        if (!longest.empty()) std::printf("longest_stall_ends_at %.6f\n", longest[0].endsAt);
        double busiest = 0;
        for (const Stall& s : stalls_) busiest = std::max(busiest, s.onCpuMs);
        std::printf("stall_max_on_cpu_ms %.1f\n", busiest);

        // The k-th tick of a shot is due 10 k ms after the Space that fired it.
        long ticks = 0, intervals = 0;
        double span = 0, lateSum = 0, lateMax = 0;
        for (const Shot& s : shots_) {
            if (s.ticks.empty()) continue;
            for (std::size_t k = 0; k < s.ticks.size(); ++k) {
                const double late = msBetween(s.fired, s.ticks[k]) - 10.0 * double(k + 1);
                lateSum += late;
                lateMax = std::max(lateMax, late);
            }
            // The rate from a shot's first tick to its last: how late a tick is delivered (ticks come
            // a frame at a time) shows in the lateness, a timer that drifts in the rate.
            ticks += long(s.ticks.size());
            intervals += long(s.ticks.size()) - 1;
            span += msBetween(s.ticks.front(), s.ticks.back());
        }
        std::printf("shots %zu shot_ticks %ld\n", shots_.size(), ticks);
        std::printf("shot_hz %.2f\nshot_late_mean_ms %.2f\nshot_late_max_ms %.2f\n",
                    span > 0 ? 1000.0 * double(intervals) / span : 0.0, ticks ? lateSum / ticks : 0.0, lateMax);
        std::fflush(stdout);
    }

    App& app_;
    QTimer heartbeat_;
    QTimer driver_;
    Steady::time_point last_{};
    double lastCpu_ = 0;
    Steady::time_point boxSeen_{};
    Steady::time_point title_{};
    Steady::time_point play_{};
    std::vector<Stall> stalls_;
    std::vector<Shot> shots_;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    std::unique_ptr<velmora::Watch> watch;
    return velmora::runProgram(argc, argv, {}, [&watch](velmora::App& app) { watch = std::make_unique<velmora::Watch>(app); });
}
