// The drawing surface of a picture box and of a form's own client area: a persistent image (what
// is drawn stays until Cls, whatever covers the window), a pen with public fields, and the drawing
// operations the tutor's code uses. Positions are in the surface's scale: twips from the top left
// corner unless Scale gave it user coordinates (y may grow upwards). Text is measured at a fixed
// 1440 dots per inch and drawn without antialiasing, so drawing a text again in the back colour
// leaves no trace of it. Every operation is also kept in a record since the last Cls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_record.h"
#include "platform/font_setting.h"
#include "platform/units.h"

class QImage;
class QPainter;
class QPoint;
class QPointF;
class QRect;

namespace vovevez::platform {

class DrawingSurface;
class FontFace;

// How Print ends an item: a new line (the bare form), staying on the row (";") or moving to the
// next print zone (",").
enum class PrintEnd { NewLine, Stay, NextZone };

// Line's forms: a straight line, a box outline, a box filled in the line colour.
enum class LineStyle { Line, Box, FilledBox };

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

// Fill styles of boxes and circles.
inline constexpr int fillSolid = 0;
inline constexpr int fillTransparent = 1;

// The back colour of a surface reads like a plain field; setting it repaints the whole surface in
// the new colour (erasing what was drawn), as the system's surfaces do. A surface that shows
// nothing but its background in that colour already is left as it is.
class BackColorField {
public:
    BackColorField(DrawingSurface& owner, Color initial) : owner_(owner), value_(initial) {}
    BackColorField(const BackColorField&) = delete;
    // One surface's back colour given to another: the value, not the field.
    BackColorField& operator=(const BackColorField& other) { return *this = static_cast<Color>(other); }
    BackColorField& operator=(Color color);
    operator Color() const { return value_; }

private:
    DrawingSurface& owner_;
    Color value_;
};

class DrawingSurface {
public:
    DrawingSurface();
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // The pen: where the next text cell's top left corner or the next line starts, its colours and
    // its font. Every operation reads them when it draws.
    double CurrentX = 0;
    double CurrentY = 0;
    Color ForeColor = 0;
    BackColorField BackColor;
    std::string FontName = "MS Sans Serif";
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    int DrawWidth = 1;
    Color FillColor = 0;
    int FillStyle = fillTransparent;

