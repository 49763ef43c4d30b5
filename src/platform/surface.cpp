#include "platform/surface.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/dot_stamps.h"
#include "platform/fonts.h"
#include "platform/glyphs.h"
#include "platform/straight_strokes.h"
#include "platform/glyph_batch.h"
#include "platform/surface_pixels.h"

namespace vovevez::platform {

using namespace surface_detail;

namespace {

// Splits printed text at its line breaks: CR, LF, and CR LF as one break.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

// How many lines splitLines makes of a text.
std::size_t lineCount(const std::string& text)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++lines;
        }
    }
    return lines;
}

bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// The part of a surface to repaint when its drawing is erased: the pixels drawn since it was
// last blank, or null (all of it) when a change did not say which.
QRect erasedPart(const QRect& drawn, bool drawnUnknown) { return drawnUnknown || drawn.isEmpty() ? QRect() : drawn; }

// Ends the text painter without drawing the glyphs waiting with it: for a drawing about to be
// erased.
void dropWaitingText(GlyphBatch& waiting, std::unique_ptr<QPainter>& textPainter)
{
    waiting.clear();
    textPainter.reset();
}

// Sets the pixels of `part` (inside the image) to `color`, with the image's own fill over a
// view of just those rows and columns.
void fillPart(QImage& image, const QRect& part, const QColor& color)
{
    if (part.isEmpty()) return;
    const qsizetype stride = image.bytesPerLine();
    uchar* first = image.bits() + part.top() * stride + part.left() * 4;
    QImage view(first, part.width(), part.height(), stride, image.format());
    view.fill(color);
}

}  // namespace

BackColorField& BackColorField::operator=(Color color)
{
    owner_.clearRecord();
    if (color == value_ && owner_.blank_) return *this;
    // The same colour again erases the drawing as Cls does: only the drawn part changes.
    if (color == value_) {
        const double x = owner_.CurrentX;
        const double y = owner_.CurrentY;
        owner_.Cls();
        owner_.CurrentX = x;
        owner_.CurrentY = y;
        return *this;
    }
    value_ = color;
    owner_.fillBackground();
    owner_.imageChanged(true);
    return *this;
}

DrawingSurface::DrawingSurface() : BackColor(*this, sysButtonFace), px_(std::make_unique<Pixels>())
{
    resizeSurface(15, 15);
}

const QImage& DrawingSurface::picture() const { return px_->picture; }

const QImage& DrawingSurface::image() const
{
    endTextPainting();
    return px_->image;
}

const QImage& DrawingSurface::shownImage() const
{
    // Nothing drawn and no picture: the surface shows its back colour alone, and the paint that
    // fills the back colour where no image reaches shows it without one.
    if (px_->image.isNull() && px_->picture.isNull()) return px_->image;
    // A paint only reads the image: the glyphs waiting are drawn, and the text painter stays open
    // for the texts that follow (a worked solution's window is painted between its steps). A copy
    // taken of an image under an open painter is a copy of its pixels, so it keeps what it showed.
    if (textPainter_) {
        px_->waitingText.draw(*textPainter_);
        return px_->image;
    }
    return image();
}

namespace {

// Surfaces with changes their windows have not heard of yet, and whether a telling is on its way.
std::vector<DrawingSurface*>& surfacesWithChanges()
{
    static std::vector<DrawingSurface*> surfaces;
    return surfaces;
}

bool tellingPosted = false;

}  // namespace

DrawingSurface::~DrawingSurface()
{
    px_->endText(textPainter_);
    if (changesPending_) {
        auto& pending = surfacesWithChanges();
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
}

void DrawingSurface::tellChanges()
{
    if (!changesPending_) return;
    changesPending_ = false;
    const QRect dirty = wholeChanged_ ? QRect() : px_->changed;
    wholeChanged_ = false;
    px_->changed = QRect();
    surfaceChanged(dirty);
}

void DrawingSurface::tellAllChanges()
{
    tellingPosted = false;
    // Telling may draw (a window that repaints at once); new changes wait for the next turn.
    std::vector<DrawingSurface*> pending;
    pending.swap(surfacesWithChanges());
    for (DrawingSurface* surface : pending) surface->tellChanges();
}

QPainter& DrawingSurface::textPainter(Color color)
{
    // Texts mostly follow in the colour of the text before.
    if (textPainter_ && px_->textPainterAsked == color) return *textPainter_;
    if (!textPainter_) {
        textPainter_ = std::make_unique<QPainter>(&pixels());
        preparePainter(*textPainter_);
        px_->textPainterColor = QColor();
        // The font is sized in twips; one twip is a fifteenth of a pixel. Texts are placed in
        // twips too, so the transform stays as it is from one text to the next.
        textPainter_->setTransform(QTransform::fromScale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel));
    }
    const QColor wanted = toQColor(color);
    if (wanted != px_->textPainterColor) {
        // Glyphs waiting in the old colour are drawn in it.
        px_->waitingText.draw(*textPainter_);
        textPainter_->setPen(wanted);
        px_->textPainterColor = wanted;
    }
    px_->textPainterAsked = color;
    return *textPainter_;
}

