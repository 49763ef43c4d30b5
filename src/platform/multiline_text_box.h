// A text box of several lines, which wraps its text and takes the Enter key as a line break. Its
// text gives every line break as carriage return and line feed, as the system's multi-line boxes
// do; a text set with bare carriage returns or line feeds shows them as line breaks too.
#pragma once

#include <string>

#include "platform/control.h"

class QPlainTextEdit;

namespace vovevez::platform {

class MultiLineTextBox : public Control {
public:
    MultiLineTextBox(Container& parent, std::string name, int index = -1);

    std::string text() const;
    void setText(const std::string& text);

private:
    QPlainTextEdit* edit() const;
};

}  // namespace vovevez::platform
