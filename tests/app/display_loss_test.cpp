// The tutor itself, on a display server of its own that the test then stops under it: the tutor
// ends at once with the window system's status, closes its class database and tears down no
// window over memory the toolkit has already freed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "startup_fixture.h"
#include "lesson/close_database.h"
#include "platform/database.h"
#include "platform/settings.h"

namespace vovevez {
namespace {

struct TutorEnd {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

// Starts a display server, then the tutor in the current folder on it with the sign-in mode
// `mode`; once the tutor holds its single-instance lock (its application object is up and Main
// runs) and has had a moment to show its first window, stops the server and waits for the
// tutor's end. Nothing when no display server could be started.
std::optional<TutorEnd> runUntilTheDisplayGoes(const QString& tutor, const QString& server, const std::string& mode)
{
    QTemporaryDir runtime, config;
    if (!runtime.isValid() || !config.isValid()) return std::nullopt;
    QSettings settings(config.filePath("Vovevez/Vovevez.ini"), QSettings::IniFormat);
    settings.setValue(platform::kSignInMode, QString::fromStdString(mode));
    settings.sync();

    QProcess display;
    display.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    if (!display.waitForStarted(-1)) return std::nullopt;
    // The server writes the number of the display it took once it accepts clients.
    QByteArray number;
    while (!number.contains('\n') && display.waitForReadyRead(30000)) number += display.readAllStandardOutput();
    if (!number.contains('\n')) return std::nullopt;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", config.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QDir::currentPath());
    program.start(tutor, {});
    TutorEnd end;
    if (!program.waitForStarted(-1)) {
        end.errors = "the tutor did not start: " + program.errorString();
        return end;
    }
    const auto locked = [&] { return !QDir(runtime.path()).entryList({"*.lock"}, QDir::Files).isEmpty(); };
    while (!locked() && !program.waitForFinished(50)) {
    }
    if (program.state() == QProcess::Running) QThread::msleep(1500);

    display.terminate();
    display.waitForFinished(-1);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished(-1);
        end.errors = "the tutor went on running without its display";
        return end;
    }
    end.status = program.exitStatus();
    end.code = program.exitCode();
    end.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return end;
}

class DisplayLoss : public Startup {
protected:
    void SetUp() override
    {
        Startup::SetUp();
        tutor_ = qEnvironmentVariable("VOVEVEZ_EXECUTABLE");
        if (tutor_.isEmpty()) GTEST_SKIP() << "the tutor's executable is not known";
        server_ = QStandardPaths::findExecutable("Xvfb");
        if (server_.isEmpty()) GTEST_SKIP() << "no display server (Xvfb) to stop";
    }

    void TearDown() override
    {
        unloadAllFormsAndState();
        releaseAllDatabaseObjects();
        Startup::TearDown();
    }

    // The class database with Ann Lee enrolled, as a first start leaves it: the next start signs
    // her in and shows the main menu.
    void enrolAnnAndClose()
    {
        setMode("standalone");
        enrolAnn();
        unloadAllFormsAndState();
        releaseAllDatabaseObjects();
    }

    static QByteArray fileBytes(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString tutor_, server_;
};

// Each window the tutor may stand at when the display goes, the first start's names page, the
// main menu of a signed-in student, the password page and a message that start-up shows before
// the event loop runs: the tutor ends with the window system's status 1, not by a signal, reports
// no memory fault, and leaves its class database whole and as it was, with no journal beside it.
TEST_F(DisplayLoss, TheTutorEndsCleanlyWhenItsDisplayGoes)
{
    struct Case {
        const char* window;
        std::string mode;
        // Makes the data folder the tutor starts in.
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"the names page of a first start", "standalone", [] {}},
        {"the main menu", "standalone", [this] { enrolAnnAndClose(); }},
        {"the password page", "network", [] {}},
        {"a message at start-up", "standalone",
         [] {
             QFile file("dbVovevez.mdb");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("This is no class database.\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        for (const QString& name : QDir::current().entryList(QDir::Files)) QFile::remove(name);
        c.prepare();
        if (HasFatalFailure()) return;
        const QByteArray before = fileBytes("dbVovevez.mdb");

        const std::optional<TutorEnd> end = runUntilTheDisplayGoes(tutor_, server_, c.mode);
        if (!end) GTEST_SKIP() << "no display server could be started here";
        EXPECT_EQ(end->status, QProcess::NormalExit) << end->errors.toStdString();
        EXPECT_EQ(end->code, 1) << end->errors.toStdString();
        EXPECT_TRUE(end->errors.contains("X11 connection broke")) << end->errors.toStdString();
        for (const char* fault :
             {"Sanitizer", "double free", "free()", "malloc", "corrupted", "Segmentation", "runtime error"})
            EXPECT_FALSE(end->errors.contains(fault)) << end->errors.toStdString();

        ASSERT_TRUE(QFileInfo::exists("dbVovevez.mdb"));
        EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb-journal"));
        EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb-wal"));
        if (!before.isEmpty()) {
            EXPECT_EQ(fileBytes("dbVovevez.mdb"), before) << "the file changed";
            continue;
        }
        // A first start made the file: it opens and holds the default class.
        auto connection = std::make_shared<platform::Connection>();
        connection->Open("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb");
        EXPECT_TRUE(platform::Catalog(connection).findTable("Classes").has_value());
        connection->Close();
    }
}

}  // namespace
}  // namespace vovevez
