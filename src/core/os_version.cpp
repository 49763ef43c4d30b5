/*
 * Turns a system version record into a display name by walking from platform to major and minor
 * version, then to product type and suite. The overload without arguments queries the machine and
 * hands a record to that table, or uses the system's own name when there is none. vbcompiled is
 * separate: it reports the build mode and records the program's file name.
 */
#include "core/os_version.h"

#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez {

std::string GetOSVer(const std::optional<platform::OsVersionRecord>& record)
{
    if (!record) return {};
    const auto& r = *record;
    // Upper case lets the letter searches below match a service pack text in either case.
    const std::string servicePack = platform::UCase(r.servicePack);
    // Product type and suite mask are compared as whole values, not bit by bit.
    switch (r.platformId) {
    case 0:
        return "Windows 3.x";
    case 1:
        if (r.minor == 0) return servicePack.find('C') != std::string::npos ? "Windows 95 OSR2" : "Windows 95";
        if (r.minor == 10) return servicePack.find('A') != std::string::npos ? "Windows 98 SE" : "Windows 98";
        if (r.minor == 90) return "Windows Me";
        return {};
    case 2:
        if (r.major == 3) {
            switch (r.minor) {
            case 0: return "Windows NT 3";
            case 1: return "Windows NT 3.1";
            case 5: return "Windows NT 3.5";
            case 51: return "Windows NT 3.51";
            default: return {};
            }
        }
        if (r.major == 4) return "Windows NT 4";
        if (r.major == 5 && r.minor == 0) {
            if (r.productType == 1) return "Windows 2000 Professional";
            if (r.productType == 3) {
                // An exact match is needed: a mask of 130, which is 128 + 2, fits neither row and
                // gives the plain server name.
                if (r.suiteMask == 2) return "Windows 2000 Advanced Server";
                if (r.suiteMask == 128) return "Windows 2000 DataCenter Server";
                return "Windows 2000 Server";
            }
            return {};
        }
        if (r.major == 5 && r.minor == 1) {
            if (r.productType == 1) return r.suiteMask == 512 ? "Windows XP Home Edition" : "Windows XP Professional";
            // Every product type other than 1 lands here, whereas version 5.0 accepts only 1 and
            // 3.
            return r.suiteMask == 2 ? "Windows .NET Enterprise Server" : "Windows .NET Server";
        }
        return {};
    default:
        return {};
    }
}

std::string GetOSVer()
{
    // The version query knows only the families of the table; any other system is named in its
    // own words, so that the About box never says nothing.
    const auto record = platform::queryOsVersion();
    if (record) return GetOSVer(record);
    return platform::runningSystemName();
}

bool vbcompiled()
{
    const std::string path = platform::programPath();
    const auto slash = path.find_last_of('/');
    // Set before the build mode is chosen, so both kinds of build fill it. A path without a slash
    // is kept whole.
    thisFILE = slash == std::string::npos ? path : path.substr(slash + 1);
#ifdef VOVEVEZ_DEVELOPMENT
    return false;
#else
    return true;
#endif
}

}  // namespace vovevez
