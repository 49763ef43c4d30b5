// Pictures of what the tutor shows: a whole window with its controls, one control, or a drawing
// surface as drawn, saved as PNG files (tests and the probe); and a window as the student sees
// it, with the tutor's own windows in front of it (the screen print).
#pragma once

#include <QImage>
#include <string>

namespace vovevez::platform {

class Form;
class Control;
class DrawingSurface;

bool saveScreenshot(const Form& form, const std::string& path);
bool saveScreenshot(const Control& control, const std::string& path);
bool saveSurfaceImage(const DrawingSurface& surface, const std::string& path);

// The client area of `form` with its controls, and over it every shown window of the tutor that
// stands in front of it, where it stands, see-through where that window has a transparent
// colour; cut at the edges of `form`. Other programs' windows never show.
QImage windowAsShown(const Form& form);

}  // namespace vovevez::platform
