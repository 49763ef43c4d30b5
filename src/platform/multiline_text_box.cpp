/*
 * Wraps a QPlainTextEdit and converts line breaks on the way in and out: the widget holds a bare
 * line feed, while callers read a carriage return and line feed pair.
 */
#include "platform/multiline_text_box.h"

#include <QPlainTextEdit>

#include "platform/encoding.h"

namespace vovevez::platform {

MultiLineTextBox::MultiLineTextBox(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QPlainTextEdit(parent.hostWidget()))
{
    font_ = FontSetting{};
    backColor_ = sysWindow;
    foreColor_ = sysWindowText;
    edit()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyLook();
}

// The cast holds because the constructor gives Control a QPlainTextEdit as its widget.
QPlainTextEdit* MultiLineTextBox::edit() const { return static_cast<QPlainTextEdit*>(widget()); }

std::string MultiLineTextBox::text() const
{
    const std::string plain = toCp1252(edit()->toPlainText());
    std::string text;
    for (char ch : plain) {
        if (ch == '\n') text += "\r\n";
        else text += ch;
    }
    return text;
}

void MultiLineTextBox::setText(const std::string& text)
{
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            // Skips the line feed of a pair, so "a\r\nb\rc" becomes three lines and not four.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines += text[i];
        }
    }
    edit()->setPlainText(fromCp1252(lines));
}

}  // namespace vovevez::platform
