// Named fonts and text measure. The tutor names its fonts as its designer did ("Comic Sans MS",
// "Arial", "symbol", ...); each name resolves to an installed family of the same metrics class.
// Text on drawing surfaces is measured at one fixed logical resolution of 1440 dots per inch, so
// one font pixel is one twip and no measure depends on the screen.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/glyphs.h"

namespace vovevez::platform {

struct FontSetting {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points, fractions allowed
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
};

// The installed family that draws a named font (case-insensitive name).
QString resolveFontFamily(const std::string& name);

// The font of a drawing surface: sized in twips (1440-dpi pixels) and drawn without
// antialiasing, so drawing a text again in the back colour erases it completely.
QFont surfaceFont(const FontSetting& setting);
// The font of a control, sized in points for the screen.
QFont widgetFont(const FontSetting& setting);

// Measures of text in a font, in twips. Text is tutor bytes; in "symbol" and "wingdings" each
// code is measured as the glyph it draws.
class TextMeasure {
public:
    explicit TextMeasure(const FontSetting& setting);
    double width(const std::string& bytes) const;
    double displayWidth(const QString& text) const;
    // Height of one text line (ascent plus descent); a new line moves down by this much.
    double lineHeight() const;
    double ascent() const;
    double averageCharWidth() const;
    const QFont& font() const { return font_; }
    FontEncoding encoding() const { return encoding_; }

private:
    QFont font_;
    FontEncoding encoding_;
};

}  // namespace vovevez::platform
