// The printer: the system's default printer through Qt, or a PDF file. Without a printer every
// document becomes a new PDF file in the current folder, named by what was printed and when,
// never overwriting another; the user is told where it went. Text is printed line by line at the
// pen (CurrentX, CurrentY in twips from the top left corner of the printable area: half an inch
// in from the paper's edges on a PDF page, the printer's own area on paper); pictures are drawn
// at a place in twips. Every document also keeps a record of its printed lines by page, which
// tests read. A printer or file that refuses the document is a run-time failure, raised by the
// operation that met it, whose text says in plain words what refused it and why, naming the
// folder or file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace vovevez::platform {

inline constexpr int errPrinter = 482;         // the printer refused the document
inline constexpr int errPathFileAccess = 75;   // the PDF file or its folder cannot be written
inline constexpr int errFileExists = 58;       // no free name is left for a printout of its own

inline constexpr int printerPortrait = 1;
inline constexpr int printerLandscape = 2;

struct PrintedLine {
    int page = 1;
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    std::string FontName = "Courier New";
    double FontSize = 10;
    bool FontBold = false;
    int Orientation = printerPortrait;
    // What is being printed, in a few words ("Class list vovevez"): names the file of a printout
    // without a printer. Emptied when the document ends.
    std::string DocumentName;
    double CurrentX = 0;
    double CurrentY = 0;

    // The page being printed, from 1.
    int Page() const { return page_; }
    // Prints one line (an empty one for "") and moves the pen to the next line.
    void Print(const std::string& text = "");
    void PaintPicture(const QImage& picture, double x, double y);
    // The picture stretched to `width` x `height` twips.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    // The printable area of the page in twips, in the orientation of the document (which begins
    // with the first of these, a Print or a picture).
    double ScaleWidth();
    double ScaleHeight();
    void NewPage();
    // Ends the document and sends it to the printer (or closes the file). Without a printer the
    // user is told where the file went, unless the caller tells that itself.
    void EndDoc(bool tellWhereSaved = true);
    // Abandons the document being printed: nothing reaches the printer, and a file of its own is
    // removed.
    void KillDoc();

    // The lines of the document being printed, or of the last one ended.
    const std::vector<PrintedLine>& printedLines() const { return lines_; }
    // Where the last document went: the PDF file's path, or "" for the system's printer.
    const std::string& lastOutput() const { return lastOutput_; }
    // True when the last document went to a PDF file of its own because there is no printer.
    bool lastOutputIsOwnFile() const { return lastOutputIsOwnFile_; }

private:
    struct Document;
    void begin();
    std::unique_ptr<Document> document_;
    int page_ = 1;
    std::vector<PrintedLine> lines_;
    std::string lastOutput_;
    bool lastOutputIsOwnFile_ = false;
};

// The one printer of the program.
Printer& printer();
// Sends the next documents to this PDF file ("" returns to the default: the system's printer, or
// a new PDF file in the current folder when the system has none).
void setPrinterOutputFile(const std::string& path);
// false: prints as on a machine without a printer, whatever printer there is (tests).
void useSystemPrinter(bool used);

// Runs `print`, which prints one document and ends it. When the printer, or the folder or file of
// a PDF printout, refuses the document, it is abandoned (nothing reaches the printer, no file is
// left) and the reason is returned in plain words, naming the folder or file; "" when the
// document went out. Any other failure abandons the document and goes on as a failure.
std::string printOrGiveReason(const std::function<void()>& print);

// The picture of a control as it shows on the screen.
QImage controlPicture(const class Control& control);

}  // namespace vovevez::platform
