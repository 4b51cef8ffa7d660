#pragma once

#include "Platform/Foundation/ObserverList.h"
#include "Platform/Foundation/QVError.h"

#include <string>

namespace platform {

// Stands in for the platform's console log: diagnostic lines go to standard error and to the
// observers (tests read them there). Callers log ids, codes and descriptions, never tokens or
// personal data. Thread-safe.
class Console {
public:
    static void log(const std::string& line);
    static ObserverList<std::string>& observers();
    // "Error Domain=<domain> Code=<code> "<description>"", as the platform prints an error.
    static std::string describe(const QVError& error);
};

} // namespace platform
