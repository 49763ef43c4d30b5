// The two lines of the answer editor seen through one shape, so that the numerator's and the
// denominator's routines are written once: the line's items of the shared state and the
// tops at which its characters stand.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::entry {

struct AnswerLine {
    bool numerator;
    std::string& text;      // STU, stuDEN: comparison notation as typed
    std::string& mirror;    // v1, v2: one entry per drawn glyph
    std::string& modes;     // WHAT, WHATden: one mode code per mirror entry
    std::int16_t& level;    // Nlevel, Dlevel: -1 subscript, 0 baseline, 1 exponent
    std::int32_t& radical;  // Nradical, Dradical
    float& lastx;           // NUMlastx, DENlastx
    std::int32_t& lastf;    // Nlastf, Dlastf

    // Top of the line's baseline and exponent characters, and of its subscript characters.
    double baseY() const;
    double logY() const;
};

AnswerLine numeratorLine();
AnswerLine denominatorLine();

// The six characters drawn in the symbol font.
bool isSymbolFontChar(char c);

// The level a mode code puts the pen in; nothing for the radical marks.
bool levelOfCode(char code, std::int16_t& level);

bool contains(const std::string& text, const std::string& part);
bool endsWith(const std::string& text, const std::string& tail);
std::string chr(int code);

}  // namespace vovevez::entry
