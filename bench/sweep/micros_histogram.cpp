/*
 * Counts times by whole microsecond and answers for their distribution. Single times go unsorted
 * into waiting_, which fold sorts and merges into counts_; counted times and other histograms go
 * into the sorted array after a fold. counts() folds before it hands the array out, and text,
 * percentile and merge read through it, while total_ is brought up to date at each addition.
 * Because fold changes mutable members, const readers write too, so threads sharing one histogram
 * need a lock of their own.
 */
#include "sweep/micros_histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vovevez::sweep {

namespace {

// Each fold with times waiting rebuilds the whole counts array, so gathering this many first
// spreads that cost over thousands of additions.
constexpr std::size_t waitingLimit = 4096;

using Counts = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Two sorted count arrays as one.
Counts mergedCounts(const Counts& a, const Counts& b)
{
    Counts merged;
    merged.reserve(a.size() + b.size());
    auto x = a.begin();
    auto y = b.begin();
    while (x != a.end() || y != b.end()) {
        if (y == b.end() || (x != a.end() && x->first < y->first)) {
            merged.push_back(*x++);
        } else if (x == a.end() || y->first < x->first) {
            merged.push_back(*y++);
        } else {
            // A value in both arrays becomes one entry, which keeps the values distinct and
            // ascending: 5:2 and 5:3 give 5:5.
            merged.push_back({x->first, x->second + y->second});
            ++x;
            ++y;
        }
    }
    merged.shrink_to_fit();
    return merged;
}

std::int32_t clampedMicros(std::int64_t micros)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(micros, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void MicrosHistogram::add(double micros)
{
    // nearbyint rounds halves to even, as printf's "%.0f" does: a value counted here prints as
    // the value itself printed.
    waiting_.push_back(clampedMicros(static_cast<std::int64_t>(std::nearbyint(micros))));
    ++total_;
    if (waiting_.size() >= waitingLimit) fold();
}

void MicrosHistogram::add(std::int64_t micros, std::int64_t count)
{
    if (count <= 0) return;
    fold();
    const std::int32_t value = clampedMicros(micros);
    const auto at = std::lower_bound(counts_.begin(), counts_.end(), value,
                                     [](const auto& entry, std::int32_t v) { return entry.first < v; });
    // total_ takes the same capped n as the entry, not count, since percentile ranks by total_ but
    // walks the entries.
    const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
    if (at != counts_.end() && at->first == value)
        at->second += n;
    else
        counts_.insert(at, {value, n});
    total_ += n;
}

void MicrosHistogram::fold() const
{
    if (waiting_.empty()) return;
    std::sort(waiting_.begin(), waiting_.end());
    Counts added;
    for (std::int32_t v : waiting_) {
        if (!added.empty() && added.back().first == v)
            ++added.back().second;
        else
            added.push_back({v, 1});
    }
    waiting_.clear();
    counts_ = mergedCounts(counts_, added);
}

const std::vector<std::pair<std::int32_t, std::int32_t>>& MicrosHistogram::counts() const
{
    fold();
    return counts_;
}

void MicrosHistogram::merge(const MicrosHistogram& other)
{
    if (other.total_ == 0) return;
    fold();
    counts_ = mergedCounts(counts_, other.counts());
    total_ += other.total_;
}

double MicrosHistogram::percentile(double p) const
{
    if (total_ == 0) return 0;
    // For the times 10, 20, 20, 50 and p = 0.5 the rank is 0.5 * 3 + 0.5 = 2; the running count is
    // 1 after 10 and 3 after 20, so 20 is returned.
    auto rank = static_cast<std::int64_t>(p * static_cast<double>(total_ - 1) + 0.5);
    if (rank > total_ - 1) rank = total_ - 1;
    std::int64_t below = 0;
    for (const auto& [micros, count] : counts()) {
        below += count;
        if (rank < below) return static_cast<double>(micros);
    }
    return static_cast<double>(counts_.back().first);
}

std::string MicrosHistogram::text() const
{
    std::ostringstream out;
    bool first = true;
    for (const auto& [micros, count] : counts()) {
        if (!first) out << ' ';
        out << micros << ':' << count;
        first = false;
    }
    return out.str();
}

bool MicrosHistogram::parse(const std::string& text)
{
    std::istringstream in(text);
    std::string pair;
    // Pairs are added as they are read, so those before a malformed one stay counted when this
    // returns false.
    while (in >> pair) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) return false;
        try {
            std::size_t used = 0;
            const std::int64_t micros = std::stoll(pair.substr(0, colon), &used);
            if (used != colon) return false;
            const std::string countText = pair.substr(colon + 1);
            const std::int64_t count = std::stoll(countText, &used);
            // The count must be used up whole: "5:3:2" leaves "3:2" here, of which stoll reads one
            // character of three.
            if (used != countText.size() || count <= 0) return false;
            add(micros, count);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace vovevez::sweep
