// The run printer: walks one run character by character, wraps at blanks, and hands every
// character to the first code group of the table that takes it. Also the steps that several code
// groups share: the radical's overline and the highlight box.
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"

namespace vovevez::render {

namespace {

constexpr platform::Color highlightFill = 12640511;

// The two-character codes that come before everything else: mu, sigma, strikethrough on and off.
void twoCharacterCodes(MathTextPrinter& p)
{
    auto pairAt = [](char second) {
        return i >= 1 && i < static_cast<std::int32_t>(v3.size()) && v3[i - 1] == ';' && v3[i] == second;
    };
    auto& box = p.box();
    for (char greek : {'m', 's'}) {
        if (pairAt(greek)) {
            prevFONTname = box.FontName;
            box.FontName = "symbol";
            p.put(std::string(1, greek));
            box.FontName = prevFONTname;
            ++i;
        }
    }
    if (pairAt('x')) {
        box.FontStrikethru = true;
        ++i;
    }
    if (pairAt('o')) {
        box.FontStrikethru = false;
        ++i;
    }
}

}  // namespace

void MathTextPrinter::wrapBeforeWord()
{
    const auto next = v3.find(' ', static_cast<std::size_t>(i));
    if (next == std::string::npos) return;
    const std::string word = v3.substr(static_cast<std::size_t>(i), next + 1 - static_cast<std::size_t>(i));
    const std::string measured = "AAA" + word;
    const double room = box_.ScaleWidth() - box_.CurrentX;
    if (mayBeWiderThan(box_, measured, room) && TW(measured) > room) {
        newLine();
        columnStep();
    }
}

void MathTextPrinter::printRun(const std::string& run)
{
    v3 = run + " ";
    const std::int32_t last = static_cast<std::int32_t>(v3.size());
    const auto& handlers = runCodeHandlers();
    for (i = 1; i <= last; ++i) {
        khr = platform::Mid(v3, i, 1);
        twoCharacterCodes(*this);
        if (khr == " ") wrapBeforeWord();
        for (CodeHandler handler : handlers) {
            if (handler(*this)) break;
        }
    }
    cfx1 = platform::CLng(box_.CurrentX);
}

void MathTextPrinter::radicalBar()
{
    if (RADical != 1 && DoOverLine != 1) return;
    x1 = platform::CLng(box_.CurrentX);
    y1 = platform::CLng(box_.CurrentY);
    W1 = platform::CInt(TW(khr));
    double y;
    if (NumDen == "num") {
        FSFv = FSF == profile_.plainScale ? 0 : platform::CInt(TH(khr) * 0.55);
        y = at_.pbyNUM + FSFv + profile_.radicalDrop;
    } else {
        y = at_.pbyDEN + profile_.radicalDrop;
    }
    fillBox(x1 - 8, y, x1 + W1, y, box_.ForeColor);
    box_.CurrentX = x1;
    box_.CurrentY = y1;
}

void MathTextPrinter::highlight()
{
    if (HighLite != "yes") return;
    W1 = platform::CInt(TW("x"));
    h1 = platform::CInt(TH("x"));
    HLX0 = platform::CLng(box_.CurrentX);
    HLY0 = platform::CLng(box_.CurrentY);
    fillBox(HLX0, HLY0, HLX0 + W1, HLY0 + h1, highlightFill);
    box_.CurrentX = HLX0;
    box_.CurrentY = HLY0;
}

}  // namespace vovevez::render
