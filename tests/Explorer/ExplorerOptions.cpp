/*
 * Turns the command line into one set of options, or into a single message saying what is wrong
 * with it. The parser reads a flag and its value at a time, from left to right, and stops at the
 * first bad one. Rules between flags are checked after the loop, so flags may come in any order,
 * and a flag given twice keeps its last value.
 */
#include "tests/Explorer/ExplorerOptions.h"

#include <charconv>

namespace {

// The usage text spells out 1-10 by itself and has to change together with this number.
constexpr int kMaximumDepth = 10;

} // namespace

const std::string& ExplorerOptions::usage() {
    static const std::string text =
        "usage: quovana-explore [--start <tab> [--through <target> | --skip <target>]]\n"
        "                       [--depth <1-10>] [--report <file>]\n"
        "                       [--api <url> --email <e-mail> --password <password>]\n"
        "Signs in and taps through the client breadth first: every button, row, bar item and\n"
        "tab of every screen it reaches, to the given depth (3 by default), then goes back.\n"
        "Without --api it starts a sample server of its own. It prints the screens it reached,\n"
        "the taps that changed nothing, and the faults, and exits with status 1 on a fault.\n"
        "--through explores only past the tab's first-screen target of that name (\"button\n"
        "'All bookmarks'\"); --skip explores the tab without it.\n";
    return text;
}

std::optional<ExplorerOptions> ExplorerOptions::parse(const std::vector<std::string>& arguments,
                                                      std::string& error) {
    ExplorerOptions options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& flag = arguments[index];
        if (flag == "--help" || flag == "-h") {
            // Help takes no value and does not end the parsing: a bad flag after it still fails.
            options.help = true;
            continue;
        }
        if (index + 1 >= arguments.size()) {
            error = flag.starts_with("--") ? flag + " needs a value" : "unknown argument " + flag;
            return std::nullopt;
        }
        // Whatever follows a flag is taken as its value, even another flag: "--start --depth" asks
        // for a tab named "--depth".
        const std::string& value = arguments[++index];
        if (flag == "--start") {
            options.startTab = value;
        } else if (flag == "--through") {
            options.through = value;
        } else if (flag == "--skip") {
            options.skip = value;
        } else if (flag == "--depth") {
            int depth = 0;
            // The whole value has to be the number: for "3x" the reading stops at the x, short of
            // the end, and the value is refused, as are an empty one and one too large for an int.
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), depth);
            if (failure != std::errc() || end != value.data() + value.size() || depth < 1 ||
                depth > kMaximumDepth) {
                error = "--depth takes a number from 1 to " + std::to_string(kMaximumDepth);
                return std::nullopt;
            }
            options.depth = depth;
        } else if (flag == "--report") {
            options.reportFile = value;
        } else if (flag == "--api") {
            options.apiURL = value;
        } else if (flag == "--email") {
            options.email = value;
        } else if (flag == "--password") {
            options.password = value;
        } else {
            error = "unknown argument " + flag;
            return std::nullopt;
        }
    }
    // An empty --through or --skip counts as not given.
    if ((!options.through.empty() || !options.skip.empty()) && options.startTab.empty()) {
        error = "--through and --skip need --start";
        return std::nullopt;
    }
    if (!options.through.empty() && !options.skip.empty()) {
        error = "--through and --skip exclude each other";
        return std::nullopt;
    }
    // An --api counts once it is given, even with an empty value, while an empty e-mail or
    // password counts as missing.
    if (options.apiURL && (options.email.empty() || options.password.empty())) {
        error = "--api needs the member's --email and --password";
        return std::nullopt;
    }
    return options;
}
