// The fonts "symbol" and "wingdings" are encodings, not just faces: a character drawn in them is
// looked up by its code in one table and drawn as the Unicode glyph found there, in a font that
// has it. Every surface and every control goes through this table, so a code means the same sign
// everywhere. Code 213 of "symbol" is the tutor's pi sign and draws as pi.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace vovevez::platform {

enum class FontEncoding { Text, Symbol, Dingbat };

// "symbol" and "wingdings" (any case) name the two encoded fonts; every other name is text.
FontEncoding encodingOfFont(const std::string& fontName);

struct GlyphEntry {
    FontEncoding encoding;
    unsigned char code;
    char32_t glyph;
    const char* meaning;
};

// The whole table, in code order per encoding.
const std::vector<GlyphEntry>& glyphTable();

// The Unicode character that a code draws as in a font of the given encoding. Codes the table does
// not list draw as their Windows-1252 character.
char32_t glyphFor(FontEncoding encoding, unsigned char code);

// Bytes of tutor text as the characters a font of this encoding shows.
QString displayText(const std::string& bytes, FontEncoding encoding);
QString displayText(const std::string& bytes, const std::string& fontName);

}  // namespace vovevez::platform
