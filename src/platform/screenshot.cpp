/*
 * Turns windows, controls and drawing surfaces into pictures by having Qt render them into memory.
 * The save functions write PNG files and return whether that worked. windowAsShown instead layers
 * the pictures of the windows in front over the form's own.
 */
#include "platform/screenshot.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "platform/form.h"

namespace vovevez::platform {

namespace {

bool saveWidget(QWidget* widget, const std::string& path)
{
    if (!widget) return false;
    // Rendering the widget tree needs no screen, so this works offscreen too.
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

// A window's picture with its transparent colour made see-through.
QImage pictureOf(const Form& form)
{
    // ARGB32 gives each pixel one 32-bit QRgb with alpha, which the row access below relies on.
    QImage picture = form.window()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (const auto key = form.transparentColor()) {
        // rgb() gives an opaque colour, so only fully opaque pixels of exactly this colour match.
        const QRgb keyed = toQColor(*key).rgb();
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (row[x] == keyed) row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return picture;
}

// Where a window's client area stands on the screen, in pixels.
QPoint clientOrigin(const Form& form) { return form.window()->mapToGlobal(QPoint(0, 0)); }

}  // namespace

bool saveScreenshot(const Form& form, const std::string& path) { return saveWidget(form.window(), path); }

bool saveScreenshot(const Control& control, const std::string& path) { return saveWidget(control.widget(), path); }

bool saveSurfaceImage(const DrawingSurface& surface, const std::string& path)
{
    return surface.image().save(QString::fromStdString(path), "PNG");
}

QImage windowAsShown(const Form& form)
{
    QImage shown = form.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<Form*> stack = shownFormsBackToFront();
    const auto self = std::find(stack.begin(), stack.end(), &form);
    // A form that is not among the shown ones has nothing to be layered over it.
    if (self == stack.end()) return shown;
    const QPoint origin = clientOrigin(form);
    QPainter painter(&shown);
    // Going from back to front lets nearer windows cover farther ones. With `form` at (100, 50)
    // and another at (130, 90), the other is drawn at (30, 40).
    for (auto it = self + 1; it != stack.end(); ++it) painter.drawImage(clientOrigin(**it) - origin, pictureOf(**it));
    return shown;
}

}  // namespace vovevez::platform
