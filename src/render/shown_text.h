// Who is told what the renderers show: each renderer call names its box and the text it was
// given, in the display notation, before it draws, and says when it is done; so does the laying
// of a graph paper. The sweep's records list the lines and grid cells of a worked solution from
// it, and tell its own drawings from the paper's. Nobody watches in the tutor, and a call then
// costs one test of a pointer.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::render {

// The boxes, by the lesson window's own names for them.
enum class ShownIn : std::uint8_t {
    pbox,     // the problem box (PBOXprint)
    bigpbox,  // the big-problem window
    mbox,     // the message box (MBOXprint)
    ibox,     // the instruction box (iboxprint)
    ansbox,   // the answer box (ansboxprint)
    pixbox,   // the answer picture (pixboxprint)
    fbox,     // a label of the figure window (Fboxprint)
    grid,     // a cell of the worked-solution grid
    // A paper laid, or its axes drawn again over what it shows: the text names the picture
    // ("graph", "triggraph", "numberline"); what it draws is the paper, not a text.
    paper,
};

// The name of a box as the records write it ("pbox", "mbox", "grid" ...).
const char* shownInName(ShownIn in);

struct ShownText {
    ShownIn in;
    const std::string& text;  // as the renderer was given it
    bool colour;              // the colour codes are on ("R" ... "D" are spans, not letters)
    std::int32_t row;         // grid cells: the cell; -1 elsewhere
    std::int32_t column;
};

class ShownTextWatcher {
public:
    virtual ~ShownTextWatcher() = default;
    // A renderer is about to draw `shown`; `ended` follows when it has drawn it. A renderer may
    // wait in between (the message box's step pause).
    virtual void started(const ShownText& shown) = 0;
    virtual void ended() = 0;
};

// The one watcher (nullptr: none); returns the one it replaces.
ShownTextWatcher* setShownTextWatcher(ShownTextWatcher* watcher);

// Declared at the top of a renderer call: tells the watcher of the text, and of the end of the
// call when it goes out of scope.
class ShownTextScope {
public:
    ShownTextScope(ShownIn in, const std::string& text, bool colour, std::int32_t row = -1, std::int32_t column = -1);
    ~ShownTextScope();
    ShownTextScope(const ShownTextScope&) = delete;
    ShownTextScope& operator=(const ShownTextScope&) = delete;

private:
    ShownTextWatcher* watcher_;
};

}  // namespace vovevez::render
