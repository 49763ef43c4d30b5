// The lesson cycle's module operations: the dispatch from chapter and section to the section's
// generator and worked solution, the problem-type choosers, the per-problem resets and button
// sets. Generators redraw through core/redraw.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vovevez {

// One row of the dispatch table: the generator and the worked solution of a section (chapter 12:
// of a part). A section whose code is not built yet has no functions and dispatches to nothing.
struct LessonEntry {
    int chapter;
    int section;
    int part;  // chapter 12 only (lessonX 1 to 3); 0 elsewhere
    const char* generatorName;
    const char* solutionName;
    void (*generator)();
    void (*solution)();
};

// The whole table, in chapter and section order.
const std::vector<LessonEntry>& lessonTable();

// The two pictures of the normal-curve lessons that the lesson window shows, supplied by those
// lessons: the sketch of the curve that ShowNormal describes, and the window with the table of
// areas under the curve.
void showNormalSketch();
void showNormalAreaTable();
// Closes the area table when it is open, as its Close button does; true when it was. A worked
// solution leaves it open beside the lesson, and its marks belong to that solution's problem.
bool closeNormalAreaTable();
// The entry of (chapter, section) and, in chapter 12, part `lessonX`; nullptr outside the table.
const LessonEntry* findLesson(int chapter, int section, int lessonX);
// Test seam: when set, GETlesson and the solution button call this with the entry instead of the
// entry's own function (for every key of the table, built or not). nullptr returns to the table.
using LessonHook = std::function<void(const LessonEntry& entry, bool solution)>;
void setLessonHook(LessonHook hook);

// Builds a new problem: reseeds the random source, calls the generator of CHAPter and SECT
// (chapter 12: lessonX) through runGenerator, holds `level` within the section's levels, and
// shows the level pictures 1 to TOPlevel.
void GETlesson();
// One generator call as the lesson cycle makes it: the clean-up switches, the answer key's
// alternatives (altCPT, altANS, ALT 1 to 9) and comparison switches (ANYorder, CPTval) emptied
// and TIPE set to 0 first; afterwards a level whose generator called no type chooser counts as
// one type (TIPES empty, maxTIPE 0). GETlesson builds every problem through it, and so do the
// tests that call a section's generator directly.
void runGenerator(const std::function<void()>& generator);
// Runs the worked solution of the current section (nothing for a section not built yet).
void runLessonSolution();

// Problem-type choice.
void getTIPE();
void getPROGtipe();
void GetWordTipe();
// Test seam: a type that getTIPE and getPROGtipe return instead of choosing (0: choose).
void forceTIPE(int tipe);

// Per-problem reset and button sets.
void CLEAR();
void makeVISIBLE();
void buttonsINVISIBLE();
// Empties every cell of the solution grid; rows, columns and sizes stay.
void clearpixgrid();

// Runs `read`, which reads the signed-in member's grade row for the lesson's grade displays. A
// class database that cannot be read leaves the displays as `read` left them: the student is told
// once, in plain words, until a read goes through again, and the lesson goes on. True when the
// read went through.
bool readGradeRow(const std::function<void()>& read);

// The level bar and the grade graph of the current lesson. Each draws only what the pictures do
// not show already.
void SETUPgradegraph();
void printLEVELS();
// Every level picture white and the current level's yellow, as a new problem shows them.
void colourLevelPictures();
// The entry hint MESSAGE for the problem just built, and the key frames its answer needs.
void setMESSAGE();

}  // namespace vovevez
