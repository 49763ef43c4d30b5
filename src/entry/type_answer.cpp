/*
 * Turns a key text into a list of steps and then runs them in order on the lesson window. Each
 * step is a closure that needs only the form: either a key stroke sent through the window's key
 * dispatch, or a form handler run under its operation name. Parsing finishes before the first step
 * runs, so a malformed text throws with the window untouched.
 */
#include "entry/type_answer.h"

#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "lesson/lesson_form.h"
#include "platform/keys.h"

namespace vovevez {

namespace {

using Step = std::function<void(LessonForm&)>;

// A key as the window receives it: key down, the typed character (if any), key up.
Step keyStroke(std::int16_t keyCode, std::int16_t keyAscii)
{
    // The captures are const inside the lambda, so each dispatch gets its own local copy; a
    // handler that changes its code thus affects neither the key up nor a later run of the step.
    // Code 0 means no character: the arrows send only key down and key up.
    return [keyCode, keyAscii](LessonForm& lf) {
        std::int16_t down = keyCode;
        lf.dispatchKeyDown(down, 0);
        if (keyAscii != 0) {
            std::int16_t ascii = keyAscii;
            lf.dispatchKeyPress(ascii);
        }
        std::int16_t up = keyCode;
        lf.dispatchKeyUp(up, 0);
    };
}

// The key code of a typed character: letters and digits by their upper-case character, the
// space bar 32; other characters come from keys that the window's handlers do not look at.
std::int16_t keyCodeOfCharacter(unsigned char c)
{
    // For example "x" (120) gives 88, the code of "X", while "/" gives 0.
    if (c >= 'a' && c <= 'z') return static_cast<std::int16_t>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    return 0;
}

// An on-screen key, pressed through the handler its control runs.
Step onScreenKey(void (LessonForm::*handler)(), const char* operation)
{
    return [handler, operation](LessonForm& lf) { lf.runFormHandler(operation, [&lf, handler] { (lf.*handler)(); }); };
}

Step namedKey(const std::string& name)
{
    // Built once, at the first named key; callers get copies of the steps.
    static const std::map<std::string, Step> keys = {
        {"up", keyStroke(platform::keyUp, 0)},
        {"down", keyStroke(platform::keyDown, 0)},
        {"bs", keyStroke(platform::keyBack, platform::keyBack)},
        {"enter", keyStroke(platform::keyReturn, platform::keyReturn)},
        {"tab", keyStroke(platform::keyTab, platform::keyTab)},
        {"esc", keyStroke(platform::keyEscape, platform::keyEscape)},
        {"sqrt", onScreenKey(&LessonForm::squareROOT_Click, "squareROOT_Click")},
        {"lt", onScreenKey(&LessonForm::LTbut_Click, "LTbut_Click")},
        {"le", onScreenKey(&LessonForm::LTEbut_Click, "LTEbut_Click")},
        {"gt", onScreenKey(&LessonForm::GTbut_Click, "GTbut_Click")},
        {"ge", onScreenKey(&LessonForm::GTEbut_Click, "GTEbut_Click")},
        {"pm", onScreenKey(&LessonForm::PLUSminus_Click, "PLUSminus_Click")},
        {"pi", onScreenKey(&LessonForm::PI_GotFocus, "PI_GotFocus")},
        {"union", onScreenKey(&LessonForm::union_Click, "union_Click")},
        {"inf", onScreenKey(&LessonForm::INF_Click, "INF_Click")},
        {"deg", onScreenKey(&LessonForm::DEGREES_Click, "DEGREES_Click")},
        {"dot", onScreenKey(&LessonForm::TIMES_Click, "TIMES_Click")},
    };
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Exactly one letter may follow "ctrl+": {ctrl+c} gives key code 67 and character 3, which the
    // key dispatch takes as a control command.
    if (lower.size() == 6 && lower.compare(0, 5, "ctrl+") == 0 && lower[5] >= 'a' && lower[5] <= 'z') {
        const auto letter = static_cast<std::int16_t>(lower[5]);
        return keyStroke(static_cast<std::int16_t>(letter - 'a' + 'A'), static_cast<std::int16_t>(letter - 'a' + 1));
    }
    const auto it = keys.find(lower);
    if (it == keys.end()) throw std::invalid_argument("unknown key name {" + name + "}");
    return it->second;
}

std::vector<Step> parseKeys(const std::string& keys)
{
    std::vector<Step> steps;
    for (std::size_t p = 0; p < keys.size(); ++p) {
        const auto c = static_cast<unsigned char>(keys[p]);
        if (c == '{') {
            // A doubled brace is tested first, otherwise it would be read as the start of a name.
            if (p + 1 < keys.size() && keys[p + 1] == '{') {
                steps.push_back(keyStroke(0, '{'));
                ++p;
                continue;
            }
            // In "a{up}2" the brace is at 1 and the close at 4, so the name is the 2 characters
            // from 2; the loop then goes on at "2". An empty name, "{}", is rejected as unknown.
            const auto close = keys.find('}', p);
            if (close == std::string::npos) throw std::invalid_argument("unclosed key name in \"" + keys + "\"");
            steps.push_back(namedKey(keys.substr(p + 1, close - p - 1)));
            p = close;
            continue;
        }
        steps.push_back(keyStroke(keyCodeOfCharacter(c), static_cast<std::int16_t>(c)));
    }
    return steps;
}

}  // namespace

void typeAnswerKeys(const std::string& keys)
{
    // LF must already point to the window.
    const std::vector<Step> steps = parseKeys(keys);
    LessonForm& lf = *LF;
    for (const Step& step : steps) step(lf);
}

}  // namespace vovevez
