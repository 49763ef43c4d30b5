#include "sweep/micros_histogram.h"

#include <cmath>
#include <sstream>

namespace vovevez::sweep {

void MicrosHistogram::add(double micros)
{
    // nearbyint rounds halves to even, as printf's "%.0f" does: a value counted here prints as
    // the value itself printed.
    add(static_cast<std::int64_t>(std::nearbyint(micros)), 1);
}

void MicrosHistogram::add(std::int64_t micros, std::int64_t count)
{
    if (count <= 0) return;
    counts_[micros] += count;
    total_ += count;
}

void MicrosHistogram::merge(const MicrosHistogram& other)
{
    for (const auto& [micros, count] : other.counts_) add(micros, count);
}

double MicrosHistogram::percentile(double p) const
{
    if (total_ == 0) return 0;
    auto rank = static_cast<std::int64_t>(p * static_cast<double>(total_ - 1) + 0.5);
    if (rank > total_ - 1) rank = total_ - 1;
    std::int64_t below = 0;
    for (const auto& [micros, count] : counts_) {
        below += count;
        if (rank < below) return static_cast<double>(micros);
    }
    return static_cast<double>(counts_.rbegin()->first);
}

std::string MicrosHistogram::text() const
{
    std::ostringstream out;
    bool first = true;
    for (const auto& [micros, count] : counts_) {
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
    while (in >> pair) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) return false;
        try {
            std::size_t used = 0;
            const std::int64_t micros = std::stoll(pair.substr(0, colon), &used);
            if (used != colon) return false;
            const std::string countText = pair.substr(colon + 1);
            const std::int64_t count = std::stoll(countText, &used);
            if (used != countText.size() || count <= 0) return false;
            add(micros, count);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace vovevez::sweep
