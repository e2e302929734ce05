#pragma once
// Typed values as the game and the scenario runner see them: numbers,
// flags, colours, pictures and texts, each with one printed form.
#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

// 24-bit colour, red + 256 * green + 65536 * blue.
using Color = std::uint32_t;

enum class ValueType { Number, Boolean, Color, Picture, Text };

struct Value {
    ValueType type = ValueType::Number;
    double number = 0;
    bool single = false;  // a single-precision number prints with float's shortest form
    bool boolean = false;
    Color color = 0;
    PictureRef picture;
    std::string text;

    static Value ofNumber(double n) { Value v; v.number = n; return v; }
    static Value ofSingle(float n) { Value v; v.number = n; v.single = true; return v; }
    static Value ofBool(bool b) { Value v; v.type = ValueType::Boolean; v.boolean = b; return v; }
    static Value ofColor(Color c) { Value v; v.type = ValueType::Color; v.color = c; return v; }
    static Value ofPicture(PictureRef p) { Value v; v.type = ValueType::Picture; v.picture = std::move(p); return v; }
    static Value ofText(std::string t) { Value v; v.type = ValueType::Text; v.text = std::move(t); return v; }
};

// Shortest decimal text of a number: "3.5", "100", "-1000".
std::string formatNumber(double n);
std::string formatSingle(float n);
// "&H00BBGGRR" with eight upper-case hexadecimal digits.
std::string formatColor(Color c);
// Text with CR, LF and backslash escaped as \r, \n and \\.
std::string escapeText(const std::string& text);
std::string unescapeText(const std::string& text);
// A text as one word of a scenario line: escapeText's form with every space as "\\s", so
// that any folder name, leading, trailing and repeated spaces included, stands in one word.
std::string escapeWord(const std::string& text);
std::string unescapeWord(const std::string& text);
// The printed form used by the scenario runner.
std::string formatValue(const Value& v);
// A printed form as one word of a scenario line: every space as "\\s" (the printed form has
// its backslashes doubled already, so the word is read back unambiguously).
std::string printedWord(const std::string& printed);

// Reads a number text as the game does: the leading number, or 0 where there is none.
double leadingNumber(const std::string& text);
// Strict conversion of the whole text; a text that is not a number yields 0.
double strictNumber(const std::string& text);

}  // namespace velmora
