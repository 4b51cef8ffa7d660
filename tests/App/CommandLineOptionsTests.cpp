/*
 * Checks how start options are read: parse gives either a set of options or nothing, with the
 * reason left in the caller's error string. The cases cover the console, help and web flags, the
 * optional port, and the pair that cannot be combined.
 */
#include "App/CommandLineOptions.h"

#include <gtest/gtest.h>

TEST(CommandLineOptions, ReadsTheFlagsAndNamesTheFirstUnknownOne) {
    std::string error;
    auto none = CommandLineOptions::parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->console || none->help);

    auto both = CommandLineOptions::parse({"--console", "--help"}, error);
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->console && both->help);
    EXPECT_TRUE(CommandLineOptions::parse({"-h"}, error)->help);

    // The unknown word stands last in each list, so bad.back() is the one the message must name. A
    // valid flag before it does not help, and an empty argument counts as unknown too.
    for (const auto& bad :
         {std::vector<std::string>{"--consol"}, std::vector<std::string>{"--console", "console"},
          std::vector<std::string>{""}}) {
        error.clear();
        EXPECT_FALSE(CommandLineOptions::parse(bad, error));
        EXPECT_EQ(error, "unknown option \"" + bad.back() + "\"");
    }
    EXPECT_NE(CommandLineOptions::usage().find("--console"), std::string::npos);
}

TEST(CommandLineOptions, WebTakesAnOptionalPortAndExcludesTheConsole) {
    std::string error;
    auto plain = CommandLineOptions::parse({"--web"}, error);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->web);
    EXPECT_FALSE(plain->webPort);

    auto withPort = CommandLineOptions::parse({"--web", "0", "--help"}, error);
    ASSERT_TRUE(withPort);
    EXPECT_EQ(withPort->webPort, "0");
    EXPECT_TRUE(withPort->help);

    // Here --console follows --web directly and is still read as a flag, not as the port, so the
    // pair itself is refused.
    EXPECT_FALSE(CommandLineOptions::parse({"--web", "--console"}, error));
    EXPECT_EQ(error, "--console and --web cannot be used together");
}
