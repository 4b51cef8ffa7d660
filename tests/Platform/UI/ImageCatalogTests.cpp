/*
 * Checks which entries ImageCatalog::entryNamed finds in image tables that the tests write
 * themselves. The fixture points QUOVANA_RESOURCES at a folder, writeBundle puts an images.json
 * there, and the lookup then names the image and the bundle. A bundle has to be written before its
 * first lookup, since its table isn't read again.
 */
#include "Platform/UI/ImageCatalog.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using platform::ImageCatalog;

namespace {

// Bundles in a resource folder of the test's own; each table is read once per process, so every
// bundle here has a name no other test uses.
class ImageCatalogTest : public testing::Test {
protected:
    void SetUp() override {
        resources_ = qvtest::TestEnvironment::home() / "catalog-resources";
        setenv("QUOVANA_RESOURCES", resources_.c_str(), 1);
    }
    // The variable belongs to the whole process, so it goes together with the folder; otherwise
    // later tests would be sent to a folder that no longer exists.
    void TearDown() override {
        unsetenv("QUOVANA_RESOURCES");
        std::filesystem::remove_all(resources_);
    }
    void writeBundle(const std::string& bundle, const std::string& table) {
        const auto folder = resources_ / (bundle + ".bundle");
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the whole table is in
        // the file before a lookup reads it.
        std::ofstream(folder / "images.json", std::ios::binary) << table;
    }

    std::filesystem::path resources_;
};

} // namespace

TEST_F(ImageCatalogTest, KeepsTheWellFormedEntriesOfATable) {
    writeBundle("CatalogEntries", R"({"comment": "sizes", "images": {
        "plain": {"width": 24, "height": 12, "scale": 2},
        "noScale": {"width": 10, "height": 20},
        "textWidth": {"width": "24", "height": 12},
        "zeroHeight": {"width": 24, "height": 0},
        "negativeScale": {"width": 24, "height": 12, "scale": -2},
        "notAnObject": [24, 12],
        "laterWins": {"width": 1, "height": 1},
        "laterWins": {"width": 30, "height": 40, "scale": 3},
        "laterBroken": {"width": 1, "height": 1},
        "laterBroken": {"width": 1}
    }})");
    struct Case {
        const char* name;
        std::optional<ImageCatalog::Entry> expected;
    };
    // A missing scale counts as 1, while a scale that is present but negative spoils the entry. Of
    // two entries with one name the last decides even when it is broken: laterBroken gives nothing
    // rather than its first, valid size. "comment" lies beside "images", not in it, so it names no
    // image.
    const Case cases[] = {
        {"plain", ImageCatalog::Entry{24, 12, 2}},
        {"noScale", ImageCatalog::Entry{10, 20, 1}},
        {"textWidth", std::nullopt},
        {"zeroHeight", std::nullopt},
        {"negativeScale", std::nullopt},
        {"notAnObject", std::nullopt},
        {"laterWins", ImageCatalog::Entry{30, 40, 3}},
        {"laterBroken", std::nullopt},
        {"comment", std::nullopt},
        {"missing", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = ImageCatalog::entryNamed(c.name, "CatalogEntries");
        ASSERT_EQ(entry.has_value(), c.expected.has_value());
        // Past the ASSERT both sides agree, so leaving here when there is no entry also keeps the
        // empty c.expected from being dereferenced below.
        if (!entry) continue;
        EXPECT_EQ(entry->width, c.expected->width);
        EXPECT_EQ(entry->height, c.expected->height);
        EXPECT_EQ(entry->scale, c.expected->scale);
    }
}

TEST_F(ImageCatalogTest, MissingOrMalformedTablesNameNoImages) {
    // In turn: JSON cut off before its closing braces, a table without "images", "images" as a
    // list, and a list at the top. CatalogAbsent, in the loop below, is never written, which
    // covers the missing file.
    writeBundle("CatalogNotJSON", R"({"images": {"plain": {"width": 24, "height": 12})");
    writeBundle("CatalogNoImages", R"({"plain": {"width": 24, "height": 12}})");
    writeBundle("CatalogImagesList", R"({"images": [{"width": 24, "height": 12}]})");
    writeBundle("CatalogNotAnObject", R"([{"images": {}}])");
    for (const char* bundle : {"CatalogNotJSON", "CatalogNoImages", "CatalogImagesList",
                               "CatalogNotAnObject", "CatalogAbsent"}) {
        SCOPED_TRACE(bundle);
        EXPECT_FALSE(ImageCatalog::entryNamed("plain", bundle));
    }
}
