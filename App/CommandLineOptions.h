#pragma once

#include <optional>
#include <string>
#include <vector>

// The flags of the quovana executable.
class CommandLineOptions {
public:
    bool console = false;
    bool help = false;
    bool web = false;
    // The text after --web when one follows; the front end checks it is a port.
    std::optional<std::string> webPort;

    static const std::string& usage();
    // The options the arguments (without the program name) ask for, or a message naming the
    // first one that is not understood.
    static std::optional<CommandLineOptions> parse(const std::vector<std::string>& arguments,
                                                   std::string& error);
};