void DrawingSurface::endTextPainting() const
{
    // Between texts there is nothing to end; a curve's dots come here by the thousand.
    if (!textPainter_ && !px_->image.isNull()) return;
    px_->endText(textPainter_);
    pixels();
}

QImage& DrawingSurface::pixels() const
{
    if (px_->image.isNull()) {
        QImage made(px_->size, QImage::Format_RGB32);
        made.fill(toQColor(BackColor));
        if (!px_->picture.isNull()) {
            QPainter painter(&made);
            painter.drawImage(0, 0, px_->picture);
        }
        px_->image = std::move(made);
    }
    return px_->image;
}

namespace {

// Generations are counted across all surfaces, so no two changes anywhere share a number.
unsigned long long nextGeneration()
{
    static unsigned long long counter = 0;
    return ++counter;
}

}  // namespace

void DrawingSurface::imageChanged(bool blank) { imageChanged(blank, QRect()); }

void DrawingSurface::drawnWithoutChange() { generation_ = nextGeneration(); }

void DrawingSurface::imageChanged(bool blank, const QRect& dirty)
{
    blank_ = blank;
    generation_ = nextGeneration();
    if (blank) {
        px_->inked = QRect();
        px_->inkedAll = false;
    } else if (dirty.isNull()) {
        px_->inkedAll = true;
    } else {
        px_->inked = joined(px_->inked, dirty);
    }
    if (dirty.isNull()) wholeChanged_ = true;
    else px_->changed = joined(px_->changed, dirty);
    if (changesPending_) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        changesPending_ = true;
        tellChanges();
        return;
    }
    changesPending_ = true;
    surfacesWithChanges().push_back(this);
    if (!tellingPosted) {
        tellingPosted = true;
        QMetaObject::invokeMethod(app, &DrawingSurface::tellAllChanges, Qt::QueuedConnection);
    }
}

QRect DrawingSurface::pixelsAround(double x1, double y1, double x2, double y2) const
{
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    // A pen's width spreads on both sides of its line; a pixel more covers the rounding.
    const int spread = std::max(1, DrawWidth) + 1;
    const QRect box = QRectF(a, b).normalized().toAlignedRect();
    return box.adjusted(-spread, -spread, spread, spread);
}

// ---------------------------------------------------------------------------------------------
// Size and scale

void DrawingSurface::resizeSurface(double widthTwips, double heightTwips)
{
    widthTwips_ = std::max(0.0, widthTwips);
    heightTwips_ = std::max(0.0, heightTwips);
    const int w = std::max(1, pixelsFromTwips(widthTwips_));
    const int h = std::max(1, pixelsFromTwips(heightTwips_));
    // The image changes only when its size in pixels does; one not made yet is made at the
    // new size when needed.
    const QSize wanted(w, h);
    const bool resized = px_->size != wanted;
    if (resized) {
        px_->endText(textPainter_);
        // A blank image stays blank grown or cut: the new part is background too.
        if (px_->size.isEmpty()) blank_ = true;
        px_->size = wanted;
        if (!px_->image.isNull()) {
            QImage grown(w, h, QImage::Format_RGB32);
            grown.fill(toQColor(BackColor));
            QPainter painter(&grown);
            if (!px_->picture.isNull()) painter.drawImage(0, 0, px_->picture);
            painter.drawImage(0, 0, px_->image);
            painter.end();
            px_->image = std::move(grown);
        }
    }
    if (scaleMode_ == ScaleMode::Twips) {
        scaleWidth_ = widthTwips_;
        scaleHeight_ = heightTwips_;
    } else if (scaleMode_ == ScaleMode::Pixels) {
        scaleWidth_ = widthTwips_ / twipsPerPixel;
        scaleHeight_ = heightTwips_ / twipsPerPixel;
    }
    if (resized) imageChanged(blank_);
}

