// A surface's image reaches the window one dirty rectangle at a time: every pixel of the dirty
// region shows the image or, past it, the back colour, and nothing outside the region changes.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/surface_paint.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class SurfacePaintTest : public testing::SharedStateTest {};

// An image whose every pixel differs from its neighbours, so a pixel copied from the wrong place
// shows.
QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x * 13 + y * 7) % 256));
    return image;
}

TEST_F(SurfacePaintTest, EveryDirtyPixelShowsTheImageOrTheBackColourAndNoOtherChanges)
{
    const QImage image = patterned(40, 30);
    const QPoint at(3, 2);
    const QColor back(10, 200, 30);
    const QRgb untouched = qRgb(255, 0, 255);
    const struct {
        const char* what;
        std::vector<QRect> rects;
    } cases[] = {
        {"inside the image", {QRect(5, 6, 10, 8)}},
        {"two parts, one over the image's edge", {QRect(0, 0, 6, 6), QRect(30, 20, 25, 20)}},
        {"many rows and parts", {QRect(4, 3, 30, 4), QRect(4, 9, 12, 20), QRect(20, 9, 30, 40)}},
        {"wholly past the image", {QRect(44, 33, 10, 10)}},
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(format);
            QRegion dirty;
            for (const QRect& r : c.rects) dirty += r;
            QImage window(60, 50, format);
            window.fill(untouched);
            {
                QPainter painter(&window);
                paintSurface(painter, dirty, image, at, back);
                // The painter is left unclipped for what its caller draws next.
                EXPECT_FALSE(painter.hasClipping());
            }
            const QRect drawn(at, image.size());
            int wrong = 0;
            for (int y = 0; y < window.height(); ++y) {
                for (int x = 0; x < window.width(); ++x) {
                    const QPoint p(x, y);
                    const QRgb expected = !dirty.contains(p) ? untouched
                                          : drawn.contains(p) ? image.pixel(p - at)
                                                              : back.rgb();
                    if (window.pixel(p) != expected && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << window.pixel(p) << " not " << expected;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A window and picture boxes that nothing was drawn on.
class BlankForm : public Form {
public:
    BlankForm() : Form("BlankForm")
    {
        setClientSize(6000, 4500);
        BackColor = 12648447;
        for (PictureBox* box : {&sunken, &flat, &bare}) box->BackColor = 65535;
        sunken.move(600, 300, 3000, 1500);
        sunken.setBorderStyle(BorderStyle::Sunken);
        flat.move(600, 2100, 1500, 1500);
        flat.setBorderStyle(BorderStyle::Flat);
        bare.move(3900, 2100, 1500, 1500);
        bare.setBorderStyle(BorderStyle::None);
    }
    PictureBox sunken{*this, "sunken"};
    PictureBox flat{*this, "flat"};
    PictureBox bare{*this, "bare"};
};

TEST_F(SurfacePaintTest, ABlankWindowShowsItsBackColoursWithoutImagesOfItsOwn)
{
    BlankForm form;
    form.Show();
    QApplication::processEvents();
    const QImage shown = form.window()->grab().toImage();
    const std::vector<const DrawingSurface*> surfaces = {&form, &form.sunken, &form.flat, &form.bare};
    for (const DrawingSurface* surface : surfaces) EXPECT_TRUE(surface->shownImage().isNull());
    // The same pixels as once every image is made.
    for (const DrawingSurface* surface : surfaces) EXPECT_FALSE(surface->image().isNull());
    EXPECT_EQ(form.window()->grab().toImage(), shown);
}

// The sunken border: the outer top row and left column mid grey, the inner ones dark grey, the
// bottom row and right column white over both; the flat border a black frame.
TEST_F(SurfacePaintTest, APictureBoxShowsItsBorderPixelByPixel)
{
    BlankForm form;
    form.Show();
    QApplication::processEvents();
    for (PictureBox* box : {&form.sunken, &form.flat}) {
        SCOPED_TRACE(box->name());
        const QImage shown = box->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int w = shown.width();
        const int h = shown.height();
        const bool sunken = box == &form.sunken;
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                QRgb expected = 0;
                if (!sunken) {
                    if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
                    expected = qRgb(0, 0, 0);
                } else if (x == w - 1 || y == h - 1) {
                    expected = qRgb(255, 255, 255);
                } else if (x == 0 || y == 0) {
                    expected = qRgb(128, 128, 128);
                } else if (x == 1 || y == 1) {
                    expected = qRgb(64, 64, 64);
                } else {
                    continue;
                }
                if (shown.pixel(x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << shown.pixel(x, y) << " not " << expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A window with drawing on its own surface and on a bordered picture box, and a button over both.
class PaintedForm : public Form {
public:
    PaintedForm() : Form("PaintedForm")
    {
        setClientSize(6000, 4500);
        BackColor = 12648447;
        pbox.move(600, 300, 3000, 1500);
        pbox.setBorderStyle(BorderStyle::Sunken);
        pbox.BackColor = 65535;
        OK.move(3300, 1500, 1200, 375);
        OK.setCaption("&OK");
        for (DrawingSurface* surface : std::initializer_list<DrawingSurface*>{this, &pbox}) {
            surface->CurrentX = 100;
            surface->CurrentY = 100;
            surface->Print("x + 3 = 7");
            surface->Line(0, 0, 2900, 1400, 255);
            surface->Circle(1500, 700, 400, 16711680);
        }
    }
    PictureBox pbox{*this, "pbox"};
    CommandButton OK{*this, "OK"};
};

TEST_F(SurfacePaintTest, AWindowRepaintedInPartsShowsWhatAWholeRepaintShows)
{
    PaintedForm form;
    form.Show();
    QApplication::processEvents();
    QWidget& window = *form.window();
    const QImage whole = window.grab().toImage();
    const QRgb untouched = qRgb(255, 0, 255);
    const struct {
        const char* what;
        std::vector<QRect> rects;
    } cases[] = {
        {"across the picture box's border and the button", {QRect(30, 10, 60, 40), QRect(200, 90, 50, 30)}},
        {"inside the box, and the window's own drawing", {QRect(60, 40, 100, 50), QRect(0, 0, 30, 300), QRect(300, 0, 100, 20)}},
        {"the whole window", {window.rect()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QRegion dirty;
        for (const QRect& r : c.rects) dirty += r;
        QImage parts(whole.size(), QImage::Format_ARGB32_Premultiplied);
        parts.fill(untouched);
        // The part rendered lands with the top left of its bounds at the offset given.
        window.render(&parts, dirty.boundingRect().topLeft(), dirty);
        int wrong = 0;
        for (int y = 0; y < parts.height(); ++y)
            for (int x = 0; x < parts.width(); ++x) {
                const QRgb expected = dirty.contains(QPoint(x, y)) ? whole.pixel(x, y) : untouched;
                if (parts.pixel(x, y) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace vovevez::platform
