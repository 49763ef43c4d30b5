// vovevez-sweep: every built section, level and problem type over many seeds, end to end.
//
//   vovevez-sweep [--seeds N] [--seed-base S] [--section C.S] [--jobs N] [--synced] [--jsonl FILE]
//
// --jobs N runs the sections' levels, types and seed ranges in N worker processes (the program
// itself, started with --worker) and merges their results: the same lines and totals as one
// process; the peak memory is the largest of any one process.
// Prints one line per section, one for all of them, one for the sections' "all phases" figures
// (their median and the worst section) and the peak memory; exits non-zero on any failure. The times are per problem: building and drawing it, typing its answer and the check,
// and all phases with the worked solution, in milliseconds. The scratch class database writes
// without waiting for the disk and keeps its rollback journal in memory, unless --synced asks
// for the tutor's own writes.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "lesson/close_database.h"
#include "platform/runtime.h"
#include "sweep/sweep_engine.h"

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    vovevez::sweep::Options options;
    bool worker = false;
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        const bool hasValue = n + 1 < argc;
        if (arg == "--seeds" && hasValue) {
            options.seeds = std::atoi(argv[++n]);
        } else if (arg == "--seed-base" && hasValue) {
            options.seedBase = std::strtoull(argv[++n], nullptr, 10);
        } else if (arg == "--section" && hasValue) {
            const std::string value = argv[++n];
            const auto dot = value.find('.');
            options.chapter = std::atoi(value.substr(0, dot).c_str());
            if (dot != std::string::npos) options.section = std::atoi(value.substr(dot + 1).c_str());
        } else if (arg == "--jobs" && hasValue) {
            options.jobs = std::max(1, std::atoi(argv[++n]));
        } else if (arg == "--worker") {
            worker = true;
        } else if (arg == "--records") {
            options.jsonlPath = "-";  // a worker sends its records to the parent
        } else if (arg == "--synced") {
            options.syncedWrites = true;
        } else if (arg == "--jsonl" && hasValue) {
            options.jsonlPath = QDir::current().absoluteFilePath(QString::fromStdString(argv[++n])).toStdString();
        } else {
            std::cerr << "usage: vovevez-sweep [--seeds N] [--seed-base S] [--section C.S] [--jobs N] [--synced] [--jsonl FILE]\n";
            return 2;
        }
    }
    // The sweep signs in to a class database of its own, in a scratch folder.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::cerr << "vovevez-sweep: no scratch folder\n";
        return 2;
    }
    if (worker) {
        const int status = vovevez::sweep::workerMain(options);
        vovevez::releaseAllDatabaseObjects();
        return status;
    }
    const auto sections = vovevez::sweep::builtSections(options);
    if (sections.empty()) {
        std::cerr << "vovevez-sweep: no built section matches\n";
        return 2;
    }
    std::string workerFailure;
    // Records are made with each section in a fresh process, as the probe rebuilds them.
    const bool inWorkers = options.jobs > 1 || !options.jsonlPath.empty();
    const vovevez::sweep::Report report = inWorkers ? vovevez::sweep::runInWorkers(options, sections, workerFailure)
                                                    : vovevez::sweep::run(options, sections);
    std::cout << vovevez::sweep::summary(report)
              << "targets (8 cores): all phases <= 1.5 ms/problem, build+draw median <= 500 us, check median <= 500 us"
              << " (<= 2000 us with --synced), peak memory <= 60 MiB\n"
              << std::flush;
    // The shared database objects close while the database driver is still there.
    vovevez::releaseAllDatabaseObjects();
    return report.ok() ? 0 : 1;
}
