// Start-up: the program's first steps, from the single-instance test to the first window.
#pragma once

namespace vovevez {

// The program's entry: one running copy only (a second one ends silently), the program's mode,
// file date and system version texts, the sign-in pages hidden, then doPRELIMS.
void Main();

// Hides every page of the sign-in window and the boxes on them, loading the window unseen when
// it is not loaded yet.
void HIDEALL();

// Reads the sign-in mode, creates the class database with its default class when the file is
// missing, and shows the first window: the password page ("network"), or for "standalone" the
// main menu signed in as the registered student, or the names page when there is none yet. Any
// other sign-in mode is a run-time failure: the report names the setting and the program ends.
void doPRELIMS();

}  // namespace vovevez
