/*
 * Drives the mail window from its entries to the delivered message. The tests fill in the form,
 * choose a server through the settings, queue a reply for each dialog they expect and click the
 * send button; then they compare the dialogs, the status label and what the server received.
 * Scripted servers cover refusals, silence and broken connections, while a real aiosmtpd shows
 * what arrives in a mailbox. Replies must be queued before the click, because the sending and its
 * dialogs are over when the click returns.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "local_servers.h"
#include "mail/send_mail.h"
#include "online_fixture.h"
#include "platform/screenshot.h"

namespace vovevez {
namespace {

using platform::MsgReply;

// Adds a fixed recipient to the online fixture. Its domain, one.test, is also the one looked up
// when no mail host is set.
class MailWindow : public testing::OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        platform::setSetting(platform::kMailRecipient, "prof@one.test");
    }

    SendMailForm& openWindow()
    {
        v = "comments";
        SendMail->Show();
        return *SendMail;
    }

    // Fills the entries; the message may hold line breaks.
    SendMailForm& filled(const std::string& email = "ann@school.edu", const std::string& name = "Ann",
                         const std::string& school = "none", const std::string& message = "Hi")
    {
        // Showing the window resets the subject, so a test that needs its own subject must set it
        // after this call.
        SendMailForm& form = openWindow();
        form.YourEmail.setText(email);
        form.YourName.setText(name);
        form.YourSchool.setText(school);
        form.txtMessage.setText(message);
        return form;
    }

    // With a host set, the mail goes straight to it; the test that leaves the host out goes
    // through the DNS lookup instead.
    void sendThrough(std::uint16_t port)
    {
        platform::setSetting(platform::kMailSmtpHost, "127.0.0.1");
        platform::setSetting(platform::kMailSmtpPort, std::to_string(port));
    }
};

// The aiosmtpd server storing into a Maildir; the messages it stored, raw, oldest first.
class Mailbox {
public:
    Mailbox()
    {
        // The port is picked first, since both the server's arguments and the check that it
        // accepts connections use it.
        port = testing::freeTcpPort();
        const QString dir = folder.filePath("Maildir");
        // A constructor cannot use ASSERT_TRUE, so the outcome is kept, and each test asserts it
        // before sending and prints the server's output on failure.
        started = server.start(testing::kPython,
                               {"-m", "aiosmtpd", "-n", "-l", "127.0.0.1:" + QString::number(port), "-c",
                                "aiosmtpd.handlers.Mailbox", dir},
                               [this] { return testing::tcpServes(port); });
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> found;
        QDir box(folder.filePath("Maildir/new"));
        // QDir::Time alone puts the newest file first; Reversed turns that round.
        for (const QFileInfo& file : box.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile f(file.filePath());
            f.open(QIODevice::ReadOnly);
            found.push_back(f.readAll().toStdString());
        }
        return found;
    }
    // Declared before the server: members are destroyed in reverse order, so the folder outlives
    // the process object that stores into it.
    QTemporaryDir folder;
    testing::ServerProcess server;
    std::uint16_t port = 0;
    bool started = false;
};

// Splits at LF and drops a CR before it, so both kinds of line ending compare alike. Text that
// ends in a line break yields a last empty line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // The "<=" lets the loop run once more when the text ends in a line break, which adds that
    // empty line. Without a final break, start is already one past the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        start = end + 1;
    }
    return out;
}

TEST_F(MailWindow, OpensWithTheInstallationsRecipientWhichCannotBeEdited)
{
    SendMailForm& form = openWindow();
    EXPECT_EQ(form.caption(), "Send mail to the Prof");
    EXPECT_EQ(form.Text3.text(), "prof@one.test");
    EXPECT_EQ(form.Text6.text(), "Professor Devuzudo");
    EXPECT_TRUE(form.Text3.locked());
    EXPECT_TRUE(form.Text6.locked());
    EXPECT_EQ(form.txtSubject.text(), "Comments to the Prof about Vovevez");
    EXPECT_EQ(form.Label3.caption(), "Idle");
    EXPECT_EQ(form.Command1.caption(), "Send Mail");

    // Cancel hides the window with its entries; showing it again resets only the subject.
    form.txtMessage.setText("line one\r\nline two");
    form.txtSubject.setText("Other");
    // Cancel only hides the form. The same object is shown again, which is why the message
    // survives.
    form.Command3.click();
    EXPECT_FALSE(form.isVisible());
    openWindow();
    EXPECT_EQ(form.txtMessage.text(), "line one\r\nline two");
    EXPECT_EQ(form.txtSubject.text(), "Comments to the Prof about Vovevez");
}

TEST_F(MailWindow, RefusesBadEntriesBeforeConnecting)
{
    // Nothing listens here: an entry that got through would show a connection error.
    sendThrough(testing::freeTcpPort());
    // Each row has a single bad entry, so exactly one dialog is expected. The subject with 0x0B
    // shows that other control characters are refused as line breaks are; its literal is split
    // because "B" and "c" would be read as hex digits of the escape.
    const struct {
        std::string email, name, school, subject;
        std::string shown;
    } cases[] = {
        {"ann@.school.edu", "Ann", "none", "S", "ann@.school.edu\r\nBad email address."},
        {"ann@school", "Ann", "none", "S", "ann@school\r\nBad email address."},
        {"annschool.edu", "Ann", "none", "S", "annschool.edu\r\nBad email address."},
        {"ann@school.edu", "", "none", "S", "Please enter your Name."},
        {"ann@school.edu", "Ann", "", "S", "Please enter you School Name or type 'none'."},
        {"ann@school.edu", "Ann", "none", "Hi\x0B" "Bcc: x@y.z", "The subject may not hold line breaks or control characters."},
        {"ann@school.edu", "Ann\x01", "none", "S", "Your Name may not hold line breaks or control characters."},
    };
    for (const auto& c : cases) {
        // The record of shown dialogs grows with each row, so it is emptied for prompts() to hold
        // this row's dialog alone.
        platform::DialogScript::clear();
        SendMailForm& form = filled(c.email, c.name, c.school);
        form.txtSubject.setText(c.subject);
        answer(1);
        form.Command1.click();
        EXPECT_EQ(prompts(), std::vector<std::string>{c.shown}) << c.shown;
        // The label still reads "Idle" because the check comes before any step of the sending.
        EXPECT_EQ(form.Label3.caption(), "Idle");
    }
}

TEST_F(MailWindow, ARefusedRecipientEndsTheDialogueWithQuitAndNoSentMessage)
{
    // One reply for each step: greeting, hello, sender, recipient and quit. The 550 answers the
    // recipient, so the message itself is never begun.
    testing::ScriptedSmtpServer server({"220 ready", "250 hello", "250 sender ok", "550 no such user", "221 bye"});
    sendThrough(server.port());
    SendMailForm& form = filled();
    // Two dialogs follow one failure: first the server's reply beside the expected code, then the
    // notice that nothing was sent.
    answer(2);
    form.Command1.click();
    EXPECT_EQ(prompts(), (std::vector<std::string>{
                             "SMTP service error, impromper response code. Code should have been: 250 Code recieved: 550 no such user",
                             "Your mail was not sent."}));
    // The server reads what was sent once the test's events run, all of it by the time it sees
    // the connection closed.
    platform::waitUntil([&] { return server.closed; });
    // Stops here if the number differs, since the lines below index into the list. The four are
    // the hello, the sender, the recipient and "quit"; the greeting answers no command.
    ASSERT_EQ(server.received.size(), 4u);
    EXPECT_EQ(server.received[2], "rcpt to: prof@one.test");
    EXPECT_EQ(server.received[3], "quit");
    EXPECT_EQ(form.Label3.caption(), "Not sent");
    // After a failure the form must be ready for another try, with the button enabled and the
    // connection closed.
    EXPECT_TRUE(form.Command1.isEnabled());
    EXPECT_EQ(form.Winsock1.state(), platform::TcpLineConnection::State::Closed);
}

TEST_F(MailWindow, AMultiLineReplyIsReadWholeAndAServerWithoutAWordIsNotSentTo)
{
    // A hyphen after the code means more lines follow, and a space marks the last one. If
    // "220-first" were taken for the whole greeting, "220-second" would be read as the answer to
    // the next command and every later reply would be off by one.
    testing::ScriptedSmtpServer server({"220-first\r\n220-second\r\n220 ready", "250-hello\r\n250 PIPELINING", "250 ok",
                                        "250 ok", "354 go on", "250 queued", "221 bye"});
    sendThrough(server.port());
    answer(1);
    filled().Command1.click();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Your mail has been sent."});
    EXPECT_EQ(SendMail->Label3.caption(), "Done");
    EXPECT_EQ(server.received.back(), "quit");

    // A server that hangs up without greeting; the button is looked at when the connection
    // arrives, so it is seen while the window waits for the greeting.
    const std::vector<std::string> failed = {"SMTP service error, timed out while waiting for response",
                                             "Your mail was not sent."};
    platform::DialogScript::clear();
    bool enabledMeanwhile = true;
    // The callback runs while the click below is still being handled. It starts from true, so the
    // test also fails if the callback never runs.
    testing::ScriptedSmtpServer hangsUp({testing::kHangUp}, [&] { enabledMeanwhile = SendMail->Command1.isEnabled(); });
    sendThrough(hangsUp.port());
    answer(2);
    // The time-out is still the fixture's 600 here, so the failure has to come from the closed
    // connection; it shows the same two dialogs as a real time-out.
    SendMail->Command1.click();
    EXPECT_FALSE(enabledMeanwhile);
    EXPECT_TRUE(SendMail->Command1.isEnabled());
    EXPECT_EQ(prompts(), failed);

    // A server that never speaks: the wait for the greeting ends at the time-out. The small
    // time-out only bounds how long the silence lasts; a slow machine gives the same outcome.
    platform::DialogScript::clear();
    testing::ScriptedSmtpServer silent({});
    sendThrough(silent.port());
    // Set this late so that the two exchanges above keep the long time-out and cannot fail on a
    // slow machine.
    platform::setSetting(platform::kMailSmtpTimeout, "0.2");
    answer(2);
    SendMail->Command1.click();
    EXPECT_EQ(prompts(), failed);
    EXPECT_EQ(SendMail->Label3.caption(), "Not sent");
}

TEST_F(MailWindow, TheMailArrivesWithItsHeadersInOrderAndItsBodyIntact)
{
    Mailbox mailbox;
    ASSERT_TRUE(mailbox.started) << mailbox.server.output();
    sendThrough(mailbox.port);
    // A name of one blank is not empty, so it is accepted and becomes the first line of the body.
    // The message has a line with a single dot, which would end the mail early if it were sent as
    // it stands.
    SendMailForm& form = filled("ann@school.edu", " ", "none", "Hi\r\n.\r\n..two dots\r\nend");
    form.txtSubject.setText("Gr\xFC\xDF" "e");
    answer(1);
    form.Command1.click();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Your mail has been sent."});
    // The body is the name, the school, the address and the message, joined by CR LF, with the
    // dots not yet doubled.
    EXPECT_EQ(v, " \r\nnone\r\nann@school.edu\r\nHi\r\n.\r\n..two dots\r\nend");
    const auto stored = mailbox.messages();
    ASSERT_EQ(stored.size(), 1u);
    const std::vector<std::string> got = lines(stored[0]);
    // Just the first five lines are compared, because the server adds headers of its own after
    // them.
    const std::vector<std::string> head(got.begin(), got.begin() + 5);
    // The date is taken from the form, not from the clock, so a second passing between sending and
    // checking does no harm.
    EXPECT_EQ(head, (std::vector<std::string>{"From: ann@school.edu", "Date: " + form.DateNow, "X-Mailer: ZAD Reporter v 2.x",
                                              "To: Professor Devuzudo", "Subject: =?UTF-8?B?R3LDvMOfZQ==?="}));
    // The first empty line parts the headers from the body. The body's own first line holds a
    // blank and is not empty.
    const auto blank = std::find(got.begin(), got.end(), "");
    ASSERT_NE(blank, got.end());
    const std::vector<std::string> body(blank + 1, std::min(blank + 9, got.end()));
    // The server has removed the doubled dots, so "." and "..two dots" are back as typed. The last
    // entry is empty because the stored text ends in a line break.
    EXPECT_EQ(body, (std::vector<std::string>{" ", "none", "ann@school.edu", "Hi", ".", "..two dots", "end", ""}));
}

TEST_F(MailWindow, WithoutAMailHostTheLookupFindsTheExchangerAndTheMailIsDelivered)
{
    Mailbox mailbox;
    ASSERT_TRUE(mailbox.started) << mailbox.server.output();
    const std::uint16_t dnsPort = testing::freeUdpPort();
    testing::ServerProcess dnsmasq;
    ASSERT_TRUE(dnsmasq.start("dnsmasq",
                              {"-k", "-C", "/dev/null", "--no-resolv", "--listen-address=127.0.0.1", "--bind-interfaces",
                               "--port=" + QString::number(dnsPort), "--mx-host=one.test,localhost,10"},
                              [dnsPort] { return testing::dnsServes(dnsPort); }))
        << dnsmasq.output();
    // No mail host is set in this test. The window must take one.test from the recipient's
    // address, ask dnsmasq for its exchanger and connect to the answer, localhost, on the port set
    // for SMTP.
    platform::setSetting(platform::kMailDns, "127.0.0.1");
    platform::setSetting(platform::kMailDnsPort, std::to_string(dnsPort));
    platform::setSetting(platform::kMailSmtpPort, std::to_string(mailbox.port));
    answer(1);
    filled().Command1.click();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Your mail has been sent."});
    EXPECT_EQ(SendMail->MX1.MX("0"), "localhost");
    const auto stored = mailbox.messages();
    ASSERT_EQ(stored.size(), 1u);
    // aiosmtpd records the recipient from the SMTP dialogue in this header. The "To:" header
    // cannot show it, as it carries just the professor's name.
    EXPECT_NE(stored[0].find("X-RcptTo: prof@one.test"), std::string::npos);
    EXPECT_NE(stored[0].find("\nHi\n"), std::string::npos);
}

TEST_F(MailWindow, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    // Without a folder the test is skipped, so an ordinary run writes no pictures.
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    Mailbox mailbox;
    ASSERT_TRUE(mailbox.started) << mailbox.server.output();
    sendThrough(mailbox.port);
    SendMailForm& form = filled("ann@school.edu", "Ann Lee", "Lincoln High",
                                "Chapter 3, Lesson 5, Level 2, Type 1:\r\nthe answer 3/4 was marked wrong.");
    platform::saveScreenshot(form, folder.toStdString() + "/mail_window.png");
    // Must exist before the click so that it catches the dialog shown during sending; no reply is
    // queued here, unlike in the other tests. The pictures before and after show the form filled
    // in and then done.
    testing::DialogPictures pictures(folder.toStdString() + "/mail_sent");
    form.Command1.click();
    EXPECT_EQ(pictures.count, 1);
    platform::saveScreenshot(form, folder.toStdString() + "/mail_window_done.png");
}

}  // namespace
}  // namespace vovevez
