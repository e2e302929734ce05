// Timer12: the game-over pictures, then the board with its digits revealed
// one by one. After a game that ran dry (the fuel-empty warning still up) the
// board shows the game's score and records the best; otherwise it shows the
// best score itself, sooner and with its own pictures.
#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"

#include "context/app.h"
#include "windows/form1.h"
#include "windows/form1/cockpit.h"
#include "windows/form1/fuel.h"
#include "windows/form1/level.h"
#include "windows/form1/panels.h"
#include "windows/form1/radar.h"
#include "windows/form1/scoreboard.h"
#include "windows/form1/slots.h"
#include "windows/form1/sprites.h"
#include "windows/form1/strip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

namespace {

// Both reveals are complete by then; the counter stays there while the board is up.
constexpr int kLastStep = 30;

struct Place {
    double left, top;
};

// Rank pictures by score, each with its place on the board of a path.
struct Rank {
    double upTo;
    Element& (*slot)(Form1&);
    Place afterGame, ofBest;
};

const Rank kRanks[] = {
    {9999, [](Form1& f) -> Element& { return f.scoreboard.Image69[2]; }, {-200, 1800}, {-200, 1900}},
    {99999, [](Form1& f) -> Element& { return f.scoreboard.Image69[1]; }, {0, 1700}, {0, 2000}},
    {199999, [](Form1& f) -> Element& { return f.scoreboard.Image61[1]; }, {5300, 1700}, {5300, 2000}},
    {999999, [](Form1& f) -> Element& { return f.scoreboard.Image69[0]; }, {3300, 2200}, {2300, 2200}},
};

struct Path {
    // The steps that reveal digit slots 6 (units) down to 1.
    std::array<int, 6> revealSteps;
    int finalStep;
};

const Path kGameOverPath{{12, 13, 15, 18, 23, 28}, 30};
const Path kBestScorePath{{12, 14, 16, 18, 20, 22}, 25};

// The last six characters of a score text into digit slots 6 (units) to 1.
void putDigits(Form1& f, const std::string& text, ElementArray& digits) {
    for (int k = 1; k <= 6 && k <= static_cast<int>(text.size()); ++k) {
        char c = text[text.size() - k];
        if (c >= '0' && c <= '9') f.scoreboard.Image56[7 - k].showPictureOf(digits[c - '0']);
    }
}

void prepareBanner(Form1& f) { f.scoreboard.Image56[7].move(-120, 3600).showPictureOf(f.scoreboard.Image53[12]); }

void showTitle(Form1& f, Element& picture, double top) {
    f.scoreboard.Image56[0].showPictureOf(picture).move(2040, top).setVisible(true);
}

void prepareRank(Form1& f, double score, bool afterGame) {
    for (const Rank& r : kRanks) {
        if (score > r.upTo) continue;
        Place at = afterGame ? r.afterGame : r.ofBest;
        f.scoreboard.Image56[8].showPictureOf(r.slot(f)).move(at.left, at.top);
        return;
    }
}

void showBoardBackground(Form1& f) {
    f.panels.Picture1.showPictureOf(f.scoreboard.Image57[0]);
    f.panels.Picture12.showPictureOf(f.scoreboard.Image57[1]);
}

// The record fits its variable whatever the score text holds.
std::int32_t asRecord(double score) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(score, lowest, highest));
}

// A score equal to the best counts as a new best, so the first game always sets it.
void recordBest(Form1& f, double score) {
    if (score >= f.scoreboard.highScore) {
        f.scoreboard.highScore = asRecord(score);
        f.scoreboard.Label21.setCaption(f.strip.Label12.Caption());
        f.scoreboard.Label22[1].setCaption(f.strip.Label12.Caption());
        f.scoreboard.Label22[0].setForeColor(0x80B0CC);
        f.scoreboard.Label22[1].setForeColor(0x90A0CC);
    } else {
        f.scoreboard.Label22[0].setForeColor(0xCCA0AC);
        f.scoreboard.Label22[1].setForeColor(0xC0C0AA);
    }
}

void clearPlayfieldForGameOver(Form1& f) {
    f.panels.Picture13.setLeft(kParked).setVisible(false);
    for (Element* e :
         {&f.cockpit.Image18, &f.sprites.Image75, &f.sprites.Image76[0], &f.sprites.Image76[1], &f.radar.Label34})
        e->setVisible(false);
    for (auto& [i, beam] : f.cockpit.Line25.members()) beam->setVisible(false);
    for (auto& [i, spoke] : f.radar.Line5.members()) spoke->setVisible(false);
}

void gameScoreContents(Form1& f) {
    double score = strictNumber(f.strip.Label12.Caption());
    recordBest(f, score);
    showBoardBackground(f);
    for (Element* e : {&f.scoreboard.Image60, &f.scoreboard.Label22[0], &f.scoreboard.Label22[1]})
        e->setVisible(true).setEnabled(true);
    putDigits(f, f.strip.Label12.Caption(), f.scoreboard.Image53);
    prepareBanner(f);
    showTitle(f, f.scoreboard.Image53[11], 800);
    prepareRank(f, score, true);
}

void bestScoreContents(Form1& f) {
    showBoardBackground(f);
    f.scoreboard.Label21.setCaption(f.scoreboard.Label22[1].Caption());
    putDigits(f, f.scoreboard.Label21.Caption(), f.scoreboard.Image68);
    prepareBanner(f);
    showTitle(f, f.scoreboard.Image68[10], 550);
    prepareRank(f, strictNumber(f.scoreboard.Label21.Caption()), false);
}

// A slot without a digit leaves a gap that the banner takes over at once.
void revealDigit(Form1& f, int slot) {
    Element& digit = f.scoreboard.Image56[slot];
    digit.move(600 + 960 * (slot - 1), 2080).setVisible(true);
    if (!digit.Picture()) f.scoreboard.Image56[7].setVisible(true);
    // The rookie's rank comes with the fifth place, the pilot's with the sixth.
    if ((slot == 2 && f.scoreboard.Image56[8].shows(f.scoreboard.Image69[2])) ||
        (slot == 1 && f.scoreboard.Image56[8].shows(f.scoreboard.Image69[1])))
        f.scoreboard.Image56[8].setVisible(true);
}

void finish(Form1& f) {
    f.scoreboard.Image56[7].setVisible(true);
    f.scoreboard.Image56[8].setVisible(true);
    if (f.level.Image27.shows(f.playfieldSlots.Image26[9]))
        f.scoreboard.Image56[9].showPictureOf(f.scoreboard.Image62).move(3250, 3800).setVisible(true);
}

}  // namespace

void Timer12_Timer(App& app) {
    Form1& f = app.form1();
    if (f.scoreboard.scoreBoardTick >= kLastStep) return;
    int step = ++f.scoreboard.scoreBoardTick;
    bool afterGame = f.fuel.Label2.Visible();
    const Path& path = afterGame ? kGameOverPath : kBestScorePath;

    if (step == 1) {
        // The game-over pictures stay up until step 10; the best score needs no wait.
        if (afterGame)
            clearPlayfieldForGameOver(f);
        else
            f.scoreboard.scoreBoardTick = 9;
    } else if (step == 10) {
        HighS(app);
    } else if (step == 11) {
        afterGame ? gameScoreContents(f) : bestScoreContents(f);
    } else if (step == path.finalStep) {
        finish(f);
    } else {
        for (int slot = 6; slot >= 1; --slot)
            if (step == path.revealSteps[6 - slot]) revealDigit(f, slot);
    }
}

}  // namespace velmora
