#pragma once

#include "Platform/Foundation/QVDate.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The server's date text, "yyyy-MM-dd'T'HH:mm:ss'Z'" in GMT, read and written without a date
// formatter: every object of an answer carries such dates, and a formatter costs microseconds per
// call. Covers the years 1900 to 2199, well inside the range of QVDate; nullopt leaves anything
// else to a formatter.
class ServerDateText {
public:
    static constexpr std::string_view kFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";
    static constexpr size_t kLength = 20;
    using Text = std::array<char, kLength>;

    // nullopt unless the text is exactly such a date and names a real day and time.
    static std::optional<QVDate> parse(std::string_view text);
    // nullopt for a year outside the covered ones.
    static std::optional<std::string> format(QVDate date);
    // The same into a buffer of its own size, for writers that copy it anyway; false, leaving
    // `text` as it was, for a year outside the covered ones.
    static bool format(QVDate date, Text& text);
};
