// vovevez-startup: how long the tutor takes from exec to its first window on the screen.
//
//   vovevez-startup [--runs N]
//
// Starts the tutor's own start-up (the same code as the tutor's executable) in fresh processes in
// one scratch data folder, in stand-alone mode: the first start creates the class database and
// asks for the student's names, which one more start gives; the N starts timed after that find
// the database and its student and show the main menu. Prints every start and the median of the
// N.
// The window system is the one the environment names (run it under xvfb-run for a display; with
// none it is the offscreen one).
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "platform/dialogs.h"
#include "roster/login_form.h"

extern char** environ;

namespace {

long long monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// In the started tutor: the first window that the window system shows and that has painted
// itself ends the run (once the start-up has finished its work), after its time is written to
// the standard output.
class FirstWindow : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                seen_ = true;
                // The window paints itself as its exposure is handled; the time is taken once
                // that is done. It may show before the event loop runs, when a quit would go
                // unheard: the quit is asked for again until the loop takes it.
                auto* done = new QTimer(QCoreApplication::instance());
                QObject::connect(done, &QTimer::timeout, QCoreApplication::instance(), [this] {
                    if (!reported_) {
                        reported_ = true;
                        std::printf("shown %lld\n", monotonicNanos());
                        std::fflush(stdout);
                    }
                    QCoreApplication::exit(0);
                });
                done->start(0);
            }
        }
        return false;
    }

private:
    bool seen_ = false;
    bool reported_ = false;
};

int runChild(int argc, char* argv[])
{
    static FirstWindow watcher;
    return vovevez::runTutor(argc, argv, [] { QCoreApplication::instance()->installEventFilter(&watcher); });
}

// In the started tutor: the student gives his names on the page that asks for them.
int registerStudent(int argc, char* argv[])
{
    return vovevez::runTutor(argc, argv, [] {
        // Once the start-up has finished its work and the event loop runs.
        auto* step = new QTimer(QCoreApplication::instance());
        QObject::connect(step, &QTimer::timeout, QCoreApplication::instance(), [step] {
            if (QThread::currentThread()->loopLevel() == 0) return;
            step->stop();
            // A message the registration shows is taken as read.
            vovevez::platform::DialogScript::start([](const vovevez::platform::ShownDialog&) {});
            vovevez::LOGIN->txtStandaloneFirst.setText("Ann");
            vovevez::LOGIN->txtStandaloneLast.setText("Smith");
            vovevez::LOGIN->cmdStandalone_Click();
            QCoreApplication::exit(0);
        });
        step->start(0);
    });
}

// One start: milliseconds from the exec to the first window, or a negative number when the tutor
// showed none.
double startOnce(const std::string& self, const std::string& folder, const char* mode = "--child")
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, (folder + "/data").c_str());
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The run's own home (the default settings) and runtime folder (the single-instance lock).
        if (entry.rfind("HOME=", 0) == 0 || entry.rfind("XDG_RUNTIME_DIR=", 0) == 0 ||
            entry.rfind("XDG_CONFIG_HOME=", 0) == 0)
            continue;
        environment.push_back(entry);
    }
    environment.push_back("HOME=" + folder + "/home");
    environment.push_back("XDG_RUNTIME_DIR=" + folder + "/runtime");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) environment.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string childFlag = mode;
    char* childArgv[] = {const_cast<char*>(self.c_str()), childFlag.data(), nullptr};

    const long long started = monotonicNanos();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, childArgv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (failed != 0) {
        close(pipeFds[0]);
        return -1;
    }
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = output.find("shown ");
    if (at == std::string::npos) return -1;
    return static_cast<double>(std::atoll(output.c_str() + at + 6) - started) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return runChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--register") == 0) return registerStudent(argc, argv);
    int runs = 7;
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], "--runs") == 0 && n + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++n]));
        } else {
            std::fprintf(stderr, "usage: vovevez-startup [--runs N]\n");
            return 2;
        }
    }
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 2;
    self[length] = '\0';
    QTemporaryDir folder;
    if (!folder.isValid()) return 2;
    const std::string root = folder.path().toStdString();
    for (const char* sub : {"/data", "/home", "/runtime"}) mkdir((root + sub).c_str(), 0700);

    const double first = startOnce(self, root);
    if (first < 0) {
        std::fprintf(stderr, "vovevez-startup: the tutor showed no window\n");
        return 1;
    }
    std::printf("first start (creates the class database)  %7.1f ms\n", first);
    startOnce(self, root, "--register");
    std::vector<double> times;
    for (int n = 0; n < runs; ++n) {
        const double ms = startOnce(self, root);
        if (ms < 0) {
            std::fprintf(stderr, "vovevez-startup: the tutor showed no window\n");
            return 1;
        }
        std::printf("start %2d (existing database, main menu)   %7.1f ms\n", n + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("start-up median, existing class database  %7.1f ms  (%d runs; target 350 ms)\n", median, runs);
    return 0;
}
