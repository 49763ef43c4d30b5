// The screen print through the real lesson window into PDF files: the page's orientation and the
// picture's size on it (read back with pdfinfo and pdfimages), the messages with and without a
// printer, a refused print that the lesson survives, and what the picture shows.
#include <QDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "lesson_fixture.h"
#include "support/read_only_folder.h"

namespace vovevez::testing {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using platform::MsgStyle;

const std::string kReady =
    "Your screen print will be ready shortly. Please wait. While you wait, you may continue using VOVEVEZ.";

QString tool(const QString& program, const QString& pdf)
{
    QProcess process;
    process.start(program, program == "pdfimages" ? QStringList{"-list", pdf} : QStringList{pdf});
    EXPECT_TRUE(process.waitForFinished(-1)) << program.toStdString() << " did not run (poppler-utils)";
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PrintedPage {
    double width = 0, height = 0;        // the page, in points
    double imageWidth = 0, imageHeight = 0;  // the picture as placed on it, in points
    int xPpi = 0, yPpi = 0;
};

PrintedPage readPdf(const QString& pdf)
{
    PrintedPage page;
    for (const QString& line : tool("pdfinfo", pdf).split('\n')) {
        if (!line.startsWith("Page size:")) continue;
        const QStringList parts = line.mid(10).simplified().split(' ');
        page.width = parts.value(0).toDouble();
        page.height = parts.value(2).toDouble();
    }
    for (const QString& line : tool("pdfimages", pdf).split('\n')) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() < 14 || columns[2] != "image") continue;
        page.xPpi = columns[12].toInt();
        page.yPpi = columns[13].toInt();
        page.imageWidth = columns[3].toDouble() / page.xPpi * 72;
        page.imageHeight = columns[4].toDouble() / page.yPpi * 72;
    }
    return page;
}

class ScreenPrintTest : public LessonTest {
protected:
    void TearDown() override
    {
        platform::setPrinterOutputFile("");
        platform::useSystemPrinter(true);
        LessonTest::TearDown();
    }

    // Prints by the button or by Ctrl+P and returns the one message shown.
    static platform::ShownDialog printScreen(bool byKey = false)
    {
        DialogScript::clear();
        DialogScript::queueReply(MsgReply::OK);
        if (byKey) {
            std::int16_t ctrlP = 16;
            LF->Form_KeyPress(ctrlP);
        } else {
            EXPECT_TRUE(LF->PrtScr.click());
        }
        EXPECT_EQ(DialogScript::shown().size(), 1u);
        return DialogScript::shown().empty() ? platform::ShownDialog{} : DialogScript::shown().back();
    }

    static void expectLessonUnchanged(const std::string& problem)
    {
        EXPECT_EQ(PROBLEM, problem);
        EXPECT_TRUE(LF->isVisible());
        EXPECT_TRUE(LF->isEnabled());
        EXPECT_FALSE(LF->pixBOX.isVisible());
        EXPECT_TRUE(LF->pixBOX.picture().isNull());
        EXPECT_TRUE(LF->pixBOX.drawRecord().empty());
    }
};

// The page turns to the picture's shape; the picture keeps its aspect and fills the printable
// width or height, whichever it reaches first. Button and Ctrl+P do the same.
TEST_F(ScreenPrintTest, TheWindowPrintsAsLargeAsThePageAllows)
{
    struct Case {
        const char* what;
        double width, height;  // the lesson window, twips
        bool landscape;
        bool fillsWidth;
        bool byKey;
    };
    const Case cases[] = {
        {"a wide window", 15000, 6000, true, true, false},
        {"the design size", 13668, 10140, true, false, true},
        {"a tall window", 6000, 9000, false, false, false},
    };
    openLesson();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LF->move(0, 0, c.width, c.height);
        const std::string problem = PROBLEM;
        const QString pdf = folder_.filePath(QString("print%1.pdf").arg(++n));
        platform::setPrinterOutputFile(pdf.toStdString());
        const platform::ShownDialog message = printScreen(c.byKey);
        EXPECT_EQ(message.prompt, kReady);
        EXPECT_EQ(message.title, "SCREEN PRINT");
        EXPECT_EQ(message.style, MsgStyle::Exclamation);
        expectLessonUnchanged(problem);

        const PrintedPage page = readPdf(pdf);
        EXPECT_EQ(page.width > page.height, c.landscape);
        EXPECT_NEAR(page.xPpi, page.yPpi, 1);
        // The printable area keeps half an inch clear of every edge.
        const double widthShare = page.imageWidth / (page.width - 72);
        const double heightShare = page.imageHeight / (page.height - 72);
        EXPECT_NEAR(c.fillsWidth ? widthShare : heightShare, 1.0, 0.015);
        EXPECT_LT(c.fillsWidth ? heightShare : widthShare, 1.0);
    }
}

// Without any printer the page is a PDF file of its own, and the one message names it.
TEST_F(ScreenPrintTest, WithoutAPrinterTheMessageNamesThePdfFile)
{
    openLesson();
    platform::useSystemPrinter(false);
    const platform::ShownDialog message = printScreen();
    const std::string file = platform::printer().lastOutput();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).size() > 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).fileName().startsWith("Vovevez Screen print "));
    EXPECT_EQ(message.title, "SCREEN PRINT");
    EXPECT_NE(message.prompt.find("saved as a PDF file"), std::string::npos) << message.prompt;
    EXPECT_NE(message.prompt.find(file), std::string::npos) << message.prompt;
    EXPECT_EQ(message.prompt.find("ready shortly"), std::string::npos);
}

