#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line typed at the console: a command word and its arguments; "double quoted" arguments may
// hold spaces, and \" or \\ inside them stand for themselves.
struct ConsoleCommandLine {
    std::string command;
    std::vector<std::string> arguments;

    // Nothing for a blank line or an unterminated quote.
    static std::optional<ConsoleCommandLine> parse(std::string_view line);
};
