// Named fonts and text measure. The tutor names its fonts as its designer did ("Comic Sans MS",
// "Arial", "symbol", ...); each name resolves to an installed family of the same metrics class.
// Text on drawing surfaces is measured at one fixed logical resolution of 1440 dots per inch, so
// one font pixel is one twip and no measure depends on the screen.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/font_setting.h"
#include "platform/glyphs.h"

namespace vovevez::platform {

// The installed family that draws a named font (case-insensitive name).
QString resolveFontFamily(const std::string& name);

// The font of a drawing surface: sized in twips (1440-dpi pixels) and drawn without
// antialiasing, so drawing a text again in the back colour erases it completely.
QFont surfaceFont(const FontSetting& setting);
// The font of a control, sized in points for the screen.
QFont widgetFont(const FontSetting& setting);

// One resolved font of the drawing surfaces: its Qt font, metrics and code page, and what it has
// measured and laid out, kept per text so that a text that comes back is neither measured nor
// shaped again. Settings that give the same Qt font (the same family and styles, sizes that round
// to the same whole twips) share one face. Faces live as long as the program; the texts they keep
// are bounded for all faces together.
class FontFace {
public:
    // The face of a setting.
    static const FontFace& of(const FontSetting& setting);
    explicit FontFace(const FontSetting& setting);

    const QFont& font() const { return font_; }
    FontEncoding encoding() const { return encoding_; }
    // Height of one text line (ascent plus descent); a new line moves down by this much.
    double lineHeight() const { return lineHeight_; }
    double ascent() const { return ascent_; }
    double averageCharWidth() const { return averageCharWidth_; }
    // Width of a text of tutor bytes, and of a text already in Unicode, in twips.
    double width(const std::string& bytes) const;
    double displayWidth(const QString& text) const;

    // The glyphs of one font in a text: glyph indexes and their positions, side by side.
    struct GlyphPiece {
        QRawFont font;
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };
    // The glyphs of a text as the painter's own text drawing places them, for a top left corner
    // at the origin: each piece's positions are relative to `origin`. Pieces are kept in the
    // order of the laid-out runs; runs without a usable font are left out.
    struct Glyphs {
        QPointF origin;
        std::vector<GlyphPiece> pieces;
    };
    // A text's width and, for drawing, its glyphs: null when the face draws a line through or
    // under its text, which glyph runs leave out. Valid until the next call on any face.
    struct Laid {
        double width = 0;
        const Glyphs* glyphs = nullptr;
    };
    Laid laidOut(const std::string& bytes) const;

    // The most texts of more than one character all faces keep together; past it, the least
    // recently used goes. Texts of one character (most of what is printed) are kept apart, by
    // their code, for as long as the face lives: at most 256 of them per face.
    static constexpr std::size_t maxKeptTexts = 4096;
    // How many texts of more than one character the faces keep now.
    static std::size_t keptTextCount();

private:
    QFont font_;
    FontEncoding encoding_;
    QFontMetricsF metrics_;
    double lineHeight_ = 0;
    double ascent_ = 0;
    double averageCharWidth_ = 0;
    bool decorated_ = false;
    friend class KeptTexts;
    struct Kept {
        double width = 0;
        bool laidOut = false;
        Glyphs glyphs;
    };
    // The one-character texts, by code, each made when first asked for.
    mutable std::unique_ptr<std::unique_ptr<Kept>[]> singles_;
    // The text's entry, with its width measured; null while nothing is kept.
    Kept* kept(const std::string& bytes) const;
};

// Whether faces keep what they measured and laid out (on unless a test compares the two ways).
// Off, every text is measured afresh and drawn by the painter's own text drawing.
void setTextCaching(bool on);
bool textCaching();

// Measures of text in a font, in twips. Text is tutor bytes; in "symbol" and "wingdings" each
// code is measured as the glyph it draws.
class TextMeasure {
public:
    explicit TextMeasure(const FontSetting& setting) : face_(&FontFace::of(setting)) {}
    double width(const std::string& bytes) const { return face_->width(bytes); }
    double displayWidth(const QString& text) const { return face_->displayWidth(text); }
    double lineHeight() const { return face_->lineHeight(); }
    double ascent() const { return face_->ascent(); }
    double averageCharWidth() const { return face_->averageCharWidth(); }
    const QFont& font() const { return face_->font(); }
    FontEncoding encoding() const { return face_->encoding(); }

private:
    const FontFace* face_;
};

}  // namespace vovevez::platform
