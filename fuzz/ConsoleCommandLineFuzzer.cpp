/*
 * Parses the input as a console command, rebuilds the line with each word in quotes, and expects a
 * second parse to give the same command and arguments.
 */
#include "fuzz/FuzzTargets.h"

#include "App/Console/ConsoleCommandLine.h"

#include <string>

namespace {

std::string quotedWord(const std::string& word) {
    std::string text = "\"";
    for (char c : word) {
        // A backslash goes before each quote or backslash, so a"b becomes "a\"b" and the inner
        // quote does not end the word.
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\"";
}

} // namespace

int fuzzConsoleCommandLine(const uint8_t* data, size_t size) {
    auto parsed = ConsoleCommandLine::parse(fuzzInput(data, size));
    if (!parsed) return 0;
    std::string line = quotedWord(parsed->command);
    for (const auto& argument : parsed->arguments)
        line += " " + quotedWord(argument);
    auto again = ConsoleCommandLine::parse(line);
    fuzzCheck(again && again->command == parsed->command && again->arguments == parsed->arguments,
              "quoted words read back as themselves");
    return 0;
}
