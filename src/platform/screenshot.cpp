#include "platform/screenshot.h"

#include <QPixmap>
#include <QWidget>

#include "platform/form.h"

namespace vovevez::platform {

namespace {

bool saveWidget(QWidget* widget, const std::string& path)
{
    if (!widget) return false;
    // Rendering the widget tree needs no screen, so this works offscreen too.
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace

bool saveScreenshot(const Form& form, const std::string& path) { return saveWidget(form.window(), path); }

bool saveScreenshot(const Control& control, const std::string& path) { return saveWidget(control.widget(), path); }

bool saveSurfaceImage(const DrawingSurface& surface, const std::string& path)
{
    return surface.image().save(QString::fromStdString(path), "PNG");
}

}  // namespace vovevez::platform
