// Central areas under the normal curve against areas integrated here by Simpson's rule, and the
// table z of an area, including ties, exact table areas and areas beyond the table.
#include <gtest/gtest.h>

#include <string>

#include "chapters/ch12/normal_curve.h"
#include "normal_reference.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using NormalAreasTest = testing::SharedStateTest;

TEST_F(NormalAreasTest, EveryTableAreaMatchesTheIntegral)
{
    // Counting in whole hundredths keeps rounding error from building up in z. The last pass, i =
    // 310, takes z = 3.10, one step past the table's last cell at 3.09.
    for (int i = 0; i <= 310; ++i) {
        SCOPED_TRACE(i);
        const std::string expected = testing::fourPlaceArea(i / 100.0L);
        z0 = i / 100.0;
        computeAREA();
        EXPECT_EQ(P0, expected);
        EXPECT_EQ(v, P0);
        // The text starts at the decimal point, so ".3413" is read as 0.3413: Area0 must hold the
        // rounded four-place area, not the full integral.
        EXPECT_DOUBLE_EQ(Area0, std::stod("0" + expected));
        EXPECT_DOUBLE_EQ(centralArea(-i / 100.0), Area0);
    }
}

TEST_F(NormalAreasTest, KnownAreasAndTheEndsOfTheCurve)
{
    const struct {
        double z;
        const char* area;
    } cases[] = {
        {0, ".0000"},   {1, ".3413"},    {1.96, ".4750"}, {2.92, ".4982"}, {3.00, ".4987"},
        {3.09, ".4990"}, {0.44, ".1700"}, {-1.25, ".3944"}, {3.9, ".5000"}, {4, ".5000"},
        {-4, ".5000"},  {7.5, ".5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        // Values that no case expects: the last four cases share .5000, so a result left from the
        // one before would otherwise pass.
        Area0 = -1;
        P0 = "";
        z0 = c.z;
        computeAREA();
        EXPECT_EQ(P0, c.area);
        EXPECT_DOUBLE_EQ(Area0, std::stod(std::string("0") + c.area));
        EXPECT_EQ(z0, c.z);
    }
}

TEST_F(NormalAreasTest, TableZOfAnArea)
{
    // P5 and P6 are P1 and P2 less the area. For .3802 they are -.0012 and .0008, so the upper z,
    // 1.18, is nearer; the tie at .3800 goes to the lower, 1.17.
    const struct {
        double area;
        const char* z;  // the nearer table z, in v
        const char* exact;
        const char* p1;
        const char* p2;
        const char* p5;
        const char* p6;
        double tableZ;  // LeftZ and RightZ
    } cases[] = {
        {.4505, "1.65", "exact", ".4495", ".4505", "-.0010", ".0000", 1.65},
        {.4500, "1.64", "", ".4495", ".4505", "-.0005", ".0005", 0},
        {.3800, "1.17", "", ".3790", ".3810", "-.0010", ".0010", 0},
        {.3802, "1.18", "", ".3790", ".3810", "-.0012", ".0008", 0},
        {0, "0.00", "exact", ".0000", ".0040", ".0000", ".0040", 0},
        {.1700, "0.44", "exact", ".1664", ".1700", "-.0036", ".0000", 0.44},
        {.4982, "2.91", "exact", ".4981", ".4982", "-.0001", ".0000", 2.91},
        {.4995, "3.10", "", ".4990", ".4990", "-.0005", "-.0005", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Area9 = c.area;
        computeZ();
        EXPECT_EQ(v, c.z);
        EXPECT_EQ(w, c.exact);
        EXPECT_EQ(P1, c.p1);
        EXPECT_EQ(P2, c.p2);
        EXPECT_EQ(P5, c.p5);
        EXPECT_EQ(P6, c.p6);
        // The first case leaves 1.65 here, so the second passes only if computeZ sets LeftZ back
        // to 0 when there is no exact match.
        EXPECT_NEAR(LeftZ, c.tableZ, 1e-9);
        EXPECT_EQ(RightZ, LeftZ);
        EXPECT_NEAR(z2 - z1, 0.01, 1e-9);
    }
}

// Every table area leads back to a z of that area, marked exact.
TEST_F(NormalAreasTest, EveryTableAreaIsFoundExactly)
{
    for (int i = 0; i <= 309; ++i) {
        SCOPED_TRACE(i);
        Area9 = centralArea(i / 100.0);
        computeZ();
        EXPECT_EQ(w, "exact");
        // Neighbouring z can share an area, as 2.91 and 2.92 share .4982, so areas are compared
        // rather than v with i / 100.
        EXPECT_DOUBLE_EQ(centralArea(std::stod(v)), Area9);
        EXPECT_DOUBLE_EQ(centralArea(LeftZ), Area9);
    }
}

}  // namespace
}  // namespace vovevez
