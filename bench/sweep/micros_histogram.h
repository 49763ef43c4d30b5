// Times of a sweep counted per whole microsecond: one count per distinct value, so what a sweep
// keeps of its times depends on how spread they are, not on how many problems it builds. The
// counts are kept as a sorted array of value and count (8 bytes a distinct value); times added one
// by one wait in a short list that is sorted into the counts when it fills or when they are read.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>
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

    // (whole microseconds, how many) in ascending order of the value.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& counts() const;
    bool operator==(const MicrosHistogram& other) const { return counts() == other.counts(); }

private:
    void fold() const;
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> counts_;
    mutable std::vector<std::int32_t> waiting_;  // added, not yet in the counts
    std::int64_t total_ = 0;
};

}  // namespace vovevez::sweep
