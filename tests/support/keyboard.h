// A student's keyboard: window-system key events sent to the window that has the keyboard, as a
// keyboard sends them. A key typed while no window of the tutor has the keyboard is lost.
#pragma once

#include <QChar>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <string>

namespace vovevez::testing {

// Types the letters, digits and blanks of `text`.
inline void typeOnTheKeyboard(const std::string& text)
{
    for (const char c : text) {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) continue;
        const Qt::Key key = c == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(QChar(c).toUpper().unicode());
        QTest::keyClick(window, key, Qt::NoModifier);
    }
}

}  // namespace vovevez::testing
