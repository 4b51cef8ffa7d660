#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Each target hands one input to one reader of outside data. A target never crashes, leaks or
// hangs on any input; where a reader promises a round trip, the target checks it and aborts
// when it does not hold, so the fuzzer reports it as a crash.
int fuzzBase64(const uint8_t* data, size_t size);
int fuzzConsoleCommandLine(const uint8_t* data, size_t size);
int fuzzCSV(const uint8_t* data, size_t size);
int fuzzFeedPage(const uint8_t* data, size_t size);
int fuzzHTMLConverter(const uint8_t* data, size_t size);
int fuzzImageDecoder(const uint8_t* data, size_t size);
int fuzzResponseValidator(const uint8_t* data, size_t size);
int fuzzURL(const uint8_t* data, size_t size);

// Aborts, naming the broken promise, unless it holds.
void fuzzCheck(bool holds, std::string_view promise);

inline std::string_view fuzzInput(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
