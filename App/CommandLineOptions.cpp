#include "App/CommandLineOptions.h"

#include <map>

const std::string& CommandLineOptions::usage() {
    static const std::string text =
        "Usage: quovana [--console] [--help]\n"
        "Runs the client until it is interrupted.\n"
        "  --console  read commands on standard input and print the screen after each\n"
        "             (\"help\" lists them)\n"
        "  --help     print this text\n"
        "Environment: QUOVANA_API_URL (the server's API URL), QUOVANA_HOME (the data folder),\n"
        "QUOVANA_RESOURCES (the resources folder).\n";
    return text;
}

std::optional<CommandLineOptions>
CommandLineOptions::parse(const std::vector<std::string>& arguments, std::string& error) {
    const std::map<std::string, bool CommandLineOptions::*> flags = {
        {"--console", &CommandLineOptions::console},
        {"--help", &CommandLineOptions::help},
        {"-h", &CommandLineOptions::help},
    };
    CommandLineOptions options;
    for (const auto& argument : arguments) {
        auto flag = flags.find(argument);
        if (flag == flags.end()) {
            error = "unknown option \"" + argument + "\"";
            return std::nullopt;
        }
        options.*(flag->second) = true;
    }
    return options;
}
