// Shared set-up of the solution-grid and answer-picture tests: the lesson window as it loads (its
// grid of 4 rows and 4 columns, the scratch picture at 16.8 points), a temporary current folder
// so that a stray file would show, and helpers that read the border lines and the ink of a cell
// picture.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "boxes/record_reading.h"
#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/picture_box.h"
#include "support/temporary_folder.h"

namespace vovevez::testing {

class GridTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        FSF = 1;
        LF->pixBOX.ForeColor = 0;
    }

    static platform::FlexGrid& grid() { return LF->pixgrid; }
    static platform::PictureBox& scratch() { return LF->pixBOX; }

    // One polynomial entry, with the side word of its border line.
    static void entry(std::int32_t row, std::int32_t column, const std::string& text, const std::string& side = "")
    {
        LOKATEline = side;
        GRIDpixENTRY(row, column, text);
    }

    static platform::PictureBox* line(const std::string& side, std::int32_t row, std::int32_t column)
    {
        return dynamic_cast<platform::PictureBox*>(LF->findControl(gridLineName(side, row, column)));
    }

    static std::vector<std::string> lineNames()
    {
        std::vector<std::string> names;
        for (const std::string& name : LF->controlNames()) {
            if (name.rfind("CELLline", 0) == 0) names.push_back(name);
        }
        return names;
    }

    struct Rect {
        double left, top, width, height;
    };
    // A cell's rectangle on the lesson window.
    static Rect cellOnWindow(int row, int column)
    {
        auto& g = grid();
        g.setRow(row);
        g.setCol(column);
        return {g.left() + g.cellLeft(), g.top() + g.cellTop(), g.cellWidth(), g.cellHeight()};
    }

    static const QImage& cellPicture(int row, int column)
    {
        grid().setRow(row);
        grid().setCol(column);
        return grid().cellPicture();
    }

    // Whether a picture has a pixel of exactly this colour (text is drawn without antialiasing).
    static bool hasInk(const QImage& picture, platform::Color color)
    {
        const QRgb wanted = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if ((picture.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
            }
        }
        return false;
    }

    static double widthAt(const std::string& text, double size, const std::string& font = "Arial")
    {
        return widthIn(scratch(), text, font, size);
    }
    static double heightAt(const std::string& text, double size, const std::string& font = "Arial")
    {
        return heightIn(scratch(), text, font, size);
    }
};

}  // namespace vovevez::testing
