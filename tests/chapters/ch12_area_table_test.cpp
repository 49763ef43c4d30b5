// The area table window: every cell against areas integrated here, its headings and plain row
// colours, and the marks of a looked-up cell.
#include <gtest/gtest.h>

#include <string>

#include "chapters/ch12/areas_form.h"
#include "core/shared_state.h"
#include "normal_reference.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using AreaTableTest = testing::SharedStateTest;

constexpr platform::Color green = 10092441;
constexpr platform::Color pink = 16764159;
constexpr platform::Color yellow = 65535;
constexpr platform::Color red = 255;

platform::Color colourAt(int row, int col)
{
    auto& grid = AreasForm->AreasGrid;
    grid.setRow(row);
    grid.setCol(col);
    return grid.cellBackColor();
}

platform::Color plainColour(int row) { return (row - 1) % 2 == 0 ? green : pink; }

TEST_F(AreaTableTest, CellsHeadingsAndPlainColours)
{
    R = "off";
    auto& grid = AreasForm->AreasGrid;
    EXPECT_EQ(R, "off");
    ASSERT_EQ(grid.rows(), 32);
    ASSERT_EQ(grid.cols(), 11);
    EXPECT_EQ(grid.textMatrix(0, 0), "z");
    EXPECT_EQ(grid.textMatrix(0, 1), ".00");
    EXPECT_EQ(grid.textMatrix(0, 10), ".09");
    EXPECT_EQ(grid.textMatrix(1, 0), "0");
    EXPECT_EQ(grid.textMatrix(2, 0), "0.1");
    EXPECT_EQ(grid.textMatrix(30, 0), "2.9");
    EXPECT_EQ(grid.textMatrix(31, 0), "3");
    for (int r = 1; r <= 31; ++r) {
        for (int c = 1; c <= 10; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(grid.textMatrix(r, c), testing::fourPlaceArea(((r - 1) * 10 + (c - 1)) / 100.0L));
            EXPECT_EQ(colourAt(r, c), plainColour(r));
        }
        EXPECT_EQ(colourAt(r, 0), plainColour(r));
    }
    EXPECT_EQ(grid.textMatrix(30, 3), ".4982");
    EXPECT_EQ(grid.textMatrix(31, 10), ".4990");
    EXPECT_EQ(grid.textMatrix(11, 1), ".3413");
}

// The marks: the part of the row left of the cell and the part of the column above it yellow,
// the cell red; the label column only when the hundredths digit is 9.
TEST_F(AreaTableTest, MarksLeadToTheLookedUpCell)
{
    const struct {
        std::int32_t x0, y0;
    } cases[] = {{12, 5}, {0, 0}, {3, 9}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0));
        AreasForm.unload();
        R = "on";
        X0 = c.x0;
        Y0 = c.y0;
        AreasForm.get();
        EXPECT_EQ(R, "");
        for (int r = 1; r <= 31; ++r) {
            for (int col = 0; col <= 10; ++col) {
                const int j = r - 1, i = col - 1;
                platform::Color expected = plainColour(r);
                if (col == 0) {
                    if (c.y0 == 9 && j <= c.x0) expected = yellow;
                } else if (j == c.x0 && i == c.y0) {
                    expected = red;
                } else if ((j == c.x0 && i < c.y0) || (i == c.y0 && j < c.x0)) {
                    expected = yellow;
                }
                EXPECT_EQ(colourAt(r, col), expected) << r << "," << col;
            }
        }
    }
}

}  // namespace
}  // namespace vovevez
