// The five-number summary behind the box-plot panel and the worked steps of its buttons: the
// quartiles by the rule C = np, the interquartile range and the outlier cut-offs.
#include "core/shared_state.h"
#include "tools/stat_form.h"

namespace vovevez {

using stats::plain;
using stats::plainSingle;
using stats::sortedTerm;

// DoBoxPlot fills BP(1) to BP(5) with the lowest term, the three quartiles and the highest term,
// and needs at least one term, already sorted. The button handlers read those stored results,
// together with IQR and the two cut-offs, for their captions. showQuartileSteps instead derives
// the quartile again from the sorted terms, so that it can print each stage of the reasoning. All
// worked text goes through showInCbox, so each explanation replaces the one before.
void StatForm::DoBoxPlot()
{
    BP(1) = static_cast<float>(sortedTerm(1));
    BP(5) = static_cast<float>(sortedTerm(AMT1));
    for (i1 = 2; i1 <= 4; ++i1) {
        // The slot first holds the position C and is then overwritten by the quartile found there.
        // For 10 terms the positions are 2.5, 5 and 7.5.
        BP(i1) = static_cast<float>((i1 - 1) * 0.25 * AMT1);
        BP(i1) = static_cast<float>(stats::quartile(BP(i1)));
    }
}

void StatForm::showInCbox(const std::string& text)
{
    Cbox.Cls();
    Cbox.Print(text);
}

// The proportion comes twice, as a number to compute with and as text to print, and the two must
// agree.
void StatForm::showQuartileSteps(double p, const std::string& pText, const std::string& label)
{
    const std::string n = platform::CStr(AMT1);
    const double C = AMT1 * p;
    std::string text = "Use the formula C=np    n=" + n + "  p=" + pText + "\r\n";
    text += "C=(" + n + ")(" + pText + ")\r\n";
    text += "C=" + plain(C) + "\r\n";
    // The exact comparison is reliable because .25, .50 and .75 have exact binary forms. For 10
    // terms and .50, C is 5 and terms 5 and 6 are averaged; the next term exists because p is
    // below 1.
    if (C == platform::Int(C)) {
        const auto c = static_cast<long long>(C);
        const double first = sortedTerm(c);
        const double next = sortedTerm(c + 1);
        text += "Since C is a WHOLE number, take the average of \r\n";
        text += "term #" + plain(C) + "=" + plain(first) + " and the NEXT term #" + plain(C + 1) + "=" + plain(next) +
                "\r\n";
        text += label + "=(" + plain(first) + " + " + plain(next) + ")/2\r\n";
        text += label + "=" + plain(first + next) + "/2\r\n";
        text += label + "=" + plain((first + next) / 2);
    } else {
        // Adding a half and rounding gives the next whole number for every fraction that can
        // occur: 2.25, 2.5 and 2.75 become 2.75, 3 and 3.25, and all end at 3.
        const double k = platform::roundHalfEven(C + 0.5);
        text += "C=" + plain(k) + "\r\n";
        text += "Since C is a DECIMAL number, round UP\r\n";
        text += label + "=Term #" + plain(k) + "\r\n";
        // The term as it is: a quartile of 12.5 reads 12.5 here as in the caption.
        text += label + "=" + plain(sortedTerm(static_cast<long long>(k)));
    }
    showInCbox(text);
}

void StatForm::Q1_Click()
{
    showQuartileSteps(0.25, ".25", "Q1");
    // The steps are worked out afresh, but the caption shows the value DoBoxPlot stored.
    Q1.setCaption("Q1=" + plainSingle(BP(2)));
}

void StatForm::Q2_Click()
{
    showQuartileSteps(0.50, ".50", "Q2");
    Q2.setCaption("Q2=" + plainSingle(BP(3)));
}

void StatForm::Q3_Click()
{
    showQuartileSteps(0.75, ".75", "Q3");
    Q3.setCaption("Q3=" + plainSingle(BP(4)));
}

void StatForm::GetIQR_Click()
{
    std::string text = "IQR = Q3 - Q1\r\n";
    text += "IQR = " + plainSingle(BP(4)) + " - " + plainSingle(BP(2)) + "\r\n";
    text += "IQR = " + plain(IQR.num());
    showInCbox(text);
    // The blank-signed number text: IQR= 4, IQR= .5.
    GetIQR.setCaption("IQR=" + platform::Str(IQR.num()));
}

void StatForm::GetOutLier_Click()
{
    // The cut-offs and 1.5 times the IQR were worked out as decimals when the data were taken.
    const double spread = IQR.num();
    // Cut to seven digits so that the product prints without binary residue; an IQR of 4 gives 6.
    const double h = stats::sevenDigits(1.5 * spread);
    const double low = CutOff1.num();
    const double high = stats::sevenDigits(CutOff2);
    const std::string hText = plain(h);
    const std::string lowText = plain(low);
    const std::string highText = plain(high);
    std::string text = "#1  IQR = " + plain(spread) + "      Multiply the IQR by 1.5     " + plain(spread) + "(1.5)=" +
                       hText + "\r\n";
    text += "#2  Subtract " + hText + " from Q1 and Add " + hText + " to Q3 \r\n";
    text += "Q1-" + hText + "=" + plainSingle(BP(2)) + "-" + hText + "=" + lowText + "\r\n";
    text += "Q3+" + hText + "=" + plainSingle(BP(4)) + "+" + hText + "=" + highText + "\r\n";
    text += "#3  The cutoffs are " + lowText + " and " + highText + "\r\n";
    text += "#4  Any term LESS THAN " + lowText + " or  MORE THAN " + highText + "\r\n";
    text += " is a suspected outlier.\r\n";
    text += "#5  Suspected outliers: ";
    // Serves as a flag that turns 1 once an outlier has been listed.
    i2 = 0;
    for (i1 = 1; i1 <= AMT1; ++i1) {
        const double term = sortedTerm(i1);
        // A term equal to a cut-off is not an outlier. With Q1 = 10 and Q3 = 14 the cut-offs are 4
        // and 20, so 20 stays in and 21 is listed.
        if (term < low || term > high) {
            text += plain(term) + "  ";
            i2 = 1;
        }
    }
    if (i2 == 0) text += "\r\nNO OUTLIERS.";
    showInCbox(text);
    GetOutLier.setCaption("Outlier Cutoffs : " + lowText + "-" + highText);
}

}  // namespace vovevez
