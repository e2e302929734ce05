/*
 * Supplies the fixed look of the version window and the helpers that create most of its labels.
 * The member initialisers in form5.h call these helpers, so they run before the constructor's body
 * and must not depend on anything set there. Credits come from a table, one row per line and two
 * languages per row; the system facts come from info and value, which create them hidden.
 */
#include "windows/form5.h"

#include <string>

namespace velmora {

namespace {

// Addresses in the credits are written with a blank between every two characters.
std::string spaced(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The blank goes before each character but the first, so "abc" gives "a b c" with none at
        // the ends. It works on single bytes, so the text must be ASCII; a multi-byte character
        // would be torn apart.
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

const std::string kAuthor = "Quorvel";
const std::string kTool = "Kestrune Studio 6.0";
const std::string kDesigner = "Tamiro Kesuna";
const std::string kHomePage = spaced("http://velmora.example/");
const std::string kMail = spaced("quorvel@velmora.example");

// The English place of each row is 2880 below the Japanese one, as in 5640 and 8520, so both sets
// keep their distance when moved by equal steps.
struct CreditPlace {
    double left, top, width;
    std::string text;
};

struct CreditRow {
    const char* name;
    CreditPlace japanese, english;
    Color colour;
};

// The row is used as a bare index and must be 0 to 6; row 3 gives Label5.
const CreditRow& creditRow(int row) {
    // Built at the first call and kept, so the returned reference stays valid after it.
    static const CreditRow rows[] = {
        {"Label2", {360, 5640, 5535, "開発：　" + kAuthor}, {240, 8520, 5535, "Deveroper: " + kAuthor}, 0xFFFFC0},
        {"Label3", {600, 6000, 5055, "バージョン：　1.00"}, {600, 8880, 5055, "Version: 1.00"}, 0xC0FFC0},
        {"Label4", {360, 6360, 5535, "開発ツール： " + kTool}, {240, 9240, 5535, "Developing Tool: " + kTool}, 0xC0C0C0},
        {"Label5",
         {360, 6720, 5535, "開発開始： 00.09/15　　開発完了：00.XX/XX"},
         {240, 9600, 5535, "00.09/15 (Start) - 00.12/30 (Finish)"},
         0xC0C0C0},
        {"Label6", {360, 7080, 5535, "キャラクター： " + kDesigner}, {240, 9960, 5535, "Character: " + kDesigner}, 0xC0C0C0},
        {"Label7",
         {360, 7440, 5535, "ホームページ <URL>  " + kHomePage},
         {360, 10320, 5655, "Home Page <URL>   " + kHomePage},
         0xC0C0C0},
        {"Label8", {120, 7800, 6015, "電子メール : " + kMail}, {0, 10680, 6015, "E - mail: " + kMail}, 0xC0C0C0},
    };
    return rows[row];
}

}  // namespace

Form5::Form5(Scheduler& scheduler) : Form(scheduler, "Form5") {
    setCaption("バージョン情報");
    setBackColor(0x000000);
    setFixedSize(true);
    setShowInTaskbar(false);
    setCentred(true);
    // The credits start at 5640, below this height, and the system facts at 6360 or more, right of
    // this width, so neither shows at first.
    setSize(6165, 4425);
    setMousePointer(Pointer::Custom);
}

ElementArray& Form5::creditLine(int row) {
    const CreditRow& r = creditRow(row);
    ElementArray& labels = array(r.name);
    int set = 0;
    for (const CreditPlace& p : {r.japanese, r.english}) {
        Element& e = add(Kind::Label, labels, set)
                         .place(p.left, p.top, p.width, 255)
                         .setCaption(p.text)
                         .setForeColor(r.colour)
                         .setAlignment(Alignment::Center);
        // The Japanese set keeps the window's font; the first line is larger in both.
        if (set == 1) e.setFont("Arial", row == 0 ? 11.25 : 9);
        else if (row == 0) e.setFont("ＭＳ Ｐゴシック", 11.25);
        ++set;
    }
    return labels;
}

Element& Form5::info(const char* name, const char* caption, double left, double top, double width, double height,
                     Color colour) {
    return add(Kind::Label, name)
        .place(left, top, width, height)
        .setCaption(caption)
        .setForeColor(colour)
        .setVisible(false);
}

// A value keeps its design text, its own name, until ">>MORE>>" fills it in.
Element& Form5::value(const char* name, double left, double top) {
    // The right edge is 7080 + 2775 = 9855. Label22 starts at 7200 and is cut to 2655 to end on
    // the same edge.
    return info(name, name, left, top, 2775, 255, 0x00FF00).setAlignment(Alignment::Right);
}

}  // namespace velmora