void DrawingSurface::Scale(double x1, double y1, double x2, double y2)
{
    scaleMode_ = ScaleMode::User;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void DrawingSurface::Scale() { setScaleMode(ScaleMode::Twips); }

void DrawingSurface::setScaleMode(ScaleMode mode)
{
    scaleMode_ = mode;
    if (mode == ScaleMode::User) return;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    const double unit = mode == ScaleMode::Pixels ? twipsPerPixel : 1.0;
    scaleWidth_ = widthTwips_ / unit;
    scaleHeight_ = heightTwips_ / unit;
}

void DrawingSurface::setScaleLeft(double left)
{
    scaleMode_ = ScaleMode::User;
    scaleLeft_ = left;
}

void DrawingSurface::setScaleTop(double top)
{
    scaleMode_ = ScaleMode::User;
    scaleTop_ = top;
}

void DrawingSurface::setScaleWidth(double width)
{
    scaleMode_ = ScaleMode::User;
    scaleWidth_ = width;
}

void DrawingSurface::setScaleHeight(double height)
{
    scaleMode_ = ScaleMode::User;
    scaleHeight_ = height;
}

double DrawingSurface::kx() const { return scaleWidth_ == 0 ? 1.0 : widthTwips_ / scaleWidth_; }

double DrawingSurface::ky() const { return scaleHeight_ == 0 ? 1.0 : heightTwips_ / scaleHeight_; }

double DrawingSurface::twipsFromScaleX(double width) const { return width * std::fabs(kx()); }

double DrawingSurface::twipsFromScaleY(double height) const { return height * std::fabs(ky()); }

double DrawingSurface::scaleXFromPixel(double pixel) const { return scaleLeft_ + pixel * twipsPerPixel / kx(); }

double DrawingSurface::scaleYFromPixel(double pixel) const { return scaleTop_ + pixel * twipsPerPixel / ky(); }

double DrawingSurface::pixelFromScaleX(double x) const { return (x - scaleLeft_) * kx() / twipsPerPixel; }

double DrawingSurface::pixelFromScaleY(double y) const { return (y - scaleTop_) * ky() / twipsPerPixel; }

QPointF DrawingSurface::toPixel(double x, double y) const
{
    return {(x - scaleLeft_) * kx() / twipsPerPixel, (y - scaleTop_) * ky() / twipsPerPixel};
}

QPoint DrawingSurface::toPixelPoint(double x, double y) const
{
    const QPointF p = toPixel(x, y);
    // A pixel holds the twips from its left edge up to its right edge; the small allowance keeps
    // a position computed as 15 x n from falling into pixel n - 1 through rounding.
    return {static_cast<int>(std::floor(p.x() + 1e-7)), static_cast<int>(std::floor(p.y() + 1e-7))};
}

// ---------------------------------------------------------------------------------------------
// Text

FontSetting DrawingSurface::penFont() const
{
    FontSetting setting;
    setting.name = FontName;
    setting.size = FontSize;
    setting.bold = FontBold;
    setting.italic = FontItalic;
    setting.underline = FontUnderline;
    setting.strikethru = FontStrikethru;
    return setting;
}

const FontFace& DrawingSurface::penFace() const
{
    const auto isPen = [this](const FontSetting& kept) {
        return kept.size == FontSize && kept.bold == FontBold && kept.italic == FontItalic &&
               kept.underline == FontUnderline && kept.strikethru == FontStrikethru && kept.name == FontName;
    };
    if (penFace_ && isPen(penFaceSetting_)) return *penFace_;
    for (const Pixels::RecentFace& recent : px_->recentFaces) {
        if (recent.face && isPen(recent.setting)) {
            penFaceSetting_ = recent.setting;
            penFace_ = recent.face;
            return *penFace_;
        }
    }
    penFaceSetting_ = penFont();
    penFace_ = &FontFace::of(penFaceSetting_);
    Pixels::RecentFace& slot = px_->recentFaces[px_->nextRecentFace];
    px_->nextRecentFace = (px_->nextRecentFace + 1) % px_->recentFaces.size();
    slot.setting = penFaceSetting_;
    slot.face = penFace_;
    return *penFace_;
}

void DrawingSurface::setPenFont(const FontSetting& font)
{
    FontName = font.name;
    FontSize = font.size;
    FontBold = font.bold;
    FontItalic = font.italic;
    FontUnderline = font.underline;
    FontStrikethru = font.strikethru;
}

double DrawingSurface::TextWidth(const std::string& text) const
{
    const FontFace& face = penFace();
    if (!hasLineBreak(text)) return face.width(text) / std::fabs(kx());
    double widest = 0;
    for (const std::string& line : splitLines(text)) widest = std::max(widest, face.width(line));
    return widest / std::fabs(kx());
}

double DrawingSurface::TextHeight(const std::string& text) const
{
    return static_cast<double>(lineCount(text)) * penFace().lineHeight() / std::fabs(ky());
}

DrawOp DrawingSurface::paintText(const std::string& text, double degrees, QRect& dirty)
{
    const FontFace& face = penFace();
    const QPointF origin = toPixel(CurrentX, CurrentY);
    // A text laid out before is drawn from its kept glyphs, which set the very pixels that
    // drawing the text sets. Measured only, the record gets the text and the image nothing.
    const FontFace::Laid laid = textPainted_ ? face.laidOut(text) : FontFace::Laid{face.width(text), nullptr};
    const FontFace::Glyphs* glyphs = degrees == 0 ? laid.glyphs : nullptr;
    if (textPainted_ && glyphs) {
        textPainter(ForeColor);
        px_->waitingText.add(glyphs->pieces, glyphs->origin + origin * twipsPerPixel);
    } else if (textPainted_) {
        endTextPainting();
        QPainter painter(&px_->image);
        preparePainter(painter);
        painter.translate(origin);
        if (degrees != 0) painter.rotate(-degrees);
        // The font is sized in twips; one twip is a fifteenth of a pixel.
        painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
        painter.setPen(toQColor(ForeColor));
        painter.setFont(face.font());
        painter.drawText(QPointF(0, face.ascent()), displayText(text, face.encoding()));
    }
    DrawOp op;
    op.kind = DrawKind::Text;
    op.x = op.x2 = CurrentX;
    op.y = op.y2 = CurrentY;
    op.color = ForeColor;
    op.text = text;
    op.fontName = FontName;
    op.fontSize = FontSize;
    op.bold = FontBold;
    op.italic = FontItalic;
    op.strikethru = FontStrikethru;
    op.width = laid.width / std::fabs(kx());
    op.height = face.lineHeight() / std::fabs(ky());
    op.angle = degrees;
    if (degrees != 0) {
        dirty = px_->image.rect();
    } else {
        // The text's cell, and a line's height around it for glyphs that reach out of it: the
        // whole pixels it touches, worked out as QRectF::toAlignedRect does it near the image
        // (its range checks cost more than a character).
        const double reach = face.lineHeight() / twipsPerPixel;
        const double left = origin.x() - reach;
        const double top = origin.y() - reach;
        const double right = left + (laid.width / twipsPerPixel + reach + reach);
        const double bottom = top + (reach + reach + reach);
        constexpr double nearby = 1 << 24;
        QRect touched;
        if (std::fabs(left) < nearby && std::fabs(right) < nearby && std::fabs(top) < nearby && std::fabs(bottom) < nearby) {
            const int x0 = static_cast<int>(std::floor(left));
            const int y0 = static_cast<int>(std::floor(top));
            touched = QRect(x0, y0, static_cast<int>(std::ceil(right)) - x0, static_cast<int>(std::ceil(bottom)) - y0);
        } else {
            touched = QRectF(left, top, right - left, bottom - top).toAlignedRect();
        }
        dirty |= touched;
    }
    return op;
}

void DrawingSurface::drawTextRun(const std::string& text, QRect& dirty)
{
    if (text.empty()) return;
    DrawOp op = paintText(text, 0, dirty);
    CurrentX += kx() < 0 ? -op.width : op.width;
    op.x2 = CurrentX;
    record_.push_back(std::move(op));
}

void DrawingSurface::newLine()
{
    CurrentX = scaleLeft_;
    CurrentY += penFace().lineHeight() / ky();
}

void DrawingSurface::nextZone()
{
    const double zone = 14.0 * penFace().averageCharWidth() / kx();
    const double zones = std::floor((CurrentX - scaleLeft_) / zone + 1e-9);
    CurrentX = scaleLeft_ + (zones + 1) * zone;
}

void DrawingSurface::Print(const std::string& text, PrintEnd end)
{
    bool drew = false;
    QRect dirty;
    if (!hasLineBreak(text)) {
        // Most texts are one line, often one character: drawn as they are.
        drew = !text.empty();
        drawTextRun(text, dirty);
    } else {
        const std::vector<std::string> lines = splitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) newLine();
            drew = drew || !lines[i].empty();
            drawTextRun(lines[i], dirty);
        }
    }
    switch (end) {
    case PrintEnd::NewLine: newLine(); break;
    case PrintEnd::Stay: break;
    case PrintEnd::NextZone: nextZone(); break;
    }
    if (drew) imageChanged(false, dirty);
}

