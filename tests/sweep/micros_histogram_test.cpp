#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sweep/micros_histogram.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

// The rank rule the report has always used, over the times themselves, rounded as printed.
double percentileOfSorted(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

sweep::MicrosHistogram histogramOf(const std::vector<double>& values)
{
    sweep::MicrosHistogram histogram;
    for (double v : values) histogram.add(v);
    return histogram;
}

// Medians and p99 from the counts are the ones the sorted times give, to the whole microsecond;
// counts merged in any split and sent as text give the same histogram.
TEST(MicrosHistogram, PercentilesMergesAndTextMatchTheTimesThemselves)
{
    std::vector<double> spread;  // a long tail and many repeats, as build times have
    for (int n = 0; n < 1000; ++n) spread.push_back(180.4 + (n * 37) % 50 + (n % 97 == 0 ? 9000.7 : 0));
    const std::vector<std::vector<double>> sets = {
        {42.4},
        {10.6, 3.2},
        {7.5, 8.5, 9.49, 9.51, 1e6},  // halves round to even, as printf's "%.0f" rounds them
        {5, 5, 5, 5, 5, 5, 6},
        spread,
    };
    for (const auto& values : sets) {
        const sweep::MicrosHistogram whole = histogramOf(values);
        ASSERT_EQ(whole.count(), static_cast<std::int64_t>(values.size()));
        for (double p : {0.0, 0.5, 0.99, 1.0}) {
            char expected[32];
            char got[32];
            std::snprintf(expected, sizeof expected, "%.0f", percentileOfSorted(values, p));
            std::snprintf(got, sizeof got, "%.0f", whole.percentile(p));
            EXPECT_STREQ(got, expected) << "p " << p << " of " << values.size() << " values";
        }
        for (std::size_t cut = 0; cut <= values.size(); cut += std::max<std::size_t>(1, values.size() / 3)) {
            sweep::MicrosHistogram merged = histogramOf({values.begin(), values.begin() + static_cast<long>(cut)});
            merged.merge(histogramOf({values.begin() + static_cast<long>(cut), values.end()}));
            EXPECT_EQ(merged, whole) << "cut at " << cut;
        }
        sweep::MicrosHistogram read;
        ASSERT_TRUE(read.parse(whole.text()));
        EXPECT_EQ(read, whole);
    }
    EXPECT_EQ(sweep::MicrosHistogram().percentile(0.5), 0);
    for (const char* bad : {"12", "12:", "x:1", "12:0", "12:3x", "12:-2"}) EXPECT_FALSE(sweep::MicrosHistogram().parse(bad)) << bad;
}

// The summary gives the sections' median "all phases" figure and names the worst section;
// a section with no passed problem has no figure.
TEST(SweepSummary, GivesTheMedianAndTheWorstSectionOfAllPhases)
{
    const auto section = [](const char* name, double millisPerProblem, int passed) {
        sweep::SectionResult s;
        s.name = name;
        s.problems = passed;
        for (int n = 0; n < passed; ++n) s.buildMicros.add(100.0);
        s.allMicros = millisPerProblem * 1000 * passed;
        return s;
    };
    sweep::Report report;
    report.sections = {section("1.1", 2, 4), section("1.2", 9.5, 2), section("1.3", 1, 8), section("1.4", 0, 0)};
    std::string text = sweep::summary(report);
    EXPECT_NE(text.find("sections 3  all phases median 2.000 ms/problem  worst 1.2 9.500 ms/problem"), std::string::npos) << text;
    report.sections.push_back(section("2.1", 4, 1));
    text = sweep::summary(report);
    EXPECT_NE(text.find("sections 4  all phases median 3.000 ms/problem  worst 1.2 9.500 ms/problem"), std::string::npos) << text;
}

}  // namespace
}  // namespace vovevez
