// Times of a sweep counted per whole microsecond: one count per distinct value, so what a sweep
// keeps of its times depends on how spread they are, not on how many problems it builds.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vovevez::sweep {

class MicrosHistogram {
public:
    // Counts a time, rounded to the whole microsecond as the report prints it (halves to even).
    void add(double micros);
    // Counts `count` times of `micros` whole microseconds.
    void add(std::int64_t micros, std::int64_t count);
    void merge(const MicrosHistogram& other);

    std::int64_t count() const { return total_; }
    bool empty() const { return total_ == 0; }
    // The value at rank p * (count - 1), rounded to the nearest rank, of the times in ascending
    // order; 0 when there are none.
    double percentile(double p) const;

    // As text: "value:count" pairs in ascending order, separated by blanks; read back by `parse`,
    // which adds the pairs of `text` (false on a malformed pair).
    std::string text() const;
    bool parse(const std::string& text);

    const std::map<std::int64_t, std::int64_t>& counts() const { return counts_; }
    bool operator==(const MicrosHistogram&) const = default;

private:
    std::map<std::int64_t, std::int64_t> counts_;  // whole microseconds -> how many
    std::int64_t total_ = 0;
};

}  // namespace vovevez::sweep
