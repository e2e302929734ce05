#pragma once
// Local wall-clock time, counted in milliseconds from 1970-01-01 00:00 local.
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DateTime {
    std::int64_t ms = 0;

    static DateTime fromCivil(int year, int month, int day, int hour, int minute, int second);
    // "YYYY-MM-DDTHH:MM:SS"; nullopt when the text is not such a time.
    static std::optional<DateTime> parse(const std::string& text);

    struct Civil { int year, month, day, hour, minute, second; };
    Civil civil() const;

    std::string iso() const;               // "YYYY-MM-DDTHH:MM:SS"
    std::string atTime() const;            // " At hh:nn:ss am/pm"
    std::string general() const;           // "YYYY/MM/DD H:MM:SS"
    DateTime plusMs(std::int64_t d) const { return DateTime{ms + d}; }
};

// Minute boundaries of the clock passed from a to b (10:00:59 -> 10:01:00 counts 1).
std::int64_t minuteBoundaries(DateTime a, DateTime b);

}  // namespace velmora
