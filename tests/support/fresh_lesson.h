// What a lesson needs before it can build and judge a problem: a fresh class database in the
// current folder with its default teacher signed in, and chapter 1 section 1 chosen at level 1.
#pragma once

#include <string>

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"

namespace vovevez::testing {

inline void signInToAFreshLesson(const std::string& lessonName)
{
    dbNAME = "dbVovevez.mdb";
    strCNN = connectionTextFor(dbNAME);
    createFirstDatabase();
    cnn->Close();
    // The default teacher, member 001 of class 01.
    StudentPW = "PD01001";
    classCODE = "01";
    studentCODE = "001";
    CHAPter = 1;
    SECT = 1;
    lessonX = 1;
    level = 1;
    lessonNAME = lessonName;
}

}  // namespace vovevez::testing
