// Reading a surface's drawing record in the box tests: what was printed, the runs of one kind,
// a run by its text, a word drawn character by character, and text measured in a given font.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw_record.h"
#include "platform/surface.h"

namespace vovevez::testing {

using platform::DrawKind;
using platform::DrawOp;

// Everything printed, blanks included, in order.
inline std::string printed(const platform::DrawingSurface& surface)
{
    std::string out;
    for (const DrawOp& op : surface.drawRecord()) {
        if (op.kind == DrawKind::Text) out += op.text;
    }
    return out;
}
// Text runs that show something, concatenated.
inline std::string shown(const platform::DrawingSurface& surface)
{
    std::string out;
    for (const DrawOp& op : surface.drawRecord()) {
        if (op.kind == DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos) out += op.text;
    }
    return out;
}
inline std::vector<DrawOp> ofKind(DrawKind kind, const platform::DrawingSurface& surface)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface.drawRecord()) {
        if (op.kind == kind) out.push_back(op);
    }
    return out;
}
// The first text run of exactly this text.
inline DrawOp textRun(const std::string& text, const platform::DrawingSurface& surface)
{
    for (const DrawOp& op : surface.drawRecord()) {
        if (op.kind == DrawKind::Text && op.text == text) return op;
    }
    ADD_FAILURE() << "no text run \"" << text << "\"";
    return {};
}
// A word drawn character by character: the consecutive text runs that spell it, as one run
// (position, font and colour of its first character, pen after its last).
inline DrawOp wordRun(const std::string& word, const platform::DrawingSurface& surface)
{
    std::vector<DrawOp> runs;
    for (const DrawOp& op : surface.drawRecord()) {
        if (op.kind == DrawKind::Text) runs.push_back(op);
    }
    for (std::size_t start = 0; start < runs.size(); ++start) {
        std::string spelt;
        for (std::size_t end = start; end < runs.size() && spelt.size() < word.size(); ++end) {
            spelt += runs[end].text;
            if (spelt == word) {
                DrawOp out = runs[start];
                out.text = word;
                out.x2 = runs[end].x2;
                out.y2 = runs[end].y2;
                return out;
            }
        }
    }
    ADD_FAILURE() << "no word \"" << word << "\"";
    return {};
}
// Width and height of a text in a font at a size, measured on the surface.
template <typename Measure>
double measuredIn(platform::DrawingSurface& surface, const std::string& font, double size, Measure measure)
{
    const auto keptName = surface.FontName;
    const double keptSize = surface.FontSize;
    surface.FontName = font;
    surface.FontSize = size;
    const double measured = measure();
    surface.FontName = keptName;
    surface.FontSize = keptSize;
    return measured;
}
inline double widthIn(platform::DrawingSurface& surface, const std::string& text, const std::string& font,
                      double size)
{
    return measuredIn(surface, font, size, [&] { return surface.TextWidth(text); });
}
inline double heightIn(platform::DrawingSurface& surface, const std::string& text, const std::string& font,
                       double size)
{
    return measuredIn(surface, font, size, [&] { return surface.TextHeight(text); });
}
}  // namespace vovevez::testing
