/*
 * Checks that the locale is derived from LANG while no identifier is set, and that country code,
 * preferred languages and region names follow whichever identifier is current. LANG and the
 * current identifier both outlive a single test, so the fixture saves the variable before each
 * test, then restores it and clears the identifier afterwards.
 */
#include "Platform/Foundation/Locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using platform::Locale;

namespace {

class LocaleTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* lang = std::getenv("LANG")) savedLang_ = lang;
    }
    void TearDown() override {
        // Unset and empty are different states of LANG, so an absent saved value is restored by
        // unsetting the variable.
        if (savedLang_) {
            setenv("LANG", savedLang_->c_str(), 1);
        } else {
            unsetenv("LANG");
        }
        // Comes after LANG is restored, so nothing derived from the test's own value can remain
        // current.
        Locale::setCurrentLocaleIdentifier("");
    }

private:
    std::optional<std::string> savedLang_;
};

} // namespace

TEST_F(LocaleTest, DefaultComesFromLANGOrFallsBackToUnitedStatesEnglish) {
    // Encoding and modifier are cut off: en_GB.UTF-8@euro gives en_GB. C, POSIX and an empty value
    // give en_US.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"de_DE.UTF-8", "de_DE"}, {"fr_CA", "fr_CA"}, {"en_GB.UTF-8@euro", "en_GB"},
        {"C", "en_US"},           {"POSIX", "en_US"}, {"", "en_US"},
    };
    for (const auto& [lang, identifier] : cases) {
        setenv("LANG", lang, 1);
        Locale::setCurrentLocaleIdentifier("");
        EXPECT_EQ(Locale::currentLocaleIdentifier(), identifier) << lang;
    }
    unsetenv("LANG");
    Locale::setCurrentLocaleIdentifier("");
    EXPECT_EQ(Locale::currentLocaleIdentifier(), "en_US");
}

TEST_F(LocaleTest, CountryCodeAndLanguagesFollowTheCurrentLocale) {
    Locale::setCurrentLocaleIdentifier("en_GB");
    EXPECT_EQ(Locale::currentCountryCode(), "GB");
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"en-GB"}));
    Locale::setCurrentLocaleIdentifier("fr");
    EXPECT_FALSE(Locale::currentCountryCode());
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string>{"fr"}));
}

TEST_F(LocaleTest, RegionNamesAreInTheCurrentLanguage) {
    Locale::setCurrentLocaleIdentifier("en_US");
    EXPECT_EQ(Locale::localizedCountryName("GB"), "United Kingdom");
    EXPECT_EQ(Locale::localizedCountryName("de"), "Germany");
    Locale::setCurrentLocaleIdentifier("fr_FR");
    EXPECT_EQ(Locale::localizedCountryName("DE"), "Allemagne");
    // QQ has the right shape but names no region, so the result is absent and the code is not
    // echoed back.
    for (const char* unknown : {"", "Q", "QQ", "US_POSIX", "u s", "ABCD"}) {
        EXPECT_FALSE(Locale::localizedCountryName(unknown)) << unknown;
    }
}

TEST_F(LocaleTest, ISOCountryCodesAreTwoUpperCaseLetters) {
    auto codes = Locale::ISOCountryCodes();
    EXPECT_GT(codes.size(), 200u);
    for (const char* expected : {"US", "GB", "DE", "JP", "BR"}) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), expected), codes.end()) << expected;
    }
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](const std::string& code) {
        // The size test runs first so that code[1] exists, and the casts are needed because
        // isupper is undefined for negative char values.
        return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
               std::isupper(static_cast<unsigned char>(code[1]));
    }));
}
