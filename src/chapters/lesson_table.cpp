// The dispatch table: every section's generator and worked solution by chapter and section
// (chapter 12 by part). A section's row names its two operations; the function pointers are
// filled in as each section's code is built, so adding a section is one line here.
#include "lesson/lesson_cycle.h"

#include "chapters/ch01/ch01.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch03/ch03.h"
#include "chapters/ch04/ch04.h"
#include "chapters/ch05/ch05.h"
#include "chapters/ch06/ch06.h"
#include "chapters/ch07/ch07.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch09/ch09.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch11/ch11.h"
#include "chapters/ch12/ch12.h"

namespace vovevez {

// The table is built on the first call and every later call returns a reference to that same
// vector. Being local to the function, it is ready for whoever asks first, even code that runs
// during the start-up of another source file, where the order of initialisation between files is
// not fixed. Callers get it as const, so its rows stay where they are, and a pointer to a row
// remains good until the static is destroyed at program exit.
const std::vector<LessonEntry>& lessonTable()
{
    // Each row gives chapter, section and part, then the two operation names as text, then the two
    // functions themselves. The text and the function beside it are separate values that nothing
    // here compares, so a new or edited row has to keep them in step by hand: a row with "a305"
    // beside a306 would still compile. The part is 0 outside chapter 12, where the look-up does
    // not read it. Chapter 12 has one section split into parts 1 to 3, so its rows differ by part
    // alone.
    static const std::vector<LessonEntry> table = {
        {1, 1, 0, "a101", "howtoa101", a101, howtoa101},
        {1, 2, 0, "a102", "howtoa102", a102, howtoa102},
        {1, 3, 0, "a103", "howtoa103", a103, howtoa103},
        {1, 4, 0, "a104", "howtoa104", a104, howtoa104},
        {1, 5, 0, "a105", "howtoa105", a105, howtoa105},
        {1, 6, 0, "a106", "howtoa106", a106, howtoa106},
        {1, 7, 0, "a107", "howtoa107", a107, howtoa107},
        {1, 8, 0, "a108", "howtoa108", a108, howtoa108},
        {1, 9, 0, "a109", "howtoa109", a109, howtoa109},
        {2, 1, 0, "a201", "howtoa201", a201, howtoa201},
        {2, 2, 0, "a202", "howtoa202", a202, howtoa202},
        {2, 3, 0, "a203", "howtoa203", a203, howtoa203},
        {2, 4, 0, "a204", "howtoa204", a204, howtoa204},
        {2, 5, 0, "a205", "howtoa205", a205, howtoa205},
        {3, 1, 0, "a301", "howtoa301", a301, howtoa301},
        {3, 2, 0, "a302", "howtoa302", a302, howtoa302},
        {3, 3, 0, "a303", "howtoa303", a303, howtoa303},
        {3, 4, 0, "a304", "howtoa304", a304, howtoa304},
        {3, 5, 0, "a305", "howtoa305", a305, howtoa305},
        {3, 6, 0, "a306", "howtoa306", a306, howtoa306},
        {3, 7, 0, "a307", "howtoa307", a307, howtoa307},
        {3, 8, 0, "a308", "howtoa308", a308, howtoa308},
        {3, 9, 0, "a309", "howtoa309", a309, howtoa309},
        {3, 10, 0, "a310", "howtoa310", a310, howtoa310},
        {3, 11, 0, "a311", "howtoa311", a311, howtoa311},
        {4, 1, 0, "a401", "howtoa401", a401, howtoa401},
        {4, 2, 0, "a402", "howtoa402", a402, howtoa402},
        {4, 3, 0, "a403", "howtoa403", a403, howtoa403},
        {4, 4, 0, "a404", "howtoa404", a404, howtoa404},
        {4, 5, 0, "a405", "howtoa405", a405, howtoa405},
        {4, 6, 0, "a406", "howtoa406", a406, howtoa406},
        {4, 7, 0, "a407", "howtoa407", a407, howtoa407},
        {4, 8, 0, "a408", "howtoa408", a408, howtoa408},
        {5, 1, 0, "a501", "howtoa501", a501, howtoa501},
        {5, 2, 0, "a502", "howtoa502", a502, howtoa502},
        {5, 3, 0, "a503", "howtoa503", a503, howtoa503},
        {5, 4, 0, "a504", "howtoa504", a504, howtoa504},
        {5, 5, 0, "a505", "howtoa505", a505, howtoa505},
        {5, 6, 0, "a506", "howtoa506", a506, howtoa506},
        {5, 7, 0, "a507", "howtoa507", a507, howtoa507},
        {5, 8, 0, "a508", "howtoa508", a508, howtoa508},
        {6, 1, 0, "a601", "howtoa601", a601, howtoa601},
        {6, 2, 0, "a602", "howtoa602", a602, howtoa602},
        {6, 3, 0, "a603", "howtoa603", a603, howtoa603},
        {6, 4, 0, "a604", "howtoa604", a604, howtoa604},
        {6, 5, 0, "a605", "howtoa605", a605, howtoa605},
        {6, 6, 0, "a606", "howtoa606", a606, howtoa606},
        {6, 7, 0, "a607", "howtoa607", a607, howtoa607},
        {6, 8, 0, "a608", "howtoa608", a608, howtoa608},
        {6, 9, 0, "a609", "howtoa609", a609, howtoa609},
        {7, 1, 0, "a701", "howtoa701", a701, howtoa701},
        {7, 2, 0, "a702", "howtoa702", a702, howtoa702},
        {7, 3, 0, "a703", "howtoa703", a703, howtoa703},
        {7, 4, 0, "a704", "howtoa704", a704, howtoa704},
        {7, 5, 0, "a705", "howtoa705", a705, howtoa705},
        {7, 6, 0, "a706", "howtoa706", a706, howtoa706},
        {7, 7, 0, "a707", "howtoa707", a707, howtoa707},
        {7, 8, 0, "a708", "howtoa708", a708, howtoa708},
        {7, 9, 0, "a709", "howtoa709", a709, howtoa709},
        {7, 10, 0, "a710", "howtoa710", a710, howtoa710},
        {7, 11, 0, "a711", "howtoa711", a711, howtoa711},
        {7, 12, 0, "a712", "howtoa712", a712, howtoa712},
        {8, 1, 0, "a801", "howtoa801", a801, howtoa801},
        {8, 2, 0, "a802", "howtoa802", a802, howtoa802},
        {8, 3, 0, "a803", "howtoa803", a803, howtoa803},
        {8, 4, 0, "a804", "howtoa804", a804, howtoa804},
        {8, 5, 0, "a805", "howtoa805", a805, howtoa805},
        {8, 6, 0, "a806", "howtoa806", a806, howtoa806},
        {8, 7, 0, "a807", "howtoa807", a807, howtoa807},
        {8, 8, 0, "a808", "howtoa808", a808, howtoa808},
        {8, 9, 0, "a809", "howtoa809", a809, howtoa809},
        {8, 10, 0, "a810", "howtoa810", a810, howtoa810},
        {8, 11, 0, "a811", "howtoa811", a811, howtoa811},
        {8, 12, 0, "a812", "howtoa812", a812, howtoa812},
        {9, 1, 0, "a901", "howtoa901", a901, howtoa901},
        {9, 2, 0, "a902", "howtoa902", a902, howtoa902},
        {9, 3, 0, "a903", "howtoa903", a903, howtoa903},
        {9, 4, 0, "a904", "howtoa904", a904, howtoa904},
        {9, 5, 0, "a905", "howtoa905", a905, howtoa905},
        {9, 6, 0, "a906", "howtoa906", a906, howtoa906},
        {9, 7, 0, "a907", "howtoa907", a907, howtoa907},
        {9, 8, 0, "a908", "howtoa908", a908, howtoa908},
        {9, 9, 0, "a909", "howtoa909", a909, howtoa909},
        {10, 1, 0, "a1001", "howtoa1001", a1001, howtoa1001},
        {10, 2, 0, "a1002", "howtoa1002", a1002, howtoa1002},
        {10, 3, 0, "a1003", "howtoa1003", a1003, howtoa1003},
        {10, 4, 0, "a1004", "howtoa1004", a1004, howtoa1004},
        {10, 5, 0, "a1005", "howtoa1005", a1005, howtoa1005},
        {10, 6, 0, "a1006", "howtoa1006", a1006, howtoa1006},
        {10, 7, 0, "a1007", "howtoa1007", a1007, howtoa1007},
        {10, 8, 0, "a1008", "howtoa1008", a1008, howtoa1008},
        {10, 9, 0, "a1009", "howtoa1009", a1009, howtoa1009},
        {10, 10, 0, "a1010", "howtoa1010", a1010, howtoa1010},
        {10, 11, 0, "a1011", "howtoa1011", a1011, howtoa1011},
        {10, 12, 0, "a1012", "howtoa1012", a1012, howtoa1012},
        {10, 13, 0, "a1013", "howtoa1013", a1013, howtoa1013},
        {10, 14, 0, "a1014", "howtoa1014", a1014, howtoa1014},
        {11, 1, 0, "a1101", "howtoa1101", a1101, howtoa1101},
        {11, 2, 0, "a1102", "howtoa1102", a1102, howtoa1102},
        {11, 3, 0, "a1103", "howtoa1103", a1103, howtoa1103},
        {11, 4, 0, "a1104", "howtoa1104", a1104, howtoa1104},
        {11, 5, 0, "a1105", "howtoa1105", a1105, howtoa1105},
        {11, 6, 0, "a1106", "howtoa1106", a1106, howtoa1106},
        {12, 1, 1, "a1201a", "howtoa1201a", a1201a, howtoa1201a},
        {12, 1, 2, "a1201b", "howtoa1201b", a1201b, howtoa1201b},
        {12, 1, 3, "a1201c", "howtoa1201c", a1201c, howtoa1201c},
    };
    // Returning the static by reference avoids copying the rows, and findLesson depends on that:
    // it hands out the address of a row, which would dangle if this function returned the vector
    // by value.
    return table;
}

// Searches the table from the top and returns the first row that fits, or null when none does, so
// callers must test the result before using it. The row belongs to the table and must not be
// deleted. As an example, chapter 3, section 5 finds "a305" whatever lessonX is, while chapter 12,
// section 1 finds "a1201b" for lessonX 2 and null for lessonX 0.
const LessonEntry* findLesson(int chapter, int section, int lessonX)
{
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // to a local that is gone once the function ends.
    for (const LessonEntry& entry : lessonTable()) {
        // Chapter and section must both match, since section numbers start again at 1 in each
        // chapter.
        if (entry.chapter != chapter || entry.section != section) continue;
        // Only chapter 12 is narrowed by part. Elsewhere lessonX may hold any value without hiding
        // the row, so a second row with the same chapter and section outside chapter 12 would
        // never be reached.
        if (chapter == 12 && entry.part != lessonX) continue;
        // The address is that of the row inside the static table, so repeated look-ups of the same
        // lesson give the same pointer.
        return &entry;
    }
    // Reached for a chapter or section that has no row, such as chapter 2, section 6, and for a
    // chapter 12 part outside 1 to 3.
    return nullptr;
}

}  // namespace vovevez
