// The sweep in several processes: the parent hands out units over each worker's standard input
// and reads the results from its standard output, one line per field (the times as counts per
// whole microsecond), a unit's answer ended by a line "E".
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "sweep/sweep_engine.h"

namespace vovevez::sweep {

namespace {

// Each line break becomes one blank, so "a\r\nb" turns into "a", two blanks, "b". The answers are
// read line by line: a break left in a message would make its rest look like a new line with a tag
// of its own.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The fields of each line must keep the order in which readResultLine takes them. The tag tells
// the lines apart, so only "E" has a fixed place: last. The section's name and the figures' own
// messages are not sent.
void writeResult(std::ostream& out, const UnitResult& r)
{
    const SectionResult& f = r.figures;
    out << "R " << f.problems << ' ' << f.failures << ' ' << f.solutionSteps << ' ' << f.allMicros << ' ' << r.levels << ' '
        << r.types << '\n';
    out << "B " << f.buildMicros.text() << "\nC " << f.checkMicros.text() << '\n';
    for (const Message& m : r.messages) out << "M " << m.level << ' ' << m.type << ' ' << m.seed << ' ' << oneLine(m.text) << '\n';
    for (const Record& j : r.records) out << "J " << j.level << ' ' << j.type << ' ' << j.seed << ' ' << oneLine(j.json) << '\n';
    out << "E\n";
}

// Reads one line of a unit's answer into `r`; true at its end line.
bool readResultLine(const std::string& line, UnitResult& r)
{
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    SectionResult& f = r.figures;
    if (tag == "R") {
        in >> f.problems >> f.failures >> f.solutionSteps >> f.allMicros >> r.levels >> r.types;
    } else if (tag == "B" || tag == "C") {
        std::string counts;
        // What is left of the line still begins with the blank that followed the tag, and parse
        // gets it so.
        std::getline(in, counts);
        (tag == "B" ? f.buildMicros : f.checkMicros).parse(counts);
    } else if (tag == "M" || tag == "J") {
        std::int32_t level = 0;
        int type = 0;
        std::uint64_t seed = 0;
        in >> level >> type >> seed;
        // Drops the single blank after the seed, so that the text comes back exactly as written:
        // "M 2 3 17 no answer" gives level 2, type 3, seed 17 and "no answer".
        in.get();
        std::string text;
        std::getline(in, text);
        if (tag == "M")
            r.messages.push_back({level, type, seed, text});
        else
            r.records.push_back({level, type, seed, text});
    }
    return tag == "E";
}

// One process with the parent's ends of its two pipes; -1 marks what is not open or not running.
// `unit` and `result` belong to the unit under way, and `buffer` keeps the bytes of a line whose
// end has not arrived yet.
struct Worker {
    pid_t pid = -1;
    int in = -1;   // the worker's standard input
    int out = -1;  // the worker's standard output
    std::string buffer;
    bool busy = false;
    bool used = false;  // has answered a unit
    Unit unit;
    UnitResult result;
};

// The worker learns only that records are wanted, not where they go: the parent alone writes the
// file. Sections are not passed on either, since each unit names its own.
std::vector<std::string> workerArguments(const Options& options)
{
    std::vector<std::string> args = {"vovevez-sweep", "--worker", "--seed-base", std::to_string(options.seedBase),
                                     "--seeds", std::to_string(options.seeds)};
    if (options.syncedWrites) args.push_back("--synced");
    if (!options.jsonlPath.empty()) args.push_back("--records");
    return args;
}

bool startWorker(Worker& worker, const std::vector<std::string>& args)
{
    int toWorker[2];
    int fromWorker[2];
    // Close-on-exec keeps a worker started later from inheriting the pipe ends of the others. With
    // a copy of another worker's input held open there, closing it here would not end that input,
    // and waiting for that worker would hang.
    if (pipe2(toWorker, O_CLOEXEC) != 0) return false;
    if (pipe2(fromWorker, O_CLOEXEC) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(toWorker[0], STDIN_FILENO);
        dup2(fromWorker[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the parent, which then sees the pipe close.
        _exit(127);
    }
    // The parent must give up its copies of the worker's ends: while it held the writing end of
    // the output, a dead worker would never show as end of file.
    close(toWorker[0]);
    close(fromWorker[1]);
    worker.pid = pid;
    worker.in = toWorker[1];
    worker.out = fromWorker[0];
    return true;
}

// Ends a worker that has finished its work: the end of its input lets it return.
void stopWorker(Worker& worker)
{
    if (worker.in >= 0) close(worker.in);
    if (worker.out >= 0) close(worker.out);
    if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
    // Back to -1 everywhere, so that if the restart fails, the clean-up in runPlan neither closes
    // nor waits a second time.
    worker = Worker{};
}

bool sendUnit(Worker& worker, const Unit& unit)
{
    const std::string line = "U " + std::to_string(unit.tableIndex) + ' ' + std::to_string(unit.level) + ' ' +
                             std::to_string(unit.type) + ' ' + std::to_string(unit.firstSeed) + ' ' +
                             std::to_string(unit.seedCount) + '\n';
    std::size_t sent = 0;
    // A write may take only part of the line, so the rest is sent from where it stopped. A dead
    // worker gives an error here, since runPlan ignores SIGPIPE.
    while (sent < line.size()) {
        const ssize_t n = write(worker.in, line.data() + sent, line.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    worker.busy = true;
    worker.used = true;
    worker.unit = unit;
    worker.result = UnitResult{};
    return true;
}

std::string unitName(const Unit& unit)
{
    const LessonEntry& entry = lessonTable()[unit.tableIndex];
    return std::to_string(entry.chapter) + "." + std::to_string(entry.chapter == 12 ? entry.part : entry.section) +
           " level " + std::to_string(unit.level) +
           (unit.type == 0 ? std::string(" first build")
                           : " type " + std::to_string(unit.type) + " seeds from " + std::to_string(unit.firstSeed));
}

}  // namespace

namespace {

// One thread serves all workers: each round gives units to idle workers, waits for output from
// busy ones and reads what came. Finishing a unit may add work to the plan, so idle workers are
// looked at again every round.
bool runPlan(Plan& plan, const Options& options, int jobs, std::string& message)
{
    signal(SIGPIPE, SIG_IGN);
    std::vector<Worker> workers(static_cast<std::size_t>(std::max(jobs, 1)));
    const auto args = workerArguments(options);
    bool ok = true;
    for (Worker& worker : workers)
        if (!startWorker(worker, args)) {
            message = "could not start a worker process";
            ok = false;
        }
    while (ok && !plan.done()) {
        for (Worker& worker : workers) {
            if (worker.busy || !plan.hasWork()) continue;
            // Each section runs in a fresh process: what one section's windows, pictures and
            // caches leave behind never adds to the next one's memory.
            if (worker.used) {
                stopWorker(worker);
                if (!startWorker(worker, args)) {
                    message = "could not start a worker process";
                    ok = false;
                    break;
                }
            }
            if (!sendUnit(worker, plan.take())) {
                message = "a worker stopped taking work";
                ok = false;
            }
        }
        if (!ok) break;
        std::vector<pollfd> fds;
        std::vector<Worker*> polled;
        for (Worker& worker : workers)
            if (worker.busy) {
                fds.push_back({worker.out, POLLIN, 0});
                polled.push_back(&worker);
            }
        // With nobody busy, a poll without time limit would never return.
        if (fds.empty()) break;
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            message = "poll failed";
            ok = false;
            break;
        }
        for (std::size_t n = 0; n < fds.size() && ok; ++n) {
            // A hang-up is read too: output still in the pipe comes first, and only then the end
            // of file that reports the lost worker.
            if (!(fds[n].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& worker = *polled[n];
            char chunk[65536];
            const ssize_t got = read(worker.out, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                message = "a worker ended during " + unitName(worker.unit);
                ok = false;
                break;
            }
            worker.buffer.append(chunk, static_cast<std::size_t>(got));
            std::size_t start = 0;
            // Takes whole lines only. If "M 2 3 1" arrives first and "7 text" with its line end
            // later, the first piece stays in the buffer until the second completes seed 17.
            for (std::size_t end; worker.busy && (end = worker.buffer.find('\n', start)) != std::string::npos; start = end + 1) {
                const bool ended = readResultLine(worker.buffer.substr(start, end - start), worker.result);
                // Records go on to their file as they come, so that none waits in memory.
                for (const Record& record : worker.result.records) plan.record(worker.unit, record);
                worker.result.records.clear();
                if (ended) {
                    worker.busy = false;
                    plan.finish(worker.unit, std::move(worker.result));
                }
            }
            worker.buffer.erase(0, start);
        }
    }
    // All inputs close before any wait, so the workers end side by side. After a failure some may
    // be deep in a unit and not reading, hence the signal.
    for (Worker& worker : workers) {
        if (worker.in >= 0) close(worker.in);  // end of input: the worker returns
        if (!ok && worker.pid > 0) kill(worker.pid, SIGTERM);
    }
    for (Worker& worker : workers) {
        if (worker.out >= 0) close(worker.out);
        if (worker.pid > 0) waitpid(worker.pid, nullptr, 0);
    }
    return ok;
}

}  // namespace

Report runInWorkers(const Options& options, const std::vector<const LessonEntry*>& sections, std::string& message)
{
    Plan plan(options, sections, 0);
    const bool ok = runPlan(plan, options, options.jobs, message);
    Report report = plan.report();
    // Asked after runPlan has waited for the workers, since only those count in the peak.
    report.peakKilobytes = peakKilobytes();
    // A lost worker appears as a section of its own with no problems and one failure, beside the
    // figures gathered so far.
    if (!ok) report.sections.push_back(SectionResult{"worker", 0, 1, 0, {}, {}, 0, {message}});
    return report;
}

int workerMain(Options options)
{
    // The default six digits would send a time of 12345678.9 as 1.23457e+07.
    std::cout.precision(15);
    // Each record goes to the parent as soon as it is made, so that none waits in memory.
    options.onRecord = [](const Record& r) {
        std::cout << "J " << r.level << ' ' << r.type << ' ' << r.seed << ' ' << oneLine(r.json) << '\n';
    };
    Session session(options);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string tag;
        Unit unit;
        in >> tag >> unit.tableIndex >> unit.level >> unit.type >> unit.firstSeed >> unit.seedCount;
        // Standard output carries the answers, so the complaint goes to standard error.
        if (tag != "U" || !in || unit.tableIndex >= lessonTable().size()) {
            std::cerr << "vovevez-sweep worker: bad unit line: " << line << "\n";
            return 2;
        }
        writeResult(std::cout, session.run(unit));
        // Without the flush the end line could stay in this buffer while the parent waits for it
        // and this loop waits for the next unit.
        std::cout.flush();
    }
    return 0;
}

}  // namespace vovevez::sweep
