/*
 * Exercises the menu's upgrade check from end to end over real HTTP on this machine. The suite's
 * web server serves a page whose file time pageDated() sets; the server sends that time as
 * Last-Modified, and a click on Check4Update weighs it against version and answers through
 * prompts, the button's colour, the browser and the end of the program. Replies to the dialogs
 * have to be queued before the click, because the dialogs run inside it. The failure tests point
 * kUpgradePage at a canned server or at a port where nothing listens.
 */
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "local_servers.h"
#include "mail/online.h"
#include "mail/send_mail.h"
#include "online_fixture.h"
#include "platform/screenshot.h"

namespace vovevez {
namespace {

using platform::MsgReply;

// The header puts the day first and the result the month: 03 Jul 2004 becomes 07-03-2004. A case
// with a null date must give an empty optional, so a near miss is refused as a whole instead of
// yielding a half-read date; even text after a valid date spoils it.
TEST(LastModified, OnlyTheStandardDateFormReadsAsADate)
{
    const struct {
        const char* header;
        const char* date;
    } cases[] = {
        {"Sat, 03 Jul 2004 18:22:10 GMT", "07-03-2004"},
        {"Wed, 15 Jan 2003 10:00:00 GMT", "01-15-2003"},
        {"Sun, 03 Jul 2004 18:22:10 GMT", nullptr},  // wrong weekday
        {"Thu, 30 Feb 2004 18:22:10 GMT", nullptr},  // no such day
        {"Saturday, 03-Jul-04 18:22:10 GMT", nullptr},
        {"Sat Jul  3 18:22:10 2004", nullptr},
        {"Sat, 03 Jul 2004 18:22:10 GMT\r\nX-Other: 1", nullptr},
        {"Sat, 03 Jly 2004 18:22:10 GMT", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto date = lastModifiedDate(c.header);
        if (c.date) EXPECT_EQ(date, std::optional<std::string>(c.date)) << c.header;
        else EXPECT_FALSE(date) << c.header;
    }
}

// The upgrade page served by Python's web server, which dates it by the file's modification
// time; one server for the whole suite.
class UpdateCheck : public testing::OnlineTest {
protected:
    // Runs once before the suite's first test, so what it makes lives in static members. The last
    // argument of start() tells whether the port serves yet, so that no test asks for the page
    // before Python listens.
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        QFile page(folder_->filePath("upgrades.htm"));
        page.open(QIODevice::WriteOnly);
        page.write("<html>upgrades</html>");
        page.close();
        port_ = testing::freeTcpPort();
        server_ = new testing::ServerProcess;
        const bool started = server_->start(testing::kPython,
                                            {"-m", "http.server", QString::number(port_), "--bind", "127.0.0.1",
                                             "--directory", folder_->path()},
                                            [] { return testing::tcpServes(port_); });
        ASSERT_TRUE(started) << server_->output();
    }

    static void TearDownTestSuite()
    {
        // The server goes first because it serves out of the folder, which QTemporaryDir removes
        // from the disk when it is deleted.
        delete server_;
        delete folder_;
    }

    void SetUp() override
    {
        OnlineTest::SetUp();
        platform::setSetting(platform::kUpgradePage, "http://127.0.0.1:" + std::to_string(port_) + "/upgrades.htm");
        version = "12-01-2026";
    }

    static void pageDated(int year, int month, int day)
    {
        QFile page(folder_->filePath("upgrades.htm"));
        page.open(QIODevice::ReadWrite);
        // setFileTime() needs an open file, and ReadWrite opens it without emptying it. Noon in
        // UTC keeps the header's GMT date on the day asked for, whatever the machine's time zone.
        page.setFileTime(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime);
    }

    bool red() { return MENUFORM->Check4Update.backColor() == 255; }

    static inline QTemporaryDir* folder_ = nullptr;
    static inline testing::ServerProcess* server_ = nullptr;
    static inline std::uint16_t port_ = 0;
};

TEST_F(UpdateCheck, ThePagesDateDecidesBetweenLatestAndTheOffer)
{
    // Against version 12-01-2026, a page of the same day means the latest version; one day later
    // the message is the same but the button turns red; two days later brings the offer.
    const struct {
        int day;
        bool red;
        std::vector<std::string> shown;
    } cases[] = {
        {1, false, {"You have the latest version."}},
        {2, true, {"You have the latest version."}},
        {3, true, {"Your version date: 12-01-2026\r\nLatest upgrade is:12-03-2026", "Update now?\rPress Yes or No!"}},
    };
    for (const auto& c : cases) {
        // A fresh form for each case, so that a red button left by the case before cannot pass for
        // this one's result.
        MENUFORM.unload();
        platform::DialogScript::clear();
        pageDated(2026, 12, c.day);
        // answer() covers the prompts before the last: none when one is expected, one when two
        // are. The reply queued next is for the last prompt, No to the offer or OK to the plain
        // message.
        answer(static_cast<int>(c.shown.size()) - 1);
        platform::DialogScript::queueReply(c.shown.size() == 2 ? MsgReply::No : MsgReply::OK);
        EXPECT_TRUE(MENUFORM->Check4Update.click());
        EXPECT_EQ(prompts(), c.shown) << c.day;
        EXPECT_EQ(red(), c.red) << c.day;
        EXPECT_EQ(v4, "12-0" + std::to_string(c.day) + "-2026");
        EXPECT_TRUE(MENUFORM->Check4Update.isEnabled());
    }
    // An older page is no upgrade either.
    MENUFORM.unload();
    platform::DialogScript::clear();
    // Day 20 is greater than the version's day 1, so a comparison that left out the month would
    // offer this older page.
    pageDated(2026, 11, 20);
    answer(1);
    MENUFORM->Check4Update.click();
    EXPECT_EQ(prompts(), std::vector<std::string>{"You have the latest version."});
    EXPECT_FALSE(red());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(UpdateCheck, YesHandsTheUpgradeAddressToTheBrowserAndEndsTheTutor)
{
    platform::setSetting(platform::kUpgradeAddress, "https://upgrades.example/setup/");
    pageDated(2026, 12, 20);
    // The replies stand in the order of the three dialogs: the two dates, the question answered
    // with Yes, and the notice that names the address.
    answer(1);
    platform::DialogScript::queueReply(MsgReply::Yes);
    answer(1);
    MENUFORM->Check4Update.click();
    ASSERT_EQ(prompts().size(), 3u);
    EXPECT_EQ(prompts()[2], "The upgrade is at https://upgrades.example/setup/\r\nVovevez ends now; start it again after the upgrade.");
    EXPECT_EQ(opened, std::vector<std::string>{"https://upgrades.example/setup/"});
    EXPECT_EQ(ends, 1);
}

TEST_F(UpdateCheck, ABadHeaderOrAServerThatHangsUpIsAConnectionError)
{
    // The button is looked at while the request is at the server, so it is seen during the check.
    bool enabledMeanwhile = true;
    const auto lookAtTheButton = [&] { enabledMeanwhile = MENUFORM->Check4Update.isEnabled(); };
    testing::FixedWebServer badDate("HTTP/1.0 200 OK\r\nLast-Modified: 12/03/2026\r\nContent-Length: 0\r\n\r\n");
    testing::FixedWebServer noDate("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
    // The date here is valid and two days past the version, enough for an offer, so the expected
    // error shows that the 404 status counts before the date.
    testing::FixedWebServer missing("HTTP/1.0 404 Not Found\r\nLast-Modified: Thu, 03 Dec 2026 12:00:00 GMT\r\n\r\n");
    testing::FixedWebServer hangsUp(testing::kHangUp, lookAtTheButton);
    // The setting is in seconds: 250 here is the 250000 milliseconds expected of Inet1 below.
    platform::setSetting(platform::kHttpTimeout, "250");
    for (const testing::FixedWebServer* server : {&badDate, &noDate, &missing, &hangsUp}) {
        platform::DialogScript::clear();
        platform::setSetting(platform::kUpgradePage, "http://127.0.0.1:" + std::to_string(server->port()) + "/upgrades.htm");
        answer(1);
        MENUFORM->Check4Update.click();
        EXPECT_EQ(prompts(), std::vector<std::string>{"Error connecting to internet."});
        EXPECT_FALSE(red());
        EXPECT_TRUE(MENUFORM->Check4Update.isEnabled());
        // The request is bounded by the installation's time-out.
        EXPECT_EQ(MENUFORM->Inet1.timeoutMilliseconds(), 250000);
    }
    // The flag starts as true and is written just by the hook of hangsUp, so false proves both
    // that the hook ran and that the button was disabled at that moment.
    EXPECT_FALSE(enabledMeanwhile);
}

// A server that takes the request and never answers: the request ends unanswered when its
// time-out runs out. The small time-out only bounds how long the silence lasts; on a slow machine
// the outcome is the same.
TEST(HttpRequestTimeOut, ASilentServerLeavesTheRequestUnanswered)
{
    testing::FixedWebServer silent("");
    platform::HttpRequest request;
    request.setTimeoutMilliseconds(200);
    request.start("http://127.0.0.1:" + std::to_string(silent.port()) + "/upgrades.htm");
    // start() returns while the request is still under way; the wait below ends when the time-out
    // ends the request.
    EXPECT_TRUE(request.stillExecuting());
    platform::waitUntil([&] { return !request.stillExecuting(); });
    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.responseHeader("Last-Modified"), "");
}

// An update host that does not answer is named as what did not answer, not taken for a missing
// connection; the mail window opens all the same when mail goes to a server of its own.
TEST_F(UpdateCheck, AnUpdateHostThatDoesNotAnswerIsNamed)
{
    // Nothing is started on the free port, so a connection to it finds no listener.
    platform::setSetting(platform::kUpgradePage, "http://127.0.0.1:" + std::to_string(testing::freeTcpPort()) + "/upgrades.htm");
    const std::string notAnswered =
        "The update host 127.0.0.1 did not answer. It may be down, or this computer may not be connected to the "
        "internet; try again later.";
    // One reply for each of the two clicks, which both run into the silent host.
    answer(2);
    MENUFORM->Check4Update.click();
    MENUFORM->EmailProf.click();
    EXPECT_EQ(prompts(), (std::vector<std::string>{notAnswered, notAnswered}));
    EXPECT_FALSE(SendMail.isLoaded());

    // The upgrade page stays unreachable, so the window that opens now shows that a mail server of
    // its own spares the mail button the question to the update host.
    platform::setSetting(platform::kMailSmtpHost, "127.0.0.1");
    platform::DialogScript::clear();
    MENUFORM->EmailProf.click();
    EXPECT_TRUE(prompts().empty());
    ASSERT_TRUE(SendMail.isLoaded());
    EXPECT_TRUE(SendMail->isVisible());
    EXPECT_EQ(SendMail->txtSubject.text(), "Comments to the Prof about Vovevez");
}

TEST_F(UpdateCheck, TheLinkOpensTheHomePageOnTheLeftButtonOnlyAndTheMailButtonOpensTheMailWindow)
{
    // The right button comes first, while the list of opened addresses is still empty and a wrong
    // reaction would show.
    MENUFORM->UrlLink.mouseDown(platform::mouseRight, 0, 100, 100);
    EXPECT_TRUE(opened.empty());
    MENUFORM->UrlLink.mouseDown(platform::mouseLeft, 0, 100, 100);
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.vovevez.example/"});

    MENUFORM->EmailProf.click();
    ASSERT_TRUE(SendMail.isLoaded());
    EXPECT_TRUE(SendMail->isVisible());
    EXPECT_EQ(v, "comments");
    EXPECT_EQ(SendMail->txtSubject.text(), "Comments to the Prof about Vovevez");
}

TEST_F(UpdateCheck, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    // Eight days past the version, so that the check shows both dialogs of the offer and leaves
    // the button red for the last picture.
    pageDated(2026, 12, 9);
    testing::DialogPictures pictures(folder.toStdString() + "/update_check");
    MENUFORM->Check4Update.click();
    EXPECT_EQ(pictures.count, 2);
    platform::saveScreenshot(*MENUFORM, folder.toStdString() + "/update_check_menu_red.png");
}

}  // namespace
}  // namespace vovevez
