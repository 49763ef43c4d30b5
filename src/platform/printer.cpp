#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

namespace vovevez::platform {

namespace {

std::string& outputFile()
{
    static std::string path;
    return path;
}

bool& systemPrinterUsed()
{
    static bool used = true;
    return used;
}

// A PDF printout keeps half an inch clear on every side, which any printer can print within.
const QMarginsF kPdfMargins(12.7, 12.7, 12.7, 12.7);

QString twoDigits(int n) { return QString::number(n).rightJustified(2, '0'); }

// The file name of a printout without a printer: what was printed and when, in characters that
// every file system takes ("Vovevez Class list vovevez 2026-12-14 09.30.05").
QString printoutBaseName(const std::string& documentName)
{
    QString what;
    for (const QChar ch : fromCp1252(documentName).simplified()) {
        const bool plain = ch.isLetterOrNumber() || ch == ' ' || ch == '-' || ch == '_' || ch == ',';
        what += plain ? ch : QChar('_');
    }
    const DateTime now = Now();
    const QString when = QString::number(now.year) + "-" + twoDigits(now.month) + "-" + twoDigits(now.day) + " " +
                         twoDigits(now.hour) + "." + twoDigits(now.minute) + "." + twoDigits(now.second);
    return "Vovevez " + (what.isEmpty() ? QString("printout") : what) + " " + when;
}

// The current folder as a person reads it; a folder removed meanwhile has no path left.
QString currentFolderText()
{
    const QString path = QDir::currentPath();
    return path.isEmpty() ? QString("(the current folder, which no longer exists)") : QDir::toNativeSeparators(path);
}

[[noreturn]] void folderRefused(const QString& reason)
{
    raiseError(errPathFileAccess, "There is no printer, and the PDF file could not be saved in the folder " +
                                      toCp1252(currentFolderText()) + ": " + toCp1252(reason) + ".");
}

// Creates a new printout file in the current folder, never overwriting or following a link: the
// name is taken only when no file of that name exists; otherwise " (2)", " (3)" ... are tried.
// `path` receives the file's full path.
std::unique_ptr<QFile> createPrintoutFile(const std::string& documentName, QString& path)
{
    const QString base = printoutBaseName(documentName);
    for (int n = 1; n <= 999; ++n) {
        const QString name = base + (n == 1 ? QString() : " (" + QString::number(n) + ")") + ".pdf";
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            folderRefused(QString::fromLocal8Bit(std::strerror(errno)));
        }
        path = QDir::current().absoluteFilePath(name);
        auto file = std::make_unique<QFile>();
        if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            folderRefused(file->errorString());
        }
        return file;
    }
    raiseError(errFileExists, "There is no printer, and the folder " + toCp1252(currentFolderText()) +
                                  " already holds 999 printouts of this name made in the same second.");
}

// A PDF file that a test named, made ready for writing; the reason when it cannot be.
void checkNamedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raiseError(errPathFileAccess, "The PDF file " + toCp1252(QDir::toNativeSeparators(path)) +
                                          " could not be written: " + toCp1252(file.errorString()) + ".");
}

}  // namespace

// A document on the system's printer, in a PDF file named by a test, or in a new PDF file of its
// own when there is no printer.
struct Printer::Document {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<QFile> file;
    std::unique_ptr<QPdfWriter> pdf;
    QPagedPaintDevice* device = nullptr;
    QPainter painter;
    double unitsPerTwip = 1;
    // The path of a printout file that was named here, which the user is told of.
    QString ownFile;
};

Printer::Printer() = default;
Printer::~Printer() = default;

Printer& printer()
{
    static Printer thePrinter;
    return thePrinter;
}

void setPrinterOutputFile(const std::string& path) { outputFile() = path; }

void useSystemPrinter(bool used) { systemPrinterUsed() = used; }

QImage controlPicture(const Control& control)
{
    return control.widget() ? control.widget()->grab().toImage() : QImage();
}

