/*
 * Turns a console line that starts with "No screen yet" into a failure of the running test, unless
 * a count of live Expected scopes, which may nest, is above zero.
 */
#include "tests/support/MissingScreenFailure.h"

#include "Platform/Foundation/Console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace qvtest {

namespace {

std::atomic<int> gExpected{0};

} // namespace

void MissingScreenFailure::install() {
    platform::Console::observers().addObserver([](const std::string& line) {
        if (gExpected.load() == 0 && line.starts_with("No screen yet")) ADD_FAILURE() << line;
    });
}

MissingScreenFailure::Expected::Expected() {
    ++gExpected;
}

MissingScreenFailure::Expected::~Expected() {
    --gExpected;
}

} // namespace qvtest
