// A fixture for tests that work with files: the shared-state fixture, plus a fresh temporary
// folder that is the current folder while the test runs and is removed afterwards.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "support/fixture.h"

namespace vovevez::testing {

class TemporaryFolderTest : public SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }

    void TearDown() override
    {
        QDir::setCurrent(previous_);
        SharedStateTest::TearDown();
    }

    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace vovevez::testing
