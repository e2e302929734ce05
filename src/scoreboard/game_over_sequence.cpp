// Timer12: the game-over pictures, then the board with its digits revealed
// one by one. After a game that ran dry (the fuel-empty warning still up) the
// board shows the game's score and records the best; otherwise it shows the
// best score itself, sooner and with its own pictures.
#include "scoreboard/scoreboard.h"
#include "scoreboard/scoreboard_handlers.h"

#include "shell/app.h"
#include "shell/form1.h"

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
    {9999, [](Form1& f) -> Element& { return f.Image69[2]; }, {-200, 1800}, {-200, 1900}},
    {99999, [](Form1& f) -> Element& { return f.Image69[1]; }, {0, 1700}, {0, 2000}},
    {199999, [](Form1& f) -> Element& { return f.Image61[1]; }, {5300, 1700}, {5300, 2000}},
    {999999, [](Form1& f) -> Element& { return f.Image69[0]; }, {3300, 2200}, {2300, 2200}},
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
        if (c >= '0' && c <= '9') f.Image56[7 - k].showPictureOf(digits[c - '0']);
    }
}

void prepareBanner(Form1& f) { f.Image56[7].move(-120, 3600).showPictureOf(f.Image53[12]); }

void showTitle(Form1& f, Element& picture, double top) {
    f.Image56[0].showPictureOf(picture).move(2040, top).setVisible(true);
}

void prepareRank(Form1& f, double score, bool afterGame) {
    for (const Rank& r : kRanks) {
        if (score > r.upTo) continue;
        Place at = afterGame ? r.afterGame : r.ofBest;
        f.Image56[8].showPictureOf(r.slot(f)).move(at.left, at.top);
        return;
    }
}

void showBoardBackground(Form1& f) {
    f.Picture1.showPictureOf(f.Image57[0]);
    f.Picture12.showPictureOf(f.Image57[1]);
}

// The record fits its variable whatever the score text holds.
std::int32_t asRecord(double score) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(score, lowest, highest));
}

// A score equal to the best counts as a new best, so the first game always sets it.
void recordBest(Form1& f, double score) {
    if (score >= f.highScore) {
        f.highScore = asRecord(score);
        f.Label21.setCaption(f.Label12.Caption());
        f.Label22[1].setCaption(f.Label12.Caption());
        f.Label22[0].setForeColor(0x80B0CC);
        f.Label22[1].setForeColor(0x90A0CC);
    } else {
        f.Label22[0].setForeColor(0xCCA0AC);
        f.Label22[1].setForeColor(0xC0C0AA);
    }
}

void clearPlayfieldForGameOver(Form1& f) {
    f.Picture13.setLeft(10000).setVisible(false);
    for (Element* e : {&f.Image18, &f.Image75, &f.Image76[0], &f.Image76[1], &f.Label34}) e->setVisible(false);
    for (auto& [i, beam] : f.Line25.members()) beam->setVisible(false);
    for (auto& [i, spoke] : f.Line5.members()) spoke->setVisible(false);
}

void gameScoreContents(Form1& f) {
    double score = strictNumber(f.Label12.Caption());
    recordBest(f, score);
    showBoardBackground(f);
    for (Element* e : {&f.Image60, &f.Label22[0], &f.Label22[1]}) e->setVisible(true).setEnabled(true);
    putDigits(f, f.Label12.Caption(), f.Image53);
    prepareBanner(f);
    showTitle(f, f.Image53[11], 800);
    prepareRank(f, score, true);
}

void bestScoreContents(Form1& f) {
    showBoardBackground(f);
    f.Label21.setCaption(f.Label22[1].Caption());
    putDigits(f, f.Label21.Caption(), f.Image68);
    prepareBanner(f);
    showTitle(f, f.Image68[10], 550);
    prepareRank(f, strictNumber(f.Label21.Caption()), false);
}

// A slot without a digit leaves a gap that the banner takes over at once.
void revealDigit(Form1& f, int slot) {
    Element& digit = f.Image56[slot];
    digit.move(600 + 960 * (slot - 1), 2080).setVisible(true);
    if (!digit.Picture()) f.Image56[7].setVisible(true);
    // The rookie's rank comes with the fifth place, the pilot's with the sixth.
    if ((slot == 2 && f.Image56[8].shows(f.Image69[2])) || (slot == 1 && f.Image56[8].shows(f.Image69[1])))
        f.Image56[8].setVisible(true);
}

void finish(Form1& f) {
    f.Image56[7].setVisible(true);
    f.Image56[8].setVisible(true);
    if (f.Image27.shows(f.Image26[9])) f.Image56[9].showPictureOf(f.Image62).move(3250, 3800).setVisible(true);
}

}  // namespace

void Timer12_Timer(App& app) {
    Form1& f = app.form1();
    if (f.scoreBoardTick >= kLastStep) return;
    int step = ++f.scoreBoardTick;
    bool afterGame = f.Label2.Visible();
    const Path& path = afterGame ? kGameOverPath : kBestScorePath;

    if (step == 1) {
        // The game-over pictures stay up until step 10; the best score needs no wait.
        if (afterGame)
            clearPlayfieldForGameOver(f);
        else
            f.scoreBoardTick = 9;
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
