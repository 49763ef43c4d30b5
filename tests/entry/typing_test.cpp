// Key sequences, as a student types them, give the answer strings of both lines and their mode
// strings; the check judges the typed answers.
#include <gtest/gtest.h>

#include <string>

#include "entry_fixture.h"
#include "lesson/answer_judge.h"
#include "platform/dialogs.h"

namespace vovevez::testing {
namespace {

// One row types the keys against the expected answer cpt and gives what both lines must hold
// afterwards. The expected answer matters as much as the keys, because it steers how they are
// taken: "3/4" is stored as "3\4" when cpt is "3" but keeps its slash when cpt is "3/4".
struct TypingCase {
    const char* what;
    const char* cpt;
    const char* keys;
    const char* stu;
    // The mode string has one character for each character typed, not for each character of the
    // answer string: "x^{23}+1" gives "01100", where the markup "^{" and "}" adds nothing.
    // Exponent digits read 1, a logarithm base 9, and under a radical 5 on the baseline and 6 in
    // an exponent, between the brackets that open and close it.
    const char* what_;
    const char* stuDen;
    const char* whatDen;
};

class Typing : public AnswerEntryTest {};

// Types each row into an emptied editor and compares the answer strings and mode strings of both
// lines. A row that leaves the denominator alone still expects its two strings to be empty, so a
// key that strays to the wrong line is caught.
TEST_F(Typing, KeySequencesGiveTheAnswerStrings)
{
    // Rows that end in {bs} show that deleting also restores the mode. For "x{up}23{down}{bs}" the
    // closed exponent "x^{23}" becomes "x^{2", open again, with the mode string down from "011" to
    // "01".
    const TypingCase cases[] = {
        {"plain characters", "x+2", "x+2", "x+2", "000", "", ""},
        {"capitals lowered when the answer has none", "x+2", "X+2", "x+2", "000", "", ""},
        {"capitals kept when the answer has one", "R", "Rr", "Rr", "00", "", ""},
        {"slash stored as backslash without fractions", "3", "3/4", "3\\4", "000", "", ""},
        {"slash kept for a one-line fraction", "3/4", "3/4", "3/4", "000", "", ""},
        {"mixed number with a blank", "2`3/4", "2 3/4", "2 3/4", "00000", "", ""},
        {"exponent closed", "x^{2}", "x{up}2{down}", "x^{2}", "01", "", ""},
        {"exponent left open", "x^{2}", "x{up}2", "x^{2", "01", "", ""},
        {"exponent then baseline", "x^{23}+1", "x{up}23{down}+1", "x^{23}+1", "01100", "", ""},
        {"empty exponent leaves no trace", "x", "x{up}{down}", "x", "0", "", ""},
        {"up after a closed exponent goes on in it", "x^{23}", "x{up}2{down}{up}3", "x^{23", "011", "", ""},
        {"up on an empty answer does nothing", "x", "{up}x", "x", "0", "", ""},
        {"up after a sign does nothing", "x+1", "x+{up}1", "x+1", "000", "", ""},
        {"logarithm base", "log^{2}8", "log{down}2{up}8", "log^{2}8", "00090", "", ""},
        {"log without log in the answer is no base", "8", "log{down}8", "log8", "0000", "", ""},
        {"square root", "sqr[5]", "{sqrt}5{sqrt}", "sqr[5]", "[5]", "", ""},
        {"exponent under a radical", "sqr[x^{2}]", "{sqrt}x{up}2{down}{sqrt}", "sqr[x^{2}]", "[56]", "", ""},
        {"radical taken back", "x", "{sqrt}{sqrt}x", "x", "0", "", ""},
        {"cube root reads like a square root", "sqr[#27]", "{sqrt}27{sqrt}", "sqr[27]", "[55]", "", ""},
        {"two-line fraction", "\\3\\/\\4\\", "3{down}4", "3", "0", "4", "0"},
        {"back to the numerator while the denominator is empty", "\\3\\/\\4\\", "3{down}{up}1", "31", "00", "", ""},
        {"denominator exponent", "\\1\\/\\x^{2}\\", "1{down}x{up}2{down}", "1", "0", "x^{2}", "01"},
        {"denominator radical", "\\1\\/\\sqr[2]\\", "1{down}{sqrt}2{sqrt}", "1", "0", "sqr[2]", "[5]"},
        {"relation keys", "x\xA3" "5", "x{le}5{ge}{lt}{gt}", "x\xA3" "5\xB3<>", "000000", "", ""},
        {"symbol keys", "x", "{pm}{pi}{union}{inf}{deg}{dot}", "\xB1\xD5\xC8\xA5\xBA\xB7", "000000", "", ""},
        {"symbol key in an exponent", "x^{\xD5}", "x{up}{pi}", "x^{\xD5", "01", "", ""},
        {"ignored keys", "x", "x{tab}{esc}\"#$\x91\xA4\xB2", "x", "0", "", ""},
        {"typed braces and brackets are characters", "x", "a{{}[]", "a{}[]", "00000", "", ""},
        {"delete exponent character", "x", "x{up}2{down}{bs}", "x", "0", "", ""},
        {"delete last of a closed exponent", "x", "x{up}23{down}{bs}", "x^{2", "01", "", ""},
        {"delete base of an empty exponent", "x", "x{up}{bs}", "", "", "", ""},
        {"delete after a closed exponent", "x", "x{up}2{down}3{bs}", "x^{2", "01", "", ""},
        {"delete under a closed radical", "x", "{sqrt}x{sqrt}{bs}", "sqr[", "[", "", ""},
        {"delete an empty radical", "x", "{sqrt}{bs}", "", "", "", ""},
        {"delete in a logarithm base", "log^{2}8", "log{down}2{up}8{bs}", "log^{2", "0009", "", ""},
        {"delete a typed brace", "x", "{{{bs}", "", "", "", ""},
        {"delete a typed closing brace", "x", "a{up}2{down}}{bs}", "a^{2", "01", "", ""},
        {"delete a typed bracket beside a radical", "x", "{sqrt}2{sqrt}[{bs}", "sqr[2]", "[5]", "", ""},
        {"delete a typed bracket after a radical", "x", "{sqrt}4{sqrt}]{bs}{bs}", "sqr[", "[", "", ""},
        {"delete everything, then type again", "x", "ab{bs}{bs}{bs}c", "c", "0", "", ""},
        {"delete on the denominator", "\\3\\/\\4\\", "3{down}45{bs}", "3", "0", "4", "0"},
        {"new answer clears the denominator", "\\3\\/\\4\\", "3{down}4{up}{up}{bs}5{down}{bs}6", "5", "0", "6", "0"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Many rows end with an exponent or a radical still open, so the editor has to be reset
        // before the next row or its first key would go on in that mode.
        expect(c.cpt);
        typeAnswerKeys(c.keys);
        EXPECT_EQ(STU, c.stu);
        EXPECT_EQ(WHAT, c.what_);
        EXPECT_EQ(stuDEN, c.stuDen);
        EXPECT_EQ(WHATden, c.whatDen);
        // v1 and v2 run in step with the mode strings, so a key or a Backspace that changes one
        // must change the other by the same number of characters.
        EXPECT_EQ(v1.size(), WHAT.size());
        EXPECT_EQ(v2.size(), WHATden.size());
    }
}

// Checks the pen that the next key will use, which the answer strings alone don't show. An
// exponent (level 1) and a logarithm base (level -1) both take 8 points and the baseline takes 14,
// while an open radical leaves level and size alone and turns the ink blue. Deleting back into a
// closed exponent or radical must bring its pen back too.
TEST_F(Typing, PenModeAfterKeys)
{
    struct Case {
        const char* keys;
        int topp, nlevel, nlastf, nradical;
        platform::Color ink;
    } cases[] = {
        {"x{up}", 1, 1, 8, 0, 0},
        {"x{up}2{down}", 1, 0, 14, 0, 0},
        {"x{up}23{down}{bs}", 1, 1, 8, 0, 0},
        {"x{up}2{down}3{bs}", 1, 1, 8, 0, 0},
        {"{sqrt}", 1, 0, 14, 1, 16711680},
        {"{sqrt}x{sqrt}", 1, 0, 14, 0, 0},
        {"{sqrt}x{sqrt}{bs}", 1, 0, 14, 1, 16711680},
        {"{sqrt}{bs}", 1, 0, 14, 0, 0},
        {"log{down}", 1, -1, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The expected answer contains a logarithm so that the down arrow after "log" opens a base
        // in the last row. The other rows use the same answer.
        expect("log^{2}8");
        typeAnswerKeys(c.keys);
        EXPECT_EQ(TOPP, c.topp);
        EXPECT_EQ(Nlevel, c.nlevel);
        EXPECT_EQ(Nlastf, c.nlastf);
        EXPECT_EQ(Nradical, c.nradical);
        EXPECT_EQ(SboxForeColor, c.ink);
        // The radical key's face follows the same state as the pen: green (65280) while a radical
        // is open, light grey (14737632) otherwise.
        EXPECT_EQ(LF->SquareRoot.backColor(), c.nradical == 1 ? 65280 : 14737632);
        // The prompt beside the key says what its next press does, the radical sign after it.
        std::string prompt;
        // All text on the prompt is joined in drawing order, so the comparison also fails if an
        // earlier prompt is still in the record beside the new one.
        for (const platform::DrawOp& op : LF->RadicalOnOff.drawRecord())
            if (op.kind == platform::DrawKind::Text) prompt += op.text;
        EXPECT_EQ(prompt, std::string(c.nradical == 1 ? "Click to END " : "Click for ") + "\xD6");
    }
}

// The hints of the slash and of the fraction arrow appear under the instructions with no box to
// close, so every key typed after them reaches the answer.
TEST_F(Typing, TheFractionHintsKeepEveryKey)
{
    // Collects only the blue text under the instructions and drops the line breaks, so that a hint
    // wrapped over several lines compares equal to its one-line text. The match is for the whole
    // text, so an empty hint demands that no blue text was drawn.
    const auto hinted = [](const std::string& hint) {
        std::string shown;
        for (const platform::DrawOp& op : LF->Mbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.color == 16711680) shown += op.text;
        std::erase_if(shown, [](char c) { return c == '\r' || c == '\n'; });
        return shown == hint;
    };
    struct Case {
        const char* cpt;
        const char* keys;
        const char* stu;
        const char* stuDen;
        const char* hint;
    };
    // In the first row the slash brings the hint but does not move the pen, so the whole "2/3"
    // stays on the numerator line and the denominator stays empty.
    const Case cases[] = {
        {"\\2\\/\\3\\", "2/3", "2/3", "", "Use the UP/DOWN arrows to switch between the NUMERATOR and the DENOMINATOR. "},
        // On the denominator line a slash shows nothing.
        {"\\3\\/\\4\\", "3{down}/", "3", "/", ""},
        // Down asks for a slash when the answer is a one-line fraction; the pen stays.
        {"3\\4", "3{down}4", "34", "", "Use a slash: / for a fraction."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        expect(c.cpt);
        // A hint left from the row before would be collected together with this row's, and the row
        // that expects none would fail.
        LF->Mbox.Cls();
        platform::DialogScript::clear();
        typeAnswerKeys(c.keys);
        EXPECT_TRUE(platform::DialogScript::shown().empty());
        EXPECT_EQ(STU, c.stu);
        EXPECT_EQ(stuDEN, c.stuDen);
        EXPECT_TRUE(hinted(c.hint));
        if (std::string(c.hint).starts_with("Use the UP")) {
            EXPECT_EQ(MESSAGE, c.hint);
        }
    }

    // A radical is refused inside an exponent.
    expect("x");
    // The refusal opens a dialog box, unlike the hints above. Its reply has to be queued before
    // the keys are typed, because the box comes up in the middle of the sequence.
    platform::DialogScript::clear();
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    typeAnswerKeys("x{up}{sqrt}2");
    // This stops the test when no box was shown, since the next check reads the first entry.
    ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
    EXPECT_EQ(platform::DialogScript::shown()[0].prompt,
              "Radicals cannot appear in the exponent. Click the down arrow, then try the Radical again.");
    // The refused radical leaves the exponent open, so the 2 typed after it still lands there.
    EXPECT_EQ(STU, "x^{2");
}

// A typed "^" enters nothing on either line, in an exponent or not, and tells at once, under
// the instructions, how an exponent is typed; the up arrow then raises as always.
TEST_F(Typing, ACaretTellsHowToRaise)
{
    const std::string hint = "For an exponent press the UP arrow, type the exponent then press the DOWN arrow. ";
    // Line breaks are not removed here, so the hint must be drawn without them and end with its
    // blank.
    const auto hinted = [] {
        std::string shown;
        for (const platform::DrawOp& op : LF->Mbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.color == 16711680) shown += op.text;
        return shown;
    };
    struct Case {
        const char* cpt;
        const char* keys;
        const char* stu;
        const char* stuDen;
    };
    // The last row raises nothing: "x^2" on the denominator line loses only the caret and the 2
    // goes on the baseline, giving "x2". In the third row the caret falls inside an open exponent,
    // which stays open for the 4.
    const Case cases[] = {
        {"x^{4}", "x^", "x", ""},
        {"x^{4}", "x^{up}4", "x^{4", ""},
        {"x^{4}", "x{up}^4", "x^{4", ""},
        {"\\1\\/\\x^{2}\\", "1{down}x^2", "1", "x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        expect(c.cpt);
        LF->Mbox.Cls();
        typeAnswerKeys(c.keys);
        EXPECT_TRUE(platform::DialogScript::shown().empty());
        EXPECT_EQ(STU, c.stu);
        EXPECT_EQ(stuDEN, c.stuDen);
        // STU can hold a "^" from the markup of a real exponent, as in "x^{4", so a typed caret is
        // looked for in v1 instead.
        EXPECT_EQ(v1.find('^'), std::string::npos);
        EXPECT_EQ(hinted(), hint);
    }
}

// Runs typed lines through preparation and judging and reads the verdict from v. An exponent or
// radical left open counts as closed, but the form of the answer must match: 11/4 equals 2 3/4 in
// value and is still wrong.
TEST_F(Typing, TheCheckJudgesTypedAnswers)
{
    // The two cube root rows type the same digits. "sqr[27]" lacks the index mark of "sqr[#27]"
    // and is wrong, unless alt offers the form without it.
    struct Case {
        const char* what;
        const char* cpt;
        const char* alt;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {"x squared, pen left in the exponent", "x^{2}", "", "x{up}2{enter}", "right"},
        {"x squared, exponent closed", "x^{2}", "", "x{up}2{down}{enter}", "right"},
        {"x without its exponent", "x^{2}", "", "x{enter}", "wrong"},
        {"cube root against the index mark alone", "sqr[#27]", "", "{sqrt}27{sqrt}{enter}", "wrong"},
        {"cube root through the alternative without index", "sqr[#27]", "sqr[27]", "{sqrt}27{enter}", "right"},
        {"radical left open", "sqr[5]", "", "{sqrt}5{enter}", "right"},
        {"two-line fraction", "\\3\\/\\4\\", "", "3{down}4{enter}", "right"},
        {"two-line fraction upside down", "\\3\\/\\4\\", "", "4{down}3{enter}", "wrong"},
        {"fraction with an exponent in the denominator", "\\1\\/\\x^{2}\\", "", "1{down}x{up}2{enter}", "right"},
        {"mixed number typed with a blank", "2`3/4", "", "2 3/4{enter}", "right"},
        {"mixed number typed without the blank", "2`3/4", "", "23/4{enter}", "wrong"},
        {"improper fraction for a mixed number", "2`3/4", "", "11/4{enter}", "wrong"},
        {"relation key", "x\xA3" "5", "", "x{le}5{enter}", "right"},
    };
    // The lines as typed go through the check's judging half; Enter's window side (grade rows,
    // one verdict per problem) is the lesson window's and tested there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect(c.cpt);
        // This must follow expect(), which empties the alternative answer.
        altCPT = c.alt;
        LF->SBOX.setEnabled(true);
        std::string keys = c.keys;
        // Cuts the closing "{enter}" by its length, so "x{enter}" types just "x". Every row has to
        // end with it, or the cut would take away real keys.
        keys = keys.substr(0, keys.size() - std::string("{enter}").size());
        typeAnswerKeys(keys);
        // Preparation comes first, since the judging works on what it leaves of the typed lines.
        prepareTypedAnswer();
        judgeAnswer();
        EXPECT_EQ(v, c.verdict) << "STU " << STU;
    }
}

// An unknown key name and an unclosed brace both throw. The valid "x" in front of them must not
// arrive either, so a sequence has to be parsed to its end before its first key is sent.
TEST_F(Typing, KeyLanguageErrors)
{
    EXPECT_THROW(typeAnswerKeys("x{nosuchkey}"), std::invalid_argument);
    EXPECT_THROW(typeAnswerKeys("x{up"), std::invalid_argument);
    // Nothing was typed by a sequence that does not parse.
    EXPECT_EQ(STU, "");
}

}  // namespace
}  // namespace vovevez::testing
