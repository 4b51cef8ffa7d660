#include "Platform/Storage/ObjectCacheDatabase.h"
#include "tests/Platform/Storage/StorageTestFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

// A member reading on through the feed writes and reads back list after list: the pages SQLite
// keeps of them are bounded well below what was written.
TEST(ObjectCacheDatabase, KeepsFewPagesOfWhatItWroteAndReadBack) {
    constexpr size_t kRows = 2000;
    constexpr sqlite3_int64 kMostKeptBytes = 1024 * 1024;
    const std::string value(2048, 'x');
    std::vector<std::string> keys;
    for (size_t row = 0; row < kRows; ++row)
        keys.push_back("key-" + std::to_string(row));
    const std::vector<std::string_view> views(keys.begin(), keys.end());

    const sqlite3_int64 before = sqlite3_memory_used();
    std::optional<QVError> error;
    auto database =
        platform::ObjectCacheDatabase::open(qvtest::storageTestFolder() / "cache.sqlite", error);
    ASSERT_TRUE(database) << (error ? error->localizedDescription() : "");
    ASSERT_FALSE(database->setValues(views, [&](size_t, std::string& text) { text = value; }));
    size_t read = 0;
    ASSERT_FALSE(database->readValuesForKeys(
        views, [&](size_t, std::string_view text) { read += text == value ? 1 : 0; }));
    EXPECT_EQ(read, kRows);
    EXPECT_LE(sqlite3_memory_used() - before, kMostKeptBytes)
        << "SQLite's memory after writing and reading " << kRows * value.size() << " bytes";
}

} // namespace
