#pragma once

#include "Platform/Foundation/JSONView.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

// Where an answer kind reads in the answer: a key path written as a template argument ("obj",
// "approval.approvalId"); the empty path is the whole answer.
template <std::size_t N> struct QVAnswerKey {
    char path[N];

    constexpr QVAnswerKey(const char (&text)[N]) { std::copy_n(text, N, path); }
    constexpr std::string_view view() const { return {path, N - 1}; }
};

namespace QVAnswerKeyPath {

// The value at the dotted path; a JSON null when any step is missing or not an object.
platform::JSONView valueAt(platform::JSONView answer, std::string_view path);

} // namespace QVAnswerKeyPath
