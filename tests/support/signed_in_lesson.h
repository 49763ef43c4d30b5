// The fixture of the lesson tests that drive the real sections: a temporary folder with the
// class database the sweep signs in to, and a problem of any section built as New Problem builds
// it. Waits go back to real waiting after each test.
#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/waits.h"
#include "support/temporary_folder.h"
#include "sweep/sweep_engine.h"

namespace vovevez::testing {

class SignedInLessonTest : public TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        sweep::signIn();
    }

    void TearDown() override
    {
        platform::setWaitAutoAdvance(nullptr);
        TemporaryFolderTest::TearDown();
    }

    // Chapter.section at a level, seed and type (0: the generator chooses), as New Problem builds
    // it in the lesson window.
    static void buildSectionProblem(int chapter, int section, int lvl, std::uint64_t seed, int type)
    {
        sweep::Options options;
        options.chapter = chapter;
        options.section = section;
        const auto sections = sweep::builtSections(options);
        ASSERT_EQ(sections.size(), 1u);
        sweep::buildProblem(*sections[0], lvl, seed, type);
        platform::DoEvents();
    }
};

}  // namespace vovevez::testing
