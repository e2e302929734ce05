/*
 * Converts between calendar fields and one signed millisecond count, and writes that count in
 * three text forms. Text comes in through parse, fromCivil and daysFromCivil; it goes out through
 * civil and civilFromDays to the formatters. Divisions of the count round down, so a moment before
 * 1970 still gets a time of day between 00:00:00 and 23:59:59.
 */
#include "platform/datetime.h"

#include <cstdio>

namespace velmora {

namespace {
// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, which puts the leap day at the very
    // end of the counted year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

// Plain division rounds toward zero; this takes one off when the signs differ and a remainder is
// left, so -1 by 1000 gives -1, not 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime{((days * 24 + hour) * 60 + minute) * 60000 + second * 1000};
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c must find nothing: a full time gives 6 fields, and one more character after it
    // makes 7.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    // fromCivil does not check the day against the month: 31 April becomes 1 May, so reading the
    // day back exposes it.
    DateTime t = fromCivil(y, mo, d, h, mi, s);
    if (t.civil().day != d) return std::nullopt;  // 31 April and the like
    return t;
}

DateTime::Civil DateTime::civil() const {
    std::int64_t secs = floorDiv(ms, 1000);
    std::int64_t days = floorDiv(secs, 86400);
    std::int64_t rest = secs - days * 86400;
    Civil c{};
    civilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

std::string DateTime::iso() const {
    Civil c = civil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

std::string DateTime::atTime() const {
    Civil c = civil();
    // Hours 0 and 12 both show as 12; 13 shows as 01.
    int h12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, " At %02d:%02d:%02d %s", h12, c.minute, c.second, c.hour < 12 ? "am" : "pm");
    return buf;
}

std::string DateTime::general() const {
    Civil c = civil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
    return buf;
}

// The result is negative when b lies in an earlier minute than a.
std::int64_t minuteBoundaries(DateTime a, DateTime b) { return floorDiv(b.ms, 60000) - floorDiv(a.ms, 60000); }

}  // namespace velmora
