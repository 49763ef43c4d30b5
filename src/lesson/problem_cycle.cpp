// GETlesson and the problem-type choosers: the part of the lesson cycle that asks a section's
// generator for a new problem and keeps every level passable.
#include <algorithm>
#include <string>

#include "core/shared_state.h"
#include "lesson/forced_type.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/solution_watch.h"
#include "platform/handlers.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

LessonHook lessonHook;
SolutionWatcher solutionWatcher;
int forcedTipe = 0;
// Set by the choosers, so that GETlesson knows whether the generator chose a type.
bool chooserCalled = false;

bool runEntry(const LessonEntry& entry, bool solution)
{
    if (lessonHook) {
        lessonHook(entry, solution);
        return true;
    }
    void (*call)() = solution ? entry.solution : entry.generator;
    if (!call) return false;
    call();
    return true;
}

bool hasGenerator(const LessonEntry& entry) { return lessonHook || entry.generator; }

// True when a draw among positions 1 to `count` can find an open type.
bool anyOpenType(const std::string& marks, int count)
{
    for (int position = 1; position <= count; ++position) {
        if (position > static_cast<int>(marks.size()) || marks[position - 1] != 'x') return true;
    }
    return false;
}

// Counts the "0" marks from the left, stopping at two; only the positions a draw can reach count,
// so that "two open" always leaves another type than the previous one to draw.
int openCount(const std::string& marks, int reach)
{
    int count = 0;
    for (int position = 1; position <= reach && position <= static_cast<int>(marks.size()); ++position) {
        if (marks[position - 1] == '0' && ++count == 2) break;
    }
    return count;
}

// The forced type, once the chooser has found it among the level's types.
int checkedForcedType()
{
    const int types = std::max<int>(maxTIPE, 1);
    if (forcedTipe < 1 || forcedTipe > types) throw TypeOutOfRange(forcedTipe, types);
    return forcedTipe;
}

bool isMarked(const std::string& marks, int position)
{
    return position >= 1 && position <= static_cast<int>(marks.size()) && marks[position - 1] == 'x';
}

void showTypeDisplay(const char* mode)
{
    LF->TypesFrame.setVisible(true);
    LF->TypesFrame.setZOrder(0);
    RotateWord = mode;
    LF->RotateTypesPic();
}

}  // namespace

void runGenerator(const std::function<void()>& generator)
{
    // No section inherits another's clean-up switches, nor the accepted alternatives and
    // comparison switches of the problem before: a generator that sets them only on some levels
    // would otherwise let an old alternative accept a wrong answer to the new problem.
    ZEROexp = "";
    ONEexp = "";
    altCPT = "";
    altANS = "";
    for (int n = 1; n <= 9; ++n) ALT(n) = "";
    ANYorder = "";
    CPTval = "";
    chooserCalled = false;
    TIPE = 0;
    // The reflect key is on for every problem; a section whose answers must come from the shift
    // keys alone turns it off again in its generator.
    if (LF.isLoaded()) LF->ReflectXaxis.setEnabled(true);
    generator();
    // A level whose generator asked no chooser is one type, whatever TIPE it set by hand: one
    // right answer passes it, instead of the marks and count of another level deciding.
    if (!chooserCalled) {
        TIPES = "";
        maxTIPE = 0;
    }
}

void setLessonHook(LessonHook hook) { lessonHook = std::move(hook); }

void forceTIPE(int tipe) { forcedTipe = tipe; }

TypeOutOfRange::TypeOutOfRange(int type, int types)
    : RuntimeFailure(platform::errSubscript, platform::errorText(platform::errSubscript)), type_(type), types_(types)
{
}

void GETlesson()
{
    platform::FailureScope scope("GETlesson", {{"CHAPter", CHAPter}, {"SECT", SECT}, {"lessonX", lessonX}, {"level", level}});
    platform::Randomize();
    if (const LessonEntry* entry = findLesson(CHAPter, SECT, lessonX); entry && hasGenerator(*entry)) {
        const auto build = [entry] { runGenerator([entry] { runEntry(*entry, false); }); };
        build();
        if (TOPlevel >= 1 && (level < 1 || level > TOPlevel)) {
            level = level < 1 ? 1 : TOPlevel;
            build();
        }
    }
    for (int k = 8; k >= 3; --k) {
        if (TOPlevel < k) LF->PicLEVEL(k).setVisible(false);
    }
    for (int k = 3; k <= 8; ++k) {
        if (TOPlevel > k - 1) LF->PicLEVEL(k).setVisible(true);
    }
}

void runLessonSolution()
{
    const LessonEntry* entry = findLesson(CHAPter, SECT, lessonX);
    if (!entry) return;
    if (solutionWatcher) solutionWatcher(true);
    runEntry(*entry, true);
    if (solutionWatcher) solutionWatcher(false);
}

void setSolutionWatcher(SolutionWatcher watcher) { solutionWatcher = std::move(watcher); }

void getTIPE()
{
    platform::FailureScope scope("getTIPE", {{"maxTIPE", maxTIPE}, {"TIPES", TIPES}, {"PREVtipe", PREVtipe}});
    chooserCalled = true;
    showTypeDisplay("Random");
    if (TIPES.empty()) TIPES = std::string(static_cast<std::size_t>(std::max(maxTIPE, 0)), '0');
    // With no open type in range the level starts a fresh set of marks rather than wait forever.
    if (!anyOpenType(TIPES, maxTIPE)) TIPES = std::string(static_cast<std::size_t>(std::max(maxTIPE, 1)), '0');
    if (forcedTipe != 0) {
        TIPE = checkedForcedType();
        PREVtipe = TIPE;
        return;
    }
    const int types = std::max(maxTIPE, 1);
    do {
        do {
            TIPE = static_cast<std::int32_t>(platform::Int(platform::Rnd() * types) + 1);
        } while (isMarked(TIPES, TIPE));
    } while (TIPE == PREVtipe && openCount(TIPES, types) == 2);
    PREVtipe = TIPE;
}

void getPROGtipe()
{
    chooserCalled = true;
    showTypeDisplay("In Order");
    if (TIPES.empty()) TIPES = std::string(static_cast<std::size_t>(std::max(maxTIPE, 0)), '0');
    if (forcedTipe != 0) {
        TIPE = checkedForcedType();
        return;
    }
    TIPE = correct + 1;
    // A count of right answers past the level's types (left from an earlier level) must not
    // choose a type the generator does not have: that problem would be empty.
    if (maxTIPE >= 1) TIPE = std::clamp(TIPE, std::int32_t{1}, maxTIPE);
}

void GetWordTipe()
{
    const auto variants = static_cast<std::size_t>(std::max<int>(MaxWordTipe, 1));
    if (WordType.empty()) WordType = std::string(variants, '0');
    if (WordType == std::string(variants, 'x') || !anyOpenType(WordType, static_cast<int>(variants))) {
        WordType = std::string(variants, '0');
    }
    do {
        do {
            WordTipe = static_cast<std::int16_t>(platform::Int(platform::Rnd() * static_cast<double>(variants)) + 1);
        } while (isMarked(WordType, WordTipe));
    } while (WordTipe == PrevWordTipe && openCount(WordType, static_cast<int>(variants)) == 2);
    if (static_cast<std::size_t>(WordTipe) > WordType.size()) WordType.resize(static_cast<std::size_t>(WordTipe), '0');
    WordType[static_cast<std::size_t>(WordTipe) - 1] = 'x';
    PrevWordTipe = WordTipe;
}

}  // namespace vovevez
