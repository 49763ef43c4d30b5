// How the sweep answers a problem and plays its worked solution, as a student would: the shown
// answer typed key by key through the answer editor, Enter, and the solution button.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vovevez::sweep {

struct Verdict {
    bool right = false;
    std::string detail;      // what was typed or clicked and how the check judged it
    bool answerable = true;  // false: no keys or clicks can give this record's answer
    std::string judged;      // the check's own verdict ("right", "wrong" ...); empty: not judged
    std::string typed;       // typed answers: STU once the keys were typed, before Enter
};

// The keys a student types for a shown answer (the editor's key language: {up}, {down},
// {sqrt}, symbol keys ...); nothing when the answer holds something no key sequence produces.
std::optional<std::string> keysForShownAnswer(const std::string& shown, bool twoLineFraction);

// Types `keys` (the editor's key language) into the lesson window's answer box, presses Enter and
// reads the check's verdict.
Verdict typeKeysAndJudge(const std::string& keys);

// Types the shown answer ANS into the lesson window's answer box, presses Enter and reads the
// check's verdict.
Verdict typeShownAnswer();

// Plays the worked solution of the current problem to its end through the solution button; the
// caller's wait auto-advance answers its pauses.
void playWorkedSolution();

// Plays the worked solution with `answerPause` answering each of its pauses (false stops the
// solution), then leaves waits to the clock again, also when the solution throws.
void playWorkedSolutionWith(std::function<bool()> answerPause);

// Answers one pause of a worked solution: a timed wait by the lesson window's timer, a step
// pause by the next-step flag, after telling `onStepPause` (when set).
void answerPause(const std::function<void()>& onStepPause = {});

// Plays the worked solution to its end, answering every pause itself: a timed wait by the lesson
// window's timer, a step pause by the next-step flag.
void playWorkedSolutionAnsweringEveryPause();

// A worked solution that opened the calculator leaves the lesson window waiting for it, taking no
// input; the student closes the calculator with OFF before going on.
void closeCalculatorLeftOpen();

}  // namespace vovevez::sweep
