// The screen print: a picture of the lesson window as the student sees it, with the tutor's own
// windows in front of it (the figure window, the big-problem window) and nothing of any other
// program, printed as large as the page allows. The student is told that the print is on its
// way only once the page has been handed over; without a printer the page is a PDF file, which
// the message names; a refused print is told, with the folder and the reason, and the lesson goes
// on.
#include <QDir>
#include <QString>

#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/screenshot.h"

namespace vovevez {

namespace {

constexpr const char* kTitle = "SCREEN PRINT";

}  // namespace

QImage LessonForm::CaptureWindow(const platform::Form& source, int LeftSrc, int TopSrc, int WidthSrc, int HeightSrc)
{
    return platform::windowAsShown(source).copy(LeftSrc, TopSrc, WidthSrc, HeightSrc);
}

QImage LessonForm::CaptureScreen()
{
    const int twipsPerPixel = static_cast<int>(platform::twipsPerPixel);
    const auto widthPixels = static_cast<int>(platform::CLng(width()) / twipsPerPixel);
    const auto heightPixels = static_cast<int>(platform::CLng(height()) / twipsPerPixel);
    return CaptureWindow(*this, 0, 0, widthPixels, heightPixels);
}

// The page is turned before any of its sizes is read. Picture and page are compared by their
// ratios of width to height, so the units they are measured in do not matter; equal ratios
// count as the wider picture.
void LessonForm::PrintPictureToFitPage(platform::Printer& Prn, const QImage& Pic)
{
    Prn.Orientation = Pic.height() >= Pic.width() ? platform::printerPortrait : platform::printerLandscape;
    const double PicRatio = static_cast<double>(Pic.width()) / Pic.height();
    const double PrnWidth = Prn.ScaleWidth();
    const double PrnHeight = Prn.ScaleHeight();
    const double PrnRatio = PrnWidth / PrnHeight;
    double PrnPicWidth = 0, PrnPicHeight = 0;
    if (PicRatio >= PrnRatio) {
        PrnPicWidth = PrnWidth;
        PrnPicHeight = PrnWidth / PicRatio;
    } else {
        PrnPicHeight = PrnHeight;
        PrnPicWidth = PrnHeight * PicRatio;
    }
    Prn.PaintPicture(Pic, 0, 0, PrnPicWidth, PrnPicHeight);
}

void LessonForm::PRTSCR_Click()
{
    pixBOX.setVisible(true);
    pixBOX.setPicture(QImage());
    pixBOX.Cls();
    pixBOX.setPicture(CaptureScreen());

    platform::Printer& out = platform::printer();
    // A printer or a folder that refuses the page is told, with the folder and the reason; the
    // lesson goes on.
    const std::string refusal = platform::printOrGiveReason([&] {
        out.DocumentName = "Screen print";
        PrintPictureToFitPage(out, pixBOX.picture());
        out.EndDoc(false);
    });

    pixBOX.setPicture(QImage());
    pixBOX.Cls();
    pixBOX.setVisible(false);

    using platform::MsgStyle;
    if (!refusal.empty()) {
        platform::MsgBox("Your screen print could not be printed.\r\n" + refusal, MsgStyle::Critical, kTitle);
    } else if (out.lastOutputIsOwnFile()) {
        const QString file = QString::fromStdString(out.lastOutput());
        platform::MsgBox("There is no printer, so your screen print was saved as a PDF file:\r\n" +
                             platform::toCp1252(QDir::toNativeSeparators(file)),
                         MsgStyle::Exclamation, kTitle);
    } else {
        platform::MsgBox("Your screen print will be ready shortly. Please wait. "
                         "While you wait, you may continue using VOVEVEZ.",
                         MsgStyle::Exclamation, kTitle);
    }
    keysBackToTheAnswer();
}

}  // namespace vovevez