// A printer or folder that refuses the page is told, with the folder or file and the reason, and
// the lesson goes on: no print promised, no file left behind, the answer box still takes keys.
TEST_F(ScreenPrintTest, ARefusedPrintIsToldAndTheLessonGoesOn)
{
    struct Case {
        const char* what;
        std::function<bool(const QTemporaryDir&)> refuse;  // false: this machine cannot
        std::string said;  // the start of the reason
        std::string why;
    };
    std::unique_ptr<ReadOnlyFolder> readOnly;
    const std::string here = QDir::toNativeSeparators(folder_.path()).toStdString();
    const Case cases[] = {
        {"a printout file that cannot be opened",
         [](const QTemporaryDir& folder) {
             platform::setPrinterOutputFile(folder.filePath("no such folder/print.pdf").toStdString());
             return true;
         },
         "The PDF file " + here + "/no such folder/print.pdf could not be written: ", "No such file or directory"},
        {"no printer and a read-only folder",
         [&](const QTemporaryDir& folder) {
             platform::useSystemPrinter(false);
             readOnly = std::make_unique<ReadOnlyFolder>(folder.path());
             return readOnly->holds();
         },
         "There is no printer, and the PDF file could not be saved in the folder " + here + ": ", ""},
        {"no printer and a folder that is gone",
         [](const QTemporaryDir& folder) {
             platform::useSystemPrinter(false);
             QDir(folder.path()).mkdir("gone");
             QDir::setCurrent(folder.filePath("gone"));
             QDir(folder.path()).rmdir("gone");
             return true;
         },
         "There is no printer, and the PDF file could not be saved in the folder ", "No such file or directory"},
    };
    openLesson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.refuse(folder_)) {
            std::printf("This machine cannot make a folder read-only for this user: %s is not tried.\n", c.what);
            continue;
        }
        const std::string why = c.why.empty() ? readOnly->reason() : c.why;
        const std::string problem = PROBLEM;
        const platform::ShownDialog message = printScreen();
        readOnly.reset();
        EXPECT_EQ(message.title, "SCREEN PRINT");
        EXPECT_EQ(message.style, MsgStyle::Critical);
        EXPECT_EQ(message.prompt.rfind("Your screen print could not be printed.\r\n" + c.said, 0), 0u) << message.prompt;
        EXPECT_NE(message.prompt.find(why), std::string::npos) << message.prompt;
        EXPECT_EQ(message.prompt.find("ready shortly"), std::string::npos);
        expectLessonUnchanged(problem);
        EXPECT_TRUE(QDir(folder_.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
        ASSERT_TRUE(LF->ReDo.click());
        LF->pressKey('4');
        EXPECT_EQ(STU, "4");
        platform::setPrinterOutputFile("");
        platform::useSystemPrinter(true);
        QDir::setCurrent(folder_.path());
    }
}

// The picture is the lesson window as the student sees it: the tutor's own windows in front of
// it show where they stand (the figure window see-through but for its drawing), windows behind
// it and other programs do not.
TEST_F(ScreenPrintTest, ThePictureShowsTheLessonWindowWithTheTutorsWindowsInFront)
{
    MENUFORM->Show();
    openLesson();
    const QImage alone = LF->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(LF->CaptureScreen(), alone) << "a window behind the lesson window shows";

    constexpr platform::Color white = 16777215;
    LF->pbox.BackColor = white;
    ShowFigureBox();
    auto& figure = *FigureBox;
    figure.DrawWidth = 4;
    figure.Line(300, 300, 2000, 300);
    platform::DoEvents();
    const QPoint offset = figure.window()->mapToGlobal(QPoint(0, 0)) - LF->window()->mapToGlobal(QPoint(0, 0));
    const QImage shot = LF->CaptureScreen();
    EXPECT_EQ(shot.pixelColor(offset + QPoint(60, 20)), QColor(255, 0, 0)) << "the figure's line";
    EXPECT_EQ(shot.pixelColor(offset + QPoint(60, 100)), QColor(255, 255, 255)) << "the problem box through the yellow";

    LF->ShowBigPbox_Click();
    const QPoint big = BIGpbox->window()->mapToGlobal(QPoint(0, 0)) - LF->window()->mapToGlobal(QPoint(0, 0));
    const QImage withBig = LF->CaptureScreen();
    EXPECT_EQ(withBig.pixelColor(big + QPoint(5, BIGpbox->window()->height() - 5)), QColor(224, 224, 224));
}

TEST_F(ScreenPrintTest, Screenshot)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    openLesson();
    LF->pressKey('7');
    const QString pdf = QString(folder) + "/screen_print.pdf";
    platform::setPrinterOutputFile(pdf.toStdString());
    printScreen();
    QProcess::execute("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, QString(folder) + "/screen_print_page"});
}

}  // namespace
}  // namespace vovevez::testing
