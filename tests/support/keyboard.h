// A student's keyboard: window-system key events sent to the window that has the keyboard, as a
// keyboard sends them. A key typed while no window of the tutor has the keyboard is lost.
#pragma once

#include <QChar>
#include <QGuiApplication>
#include <QString>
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

// Types the characters of `text` as a keyboard whose layout has them sends them: each key with
// the character it types, also a character that no key of the tutor's own names (the degree sign
// of a keyboard's layout, U+00B0).
inline void typeCharactersOnTheKeyboard(const QString& text)
{
    for (const QChar c : text) {
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) continue;
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, window, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, key, QString(c), Qt::NoModifier);
    }
}

}  // namespace vovevez::testing
