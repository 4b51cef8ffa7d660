/*
 * Covers the strings-table parser on its own, and then the lookup that reads a table from the
 * resource directory. The fixture points QUOVANA_RESOURCES at a directory of its own and reloads
 * after each change, because a lookup is only expected to see a new directory or file after a
 * reload. Teardown unsets the variable and deletes the directory before the last reload, so no
 * test's strings reach the next.
 */
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/ResourceDirectory.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

using platform::parseStringsTable;
using Table = std::map<std::string, std::string>;

namespace {

class LocalizedStringTest : public testing::Test {
protected:
    void SetUp() override {
        resources_ = qvtest::TestEnvironment::home() / "resources";
        std::filesystem::create_directories(resources_ / "en.lproj");
        setenv("QUOVANA_RESOURCES", resources_.c_str(), 1);
        platform::reloadLocalizedStrings();
    }
    void TearDown() override {
        unsetenv("QUOVANA_RESOURCES");
        std::filesystem::remove_all(resources_);
        platform::reloadLocalizedStrings();
    }
    void writeTable(const std::string& contents) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the reload reads the file.
        std::ofstream(resources_ / "en.lproj" / "Localizable.strings", std::ios::binary)
            << contents;
        platform::reloadLocalizedStrings();
    }

    std::filesystem::path resources_;
};

} // namespace

TEST(StringsTable, ParsesEntriesCommentsAndEscapes) {
    // \U takes UTF-16 units: D83D followed by DE00 joins into one emoji, while the lone D83D at
    // the end becomes U+FFFD. Octal \101 is 65, "A", and \60 is 48, "0". Of the two "Same" entries
    // the later one wins.
    auto table = parseStringsTable(R"(/* A block
    comment */
"Today" = "Aujourd’hui";
// a line comment
"%ld days ago"="il y a %ld jours" ; "Quote \"q\"" = "Back\\slash\ttab\nline";
"Unicode" = "\U00E9\u4E2D\UD83D\UDE00\UD83D";
"Octal" = "\101\60";
"Same" = "first";
"Same" = "last";
bare_key = bare.value;
)");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (Table{
                          {"Today", "Aujourd’hui"},
                          {"%ld days ago", "il y a %ld jours"},
                          {"Quote \"q\"", "Back\\slash\ttab\nline"},
                          {"Unicode", "é中😀\uFFFD"},
                          {"Octal", "A0"},
                          {"Same", "last"},
                          {"bare_key", "bare.value"},
                      }));
    // An empty table is a successful parse, distinct from the absent result for malformed text.
    EXPECT_EQ(parseStringsTable(""), Table{});
    EXPECT_EQ(parseStringsTable("/* only a comment */\n"), Table{});
}

TEST(StringsTable, RejectsMalformedTables) {
    // Among these, \U12 has too few hex digits and \xC3 is a UTF-8 lead byte with nothing after
    // it.
    for (const char* bad :
         {R"("a" = "b")", R"("a" = "b)", R"("a" "b";)", R"("a" = ;)", R"(/* open "a" = "b";)",
          R"("a" = "b";;)", R"("a" = "\U12";)", "\"a\" = \"\xC3\";", R"(= "b";)"}) {
        EXPECT_FALSE(parseStringsTable(bad)) << bad;
    }
}

TEST(StringsTable, TheBundledTableParses) {
    std::ifstream file(platform::resourceDirectory() / "en.lproj" / "Localizable.strings");
    ASSERT_TRUE(file);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(parseStringsTable(text));
}

TEST_F(LocalizedStringTest, LooksUpTheTableAndFallsBackToEnglish) {
    // The first three bytes are a UTF-8 byte order mark, which must not become part of the first
    // key.
    writeTable("\xEF\xBB\xBF\"Yesterday\" = \"Hier\";\n\"Retry\" = \"Réessayer\";\n");
    EXPECT_EQ(QVLocalizedString("Yesterday"), "Hier");
    EXPECT_EQ(QVLocalizedString("Retry"), "Réessayer");
    EXPECT_EQ(QVLocalizedString("Not in the table"), "Not in the table");
}

TEST_F(LocalizedStringTest, MissingOrMalformedTableShowsTheEnglishText) {
    EXPECT_EQ(QVLocalizedString("Yesterday"), "Yesterday");
    // The first entry lacks its semicolon, which rejects the whole table, so even the well-formed
    // Retry entry is not used.
    writeTable("\"Yesterday\" = \"Hier\"\n\"Retry\" = \"Réessayer\";");
    EXPECT_EQ(QVLocalizedString("Yesterday"), "Yesterday");
    EXPECT_EQ(QVLocalizedString("Retry"), "Retry");
}