void DrawingSurface::PrintRotated(const std::string& text, double degrees)
{
    if (text.empty()) return;
    QRect dirty;
    record_.push_back(paintText(text, degrees, dirty));
    imageChanged(false, dirty);
}

// ---------------------------------------------------------------------------------------------
// Clearing and pictures

void DrawingSurface::fillBackground()
{
    // Glyphs still waiting to be drawn would be painted over at once.
    dropWaitingText(px_->waitingText, textPainter_);
    // An image not made yet will show the background and picture when it is made.
    if (px_->image.isNull()) return;
    px_->image.fill(toQColor(BackColor));
    if (!px_->picture.isNull()) {
        QPainter painter(&px_->image);
        painter.drawImage(0, 0, px_->picture);
    }
}

void DrawingSurface::clearRecord()
{
    // The record keeps its storage for the next drawing: a graph redrawn on every shift key
    // records a curve of thousands of dots again at once, and storage given back would be
    // fresh memory to fault in on every redraw.
    record_.clear();
}

void DrawingSurface::Cls()
{
    clearRecord();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    erase();
    surfaceCleared();
}

void DrawingSurface::erase()
{
    if (blank_) return;
    // Only what was drawn since the surface was last blank changes back; the window repaints
    // that part, not the whole surface (and the controls over the rest of it). Without a
    // picture only that part can differ from the back colour, and only it is filled.
    const QRect drawn = erasedPart(px_->inked, px_->inkedAll);
    const QRect part = drawn & QRect(QPoint(0, 0), px_->size);
    if (!px_->image.isNull() && px_->image.depth() == 32 && px_->picture.isNull() && !drawn.isNull() &&
        part != px_->image.rect()) {
        dropWaitingText(px_->waitingText, textPainter_);
        fillPart(px_->image, part, toQColor(BackColor));
        imageChanged(true, drawn);
        return;
    }
    fillBackground();
    imageChanged(true, drawn);
}

void DrawingSurface::setPicture(const QImage& picture)
{
    px_->endText(textPainter_);
    // The new picture shows over what shows now, an earlier picture too: an image not made yet
    // that would show one is made first.
    if (px_->image.isNull() && !px_->picture.isNull()) pixels();
    px_->picture = picture;
    if (!px_->picture.isNull() && !px_->image.isNull()) {
        QPainter painter(&px_->image);
        painter.drawImage(0, 0, px_->picture);
    }
    // The picture shows over what was there; only a Cls makes the surface blank again.
    imageChanged(false);
}

bool DrawingSurface::LoadPicture(const std::string& path)
{
    QImage loaded;
    if (!loaded.load(QString::fromStdString(path))) return false;
    setPicture(loaded);
    return true;
}

bool DrawingSurface::SavePicture(const std::string& path) const
{
    endTextPainting();
    return px_->image.save(QString::fromStdString(path), "BMP");
}

DrawRecord DrawingSurface::textRuns() const
{
    DrawRecord runs;
    std::copy_if(record_.begin(), record_.end(), std::back_inserter(runs),
                 [](const DrawOp& op) { return op.kind == DrawKind::Text; });
    return runs;
}

}  // namespace vovevez::platform
