// Pictures of what the tutor shows, saved as PNG files: a whole window with its controls, one
// control, or a drawing surface as drawn. Used by tests and by the probe.
#pragma once

#include <string>

namespace vovevez::platform {

class Form;
class Control;
class DrawingSurface;

bool saveScreenshot(const Form& form, const std::string& path);
bool saveScreenshot(const Control& control, const std::string& path);
bool saveSurfaceImage(const DrawingSurface& surface, const std::string& path);

}  // namespace vovevez::platform
