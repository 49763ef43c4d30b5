#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/control.h"
#include "platform/encoding.h"
#include "platform/fonts.h"

namespace vovevez::platform {

namespace {

std::string& outputFile()
{
    static std::string path;
    return path;
}

}  // namespace

struct Printer::Document {
    QPrinter device{QPrinter::HighResolution};
    QPainter painter;
    double unitsPerTwip = 1;
};

Printer::Printer() = default;
Printer::~Printer() = default;

Printer& printer()
{
    static Printer thePrinter;
    return thePrinter;
}

void setPrinterOutputFile(const std::string& path) { outputFile() = path; }

QImage controlPicture(const Control& control)
{
    return control.widget() ? control.widget()->grab().toImage() : QImage();
}

void Printer::begin()
{
    if (document_) return;
    document_ = std::make_unique<Document>();
    lines_.clear();
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    QPrinter& device = document_->device;
    std::string file = outputFile();
    if (file.empty() && QPrinterInfo::defaultPrinter().isNull()) file = "Vovevez printout.pdf";
    if (!file.empty()) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(QString::fromStdString(file));
        device.setPageSize(QPageSize(QPageSize::A4));
    }
    lastOutput_ = file;
    device.setPageOrientation(Orientation == printerLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setFullPage(true);
    document_->painter.begin(&device);
    document_->unitsPerTwip = device.resolution() / 1440.0;
}

void Printer::Print(const std::string& text)
{
    begin();
    QFont font(resolveFontFamily(FontName));
    font.setPointSizeF(FontSize);
    font.setBold(FontBold);
    QPainter& painter = document_->painter;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &document_->device);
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

void Printer::NewPage()
{
    begin();
    document_->device.newPage();
    ++page_;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc()
{
    begin();
    document_->painter.end();
    document_.reset();
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
}

}  // namespace vovevez::platform
