// The lesson window's pictures that show a summary (the level bar, the grade graph, the type
// display, the chapter, title and level labels) are drawn again for every problem, most often
// with the same content. Drawing the same content again on a picture that nothing has touched
// since sets the same pixels, so it is skipped: the picture keeps its image and drawing record,
// and the pen is left as the drawing would have left it.
#pragma once

#include <functional>
#include <string>

namespace vovevez {

namespace platform {
class DrawingSurface;
}

// Runs `draw` on `picture` unless the picture still shows what the last `draw` for the same
// `content` drew on it. `draw` must start by clearing the picture, depend only on `content` and
// on the pen as it finds it (font, colours, widths, fill, scale), which count as content, and
// leave the scale as it is.
void redrawUnlessShown(platform::DrawingSurface& picture, const std::string& content, const std::function<void()>& draw);

}  // namespace vovevez
