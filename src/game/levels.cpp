#include "game/levels.h"

#include "context/app.h"
#include "game/number_text.h"
#include "windows/form1.h"
#include "windows/form1/level.h"
#include "windows/form1/slots.h"
#include "windows/form1/strip.h"
#include "windows/form1/timers.h"
#include "windows/level_table.h"

#include <cstdint>
#include <string>

namespace velmora {

namespace {

// The last level's threshold: from there on nothing is missing to a next level.
constexpr double kTopThreshold = levelTop(kLevelCount - 1);

constexpr int kBlankDigit = 10;
constexpr int kUnderscore = 10;
constexpr int kBlankCharacter = 15;

// A digit strip: a number right-aligned over `count` positions that end at index `last`,
// each showing its digit's picture, the positions before the number blank. A character
// that is not a digit shows blank rather than failing the read-out.
void showDigits(ElementArray& positions, int last, int count, ElementArray& glyphs, int blank, const std::string& text) {
    const int n = static_cast<int>(text.size());
    for (int k = 1; k <= count; ++k) {
        const char c = k <= n ? text[static_cast<std::size_t>(n - k)] : ' ';
        positions[last + 1 - k].showPictureOf(glyphs[c >= '0' && c <= '9' ? c - '0' : blank]);
    }
}

void showScoreDigits(Form1& f, const std::string& score) {
    if (score.empty()) return;
    showDigits(f.strip.Image38, 5, 6, f.playfieldSlots.Image36, kBlankDigit, score);
}

void updateNextLevelScore(Form1& f, double score) {
    if (score < 0 || score >= kTopThreshold) return;
    // A score on a threshold already aims at the one after it, though its level is still the lower one.
    for (int n = 1; n <= kLevelCount; ++n)
        if (score < levelTop(n)) {
            f.nextLevelScore = static_cast<std::int32_t>(levelTop(n));
            return;
        }
}

void showRemainingPoints(Form1& f, double score) {
    if (score >= kTopThreshold) {
        for (auto& [i, position] : f.strip.Image39.members())
            position->showPictureOf(f.playfieldSlots.Image37[kUnderscore]);
        return;
    }
    showDigits(f.strip.Image39, 10, 5, f.playfieldSlots.Image37, kBlankCharacter,
               formatNumber(f.nextLevelScore - score));
}

void showLevel(Form1& f, double score) {
    int n = 1;
    while (n < kLevelCount && score > levelTop(n)) ++n;
    const Level& values = level(n);
    f.pointsLeader = values.leader;
    f.pointsTypeB = values.typeB;
    f.pointsTypeA = values.typeA;
    f.timers.Timer1.setInterval(values.dealInterval);
    f.level.Label60.setCaption(nextCaption(n));
    f.level.Label59.setCaption(values.leaderRow);
    f.level.Label62.setCaption(values.typeBRow);
    f.level.Label63.setCaption(values.typeARow);
    f.level.Image27.showPictureOf(f.playfieldSlots.Image26[n]);
    for (int bar = 1; bar <= kLevelCount; ++bar) {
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
