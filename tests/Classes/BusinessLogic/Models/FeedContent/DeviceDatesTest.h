#pragma once

#include "Platform/Foundation/DateFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qvtest {

// Dates shown to the member follow the device: fixes its locale and time zone for one test.
class DeviceDatesTest : public testing::Test {
protected:
    explicit DeviceDatesTest(std::string timeZone = "America/New_York")
        : timeZone_(std::move(timeZone)) {}

    void SetUp() override {
        platform::DateFormatter::setDefaultLocaleIdentifier("en_US");
        platform::DateFormatter::setDefaultTimeZone(timeZone_);
    }
    void TearDown() override {
        platform::DateFormatter::setDefaultLocaleIdentifier("");
        platform::DateFormatter::setDefaultTimeZone("");
    }

private:
    std::string timeZone_;
};

} // namespace qvtest
