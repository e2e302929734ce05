/*
 * Turns typed values into their printed form and reads such text back. formatValue picks the form
 * by type; escapeWord chains escapeText and printedWord to get a word without spaces, and
 * unescapeWord undoes both in one pass. The number readers answer 0 instead of failing.
 */
#include "platform/value.h"

#include "platform/picture.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {
// Decimal text never takes an exponent: a score of 100000 is "100000", not "1e+05".
template <class T>
std::string shortest(T n) {
    if (n == 0) return "0";  // also folds -0
    // Large enough for any double in fixed form: the largest has 309 digits, the tiniest about 327
    // characters with sign and leading zeros.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed);
    // to_chars writes no terminating NUL, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}
}  // namespace

std::string formatNumber(double n) { return shortest(n); }
std::string formatSingle(float n) { return shortest(n); }

std::string formatColor(Color c) {
    char buf[16];
    // The mask drops anything above 24 bits; pure red, 255, gives &H000000FF.
    std::snprintf(buf, sizeof buf, "&H%08X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

std::string escapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\\': out += "\\\\"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string unescapeText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next == 'r' || next == 'n' || next == '\\') {
                out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
                // Skips the escaped character too, so that a doubled backslash followed by n
                // yields a backslash and an n, not a line feed.
                ++i;
                continue;
            }
        }
        // An unknown escape or a backslash at the very end stays as it is.
        out += text[i];
    }
    return out;
}

std::string formatValue(const Value& v) {
    switch (v.type) {
        // Narrowing first matters: 0.1f printed as a double would read 0.10000000149011612 instead
        // of 0.1.
        case ValueType::Number: return v.single ? formatSingle(static_cast<float>(v.number)) : formatNumber(v.number);
        case ValueType::Boolean: return v.boolean ? "True" : "False";
        case ValueType::Color: return formatColor(v.color);
        case ValueType::Picture: return v.picture ? v.picture->slot() : "none";
        case ValueType::Text: return escapeText(v.text);
    }
    return {};
}

std::string escapeWord(const std::string& text) { return printedWord(escapeText(text)); }

std::string printedWord(const std::string& printed) {
    std::string word;
    for (char ch : printed) word += ch == ' ' ? std::string("\\s") : std::string(1, ch);
    return word;
}

std::string unescapeWord(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character next is NUL, which matches no escape, so a trailing backslash is
        // kept.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (next == 's' || next == 'n' || next == 'r' || next == '\\')) {
            out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double result = 0;
    const char* begin = text.data() + i;
    const char* end = text.data() + text.size();
    // from_chars rejects a leading '+', which a number text may carry.
    if (begin != end && *begin == '+') ++begin;
    auto res = std::from_chars(begin, end, result);
    // Trailing text is ignored, so "12abc" gives 12; "abc", "inf" and the overflowing "1e999" give
    // 0.
    if (res.ec != std::errc() || !std::isfinite(result)) return 0;
    return result;
}

double strictNumber(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    // Blank text leaves here, so core holds at least one character when *begin is read.
    if (b == std::string::npos) return 0;
    std::string core = text.substr(b, e - b + 1);
    const char* begin = core.data();
    const char* end = core.data() + core.size();
    if (*begin == '+') ++begin;
    double result = 0;
    auto res = std::from_chars(begin, end, result);
    // Unlike leadingNumber, the parse must reach the end: " 12 " gives 12, "12abc" gives 0.
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(result)) return 0;
    return result;
}

}  // namespace velmora
