// The shift keys: each press moves, reflects or turns the student's drawn graph and writes the
// shift answer into STU ("h,k,a": steps left, steps up, reflection; or, for an angle, the angle
// in degrees, 15 a step, raised by 360 while negative). The answer is judged only by CHECK MY
// GRAPH or Enter.
#include "core/filter.h"
#include "core/shared_state.h"
#include "graphing/graph_paper.h"
#include "graphing/plotters.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

enum class KeyKind { UpDown, LeftRight, Reflect, Reset };

std::string shiftAnswerText(bool angleKey)
{
    if (angleKey) {
        std::int32_t angle = 15 * STUvSHIFT;
        while (angle < 0) angle += 360;
        return platform::Str(angle);
    }
    return platform::Str(STUhSHIFT) + "," + platform::Str(STUvSHIFT) + "," + platform::Str(STUREFLECT);
}

// One press: the shift values change, the answer is written and the graph is drawn at its new
// place, in the plotters' blue, on fresh paper. Drawing the old graph in the erasing pen first
// would change nothing that shows, since the fresh paper wipes it, so that pass is left out.
void pressShiftKey(platform::CommandButton& key, void (*change)(), KeyKind kind)
{
    auto& lf = *LF;
    key.setEnabled(false);
    change();
    v = shiftAnswerText(kind == KeyKind::UpDown && CPTgraph == "angle");
    FILTER();
    STU = v;
    // The answer text stays in v as the pen word, which the plotters take for blue.
    drawshiftedGRAPH();
    key.setEnabled(true);
    lf.CheckMYgraph.setVisible(true);
    if (kind == KeyKind::Reflect || kind == KeyKind::Reset) lf.TypesFrame.setVisible(false);
    else lf.ClearAllSpecialKeys();
    if (kind != KeyKind::Reset && exe == "no") lf.ShowDebugBox();
}

}  // namespace

void ShowShiftFrame()
{
    auto& lf = *LF;
    lf.ShiftFrame.setVisible(true);
    for (platform::CommandButton* key : {&lf.ShiftUp, &lf.ShiftDown, &lf.ShiftLeft, &lf.ShiftRight, &lf.Reset,
                                          &lf.ReflectXaxis, &lf.HorizCap, &lf.VertCap})
        key->setVisible(true);
    lf.HorizCap.setCaption("Horizontal Unit = " + platform::CStr(Hunit));
    lf.VertCap.setCaption("Vertical Unit = " + platform::CStr(Vunit));
}

void LessonForm::shiftUP_Click()
{
    pressShiftKey(ShiftUp, [] {
        ++STUvSHIFT;
        ++vSHIFT;
        ANGLE += PY / 12;
    }, KeyKind::UpDown);
}

void LessonForm::shiftDOWN_Click()
{
    pressShiftKey(ShiftDown, [] {
        --STUvSHIFT;
        --vSHIFT;
        ANGLE -= PY / 12;
    }, KeyKind::UpDown);
}

void LessonForm::shiftLEFT_Click()
{
    pressShiftKey(ShiftLeft, [] {
        ++STUhSHIFT;
        ++hSHIFT;
    }, KeyKind::LeftRight);
}

void LessonForm::shiftRIGHT_Click()
{
    pressShiftKey(ShiftRight, [] {
        --STUhSHIFT;
        --hSHIFT;
    }, KeyKind::LeftRight);
}

void LessonForm::REFLECTxAXIS_Click()
{
    pressShiftKey(ReflectXaxis, [] {
        STUREFLECT = static_cast<std::int16_t>(-STUREFLECT);
        REFLECT = static_cast<std::int16_t>(-REFLECT);
    }, KeyKind::Reflect);
}

void LessonForm::Reset_Click()
{
    pressShiftKey(Reset, [] {
        STUREFLECT = 1;
        STUhSHIFT = 0;
        STUvSHIFT = 0;
        REFLECT = 1;
        hSHIFT = 0;
        vSHIFT = 0;
    }, KeyKind::Reset);
}

}  // namespace vovevez
