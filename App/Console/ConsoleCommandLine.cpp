/*
 * Splits a console line into words at white space, keeping quoted words whole; the first word
 * becomes the command and the rest its arguments.
 */
#include "App/Console/ConsoleCommandLine.h"

#include <cctype>

std::optional<ConsoleCommandLine> ConsoleCommandLine::parse(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        // A quote has its meaning at the start of a word; further in, it is an ordinary character.
        // An empty pair of quotes still gives a word, an empty one.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Whatever follows the backslash is taken literally, so \n gives the letter n.
                if (c == '\\' && i < line.size()) c = line[i++];
                word.push_back(c);
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    if (words.empty()) return std::nullopt;
    ConsoleCommandLine parsed;
    parsed.command = std::move(words.front());
    parsed.arguments.assign(words.begin() + 1, words.end());
    return parsed;
}
