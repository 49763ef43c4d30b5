/*
 * Mouse events go to the top-level window rather than straight to a control's widget, so Qt itself
 * finds the widget under the pointer. A move stores the window and the pixel in one place shared
 * by the whole process, and a click is sent to whatever is stored there, so it needs a move before
 * it.
 */
#include "sweep/real_pointer.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/control.h"

namespace vovevez::sweep {

namespace {

// The window the pointer is over and its place in that window's client area, in pixels.
struct Pointer {
    // Becomes null by itself when the window is destroyed, which the checks in pointerClick rely
    // on.
    QPointer<QWindow> window;
    QPoint at;
};

Pointer& thePointer()
{
    static Pointer pointer;
    return pointer;
}

std::string nameOf(const QWidget* widget)
{
    if (!widget) return "nothing";
    const QString name = widget->objectName();
    return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

Qt::MouseButton qtButton(PointerButton button) { return button == PointerButton::Right ? Qt::RightButton : Qt::LeftButton; }

// Moves the pointer to a pixel of the control's widget.
std::string moveTo(platform::Control& control, QPoint pixel)
{
    QWidget* widget = control.widget();
    if (!widget) return control.fullName() + " has no widget";
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window || !top->isVisible()) return control.fullName() + "'s window is not shown";
    if (!widget->isVisible()) return control.fullName() + " is not shown";
    const QPoint local = widget->mapTo(top, pixel);
    // The pointer is moved and its place kept even when a check below then reports an obstacle, so
    // a bare pointerClick afterwards would land on the covering widget.
    QTest::mouseMove(window, local);
    thePointer() = {window, local};
    // Looked up after the move, whose handlers may have shown or hidden something. A child of the
    // control's widget counts as the control.
    const QWidget* under = top->childAt(local);
    if (under != widget && !widget->isAncestorOf(under)) return nameOf(under) + " lies over " + control.fullName();
    if (!control.canTakeInput()) return control.fullName() + " takes no input";
    return "";
}

}  // namespace

std::string pointerMoveTo(platform::Control& control, double x, double y)
{
    double pixelX = 0, pixelY = 0;
    control.pixelAt(x, y, pixelX, pixelY);
    return moveTo(control, QPoint(qRound(pixelX), qRound(pixelY)));
}

void pointerClick(PointerButton button)
{
    Pointer& pointer = thePointer();
    if (!pointer.window) return;
    QTest::mousePress(pointer.window, qtButton(button), Qt::NoModifier, pointer.at);
    // The press may have closed the window.
    if (!pointer.window) return;
    QTest::mouseRelease(pointer.window, qtButton(button), Qt::NoModifier, pointer.at);
}

std::string pointerMoveToMiddle(platform::Control& control)
{
    const QWidget* widget = control.widget();
    // For a control without a widget the point is a dummy: moveTo returns its message before using
    // it.
    return moveTo(control, widget ? widget->rect().center() : QPoint());
}

std::string pointerClickOn(platform::Control& control, PointerButton button)
{
    // A missed move ends here, so the click never reaches a widget lying over the control.
    const std::string missed = pointerMoveToMiddle(control);
    if (!missed.empty()) return missed;
    pointerClick(button);
    return "";
}

}  // namespace vovevez::sweep
