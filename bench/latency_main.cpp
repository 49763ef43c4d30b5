// vovevez-latency: how long the lesson window takes to answer what a student does, from the event
// to the end of the repaint it causes.
//
//   vovevez-latency [--seeds N] [--section C.S]
//
// Drives the real lesson window (offscreen unless the environment names a window system) for
// every built section at every level, N seeds each (2 unless told), and times:
//   key    a key of the shown answer typed into the answer editor (a real key event)
//   enter  Enter, to the verdict of the check
//   click  a click on the graph paper, number line or normal-curve sketch shown (a move, then a
//          press and a release, as a pointer gives them)
//   shift  a click on a shown shift key of a graph
//   step   one step of the worked solution, from one pause to the next
// Prints p50 and p99 per kind, the five sections with the slowest p99, and the 16 ms target.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "entry/type_answer.h"
#include "lesson/close_database.h"
#include "lesson/lesson_form.h"
#include "menu/menu_form.h"
#include "platform/runtime.h"
#include "platform/waits.h"
#include "sweep/answer_typing.h"
#include "sweep/sweep_engine.h"

namespace {

using namespace vovevez;
using Clock = std::chrono::steady_clock;

const char* const kKinds[] = {"key", "enter", "click", "shift", "step"};
constexpr double kTargetMillis = 16;

struct Samples {
    std::map<std::string, std::vector<double>> byKind;                            // milliseconds
    std::map<std::string, std::map<std::string, std::vector<double>>> bySection;  // section, kind
    void add(const std::string& section, const std::string& kind, double millis)
    {
        byKind[kind].push_back(millis);
        bySection[section][kind].push_back(millis);
    }
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Handles what the event left pending, the repaint included.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

template <class Action>
double timed(Action&& action)
{
    const auto start = Clock::now();
    action();
    settle();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A pointer's click: it moves onto the place, then presses and releases there.
void click(QWidget* widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

bool shown(const platform::Control& control) { return control.isVisible() && control.widget() && control.widget()->isVisible(); }

// The keys of a shown answer that a plain key gives; the rest (raise, radical ...) are typed by
// name, untimed.
void typeAnswer(const std::string& section, Samples& samples)
{
    const bool twoLine = CPT.find("\\/\\") != std::string::npos;
    const auto keys = sweep::keysForShownAnswer(ANS, twoLine);
    if (!keys) return;
    for (std::size_t n = 0; n < keys->size(); ++n) {
        const char c = (*keys)[n];
        if (c == '{') {
            const auto end = keys->find('}', n);
            if (end == std::string::npos) return;
            typeAnswerKeys(keys->substr(n, end - n + 1));
            n = end;
            continue;
        }
        bool typed = false;
        samples.add(section, "key", timed([&] { typed = LF->pressKey(static_cast<std::int16_t>(static_cast<unsigned char>(c))); }));
        if (!typed) return;
    }
    samples.add(section, "enter", timed([] { LF->pressKey(13); }));
}

void clickPapers(const std::string& section, Samples& samples)
{
    for (platform::PictureBox* paper : {&LF->graph, &LF->TRIGgraph, &LF->numberline, &LF->Normalpic}) {
        if (!shown(*paper) || !paper->isEnabled()) continue;
        QWidget* widget = paper->widget();
        const QPoint centre(widget->width() / 2, widget->height() / 2);
        samples.add(section, "click", timed([&] { click(widget, centre); }));
    }
    for (platform::CommandButton* key : {&LF->ShiftUp, &LF->ShiftRight}) {
        if (!shown(LF->ShiftFrame) || !shown(*key) || !key->isEnabled()) continue;
        QWidget* widget = key->widget();
        samples.add(section, "shift", timed([&] { click(widget, QPoint(widget->width() / 2, widget->height() / 2)); }));
    }
}

void playSolution(const std::string& section, Samples& samples)
{
    int steps = 0;
    auto last = Clock::now();
    platform::setWaitAutoAdvance([&] {
        const auto now = Clock::now();
        samples.add(section, "step", std::chrono::duration<double, std::milli>(now - last).count());
        if (++steps > 500) return false;
        if (LF->TIMER.isEnabled()) LF->TIMER.fire();
        else paused = 2;
        last = Clock::now();
        return true;
    });
    try {
        sweep::playWorkedSolution();
    } catch (...) {
    }
    platform::setWaitAutoAdvance(nullptr);
    // Left open, the calculator would keep the lesson window from taking the next problem's
    // clicks.
    sweep::closeCalculatorLeftOpen();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    sweep::Options options;
    options.seeds = 2;
    for (int n = 1; n < argc; ++n) {
        const std::string arg = argv[n];
        if (arg == "--seeds" && n + 1 < argc) {
            options.seeds = std::max(1, std::atoi(argv[++n]));
        } else if (arg == "--section" && n + 1 < argc) {
            const std::string value = argv[++n];
            const auto dot = value.find('.');
            options.chapter = std::atoi(value.substr(0, dot).c_str());
            if (dot != std::string::npos) options.section = std::atoi(value.substr(dot + 1).c_str());
        } else {
            std::cerr << "usage: vovevez-latency [--seeds N] [--section C.S]\n";
            return 2;
        }
    }
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::cerr << "vovevez-latency: no scratch folder\n";
        return 2;
    }
    const auto sections = sweep::builtSections(options);
    Samples samples;
    {
        sweep::Session session(options);
        // A student reaches every lesson from the menu, which the tutor loads at start-up and
        // keeps behind the lesson window; finishing a lesson brings it back. It is loaded here
        // the same way, before any event is timed.
        MENUFORM->Show();
        settle();
        for (const LessonEntry* entry : sections) {
            const std::string name =
                std::to_string(entry->chapter) + "." + std::to_string(entry->chapter == 12 ? entry->part : entry->section);
            // The student picks the section on its chapter's page of the menu, so that page has
            // been shown before the lesson, and finishing the lesson returns to it.
            CHAPter = entry->chapter;
            MENUFORM->showLessonChapter();
            settle();
            std::int32_t levels = 1;
            for (std::int32_t lvl = 1; lvl <= levels; ++lvl) {
                for (int n = 0; n < options.seeds; ++n) {
                    try {
                        sweep::buildProblem(*entry, lvl, options.seedBase + static_cast<std::uint64_t>(n), 0);
                        if (lvl == 1 && n == 0) levels = std::max<std::int32_t>(TOPlevel, 1);
                        if (!LF->isVisible()) LF->Show();
                        settle();
                        if (STUans.empty()) typeAnswer(name, samples);
                        else clickPapers(name, samples);
                        playSolution(name, samples);
                    } catch (...) {
                        platform::setWaitAutoAdvance(nullptr);
                    }
                }
            }
        }
    }
    std::printf("%-6s %8s %9s %9s   (target: p99 <= %.0f ms for every kind in every section)\n", "kind", "events",
                "p50 ms", "p99 ms", kTargetMillis);
    for (const char* kind : kKinds) {
        const auto& values = samples.byKind[kind];
        std::printf("%-6s %8zu %9.2f %9.2f%s\n", kind, values.size(), percentile(values, 0.5), percentile(values, 0.99),
                    percentile(values, 0.99) > kTargetMillis ? "  over" : "");
    }
    struct Worst {
        std::string section, kind;
        double p99;
    };
    std::vector<Worst> worst;
    for (const auto& [section, kinds] : samples.bySection) {
        Worst w{section, "", 0};
        for (const auto& [kind, values] : kinds) {
            const double p = percentile(values, 0.99);
            if (p > w.p99) w = {section, kind, p};
        }
        worst.push_back(w);
    }
    std::sort(worst.begin(), worst.end(), [](const Worst& a, const Worst& b) { return a.p99 > b.p99; });
    std::printf("slowest sections (their slowest kind's p99):\n");
    for (std::size_t n = 0; n < std::min<std::size_t>(5, worst.size()); ++n)
        std::printf("  %-6s %-6s p99 %8.2f ms\n", worst[n].section.c_str(), worst[n].kind.c_str(), worst[n].p99);
    std::cout << std::flush;
    releaseAllDatabaseObjects();
    return 0;
}
