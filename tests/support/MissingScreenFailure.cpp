#include "tests/support/MissingScreenFailure.h"

#include "Platform/Foundation/Console.h"

#include <gtest/gtest.h>

#include <string>

namespace qvtest {

void MissingScreenFailure::install() {
    platform::Console::observers().addObserver([](const std::string& line) {
        if (line.starts_with("No screen yet")) ADD_FAILURE() << line;
    });
}

} // namespace qvtest
