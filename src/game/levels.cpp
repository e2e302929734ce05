#include "game/levels.h"

#include "game/number_text.h"
#include "shell/app.h"
#include "shell/form1.h"
#include "shell/form1/level.h"
#include "shell/form1/slots.h"
#include "shell/form1/strip.h"
#include "shell/form1/timers.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

namespace {

struct Level {
    double upTo;  // the level holds scores up to and including this one
    std::int16_t leader, typeB, typeA;
    int dealInterval;
    const char* next;
    const char* leaderRow;
    const char* typeBRow;
    const char* typeARow;
};

constexpr double kBeyond = std::numeric_limits<double>::infinity();

// The deal period does not fall steadily: levels 5 and 8 give the player a breather.
constexpr std::array<Level, 9> kLevels{{
    {10000, 900, 450, 100, 3500, "Next: 010000", "0900Point + 05Point", "0450Point + 03Point", "0100Point + 00Power"},
    {20000, 1500, 700, 250, 3000, "Next: 020000", "1500Point + 05Point", "0700Point + 03Point", "0250Point + 00Power"},
    {35000, 2600, 1100, 450, 2500, "Next: 035000", "2600Point + 06Point", "1100Point + 03Point", "0450Point + 00Power"},
    {50000, 3400, 1450, 600, 2000, "Next: 050000", "3400Point + 08Point", "1450Point + 05Point", "0600Point + 01Power"},
    {70000, 3900, 2200, 650, 3500, "Next: 070000", "3900Point + 12Point", "2200Point + 07Point", "0650Point + 02Power"},
    {95000, 4600, 2200, 750, 3000, "Next: 095000", "4600Point + 10Point", "2200Point + 05Point", "0750Point + 02Power"},
    {120000, 4900, 2350, 900, 2000, "Next: 120000", "4900Point + 12Point", "2350Point + 07Point",
     "0900Point + 02Power"},
    {150000, 5400, 2500, 1100, 2500, "Next: 150000", "5400Point + 13Point", "2500Point + 09Point",
     "1100Point + 03Power"},
    {kBeyond, 6200, 2700, 1350, 2500, "Next: -None-", "6200Point + 15Point", "2700Point + 10Point",
     "1350Point + 03Power"},
}};

// The score at which the next level begins, for scores from each threshold on.
struct Threshold {
    double from;
    std::int32_t next;
};
constexpr std::array<Threshold, 8> kThresholds{{{0, 10000},
                                                {10000, 20000},
                                                {20000, 35000},
                                                {35000, 50000},
                                                {50000, 70000},
                                                {70000, 95000},
                                                {95000, 120000},
                                                {120000, 150000}}};
constexpr double kTopThreshold = 150000;

constexpr int kBlankDigit = 10;
constexpr int kUnderscore = 10;
constexpr int kBlankCharacter = 15;

// A character that is not a digit shows blank rather than failing the read-out.
int digitOf(char c, int blank) { return c >= '0' && c <= '9' ? c - '0' : blank; }

void showScoreDigits(Form1& f, const std::string& score) {
    if (score.empty()) return;
    const int n = static_cast<int>(score.size());
    for (int k = 1; k <= 6; ++k) {
        Element& position = f.strip.Image38[6 - k];
        if (k <= n)
            position.showPictureOf(
                f.playfieldSlots.Image36[digitOf(score[static_cast<std::size_t>(n - k)], kBlankDigit)]);
        else
            position.showPictureOf(f.playfieldSlots.Image36[kBlankDigit]);
    }
}

void updateNextLevelScore(Form1& f, double score) {
    if (score < 0 || score >= kTopThreshold) return;
    for (const Threshold& t : kThresholds)
        if (score >= t.from) f.nextLevelScore = t.next;
}

void showRemainingPoints(Form1& f, double score) {
    if (score >= kTopThreshold) {
        for (auto& [i, position] : f.strip.Image39.members())
            position->showPictureOf(f.playfieldSlots.Image37[kUnderscore]);
        return;
    }
    const std::string missing = formatNumber(f.nextLevelScore - score);
    const int n = static_cast<int>(missing.size());
    for (int k = 1; k <= 5; ++k) {
        Element& position = f.strip.Image39[11 - k];
        if (k <= n)
            position.showPictureOf(
                f.playfieldSlots.Image37[digitOf(missing[static_cast<std::size_t>(n - k)], kBlankCharacter)]);
        else
            position.showPictureOf(f.playfieldSlots.Image37[kBlankCharacter]);
    }
}

void showLevel(Form1& f, double score) {
    int n = 1;
    while (n < 9 && score > kLevels[static_cast<std::size_t>(n - 1)].upTo) ++n;
    const Level& level = kLevels[static_cast<std::size_t>(n - 1)];
    f.pointsLeader = level.leader;
    f.pointsTypeB = level.typeB;
    f.pointsTypeA = level.typeA;
    f.timers.Timer1.setInterval(level.dealInterval);
    f.level.Label60.setCaption(level.next);
    f.level.Label59.setCaption(level.leaderRow);
    f.level.Label62.setCaption(level.typeBRow);
    f.level.Label63.setCaption(level.typeARow);
    f.level.Image27.showPictureOf(f.playfieldSlots.Image26[n]);
    for (int bar = 1; bar <= 9; ++bar) {
        bool lit = bar <= n;
        Color color = bar <= 6 ? (lit ? 0x00C0C0 : 0x004040) : (lit ? 0x0000C0 : 0x000040);
        f.level.LINE15[bar].setBorderColor(color);
    }
}

}  // namespace

void Point2(App& app) {
    Form1& f = app.form1();
    const std::string& score = f.strip.Label12.Caption();
    showScoreDigits(f, score);
    updateNextLevelScore(f, leadingNumber(score));
    showRemainingPoints(f, leadingNumber(score));
    showLevel(f, strictNumber(score));
}

}  // namespace velmora
