// Signing in to a class database that a hand edit damaged: the sign-in window's fixture with a copy
// of the whole file kept aside, from which each case starts again before its own edit.
#pragma once

#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#include "core/shared_state.h"
#include "roster/textbook_code.h"
#include "sign_in_fixture.h"
#include "support/hand_edit.h"

namespace vovevez::testing {

inline const std::string kDamaged = "dbVovevez.mdb is damaged: ";

// The engine's tool told to pass over the columns' checks for the statements after it.
inline const std::string kIgnoreChecks = "PRAGMA ignore_check_constraints = ON";

// A bad value written into the class database: the edits, run past the rule that a column of
// `requiredIn` takes a value when a table is named there.
struct BadValue {
    std::vector<std::string> edits;
    std::string requiredIn;
};

class DamagedSignIn : public SignInTest {
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        keepAsWhole();
    }

public:
    // The class database as it is now becomes the one that each case starts from.
    static void keepAsWhole()
    {
        if (cnn && cnn->isOpen()) cnn->Close();
        QFile::remove("whole.mdb");
        ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "whole.mdb"));
    }

    // The class database as it was kept, then damaged by `edits` (run with the rule that a column
    // of `tableWithoutRequiredValues` requires a value lifted, when it is named); every window
    // unloaded and nobody signed in, as between two runs of the program.
    static void damage(const std::string& edit) { damage(std::vector<std::string>{edit}); }
    static void damage(const std::vector<std::string>& edits, const std::string& tableWithoutRequiredValues = "")
    {
        restoreWhole();
        ASSERT_TRUE(handEditsWhileOpen(edits, tableWithoutRequiredValues)) << edits.back();
        platform::DialogScript::clear();
    }

    // Beside Jane: the class Algebra (class 02) with its teacher Sam Stone (SS02001) and Sue Sun
    // (SS02002); nobody signed in.
    static void addAlgebraWithSue()
    {
        ASSERT_EQ(createAlgebraWithSue(), "SS02002");
        StudentPW = classCODE = studentCODE = TeacherPW = "";
    }

    // The class database as it was kept; every window unloaded and nobody signed in, as between
    // two runs of the program.
    static void restoreWhole()
    {
        platform::unloadAllForms();
        if (cnn && cnn->isOpen()) cnn->Close();
        cnn.reset();
        rs.reset();
        QFile::remove("dbVovevez.mdb");
        ASSERT_TRUE(QFile::copy("whole.mdb", "dbVovevez.mdb"));
        platform::DialogScript::clear();
        StudentPW = StudentFirstLast = classCODE = studentCODE = TeacherPW = "";
    }

    // `edits` run on the class database as it is, as while the tutor has it open.
    static bool handEditsWhileOpen(const std::vector<std::string>& edits, const std::string& tableWithoutRequiredValues = "")
    {
        return tableWithoutRequiredValues.empty() ? handEdits(edits)
                                                  : handEditsPastRequiredValues(tableWithoutRequiredValues, edits);
    }

    // The real start-up with `bad` in the class database: written before the start, as with the
    // tutor closed, or right after it, while the tutor runs.
    static void startWith(const BadValue& bad, bool whileOpen)
    {
        if (!whileOpen) {
            damage(bad.edits, bad.requiredIn);
            start();
            return;
        }
        restoreWhole();
        start();
        ASSERT_TRUE(handEditsWhileOpen(bad.edits, bad.requiredIn)) << bad.edits.back();
    }

    // The real start-up, as Main runs it.
    static void start()
    {
        platform::runHandler("Startup", "Main", [] {
            HIDEALL();
            doPRELIMS();
        });
    }

protected:
    // The password page, shown by the start with nothing said.
    void expectThePasswordPage()
    {
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(prompts(), std::vector<std::string>{});
        ASSERT_TRUE(LOGIN.isLoaded());
        EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
    }

    // The signed-in member chooses textbook 003: what is wrong is told as a damaged class database,
    // with the change given up, and the program goes on.
    void expectTextbookChoiceRefused(const std::string& told)
    {
        platform::DialogScript::clear();
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        v = "003";
        setTextBookCode();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_NE(prompts()[0].find(kDamaged + told + ".\r\nNothing was changed."), std::string::npos) << prompts()[0];
        EXPECT_EQ(ends, 0);
    }

    // Jane, signed in with the menu showing, told `told` once (or nothing), no second member made:
    // the default class holds `members` rows, as the hand edit left it.
    void expectJaneSignedIn(const std::string& told, int members)
    {
        EXPECT_EQ(ends, 0);
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());
        EXPECT_EQ(StudentPW, "JS01002");
        EXPECT_EQ(StudentFirstLast, "Jane Smith");
        EXPECT_EQ(MENUFORM->NameLabel.caption(), "Jane Smith");
        EXPECT_EQ(classCODE, "01");
        EXPECT_EQ(studentCODE, "002");
        if (told.empty()) {
            EXPECT_EQ(prompts(), std::vector<std::string>{});
        } else {
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_NE(prompts()[0].find(kDamaged + told + "."), std::string::npos) << prompts()[0];
            EXPECT_EQ(prompts()[0].find("JS01002"), std::string::npos) << "a member's password shown: " << prompts()[0];
        }
        if (cnn && cnn->isOpen()) cnn->Close();
        EXPECT_EQ(rows("vovevez")->RecordCount(), members);
        EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb-journal"));
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        for (const std::string& table : platform::Catalog(connection).tableNames())
            EXPECT_NE(table.substr(2), "01003") << "a second member's grade table " << table;
    }
};

class DamagedStandaloneStart : public DamagedSignIn {
protected:
    std::string mode() const override { return "standalone"; }
};

}  // namespace vovevez::testing
