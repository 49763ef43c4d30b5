// The tutor's executable: the application object, then Main, which shows the first window.
#include "app/startup.h"

int main(int argc, char* argv[]) { return vovevez::runTutor(argc, argv); }