    // Print one item at the pen in the pen's font and colour, with a transparent background. A
    // line break inside the text (CR, LF or CR LF) starts a new line. Then, by `end`: a new line
    // (x to the left edge, y one text line of the current font lower), staying on the row (x
    // advanced by the item's width), or the next print zone (zones every 14 average character
    // widths). Print() alone is the bare new line; Print("", PrintEnd::NextZone) the bare comma.
    void Print(const std::string& text = "", PrintEnd end = PrintEnd::NewLine);
    // Text turned counter-clockwise by `degrees` about its top left corner at the pen; the pen
    // does not move.
    void PrintRotated(const std::string& text, double degrees);
    // Width of the widest line and height of all lines of a text in the pen's font, in scale
    // units.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // A line in the pen colour, or a box, or a filled box; a filled box whose corners share one y
    // is a line one pixel high. The pen moves to the second point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, LineStyle style);
    void Line(double x1, double y1, double x2, double y2, Color color, LineStyle style = LineStyle::Line);
    // A line from the pen to the point.
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, Color color);
    // A circle or ellipse about (x, y); the radius is in horizontal scale units and aspect is
    // height over width. With start and end (radians, counter-clockwise from three o'clock) an
    // arc; a negative angle also joins that end to the centre. Filled by FillStyle and FillColor.
    // The pen moves to the centre.
    void Circle(double x, double y, double radius, std::optional<Color> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // Full circles of one radius about each of the points (x, y), drawn and recorded as Circle
    // draws them one after the other (a curve's dots, by the thousand); the pen moves to the
    // last centre.
    void Circles(const std::vector<std::pair<double, double>>& centres, double radius,
                 std::optional<Color> color = std::nullopt);
    // One point of DrawWidth pixels; the pen moves to it.
    void PSet(double x, double y);
    void PSet(double x, double y, Color color);
    // Colour at a point, -1 outside the surface.
    Color Point(double x, double y) const;
    // Erases the drawing in the back colour (showing the picture, if one is set), empties the
    // record and puts the pen at the top left corner. A surface that shows nothing but its
    // background is not painted again (nor its window).
    void Cls();
    // True while the surface shows nothing but its background (and picture).
    bool isBlank() const { return blank_; }
    // A number that changes with every change of what the surface shows (drawing, clearing, a
    // new back colour, picture or size), unique among all surfaces: a caller that drew something
    // keeps it, and while it is unchanged, nothing has touched the surface since.
    unsigned long long generation() const { return generation_; }

    // User coordinates: (x1, y1) is the top left corner, (x2, y2) the bottom right.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to twips.
    void Scale();
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    // Scale units to twips and back, for widths and heights.
    double twipsFromScaleX(double width) const;
    double twipsFromScaleY(double height) const;
    double scaleXFromPixel(double pixel) const;
    double scaleYFromPixel(double pixel) const;
    double pixelFromScaleX(double x) const;
    double pixelFromScaleY(double y) const;

    // The picture shown under the drawing (empty for none); Cls shows it again.
    void setPicture(const QImage& picture);
    bool LoadPicture(const std::string& path);
    const QImage& picture() const;
    // Saves the drawing as a bitmap file (BMP, whatever the file name says).
    bool SavePicture(const std::string& path) const;

    const QImage& image() const;
    // What a window's paint shows of the surface: its image, or an empty image while the surface
    // shows nothing but its back colour (never drawn on, no picture), which the paint fills. A
    // window that nobody draws on then holds no pixels of its own.
    const QImage& shownImage() const;
    const DrawRecord& drawRecord() const { return record_; }
    // The text runs of the record, in the order drawn.
    DrawRecord textRuns() const;

    // The size of the drawing area in twips.
    double surfaceWidthTwips() const { return widthTwips_; }
    double surfaceHeightTwips() const { return heightTwips_; }

    // Expires when the surface is destroyed: a drawing module that keeps a surface from one call
    // to the next (a window may be unloaded meanwhile) tells by it whether the surface is still
    // there.
    std::weak_ptr<const void> lifetime() const { return alive_; }

protected:
    // The pen's font, and its face (kept while the pen's font fields stay the same).
    FontSetting penFont() const;
    const FontFace& penFace() const;
    void setPenFont(const FontSetting& font);
    // Sets the size of the drawing area; what was drawn stays where it was.
    void resizeSurface(double widthTwips, double heightTwips);
    // Called when the window should repaint what changed: `dirty` holds the changed pixels of
    // the image, or is null when the whole image may have changed. The changes of one turn of
    // the event loop (a text printed a character at a time) are told once, when the loop next
    // handles its events.
    virtual void surfaceChanged(const QRect& dirty) { (void)dirty; }
    // Called at the end of every Cls, when the surface shows nothing but its background.
    virtual void surfaceCleared() {}
    // A surface that only measures keeps the record of what is drawn on it but paints nothing
    // into its image, which nobody sees: no text, and no line, box, circle or point either.
    void setTextPainted(bool painted) { textPainted_ = painted; }

private:
    friend class BackColorField;
    void fillBackground();
    // Cls's part that paints: the drawing back to the background.
    void erase();
    void clearRecord();
    double kx() const;  // twips per scale unit, signed
    double ky() const;
    QPointF toPixel(double x, double y) const;
    QPoint toPixelPoint(double x, double y) const;
    // Paints text at the pen, turned by `degrees`, and describes it for the record; the pixels it
    // may have set join `dirty`.
    DrawOp paintText(const std::string& text, double degrees, QRect& dirty);
    void drawTextRun(const std::string& text, QRect& dirty);
    void newLine();
    void nextZone();
    void recordShape(DrawKind kind, double x1, double y1, double x2, double y2, Color color);
    // The record of a circle of `radius` about (x, y) in `color` with the pen's width and fill.
    DrawOp circleRecord(double x, double y, double radius, Color color) const;
    // Every change of the image goes through here: the blank flag, the generation, the window
    // (told which pixels changed; null: all).
    void imageChanged(bool blank, const QRect& dirty);
    void imageChanged(bool blank);
    // A drawing that set no pixel to a new colour: the generation moves, the window has nothing
    // to show.
    void drawnWithoutChange();
    // Tells the window of the changes gathered since it was last told.
    void tellChanges();
    static void tellAllChanges();
    // The pixels a drawing between two points may touch, with a pen of DrawWidth.
    QRect pixelsAround(double x1, double y1, double x2, double y2) const;

    // The painter that draws text stays open from one text to the next, since texts come one
    // character at a time; whatever else draws on or reads the image ends it first, and the
    // image is made then if it was not yet.
    QPainter& textPainter(Color color);
    void endTextPainting() const;
    // The image, made on first use: the back colour with the picture over it.
    QImage& pixels() const;

    bool textPainted_ = true;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
    // The image, the picture shown under it, the text painter's colour and the pixels changed
    // since the window was last told.
    struct Pixels;
    std::unique_ptr<Pixels> px_;
    mutable std::unique_ptr<QPainter> textPainter_;
    bool changesPending_ = false;
    bool wholeChanged_ = false;
    bool blank_ = false;
    unsigned long long generation_ = 0;
    mutable const FontFace* penFace_ = nullptr;
    mutable FontSetting penFaceSetting_;
    DrawRecord record_;
    double widthTwips_ = 0;
    double heightTwips_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
};

}  // namespace vovevez::platform
