#include "sweep/answer_typing.h"

#include <utility>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"
#include "tools/calculator.h"

namespace vovevez::sweep {

namespace {

// The key of a character that the answer editor enters through an on-screen key.
std::optional<std::string> symbolKey(unsigned char c)
{
    switch (c) {
    case 163: return "{le}";
    case 179: return "{ge}";
    case 177: return "{pm}";
    case 213: return "{pi}";
    case 200: return "{union}";
    case 165: return "{inf}";
    case 186: return "{deg}";
    case 183: return "{dot}";
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> keysForShownAnswer(const std::string& shown, bool twoLineFraction)
{
    std::string text = shown;
    // An answer shown as a sentence ("The answer is: x") is typed from after its colon, without
    // the blanks.
    const std::string sentence = "The answer is:";
    if (text.compare(0, sentence.size(), sentence) == 0) {
        text = text.substr(sentence.size());
        std::erase(text, ' ');
    }
    // A two-line fraction is shown as "\numerator/denominator\": the numerator line, Down, the
    // denominator line. A two-line key whose shown answer has no bar (a denominator 1 or -1 that
    // the answer leaves out, accepted by the alternative key) is typed on one line.
    if (twoLineFraction) {
        if (text.size() >= 2 && text.front() == '\\' && text.back() == '\\') text = text.substr(1, text.size() - 2);
        const auto bar = text.find('/');
        if (bar == std::string::npos) return keysForShownAnswer(text, false);
        const auto numerator = keysForShownAnswer(text.substr(0, bar), false);
        const auto denominator = keysForShownAnswer(text.substr(bar + 1), false);
        if (!numerator || !denominator) return std::nullopt;
        return *numerator + "{down}" + *denominator;
    }
    std::string keys;
    bool inLogBase = false;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const auto c = static_cast<unsigned char>(text[n]);
        if (c == 20) {
            const std::string before = text.substr(0, n);
            // A logarithm's base: Down after "log" or "ln" opens it, Up closes it. Other
            // subscripts have no key.
            const bool afterLog = before.size() >= 3 && before.compare(before.size() - 3, 3, "log") == 0;
            const bool afterLn = before.size() >= 2 && before.compare(before.size() - 2, 2, "ln") == 0;
            if (inLogBase || (!afterLog && !afterLn)) return std::nullopt;
            inLogBase = true;
            keys += "{down}";
        } else if (c == 21) {
            if (!inLogBase) return std::nullopt;
            inLogBase = false;
            keys += "{up}";
        } else if (c == 30) {
            keys += "{up}";  // exponent on
        } else if (c == 31) {
            keys += "{down}";  // exponent off
        } else if (c == '`') {
            keys += " ";  // the hard blank of a mixed number is typed as a blank
        } else if (c == '\\') {
            keys += "/";  // a one-line fraction's bar
        } else if (c == '[') {
            // A radical. A root index mark after "[" is not typed: the radical key draws the
            // index for show only, and the answer reads "sqr[" like a square root's.
            keys += "{sqrt}";
            if (n + 1 < text.size() && std::string("@#$%").find(text[n + 1]) != std::string::npos) ++n;
        } else if (c == ']') {
            keys += "{sqrt}";
        } else if (c == '{') {
            keys += "[";  // drawn as a square bracket (an interval's closed end), typed as one
        } else if (c == '}') {
            keys += "]";
        } else if (c == '*') {
            keys += "{deg}";  // the display notation's degree mark
        } else if (auto key = symbolKey(c)) {
            keys += *key;
        } else if (c < 32 || c == 127) {
            return std::nullopt;  // a layout or colour code
        } else {
            keys += static_cast<char>(c);
        }
    }
    return keys;
}

Verdict typeKeysAndJudge(const std::string& keys)
{
    const int checksBefore = LF->checksJudged();
    typeAnswerKeys(keys);
    const std::string typed = STU;
    typeAnswerKeys("{enter}");
    // A right answer that passes the level builds the next problem at once, so the verdict is
    // read from the check's own record.
    const std::string verdict = LF->checksJudged() > checksBefore ? LF->verdictOfLastCheck() : std::string();
    return {verdict == "right",
            "typed \"" + keys + "\", cleaned \"" + STU + "\" against CPT \"" + CPT +
                "\": " + (verdict.empty() ? "not judged" : verdict),
            true, verdict, typed};
}

Verdict typeShownAnswer()
{
    const bool twoLine = CPT.find("\\/\\") != std::string::npos;
    const std::optional<std::string> keys = keysForShownAnswer(ANS, twoLine);
    if (!keys) return {false, "no key sequence types the shown answer \"" + ANS + "\""};
    return typeKeysAndJudge(*keys);
}

void playWorkedSolution()
{
    // The check leaves the button at its second stage; the click starts the worked solution.
    LF->SeeSOLUTION.setCaption("&See All Steps");
    LF->SEEsolution_Click();
}

void playWorkedSolutionWith(std::function<bool()> answerPause)
{
    platform::setWaitAutoAdvance(std::move(answerPause));
    try {
        playWorkedSolution();
    } catch (...) {
        platform::setWaitAutoAdvance(nullptr);
        throw;
    }
    platform::setWaitAutoAdvance(nullptr);
}

void answerPause(const std::function<void()>& onStepPause)
{
    if (LF->TIMER.isEnabled()) {
        LF->TIMER.fire();
        return;
    }
    if (onStepPause) onStepPause();
    paused = 2;
}

void playWorkedSolutionAnsweringEveryPause()
{
    playWorkedSolutionWith([] {
        answerPause();
        return true;
    });
}

void closeCalculatorLeftOpen()
{
    if (Calculator.isLoaded() && Calculator->isVisible()) Calculator->OFF_Click();
}

}  // namespace vovevez::sweep
