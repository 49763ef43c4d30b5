// Counting the paints a widget gets in tests.
#pragma once

#include <QEvent>
#include <QObject>

namespace vovevez::testing {

// Installed as an event filter on a widget, counts the paint events it gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace vovevez::testing
