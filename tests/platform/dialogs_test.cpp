/*
 * Checks dialog calls without a user: a test queues replies in DialogScript, calls MsgBox or
 * InputBox, then compares the returned answer and the recorded dialogs with what it expects.
 * Replies must be queued before the call that uses them. A dialog with no fitting reply goes to a
 * handler, which reports a test failure unless a test installs its own through start.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

class DialogTest : public testing::SharedStateTest {};

TEST_F(DialogTest, ScriptedMessageBoxReturnsTheQueuedButton)
{
    // Replies are used in the order queued: No answers the first box, Cancel the second.
    DialogScript::queueReply(MsgReply::No);
    DialogScript::queueReply(MsgReply::Cancel);
    EXPECT_EQ(MsgBox("Do you want to quit?", MsgStyle::YesNo | MsgStyle::Question, "Quit"), MsgReply::No);
    EXPECT_EQ(MsgBox("Print the grades?", MsgStyle::OKCancel), MsgReply::Cancel);
    EXPECT_EQ(DialogScript::pending(), 0u);

    const auto& shown = DialogScript::shown();
    // Stops the test here on a wrong count, since the indexing below needs two entries.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, ShownDialog::Kind::Message);
    EXPECT_EQ(shown[0].prompt, "Do you want to quit?");
    EXPECT_EQ(shown[0].title, "Quit");
    EXPECT_EQ(shown[0].style, MsgStyle::YesNo | MsgStyle::Question);
    EXPECT_EQ(shown[1].prompt, "Print the grades?");
    EXPECT_EQ(shown[1].title, "");
}

TEST_F(DialogTest, ScriptedInputBoxGivesTheQueuedTextAndCancelGivesNothing)
{
    DialogScript::queueInput("Smith");
    DialogScript::queueInputCancel();
    // The queued text wins over the default "x", which is only recorded.
    EXPECT_EQ(InputBox("Type a word.", "", "x"), "Smith");
    EXPECT_EQ(InputBox("Change   Ann to:"), "");
    ASSERT_EQ(DialogScript::shown().size(), 2u);
    EXPECT_EQ(DialogScript::shown()[0].kind, ShownDialog::Kind::Input);
    EXPECT_EQ(DialogScript::shown()[0].defaultText, "x");
    EXPECT_EQ(DialogScript::shown()[1].prompt, "Change   Ann to:");
}

TEST_F(DialogTest, UnscriptedMessageBoxFailsTheTestAtOnce)
{
    // Passes only if the call raises exactly one non-fatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(MsgBox("Nobody expects this.", MsgStyle::YesNo), "unexpected dialog: \"Nobody expects this.\"");
    // An unexpected dialog is recorded too.
    ASSERT_EQ(DialogScript::shown().size(), 1u);
}

TEST_F(DialogTest, ReplyThatDoesNotFitTheDialogIsUnexpected)
{
    // A reply queued for an input box does not answer a message box, nor Yes an OK-only box.
    DialogScript::queueInput("text");
    EXPECT_NONFATAL_FAILURE(MsgBox("Wrong kind."), "Wrong kind.");
    // The mismatch above left "text" in the queue, so this box still receives it.
    EXPECT_EQ(InputBox("Right kind."), "text");
    DialogScript::queueReply(MsgReply::Yes);
    EXPECT_NONFATAL_FAILURE(MsgBox("OK only."), "OK only.");
    EXPECT_EQ(MsgBox("Yes or no?", MsgStyle::YesNoCancel), MsgReply::Yes);
}

TEST_F(DialogTest, UnexpectedDialogIsAnsweredWithTheButtonThatChangesLeast)
{
    // Seen through a handler of its own, so the test can read the answers.
    DialogScript::start([](const ShownDialog&) {});
    const MsgReply yesNo = MsgBox("a", MsgStyle::YesNo);
    const MsgReply yesNoCancel = MsgBox("b", MsgStyle::YesNoCancel);
    const MsgReply ok = MsgBox("c");
    const std::string input = InputBox("d", "", "default");
    // Replaces the silent handler with one that reports failures again.
    DialogScript::start([](const ShownDialog& dialog) { ADD_FAILURE() << "unexpected dialog: \"" << dialog.prompt << "\""; });
    EXPECT_EQ(yesNo, MsgReply::No);
    EXPECT_EQ(yesNoCancel, MsgReply::Cancel);
    EXPECT_EQ(ok, MsgReply::OK);
    // An unanswered input box acts as cancelled: it gives an empty string, not "default".
    EXPECT_EQ(input, "");
}

}  // namespace
}  // namespace vovevez::platform
