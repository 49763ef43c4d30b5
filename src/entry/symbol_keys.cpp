// The on-screen symbol keys, each of which types one character that a keyboard does not offer,
// exactly as if it had been typed, and the development-mode display of the answer strings.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// The key's character goes through the key dispatch; the focus goes back to the hidden key box.
void typeSymbol(LessonForm& lf, std::int16_t code)
{
    lf.Form_KeyPress(code);
    lf.HiddenBox.setFocus();
}

std::string numberText(std::size_t n) { return platform::Str(static_cast<std::int32_t>(n)) + " "; }

}  // namespace

void LessonForm::LTbut_Click() { typeSymbol(*this, 60); }
void LessonForm::LTEbut_Click() { typeSymbol(*this, 163); }
void LessonForm::GTbut_Click() { typeSymbol(*this, 62); }
void LessonForm::GTEbut_Click() { typeSymbol(*this, 179); }
void LessonForm::PLUSminus_Click() { typeSymbol(*this, 177); }
void LessonForm::PI_GotFocus() { typeSymbol(*this, 213); }
void LessonForm::union_Click() { typeSymbol(*this, 200); }
void LessonForm::INF_Click() { typeSymbol(*this, 165); }
void LessonForm::DEGREES_Click() { typeSymbol(*this, 186); }
void LessonForm::TIMES_Click() { typeSymbol(*this, 183); }

void debugANS()
{
    if (exe != "no") return;
    auto& box = LF->DEBUGBOX;
    box.setVisible(true);
    box.setZOrder(0);
    box.Cls();
    box.Print("cpt$=" + CPT + "]" + numberText(CPT.size()));
    box.Print("stu$=" + STU + "]" + numberText(STU.size()));
    box.Print("studen$=" + stuDEN + "]" + numberText(stuDEN.size()));
    box.Print("What$=" + WHAT);
    box.Print("altcpt$=" + altCPT);
    box.Print(LF->SBOX.FontName + platform::Str(LF->SBOX.FontSize) + " ");
}

}  // namespace vovevez
