/*
 * Turns bytes of text into the Unicode characters that a font shows for them. A font name is first
 * reduced to an encoding; plain text then goes straight to the Windows-1252 conversion, while text
 * in an encoded font is translated byte by byte through glyphFor. The first call of glyphFor
 * spreads the sparse table over a full lookup array, which later calls only index. The table is
 * constant, so the array never goes stale once it is built.
 */
#include "platform/glyphs.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/encoding.h"

namespace vovevez::platform {

namespace {

// Short names for the first column of the table. Text needs none, because no row belongs to it:
// its codes keep their Windows-1252 characters.
constexpr FontEncoding S = FontEncoding::Symbol;
constexpr FontEncoding W = FontEncoding::Dingbat;

// The symbol font's encoding (its printable codes that differ from plain text, Greek letters by
// their Latin keys), with the tutor's pi sign at 213, and the dingbat codes the tutor draws.
const std::vector<GlyphEntry> table = {
    {S, 0x22, U'\u2200', "for all"},
    {S, 0x24, U'\u2203', "there exists"},
    {S, 0x27, U'\u220B', "contains as member"},
    {S, 0x2A, U'\u2217', "asterisk operator"},
    {S, 0x2D, U'\u2212', "minus sign"},
    {S, 0x40, U'\u2245', "approximately equal"},
    {S, 'A', U'\u0391', "Alpha"},
    {S, 'B', U'\u0392', "Beta"},
    {S, 'C', U'\u03A7', "Chi"},
    {S, 'D', U'\u0394', "Delta"},
    {S, 'E', U'\u0395', "Epsilon"},
    {S, 'F', U'\u03A6', "Phi"},
    {S, 'G', U'\u0393', "Gamma"},
    {S, 'H', U'\u0397', "Eta"},
    {S, 'I', U'\u0399', "Iota"},
    {S, 'J', U'\u03D1', "theta symbol"},
    {S, 'K', U'\u039A', "Kappa"},
    {S, 'L', U'\u039B', "Lambda"},
    {S, 'M', U'\u039C', "Mu"},
    {S, 'N', U'\u039D', "Nu"},
    {S, 'O', U'\u039F', "Omicron"},
    {S, 'P', U'\u03A0', "Pi"},
    {S, 'Q', U'\u0398', "Theta"},
    {S, 'R', U'\u03A1', "Rho"},
    {S, 'S', U'\u03A3', "Sigma"},
    {S, 'T', U'\u03A4', "Tau"},
    {S, 'U', U'\u03A5', "Upsilon"},
    {S, 'V', U'\u03C2', "final sigma"},
    {S, 'W', U'\u03A9', "Omega"},
    {S, 'X', U'\u039E', "Xi"},
    {S, 'Y', U'\u03A8', "Psi"},
    {S, 'Z', U'\u0396', "Zeta"},
    {S, 0x5C, U'\u2234', "therefore"},
    {S, 0x5E, U'\u22A5', "perpendicular"},
    {S, 0x60, U'\u203E', "radical extender"},
    {S, 'a', U'\u03B1', "alpha"},
    {S, 'b', U'\u03B2', "beta"},
    {S, 'c', U'\u03C7', "chi"},
    {S, 'd', U'\u03B4', "delta"},
    {S, 'e', U'\u03B5', "epsilon"},
    {S, 'f', U'\u03C6', "phi"},
    {S, 'g', U'\u03B3', "gamma"},
    {S, 'h', U'\u03B7', "eta"},
    {S, 'i', U'\u03B9', "iota"},
    {S, 'j', U'\u03D5', "phi symbol"},
    {S, 'k', U'\u03BA', "kappa"},
    {S, 'l', U'\u03BB', "lambda"},
    {S, 'm', U'\u03BC', "mu"},
    {S, 'n', U'\u03BD', "nu"},
    {S, 'o', U'\u03BF', "omicron"},
    {S, 'p', U'\u03C0', "pi"},
    {S, 'q', U'\u03B8', "theta"},
    {S, 'r', U'\u03C1', "rho"},
    {S, 's', U'\u03C3', "sigma"},
    {S, 't', U'\u03C4', "tau"},
    {S, 'u', U'\u03C5', "upsilon"},
    {S, 'v', U'\u03D6', "pi symbol"},
    {S, 'w', U'\u03C9', "omega"},
    {S, 'x', U'\u03BE', "xi"},
    {S, 'y', U'\u03C8', "psi"},
    {S, 'z', U'\u03B6', "zeta"},
    {S, 0x7E, U'\u223C', "tilde operator"},
    {S, 0xA0, U'\u20AC', "euro"},
    {S, 0xA1, U'\u03D2', "Upsilon with hook"},
    {S, 0xA2, U'\u2032', "prime"},
    {S, 0xA3, U'\u2264', "less-or-equal"},
    {S, 0xA4, U'\u2044', "fraction slash"},
    {S, 0xA5, U'\u221E', "infinity"},
    {S, 0xA6, U'\u0192', "function"},
    {S, 0xA7, U'\u2663', "club"},
    {S, 0xA8, U'\u2666', "diamond"},
    {S, 0xA9, U'\u2665', "heart"},
    {S, 0xAA, U'\u2660', "spade"},
    {S, 0xAB, U'\u2194', "left-right arrow"},
    {S, 0xAC, U'\u2190', "left arrow"},
    {S, 0xAD, U'\u2191', "up arrow"},
    {S, 0xAE, U'\u2192', "right arrow"},
    {S, 0xAF, U'\u2193', "down arrow"},
    {S, 0xB0, U'\u00B0', "degree"},
    {S, 0xB1, U'\u00B1', "plus-or-minus"},
    {S, 0xB2, U'\u2033', "double prime"},
    {S, 0xB3, U'\u2265', "greater-or-equal"},
    {S, 0xB4, U'\u00D7', "times"},
    {S, 0xB5, U'\u221D', "proportional"},
    {S, 0xB6, U'\u2202', "partial"},
    {S, 0xB7, U'\u2022', "bullet"},
    {S, 0xB8, U'\u00F7', "division"},
    {S, 0xB9, U'\u2260', "not-equal"},
    {S, 0xBA, U'\u2261', "identical"},
    {S, 0xBB, U'\u2248', "almost equal"},
    {S, 0xBC, U'\u2026', "ellipsis"},
    {S, 0xBD, U'\u23D0', "vertical extender"},
    {S, 0xBE, U'\u2500', "horizontal extender"},
    {S, 0xBF, U'\u21B5', "carriage return"},
    {S, 0xC0, U'\u2135', "aleph"},
    {S, 0xC1, U'\u2111', "imaginary part"},
    {S, 0xC2, U'\u211C', "real part"},
    {S, 0xC3, U'\u2118', "weierstrass p"},
    {S, 0xC4, U'\u2297', "circled times"},
    {S, 0xC5, U'\u2295', "circled plus"},
    {S, 0xC6, U'\u2205', "empty set"},
    {S, 0xC7, U'\u2229', "intersection"},
    {S, 0xC8, U'\u222A', "union"},
    {S, 0xC9, U'\u2283', "superset"},
    {S, 0xCA, U'\u2287', "superset or equal"},
    {S, 0xCB, U'\u2284', "not subset"},
    {S, 0xCC, U'\u2282', "subset"},
    {S, 0xCD, U'\u2286', "subset or equal"},
    {S, 0xCE, U'\u2208', "element of"},
    {S, 0xCF, U'\u2209', "not element of"},
    {S, 0xD0, U'\u2220', "angle"},
    {S, 0xD1, U'\u2207', "nabla"},
    {S, 0xD2, U'\u00AE', "registered"},
    {S, 0xD3, U'\u00A9', "copyright"},
    {S, 0xD4, U'\u2122', "trade mark"},
    {S, 0xD5, U'\u03C0', "pi (the pi key's sign)"},
    {S, 0xD6, U'\u221A', "radical"},
    {S, 0xD7, U'\u22C5', "dot operator"},
    {S, 0xD8, U'\u00AC', "not"},
    {S, 0xD9, U'\u2227', "and"},
    {S, 0xDA, U'\u2228', "or"},
    {S, 0xDB, U'\u21D4', "double left-right arrow"},
    {S, 0xDC, U'\u21D0', "double left arrow"},
    {S, 0xDD, U'\u21D1', "double up arrow"},
    {S, 0xDE, U'\u21D2', "double right arrow"},
    {S, 0xDF, U'\u21D3', "double down arrow"},
    {S, 0xE0, U'\u25CA', "lozenge"},
    {S, 0xE1, U'\u2329', "left angle bracket"},
    {S, 0xE2, U'\u00AE', "registered"},
    {S, 0xE3, U'\u00A9', "copyright"},
    {S, 0xE4, U'\u2122', "trade mark"},
    {S, 0xE5, U'\u2211', "summation"},
    {S, 0xE6, U'\u239B', "tall left parenthesis, upper piece"},
    {S, 0xE7, U'\u239C', "tall left parenthesis, extension"},
    {S, 0xE8, U'\u239D', "tall left parenthesis, lower piece"},
    {S, 0xE9, U'\u23A1', "tall left bracket, upper piece"},
    {S, 0xEA, U'\u23A2', "tall left bracket, extension"},
    {S, 0xEB, U'\u23A3', "tall left bracket, lower piece"},
    {S, 0xEC, U'\u23A7', "tall left brace, upper piece"},
    {S, 0xED, U'\u23A8', "tall left brace, middle piece"},
    {S, 0xEE, U'\u23A9', "tall left brace, lower piece"},
    {S, 0xEF, U'\u23AA', "tall brace, extension"},
    {S, 0xF1, U'\u232A', "right angle bracket"},
    {S, 0xF2, U'\u222B', "integral"},
    {S, 0xF3, U'\u2320', "tall integral, upper piece"},
    {S, 0xF4, U'\u23AE', "tall integral, extension"},
    {S, 0xF5, U'\u2321', "tall integral, lower piece"},
    {S, 0xF6, U'\u239E', "tall right parenthesis, upper piece"},
    {S, 0xF7, U'\u239F', "tall right parenthesis, extension"},
    {S, 0xF8, U'\u23A0', "tall right parenthesis, lower piece"},
    {S, 0xF9, U'\u23A4', "tall right bracket, upper piece"},
    {S, 0xFA, U'\u23A5', "tall right bracket, extension"},
    {S, 0xFB, U'\u23A6', "tall right bracket, lower piece"},
    {S, 0xFC, U'\u23AB', "tall right brace, upper piece"},
    {S, 0xFD, U'\u23AC', "tall right brace, middle piece"},
    {S, 0xFE, U'\u23AD', "tall right brace, lower piece"},
    {W, 0xE7, U'\u2B05', "left arrowhead"},
    {W, 0xE8, U'\u27A1', "right arrowhead"},
    {W, 0xFA, U'\u2218', "composition sign"},
};

// Works byte by byte, and std::tolower decides by the current C locale; in the default "C" locale
// only A to Z change.
std::string lower(const std::string& s)
{
    std::string out = s;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, and a byte such as 0xE9 is negative where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// The whole name has to match: "Symbol" and "SYMBOL" select the symbol encoding, while "Wingdings
// 2", a name with a trailing space or an empty name falls through to Text.
FontEncoding encodingOfFont(const std::string& fontName)
{
    const std::string name = lower(fontName);
    if (name == "symbol") return FontEncoding::Symbol;
    if (name == "wingdings") return FontEncoding::Dingbat;
    return FontEncoding::Text;
}

// Hands out the table itself and not a copy. Several codes may share a glyph (0x70 and 0xD5 are
// both pi), so a search from glyph back to code has no single answer.
const std::vector<GlyphEntry>& glyphTable() { return table; }

// Any code from 0 to 255 is a valid index, so no range check is needed. The first call reads the
// table, which is itself built during start-up; a static initialiser in another source file must
// therefore not call this.
char32_t glyphFor(FontEncoding encoding, unsigned char code)
{
    // The table spread over one array of 256 codes per encoding, built once.
    using Codes = std::array<char32_t, 256>;
    // The three slots are indexed by the value of FontEncoding: Text 0, Symbol 1, Dingbat 2. A new
    // enumerator needs a larger array here, or its index runs past the end. Being a local static,
    // the array is filled by one thread even if several make the first call together.
    static const std::array<Codes, 3> byEncoding = [] {
        std::array<Codes, 3> all{};
        for (Codes& codes : all) {
            // Gives each code its default character. The counter is an int because an unsigned
            // char would wrap from 255 to 0 and the loop would never end.
            for (int c = 0; c < 256; ++c) codes[static_cast<std::size_t>(c)] = unicodeFromCp1252(static_cast<unsigned char>(c));
        }
        // Must follow the defaults, so that a listed code replaces its plain character. Code 0x61
        // stays U+0061 for Text and Dingbat but becomes U+03B1 for Symbol. If two rows gave the
        // same code in one encoding, the later row would win.
        for (const GlyphEntry& entry : table) all[static_cast<std::size_t>(entry.encoding)][entry.code] = entry.glyph;
        return all;
    }();
    return byEncoding[static_cast<std::size_t>(encoding)][code];
}

// In the symbol encoding the bytes "ab3" become alpha, beta and a plain 3, since 0x33 has no row
// in the table. Empty input gives an empty string.
QString displayText(const std::string& bytes, FontEncoding encoding)
{
    // The lookup array holds Windows-1252 characters for Text as well, but converting the string
    // in one call spares the append for each byte.
    if (encoding == FontEncoding::Text) return fromCp1252(bytes);
    QString text;
    for (const char c : bytes) {
        // The cast matters for codes above 127: where char is signed, the byte 0xD5 reads as -43
        // and has to become 213 again to reach its row.
        const char32_t glyph = glyphFor(encoding, static_cast<unsigned char>(c));
        // The length of 1 is required, because glyph is a single value with no terminating zero
        // after it.
        text.append(QString::fromUcs4(&glyph, 1));
    }
    return text;
}

// The name is lowered and compared on each call, so a caller drawing many pieces in one font can
// call encodingOfFont once and use the other overload.
QString displayText(const std::string& bytes, const std::string& fontName)
{
    return displayText(bytes, encodingOfFont(fontName));
}

}  // namespace vovevez::platform
