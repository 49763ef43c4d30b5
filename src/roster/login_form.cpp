/*
 * Builds the one login window on which signing in, giving a name and the teacher's work all happen
 * as pages of the same form. The constructor places and captions the controls of these pages,
 * hides those that must not show at first and connects the handlers last. Loading the window makes
 * it the place from which the roster code reads and writes the five name boxes, and draws the
 * title picture; the destructor withdraws it again. Pages share screen space, so a change of page
 * starts with HIDEALL and then shows what the new page needs. Positions and sizes are in twips, 15
 * to a pixel.
 */
#include "roster/login_form.h"

#include "core/shared_state.h"
#include "platform/handlers.h"
#include "roster/name_checks.h"

namespace vovevez {

using platform::Alignment;
using platform::CommandButton;
using platform::Label;
using platform::RGB;

namespace {

// These numbers hold blue, green and red from the high byte to the low one, the reverse of web
// notation: 0x4080 is red 0x80 with green 0x40, and 0xFFFF is full red with full green, hence
// yellow.
constexpr platform::Color darkRed = 0x80;
constexpr platform::Color yellow = 0xFFFF;
constexpr platform::Color green = 0xC000;
constexpr platform::Color brown = 0x4080;
constexpr platform::Color white = 0xFFFFFF;

// Sets the look only; the caller places the button. The password page takes the default size, the
// name page passes 12.
void buttonLook(CommandButton& button, const char* caption, double points = 8.25)
{
    button.setCaption(caption);
    button.setGraphical(true);
    button.setBackColor(green);
    button.setFontBold(true);
    button.setFontSize(points);
}

void labelLook(Label& label, const char* caption, platform::Color back, double points)
{
    label.setCaption(caption);
    label.setBackColor(back);
    label.setFontBold(true);
    label.setFontSize(points);
}

}  // namespace

LoginForm::LoginForm() : Form("LOGIN")
{
    setCaption("Login");
    setClientSize(14628, 10080);
    // The form receives keys before the control that has the focus, so a key handler of the form
    // works whichever box is being typed in.
    setKeyPreview(true);

    vovevezCD.move(3960, 1200, 6372, 3650);
    vovevezCD.setBorderStyle(platform::BorderStyle::None);
    placePasswordPage();
    placeNamePages();
    placeTeacherPages();

    // These start hidden because they belong to no page that is open from the start. A control
    // added here needs code that shows it, or it stays out of sight.
    for (platform::Control* hidden : std::initializer_list<platform::Control*>{
             &Data1, &cmdDELETE, &nextSTUDENT, &prevSTUDENT, &PrintFlexGrades, &picTEXTwidth, &txtCLASSID,
             &StudentDecision})
        hidden->setVisible(false);
    Data1.move(120, 9480, 2400, 375);
    Data1.setCaption("Data1");
    cmdDELETE.move(2640, 9480, 1215, 375);
    cmdDELETE.setCaption("Delete");
    prevSTUDENT.move(3960, 9480, 1215, 375);
    prevSTUDENT.setCaption("Previous");
    nextSTUDENT.move(5280, 9480, 1215, 375);
    nextSTUDENT.setCaption("Next");
    PrintFlexGrades.move(6600, 9480, 1215, 375);
    PrintFlexGrades.setCaption("Print");
    wireSignIn();
    wireTeacherPage();
}

LoginForm::~LoginForm()
{
    // A window closed by its own handler goes after a new one may have taken its place.
    if (&nameBoxes() == this) {
        // Both pointers lead into this window, so they must be cleared before its controls are
        // destroyed; a reader of the name boxes or the classes grid would otherwise reach a dead
        // object.
        installNameBoxes(nullptr);
        rosterViews().classesGrid = nullptr;
    }
    // Outside the test above, since each window registers its own box under that box's address,
    // whether or not a newer window has taken over. The registered function reads the box through
    // this window and must not outlive it.
    platform::unregisterSecretSource(&txtPassWord);
}

void LoginForm::Form_Load()
{
    // Done at loading, so the window loaded last is the one whose boxes are used; the destructor's
    // test relies on this.
    installNameBoxes(this);
    drawPicture();
}

void LoginForm::placePasswordPage()
{
    FrameHasPW.move(120, 1080, 6492, 975);
    FrameHasPW.setCaption("Enter Your Password In The Box Above");
    FrameHasPW.setBackColor(darkRed);
    FrameHasPW.setForeColor(yellow);
    FrameHasPW.setFontBold(true);
    cmdHasPW.move(240, 360, 732, 375);
    buttonLook(cmdHasPW, "OK");
    cmdNOpw.move(1200, 360, 4152, 375);
    buttonLook(cmdNOpw, "Click Here if you don't have a Password");
    cmdEXIT.move(5520, 360, 855, 375);
    buttonLook(cmdEXIT, "Quit");

    txtPassWord.move(6210, 3740, 2172, 375);
    txtPassWord.setFont({"Symbol", 12, true});
    // No password is longer than a changed one may be.
    txtPassWord.setMaxLength(20);
    txtPassWord.onChange("txtPASSWORD_Change", [this] { txtPASSWORD_Change(); });
    // A password never reaches a failure report.
    platform::registerSecretSource(&txtPassWord, [this] { return txtPassWord.text(); });
}

// Depends on the Symbol font that placePasswordPage gives the box: 0xB7 is 183, and in another
// font the mask would be whatever that font draws there.
void LoginForm::txtPASSWORD_Change()
{
    // The symbol font draws character 183 as a bullet.
    txtPassWord.setPasswordChar("\xB7");
}

// Places two name pages at the same corner (120, 5280), so only one can be on view at a time.
// Their prompts, lblHASnoPW and lblStandalone, get no text here; it must be set before the page is
// shown.
void LoginForm::placeNamePages()
{
    FrameHASnoPW.move(120, 5280, 6612, 3255);
    FrameHASnoPW.setBackColor(brown);
    // The prompt ends at 360 + 1092 = 1452, just above the name boxes at 1560, so a longer text
    // needs the boxes moved down too.
    lblHASnoPW.move(240, 360, 6372, 1092);
    lblHASnoPW.setBackColor(brown);
    lblHASnoPW.setForeColor(white);
    lblHASnoPW.setFontBold(true);
    lblHASnoPW.setFontSize(9.6);
    lblHASnoPW.setWordWrap(true);
    txtHASnoPWfirst.move(240, 1560, 2772, 525);
    txtHASnoPWfirst.setFont({"MS Sans Serif", 12, true});
    txtHASnoPWlast.move(3120, 1560, 3132, 525);
    txtHASnoPWlast.setFont({"MS Sans Serif", 12, true});
    lblHASnoPWfirst.move(240, 2160, 2772, 372);
    labelLook(lblHASnoPWfirst, "First Name", green, 12);
    lblHASnoPWlast.move(3120, 2160, 3132, 372);
    labelLook(lblHASnoPWlast, "Last Name", green, 12);
    cmdHASnoPWEnter.move(1920, 2640, 1095, 375);
    buttonLook(cmdHASnoPWEnter, "OK", 12);
    cmdHasNoPWcancel.move(3600, 2640, 1095, 375);
    buttonLook(cmdHasNoPWcancel, "Quit", 12);

    FrameStandalone.move(120, 5280, 6852, 1932);
    FrameStandalone.setFont({"MS Sans Serif", 9.6, true});
    const platform::FontSetting standalone{"MS Sans Serif", 9.6, true};
    txtStandaloneFirst.move(240, 360, 2292, 375);
    txtStandaloneFirst.setFont(standalone);
    txtStandaloneLast.move(2640, 360, 2412, 375);
    txtStandaloneLast.setFont(standalone);
    cmdStandalone.move(5160, 360, 492, 372);
    cmdStandalone.setCaption("OK");
    cmdStandalone.setFont(standalone);
    cmdCANCEL.move(5760, 360, 972, 372);
    cmdCANCEL.setCaption("Cancel");
    cmdCANCEL.setFont(standalone);
    lblStandaloneFirst.move(360, 840, 852, 372);
    lblStandaloneFirst.setCaption("First");
    lblStandaloneFirst.setFont(standalone);
    Label1.move(2760, 840, 852, 372);
    Label1.setCaption("Last");
    Label1.setFont(standalone);
    lblStandalone.move(360, 1200, 6252, 492);
    lblStandalone.setFont(standalone);
    lblStandalone.setWordWrap(true);
    // A name box takes no more characters than the database keeps of the name.
    for (platform::TextBox* first : {&txtHASnoPWfirst, &txtStandaloneFirst}) first->setMaxLength(kFirstNameMax);
    for (platform::TextBox* last : {&txtHASnoPWlast, &txtStandaloneLast}) last->setMaxLength(kLastNameMax);
}

void LoginForm::placeTeacherPages()
{
    DGclasses.move(120, 120, 4092, 2412);
    dgCLASSLIST.move(8280, 120, 4332, 1212);

    FrameMENU.move(120, 3000, 3900, 2600);
    TeachersPage.move(240, 240, 3900, 700);
    TeachersPage.setCaption("Teacher's Page");
    TeachersPage.setFont({"MS Sans Serif", 18, true});
    // Each entry holds a reference to the form's own button, so the constant table can still move
    // and caption it. Columns are 1800 apart and rows 600, which leaves 105 between buttons of
    // 1695 by 495; the last row ends at 2535, inside the frame's 2600.
    const struct {
        CommandButton& button;
        const char* caption;
        double left, top;
    } menuButtons[] = {
        {cmdCreateaCLASS, "Create A Class", 240, 840},       {CmdRegisteraStudent, "Register A Student", 2040, 840},
        {cmdPrintClasses, "Print List of Classes", 240, 1440}, {cmdPrintdgClassList, "Print Class List", 2040, 1440},
        {cmdBeginVovevez, "Enter Vovevez", 240, 2040},       {cmdQUIT, "Quit", 2040, 2040},
    };
    for (const auto& b : menuButtons) {
        b.button.move(b.left, b.top, 1695, 495);
        b.button.setCaption(b.caption);
    }

    StudentDecision.move(5160, 120, 1692, 2172);
    // Heights are listed per button because ChangePW is taller: the one after it starts 480 lower,
    // where the others follow at 360.
    const struct {
        CommandButton& button;
        const char* caption;
        double top, height;
    } decisions[] = {
        {cmdSeeGrades, "See Grades", 120, 372},       {ChangePW, "Change Password", 480, 492},
        {ChangeFirstName, "Change First Name", 960, 372}, {ChangeLastName, "Change Last Name", 1320, 372},
        {cmdDeleteStudent, "Delete", 1680, 372},
    };
    for (const auto& d : decisions) {
        d.button.move(240, d.top, 1212, d.height);
        d.button.setCaption(d.caption);
    }
    picTEXTwidth.move(1200, 1440, 2295, 495);
    txtCLASSID.move(2160, 960, 375, 285);

    frameTeacher.move(4600, 240, 2655, 3255);
    txtteacherTHECLASS.move(240, 360, 2055, 285);
    // By position this label belongs to the box txtteacherTHECLASS above it, while
    // lblTeacherTHECLASS further down belongs to txtStudentTHECLASS; go by the coordinates, not by
    // the names.
    lblstudentTHECLASS.move(240, 720, 1935, 255);
    lblstudentTHECLASS.setCaption("Class Name");
    txtTEACHERfirst.move(360, 1320, 1935, 285);
    lblTeacherFirst.move(360, 1680, 1695, 255);
    lblTeacherFirst.setCaption("Teacher's First Name");
    txtTeacherLast.move(360, 2040, 1935, 285);
    lblTeacherLast.move(360, 2400, 1935, 255);
    lblTeacherLast.setCaption("Teacher's Last Name");
    cmdCREATEclass.move(480, 2760, 615, 255);
    cmdCREATEclass.setCaption("Done");
    cmdCCcancel.move(1440, 2760, 855, 255);
    cmdCCcancel.setCaption("Cancel");

    // Takes exactly the rectangle of frameTeacher, so one of the two must be hidden before the
    // other is shown.
    FrameSTUDENT.move(4600, 240, 2655, 3255);
    txtStudentTHECLASS.move(240, 360, 2055, 285);
    // Nobody types the class here: the box only displays it, and its first text asks for a click
    // on a class instead.
    txtStudentTHECLASS.setEnabled(false);
    txtStudentTHECLASS.setText("Click On A Class");
    lblTeacherTHECLASS.move(240, 720, 2055, 255);
    lblTeacherTHECLASS.setCaption("Class Name");
    txtSTUDENTfirst.move(240, 1320, 1815, 285);
    lblSTUDENTfirst.move(240, 1680, 1935, 255);
    lblSTUDENTfirst.setCaption("Student's First Name");
    txtSTUDENTlast.move(240, 2040, 1935, 285);
    LBLstudentLAST.move(360, 2400, 1935, 255);
    LBLstudentLAST.setCaption("Student's Last Name");
    cmdFINISHreg.move(360, 2760, 615, 255);
    cmdFINISHreg.setCaption("Done");
    cmdRScancel.move(1320, 2760, 855, 255);
    cmdRScancel.setCaption("Cancel");
}

void LoginForm::drawPicture()
{
    // The title picture: the product's name on a dark ground.
    vovevezCD.BackColor = RGB(0, 0, 96);
    // Clearing has to come before the printing, or it would wipe the words.
    vovevezCD.Cls();
    vovevezCD.FontName = "Times New Roman";
    vovevezCD.FontBold = true;
    vovevezCD.FontSize = 48;
    vovevezCD.ForeColor = RGB(255, 215, 0);
    vovevezCD.CurrentX = 600;
    vovevezCD.CurrentY = 500;
    vovevezCD.Print("Vovevez");
    vovevezCD.FontSize = 14;
    vovevezCD.ForeColor = white;
    // Only the horizontal position is set again: the first Print has already moved CurrentY below
    // the large line, so this line follows it whatever the font's height.
    vovevezCD.CurrentX = 640;
    vovevezCD.Print("Professor Devuzudo's Software");
}

// Borrows the const overload so that the choice of box is written once. Casting the const away is
// sound because this overload runs only on a window that is not const.
platform::TextBox& LoginForm::box(NameBox which)
{
    return const_cast<platform::TextBox&>(static_cast<const LoginForm*>(this)->box(which));
}

// The switch has no default, which lets a compiler warn about a NameBox without a case. Such a
// value falls through to the class name box, so a forgotten case would read and overwrite the
// wrong text.
const platform::TextBox& LoginForm::box(NameBox which) const
{
    switch (which) {
    case NameBox::txtteacherTHECLASS: return txtteacherTHECLASS;
    case NameBox::txtTEACHERfirst: return txtTEACHERfirst;
    case NameBox::txtTeacherLast: return txtTeacherLast;
    case NameBox::txtSTUDENTfirst: return txtSTUDENTfirst;
    case NameBox::txtSTUDENTlast: return txtSTUDENTlast;
    }
    return txtteacherTHECLASS;
}

std::string LoginForm::text(NameBox which) const { return box(which).text(); }

void LoginForm::setText(NameBox which, const std::string& text) { box(which).setText(text); }

// Clears the window for the next page and shows nothing itself. Many controls are hidden one by
// one besides their frames, so showing a frame again is not enough: the page must also show its
// boxes, labels and buttons from this list. The title picture is not in the list and stays.
void HIDEALL()
{
    LoginForm& login = *LOGIN;
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &login.frameTeacher, &login.FrameSTUDENT, &login.FrameMENU, &login.FrameHASnoPW, &login.FrameStandalone,
             &login.FrameHasPW, &login.txtPassWord, &login.txtHASnoPWfirst, &login.txtHASnoPWlast,
             &login.lblHASnoPWfirst, &login.lblHASnoPWlast, &login.Data1, &login.txtCLASSID, &login.cmdDELETE,
             &login.cmdCREATEclass, &login.cmdFINISHreg, &login.nextSTUDENT, &login.prevSTUDENT,
             &login.PrintFlexGrades, &login.DGclasses, &login.dgCLASSLIST, &login.lblstudentTHECLASS,
             &login.txtStudentTHECLASS, &login.txtSTUDENTfirst, &login.txtSTUDENTlast, &login.lblSTUDENTfirst,
             &login.LBLstudentLAST, &login.txtteacherTHECLASS, &login.txtTEACHERfirst, &login.txtTeacherLast,
             &login.lblTeacherFirst, &login.lblTeacherLast})
        control->setVisible(false);
    // The password button keeps no pressed state between clicks, so there is none to clear.
}

}  // namespace vovevez
