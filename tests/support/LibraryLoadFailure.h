#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace qvtest {

// A library a loader is asked to open, and the text its refusal must name besides the file.
struct LibraryLoadFailure {
    const char* name;
    const char* fileName;
    const char* named;
};

inline void PrintTo(const LibraryLoadFailure& failure, std::ostream* out) {
    *out << failure.name;
}

// Runs `load` on the case's file: it must throw, naming the file and what is missing.
template <class Load> void expectLoadFailure(const LibraryLoadFailure& failure, Load load) {
    try {
        load(failure.fileName);
        ADD_FAILURE() << "loaded " << failure.fileName;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(failure.fileName), std::string::npos) << message;
        EXPECT_NE(message.find(failure.named), std::string::npos) << message;
    }
}

} // namespace qvtest
