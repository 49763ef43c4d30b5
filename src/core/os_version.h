// The operating system's version text shown by the About box, and the program's own mode.
#pragma once

#include <optional>
#include <string>

#include "platform/os_services.h"

namespace vovevez {

// The version text of a version record by the table of known systems; empty when the query did
// not succeed or no row matches.
std::string GetOSVer(const std::optional<platform::OsVersionRecord>& record);
// The same for this machine; a system that the version query does not know (this one) is named
// by its own release file and kernel.
std::string GetOSVer();

// True for the finished program, false in development mode (a build option). Sets `thisFILE` to
// the running program's file name.
bool vbcompiled();

}  // namespace vovevez
