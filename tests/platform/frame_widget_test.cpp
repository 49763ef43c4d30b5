// A frame paints from the picture it keeps of itself exactly what a group box paints, and makes
// the picture again when its look changes.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <functional>

#include <gtest/gtest.h>

#include "platform/frame_widget.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class FrameWidgetTest : public testing::SharedStateTest {};

// Each change goes to both boxes and is not undone, so the changes pile up in table order: by the
// time "size" runs, both boxes are already recoloured, in another font and disabled. A new entry
// starts from whatever the entries before it left, and moving one changes what the others test.
TEST_F(FrameWidgetTest, PaintsWhatAGroupBoxPaintsThroughEveryChangeOfLook)
{
    QWidget window;
    window.resize(520, 260);
    QGroupBox plain(&window);
    FrameWidget kept(&window);
    QGroupBox* boxes[] = {&plain, &kept};
    for (int n = 0; n < 2; ++n) {
        // x is 10 for the first box and 260 for the second; at 230 wide they end at 240 and 490,
        // so neither covers the other and both fit the 520 wide window.
        boxes[n]->setGeometry(10 + 250 * n, 10, 230, 200);
        // Fills each box with its Window colour, so the palette changes below show in the
        // background and not just in the title.
        boxes[n]->setAutoFillBackground(true);
        auto* button = new QPushButton(QStringLiteral("New Problem"), boxes[n]);
        button->setGeometry(20, 40, 120, 30);
    }
    plain.setTitle(QStringLiteral("Levels"));
    kept.setTitleText(QStringLiteral("Levels"));
    window.show();
    QApplication::processEvents();

    const struct {
        const char* change;
        std::function<void(QGroupBox&)> apply;
    } changes[] = {
        {"first paint", [](QGroupBox&) {}},
        {"title", [](QGroupBox& b) {
             // The frame takes its title through setTitleText and the plain box through setTitle;
             // the cast picks the call, since both arrive as QGroupBox.
             if (auto* f = dynamic_cast<FrameWidget*>(&b)) f->setTitleText(QStringLiteral("Grades of this level"));
             else b.setTitle(QStringLiteral("Grades of this level"));
         }},
        {"colours", [](QGroupBox& b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Window, QColor(255, 255, 192));
             p.setColor(QPalette::WindowText, QColor(0, 0, 255));
             b.setPalette(p);
         }},
        {"font", [](QGroupBox& b) { b.setFont(QFont(QStringLiteral("Liberation Serif"), 14, QFont::Bold)); }},
        {"disabled", [](QGroupBox& b) { b.setEnabled(false); }},
        {"size", [](QGroupBox& b) { b.resize(200, 150); }},
        {"hidden and shown again", [](QGroupBox& b) {
             b.hide();
             b.show();
         }},
        {"a new title while hidden", [](QGroupBox& b) {
             b.hide();
             if (auto* f = dynamic_cast<FrameWidget*>(&b)) f->setTitleText(QStringLiteral("Levels"));
             else b.setTitle(QStringLiteral("Levels"));
             // The title changed while the box was off screen, so the frame must not come back
             // with the picture made for the old title.
             b.show();
         }},
        {"a new size while hidden", [](QGroupBox& b) {
             b.hide();
             b.resize(210, 160);
             b.show();
         }},
        {"new colours while hidden", [](QGroupBox& b) {
             b.hide();
             QPalette p = b.palette();
             p.setColor(QPalette::Window, QColor(192, 255, 255));
             b.setPalette(p);
             b.show();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply(plain);
        c.apply(kept);
        // The frame paints itself once, and keeps its picture from then on.
        kept.grab();
        QApplication::processEvents();
        // The whole frame, and a repaint of the part under its button only.
        EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage());
        // The rectangle is the button's geometry as set above, in box coordinates; the two have to
        // be changed together.
        EXPECT_EQ(kept.grab(QRect(20, 40, 120, 30)).toImage(), plain.grab(QRect(20, 40, 120, 30)).toImage());
    }
}

}  // namespace
}  // namespace vovevez::platform
