#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/os_version.h"
#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/grade_table_descriptions.h"
#include "roster/grades_form.h"
#include "roster/login_form.h"

namespace vovevez {

using platform::FailureScope;

namespace {

constexpr double kPictureWidth = 6372;
constexpr double kPictureHeight = 3650;

// Sizes the title picture and centres it in the sign-in window (positions in twips, the
// window's own place on the screen included).
void placeTitlePicture()
{
    LoginForm& login = *LOGIN;
    login.vovevezCD.setWidth(kPictureWidth);
    login.vovevezCD.setHeight(kPictureHeight);
    login.vovevezCD.setLeft((login.width() - login.left() - login.vovevezCD.width()) / 2);
    login.vovevezCD.setTop((login.height() - login.top()) / 2 - login.vovevezCD.height());
}

// Places a page directly below the title picture, at its left edge.
void placeBelowPicture(platform::Frame& page)
{
    page.setLeft(LOGIN->vovevezCD.left());
    page.setTop(LOGIN->vovevezCD.top() + LOGIN->vovevezCD.height());
}

void showPasswordPage()
{
    LoginForm& login = *LOGIN;
    login.Show();
    HIDEALL();
    placeTitlePicture();
    placeBelowPicture(login.FrameHasPW);
    login.FrameHasPW.setVisible(true);
    login.txtPassWord.setTop(login.vovevezCD.top() + 2540);
    login.txtPassWord.setLeft(login.vovevezCD.left() + 2250);
    login.txtPassWord.setVisible(true);
    login.cmdHasPW.setVisible(true);
    login.txtPassWord.setFocus();
    login.lblHASnoPW.setCaption(std::string("Forgot your Password or don't have a Password ? ") +
                                "Enter your first/last names. " + "A new grade report file will be created for you " +
                                "and you will be given a  new PASSWORD.");
    login.txtHASnoPWfirst.setVisible(true);
}

void showNamesPage()
{
    LoginForm& login = *LOGIN;
    login.Show();
    placeTitlePicture();
    placeBelowPicture(login.FrameStandalone);
    login.FrameStandalone.setVisible(true);
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &login.txtStandaloneFirst, &login.txtStandaloneLast, &login.lblStandaloneFirst, &login.Label1,
             &login.cmdQUIT})
        control->setVisible(true);
    login.lblStandalone.setCaption("Enter your first and last names to set up your personal grade report file.");
    login.txtStandaloneFirst.setFocus();
}

// A message that says why the program cannot go on, then the end.
[[noreturn]] void endWith(const std::string& message)
{
    platform::MsgBox(message, platform::MsgStyle::Critical);
    platform::End();
}

// `checked`: the connection that has just checked the existing class database, when there is
// one; the file is then not opened again.
void signInStandalone(std::shared_ptr<platform::Connection> checked)
{
    FailureScope scope("signInStandalone", {{"StudentPW", StudentPW}});
    // The sign-in window is built only when one of its pages is shown.
    if (LOGIN.isLoaded()) LOGIN->Hide();
    if (checked) {
        cnn = std::move(checked);
    } else {
        cnn = std::make_shared<platform::Connection>();
        cnn->Open(strCNN);
    }
    // The student is the member whom the names page enrolled in the default class, found by his
    // row there; without one, the names page enrols him. Rows passed over on the way (without a
    // password, or naming a table that is not their own grade table) are told.
    StandaloneStudent found = defaultClassStudent();
    std::vector<std::string>& damages = found.passedOver;
    const auto endTelling = [&damages](const std::string& damage) {
        damages.push_back(damage);
        endWith(damagedClassDatabaseText(damages) + "\r\n" + "Vovevez ends now and leaves the file as it is.");
    };
    if (!found.student) {
        // A row passed over because it names a table that is not its own is a member enrolled
        // already: the start ends, telling so, since the names page would enrol a second student
        // in his place.
        if (found.refusedRow) endTelling("");
        tellClassDatabaseDamage(damages);
        showNamesPage();
        return;
    }
    const ClassMember& student = *found.student;
    const std::string& password = student.password;
    const bool hasGradeTable = platform::Catalog(cnn).findTable(password).has_value();
    // The start needs no more of his row than the name of his grade table. A value there that its
    // column cannot hold is told; when his grade table is then not found either, the start goes no
    // further, since the names page would enrol a second student in his place.
    if (!student.damage.empty() && !hasGradeTable) endTelling(student.damage);
    // `cnn` is open on the class database already: the student's names are read through it. What
    // a hand edit took from his grade table, or left in its rows of descriptions without a value,
    // his row in the default class tells; the damage is told, and he is signed in all the same.
    GradeTableDescriptions stored;
    if (hasGradeTable) stored = gradeTableDescriptions(password);
    const std::string fullName = stored.fullName ? *stored.fullName : student.first + " " + student.last;
    damages.insert(damages.end(), {student.damage, stored.nameDamage, stored.idDamage, gradeTableDamage(password)});
    StudentPW = password;
    StudentFirstLast = fullName;
    // His class and member codes are his row's, which his grade table, when it keeps a member ID,
    // keeps too.
    classCODE = student.classCode;
    studentCODE = memberNumberCode(student.number);
    TABLENAME = StudentPW;
    MENUFORM->NameLabel.setCaption(StudentFirstLast.empty() ? "Teacher" : StudentFirstLast);
    CLOSEdbVovevez();
    tellClassDatabaseDamage(damages);
    MENUFORM->Show();
}

