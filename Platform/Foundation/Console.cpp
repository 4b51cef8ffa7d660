/*
 * Writes each diagnostic line to standard error and then passes it to the registered observers, a
 * list created on first use and shared by the process.
 */
#include "Platform/Foundation/Console.h"

#include <cstdio>

namespace platform {

void Console::log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    observers().notify(line);
}

ObserverList<std::string>& Console::observers() {
    static ObserverList<std::string> observers;
    return observers;
}

std::string Console::describe(const QVError& error) {
    return "Error Domain=" + error.domain + " Code=" + std::to_string(error.code) + " \"" +
           error.localizedDescription() + "\"";
}

} // namespace platform