void Printer::begin()
{
    if (document_) return;
    auto document = std::make_unique<Document>();
    lines_.clear();
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    const std::string& named = outputFile();
    const bool noPrinter = !systemPrinterUsed() || QPrinterInfo::defaultPrinter().isNull();
    const auto orientation = Orientation == printerLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (named.empty() && noPrinter) {
        document->file = createPrintoutFile(DocumentName, document->ownFile);
        document->pdf = std::make_unique<QPdfWriter>(document->file.get());
        document->pdf->setResolution(1200);
        document->pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, kPdfMargins, QPageLayout::Millimeter));
        document->pdf->setCreator("Vovevez");
        document->device = document->pdf.get();
        lastOutput_ = document->ownFile.toStdString();
        lastOutputIsOwnFile_ = true;
    } else {
        document->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrinter& device = *document->printer;
        if (!named.empty()) {
            checkNamedFile(QString::fromStdString(named));
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(QString::fromStdString(named));
            device.setPageSize(QPageSize(QPageSize::A4));
            device.setPageMargins(kPdfMargins, QPageLayout::Millimeter);
        }
        device.setPageOrientation(orientation);
        // The page's origin is the corner of what the printer can print, as a printer object's
        // always was: nothing printed at (0, 0) is cut off by the printer.
        device.setFullPage(false);
        document->device = &device;
        lastOutput_ = named;
        lastOutputIsOwnFile_ = false;
    }
    if (!document->painter.begin(document->device)) {
        // Nothing was printed: the empty file of its own goes again.
        document->pdf.reset();
        document->file.reset();
        if (!document->ownFile.isEmpty()) QFile::remove(document->ownFile);
        if (!named.empty())
            raiseError(errPathFileAccess, "The PDF file " + toCp1252(QDir::toNativeSeparators(QString::fromStdString(named))) +
                                              " could not be written.");
        if (document->printer)
            raiseError(errPrinter, "The printer " + toCp1252(document->printer->printerName()) + " refused the printout.");
        raiseError(errPathFileAccess, "There is no printer, and the PDF file could not be started in the folder " +
                                          toCp1252(currentFolderText()) + ".");
    }
    document->unitsPerTwip = document->device->logicalDpiX() / 1440.0;
    document_ = std::move(document);
}

void Printer::Print(const std::string& text)
{
    begin();
    QFont font(resolveFontFamily(FontName));
    font.setPointSizeF(FontSize);
    font.setBold(FontBold);
    QPainter& painter = document_->painter;
    painter.setFont(font);
    const QFontMetricsF metrics(font, document_->device);
    const double k = document_->unitsPerTwip;
    painter.drawText(QPointF(CurrentX * k, CurrentY * k + metrics.ascent()), fromCp1252(text));
    lines_.push_back({page_, text, FontName, FontSize, FontBold});
    CurrentX = 0;
    CurrentY += metrics.height() / k;
}

void Printer::PaintPicture(const QImage& picture, double x, double y)
{
    begin();
    const double k = document_->unitsPerTwip;
    // The picture keeps its size on the screen: 15 twips a pixel.
    document_->painter.drawImage(QRectF(x * k, y * k, picture.width() * 15 * k, picture.height() * 15 * k), picture);
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    begin();
    const double k = document_->unitsPerTwip;
    document_->painter.drawImage(QRectF(x * k, y * k, width * k, height * k), picture);
}

double Printer::ScaleWidth()
{
    begin();
    return document_->device->width() / document_->unitsPerTwip;
}

double Printer::ScaleHeight()
{
    begin();
    return document_->device->height() / document_->unitsPerTwip;
}

void Printer::NewPage()
{
    begin();
    document_->device->newPage();
    ++page_;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc(bool tellWhereSaved)
{
    begin();
    const bool ended = document_->painter.end();
    const QString ownFile = document_->ownFile;
    document_->pdf.reset();
    bool written = true;
    QString fileProblem;
    if (document_->file) {
        written = document_->file->flush() && document_->file->error() == QFileDevice::NoError;
        if (!written) fileProblem = document_->file->errorString();
        document_->file->close();
    }
    document_.reset();
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    DocumentName.clear();
    if (!ended || !written) {
        // A file cut short is no printout.
        if (!ownFile.isEmpty()) QFile::remove(ownFile);
        if (!ownFile.isEmpty())
            raiseError(errPathFileAccess, "There is no printer, and the PDF file could not be written whole in the folder " +
                                              toCp1252(QDir::toNativeSeparators(QFileInfo(ownFile).absolutePath())) + ": " +
                                              toCp1252(fileProblem.isEmpty() ? QString("the file was cut short") : fileProblem) + ".");
        raiseError(errPrinter, "The printer did not take the whole printout.");
    }
    // Without a printer the user is told where the printout went.
    if (!ownFile.isEmpty() && tellWhereSaved)
        MsgBox("There is no printer, so the printout was saved as a PDF file:\r\n" + toCp1252(QDir::toNativeSeparators(ownFile)),
               MsgStyle::Information);
}

void Printer::KillDoc()
{
    if (!document_) return;
    if (document_->printer && document_->painter.isActive()) document_->printer->abort();
    if (document_->painter.isActive()) document_->painter.end();
    const QString ownFile = document_->ownFile;
    document_->pdf.reset();
    if (document_->file) document_->file->close();
    document_.reset();
    if (!ownFile.isEmpty()) QFile::remove(ownFile);
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    DocumentName.clear();
}

std::string printOrGiveReason(const std::function<void()>& print)
{
    try {
        print();
    } catch (const RuntimeFailure& failure) {
        printer().KillDoc();
        if (failure.number() == errPrinter || failure.number() == errPathFileAccess || failure.number() == errFileExists)
            return failure.description();
        throw;
    } catch (...) {
        printer().KillDoc();
        throw;
    }
    return {};
}

}  // namespace vovevez::platform