// Creates the missing class database; a folder that cannot take the file is said in plain words
// and ends the program. A journal left by an earlier file of that name is moved aside, not
// replayed into the new file, and the user is told where it went.
void createClassDatabaseOrEnd()
{
    std::vector<std::string> movedAside;
    try {
        movedAside = createFirstDatabase();
    } catch (const platform::RuntimeFailure& failure) {
        if (platform::storageProblemOf(failure) == platform::StorageProblem::None) throw;
        endWith("The class database " + dbNAME + " cannot be made in the folder " +
                QDir::toNativeSeparators(QDir::currentPath()).toStdString() +
                ": check that the folder can be written and the disk is not full." + "\r\n" + "Vovevez ends now.");
    }
    for (const std::string& aside : movedAside)
        platform::MsgBox("An old journal of a former class database was found beside the new one and moved aside, "
                         "so that it is not mixed into the new database:\r\n" + aside,
                         platform::MsgStyle::Information);
}

}  // namespace

int runTutor(int argc, char* argv[], const std::function<void()>& ready)
{
    platform::SessionBusGuard bus;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vovevez");
    bus.settle();
    if (ready) ready();
    int code = 0;
    {
        // The window system's library ends the program through exit() when the display goes: the
        // databases are closed, and no window is torn down under the half-gone toolkit.
        const platform::EndAtOnceOnExit endAtOnce(releaseAllDatabaseObjects);
        Main();
        code = app.exec();
    }
    releaseAllDatabaseObjects();
    return code;
}

void Main()
{
    platform::runHandler("Startup", "Main", [] {
        FailureScope scope("Main", {{"exe", exe}, {"thisFILE", thisFILE}, {"version", version}});
        const platform::SingleInstance instance = platform::acquireSingleInstance();
        if (instance.state == platform::SingleInstance::State::HeldByRunningCopy) platform::End();
        if (instance.state == platform::SingleInstance::State::Unusable) {
            // Without its lock the tutor cannot tell whether another copy runs: it says why it
            // does not start rather than vanish without a word.
            platform::MsgBox(instance.reason + "\r\n" + "Vovevez ends now.", platform::MsgStyle::Critical);
            platform::End();
        }
        installGradeSheetWindow();
        exe = vbcompiled() ? "yes" : "no";
        if (exe == "no") thisFILE = "Vovevez.exe";
        // The date is that of the running program's own file, wherever it runs from; the name in
        // thisFILE need not be found in the current folder.
        version = platform::fileDateText(platform::programPath());
        OSversion = GetOSVer();
        HIDEALL();
        doPRELIMS();
    });
}

void doPRELIMS()
{
    FailureScope scope("doPRELIMS", {{"program", program}, {"dbNAME", dbNAME}});
    // The mode is read whatever its letter case and the blanks around it. A mode that names no
    // first window would leave the program running with no window at all: the person who set it
    // is told what to write where, and the program ends before it creates any file.
    const auto mode = platform::settingChoice(platform::kSignInMode, {"standalone", "network"});
    if (!mode) {
        // The value is shown quoted, with any control character written as its code, so that a line
        // break or another invisible character in it shows as what it is.
        platform::MsgBox(std::string("The setting ") + platform::kSignInMode + " is " +
                             platform::ReportedValue::describe(platform::setting(platform::kSignInMode)) +
                             ", which Vovevez does not know." + "\r\n" +
                             "It must be standalone or network." + "\r\n" + "The settings file is " +
                             platform::settingsFilePath() + "\r\n" + "Vovevez ends now.",
                         platform::MsgStyle::Critical);
        platform::End();
    }
    program = *mode;

    strCNN = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb";
    dbNAME = "dbVovevez.mdb";
    // The stand-alone start goes on with the connection that checked an existing file.
    std::shared_ptr<platform::Connection> checked;
    if (!QFileInfo::exists(QString::fromStdString(dbNAME))) {
        LOGIN->Show();
        HIDEALL();
        createClassDatabaseOrEnd();
        // Creating the default class names its teacher, but nobody has signed in as him.
        TeacherPW = "";
    } else {
        // A file that cannot serve is found before any page uses it, and is left as it is.
        const std::string problem = classDatabaseProblem(program == "standalone" ? &checked : nullptr);
        if (!problem.empty()) endWith(problem + "\r\n" + "Vovevez ends now and leaves the file as it is.");
    }

    if (program == "network") {
        showPasswordPage();
        return;
    }
    // A file that fails between its check and the sign-in is told like a file that fails the check.
    const std::string trouble =
        classDatabaseTrouble([&checked] { signInStandalone(std::move(checked)); }, ClassDatabaseUse::Read);
    if (!trouble.empty()) endWith(trouble + "\r\n" + "Vovevez ends now and leaves the file as it is.");
}

}  // namespace vovevez
