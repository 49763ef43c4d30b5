// Entry of every test executable: an offscreen application object, the dialog script (a dialog
// that no test queued a reply for fails the running test at once), failure reports that fail the
// running test instead of ending the program, then GoogleTest.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/handlers.h"

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vovevez");
    vovevez::platform::DialogScript::start([](const vovevez::platform::ShownDialog& dialog) {
        ADD_FAILURE() << "unexpected dialog: \"" << dialog.prompt << "\" (title \"" << dialog.title << "\")";
    });
    vovevez::platform::setFailureAction([](const vovevez::platform::FailureReport& report) {
        ADD_FAILURE() << "run-time failure in a handler:\n" << report.text();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
