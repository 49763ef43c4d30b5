// Start-up: the program's first steps, from the single-instance test to the first window.
#pragma once

#include <functional>

namespace vovevez {

// The tutor's executable from end to end: the application object (started without launching a
// session bus), Main, the event loop, and the shared database objects closed at the end.
// `ready`, when given, runs once the application object exists, before Main (the start-up
// benchmark watches for the first window from there). Returns the program's exit code.
int runTutor(int argc, char* argv[], const std::function<void()>& ready = {});

// The program's entry: one running copy only (a second one ends silently), the program's mode,
// file date and system version texts, the sign-in pages hidden, then doPRELIMS.
void Main();

// Reads the sign-in mode, creates the class database with its default class when the file is
// missing, and shows the first window: the password page ("network"), or for "standalone" the
// main menu signed in as the registered student, or the names page when there is none yet. Any
// other sign-in mode is a run-time failure: the report names the setting and the program ends.
void doPRELIMS();

}  // namespace vovevez
