/*
 * Turns the program's arguments into a set of options, or into a message when they do not make
 * sense. Parsing is a single pass from left to right that stops at the first word it does not
 * know. The check for clashing modes comes after that pass, so an unknown option is reported in
 * preference to a clash.
 */
#include "App/CommandLineOptions.h"

#include <map>

const std::string& CommandLineOptions::usage() {
    static const std::string text =
        "Usage: quovana [--console | --web [PORT]] [--help]\n"
        "Runs the client until it is interrupted.\n"
        "  --console  read commands on standard input and print the screen after each\n"
        "             (\"help\" lists them)\n"
        "  --web      serve the screen on 127.0.0.1 (port 8375 unless PORT is given, 0 for any\n"
        "             free one) for a browser: clicks tap, drags swipe, keys type\n"
        "  --help     print this text\n"
        "Environment: QUOVANA_API_URL (the server's API URL), QUOVANA_PUBSUB_URL (the\n"
        "publish/subscribe service's address, in place of the one the server hands out),\n"
        "QUOVANA_HOME (the data folder), QUOVANA_RESOURCES (the resources folder).\n";
    return text;
}

std::optional<CommandLineOptions>
CommandLineOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    const std::map<std::string, bool CommandLineOptions::*> flags = {
        {"--console", &CommandLineOptions::console},
        {"--web", &CommandLineOptions::web},
        {"--help", &CommandLineOptions::help},
        {"-h", &CommandLineOptions::help},
    };
    CommandLineOptions options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const auto& argument = arguments[index];
        auto flag = flags.find(argument);
        if (flag == flags.end()) {
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        }
        options.*(flag->second) = true;
        // The word after --web is taken as its port unless it starts with a dash: "--web 9000
        // --help" gives port "9000" and help, while "--web --help" leaves webPort empty. The
        // increment steps over the port, which would otherwise be looked up as a flag and refused.
        if (flag->second == &CommandLineOptions::web && index + 1 < arguments.size() &&
            !arguments[index + 1].starts_with("-"))
            options.webPort = arguments[++index];
    }
    if (options.console && options.web) {
        error = "--console and --web cannot be used together";
        return std::nullopt;
    }
    return options;
}
