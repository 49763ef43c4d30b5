#include "render/shown_text.h"

#include "render/statement_area.h"

namespace vovevez::render {

namespace {

ShownTextWatcher* currentWatcher = nullptr;

}  // namespace

const char* shownInName(ShownIn in)
{
    switch (in) {
    case ShownIn::pbox: return "pbox";
    case ShownIn::bigpbox: return "bigpbox";
    case ShownIn::mbox: return "mbox";
    case ShownIn::ibox: return "ibox";
    case ShownIn::ansbox: return "ansbox";
    case ShownIn::pixbox: return "pixbox";
    case ShownIn::fbox: return "fbox";
    case ShownIn::grid: return "grid";
    case ShownIn::paper: return "paper";
    }
    return "";
}

ShownTextWatcher* setShownTextWatcher(ShownTextWatcher* watcher)
{
    ShownTextWatcher* previous = currentWatcher;
    currentWatcher = watcher;
    return previous;
}

ShownTextScope::ShownTextScope(ShownIn in, const std::string& text, bool colour, std::int32_t row, std::int32_t column)
    : watcher_(currentWatcher)
{
    // A bar held back under the statement drawn again stands under it before anything else shows.
    drawHeldStatementBar();
    if (watcher_) watcher_->started(ShownText{in, text, colour, row, column});
}

ShownTextScope::~ShownTextScope()
{
    // The watcher told of the start is told of the end, even if it was replaced meanwhile.
    if (watcher_) watcher_->ended();
}

}  // namespace vovevez::render
