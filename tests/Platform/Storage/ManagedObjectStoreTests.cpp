/*
 * Sets up one default store for the whole process, by file name, as a database in the Documents
 * folder. The setup returns an error, empty on success; the store and its path are then fetched
 * through static functions until cleanUp() clears both. Since that state is shared, the fixture
 * clears it after each test.
 */
#include "Platform/Foundation/ApplicationFolders.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/ManagedObjectStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ManagedObjectStoreTest : public testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so an open store is not carried into
    // the next test.
    ~ManagedObjectStoreTest() override { platform::ManagedObjectStore::cleanUp(); }
};

TEST_F(ManagedObjectStoreTest, OpensTheNamedStoreInDocumentsUntilCleanUp) {
    const auto path = platform::ApplicationFolders::documents() / "MOSTest.sqlite";
    // A file left by an earlier run would already have the table, and CREATE TABLE below would
    // fail.
    std::filesystem::remove(path);
    EXPECT_FALSE(
        platform::ManagedObjectStore::setupAutoMigratingStackWithStoreNamed("MOSTest.sqlite"));
    auto store = platform::ManagedObjectStore::defaultStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(platform::ManagedObjectStore::defaultStorePath(), path);
    EXPECT_FALSE(store->exec("CREATE TABLE contacts (id TEXT)"));
    EXPECT_TRUE(std::filesystem::exists(path));

    platform::ManagedObjectStore::cleanUp();
    EXPECT_FALSE(platform::ManagedObjectStore::defaultStore());
    EXPECT_FALSE(platform::ManagedObjectStore::defaultStorePath());
}

// A name never leads outside Documents, and a file that is no store leaves none and an error.
TEST_F(ManagedObjectStoreTest, BadNamesAndForeignFilesGiveAnErrorAndNoStore) {
    // Besides the empty name, these stand for the folder itself, its parent, or a path with a
    // slash in it.
    for (const std::string name : {"", ".", "..", "../Quovana.sqlite", "a/b.sqlite", "/tmp/x"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::ManagedObjectStore::setupAutoMigratingStackWithStoreNamed(name));
        EXPECT_FALSE(platform::ManagedObjectStore::defaultStore());
    }
    std::filesystem::create_directories(platform::ApplicationFolders::documents());
    std::ofstream(platform::ApplicationFolders::documents() / "Foreign.sqlite")
        << std::string(4096, 'x');
    EXPECT_TRUE(
        platform::ManagedObjectStore::setupAutoMigratingStackWithStoreNamed("Foreign.sqlite"));
    EXPECT_FALSE(platform::ManagedObjectStore::defaultStore());
}

} // namespace
