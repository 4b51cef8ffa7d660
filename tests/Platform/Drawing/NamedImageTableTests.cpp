#include "Platform/Drawing/NamedImageArtwork.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/UI/Image.h"
#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

using platform::Image;
using platform::NamedImageArtwork;

namespace {

constexpr const char* kPickerBundle = "KVBImagePickerController";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Shaped like the application's image names: "iconTabHome", "imgLogoLanding", the picker's
// "KVBImagePickerIconTopDone". Such literals reach the named-image call through constants and
// helpers too.
bool looksLikeAnImageName(std::string_view text) {
    for (std::string_view prefix : {"icon", "img", "KVBImagePickerIcon"}) {
        if (startsWith(text, prefix) && text.size() > prefix.size() &&
            std::isupper(static_cast<unsigned char>(text[prefix.size()])))
            return std::all_of(text.begin(), text.end(),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    }
    return false;
}

// The string literals of a source file that name images: those passed straight to the
// named-image calls (the picker's bundle helper among them), and those shaped like image names.
void collectImageNames(std::string_view source, std::set<std::string>& names) {
    size_t at = 0;
    while ((at = source.find('"', at)) != std::string_view::npos) {
        // Character literals and escaped quotes are not strings.
        if (at > 0 && (source[at - 1] == '\'' || source[at - 1] == '\\')) {
            ++at;
            continue;
        }
        const size_t end = source.find('"', at + 1);
        if (end == std::string_view::npos) break;
        const std::string_view literal = source.substr(at + 1, end - at - 1);
        std::string_view before = source.substr(0, at);
        while (!before.empty() && std::isspace(static_cast<unsigned char>(before.back())))
            before.remove_suffix(1);
        const bool passed = before.ends_with("imageNamed(") ||
                            before.ends_with("imageNamedInBundle(") ||
                            before.ends_with("kvb_imagepicker_bundledImage(");
        if (passed || looksLikeAnImageName(literal)) names.emplace(literal);
        at = end + 1;
    }
}

std::set<std::string> imageNamesInTheCode() {
    std::set<std::string> names;
    for (const char* folder : {"Classes", "Kit", "Platform"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 qvtest::TestEnvironment::sourceDirectory() / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string source(std::istreambuf_iterator<char>(file), {});
            collectImageNames(source, names);
        }
    }
    return names;
}

// Drawn by the client: with pixels, not the plain box of a name it cannot draw.
std::string problemDrawing(const std::string& name) {
    auto named = Image::imageNamed(name);
    if (!named) named = Image::imageNamedInBundle(name, kPickerBundle);
    if (!named) return "is in no image table";
    const auto drawn = NamedImageArtwork::drawnImage(*named);
    if (!drawn) return "is not drawn (a box)";
    const auto& pixels = drawn->pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] > 0) return {};
    }
    return "is drawn empty";
}

} // namespace

TEST(NamedImageTable, FindsTheNamesTheCodeUses) {
    std::set<std::string> names;
    collectImageNames(R"(
        auto a = platform::Image::imageNamed("iconTabHome");
        auto b = Image::imageNamedInBundle( "pickerThing", kBundleName);
        static constexpr const char* kPlaceholderImageName = "iconLoadingEvent";
        label->setText("icon"); char q = '"'; auto s = "say \"imgNot\" here";
        auto c = Image::imageNamed(name);
    )",
                      names);
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("iconTabHome", "pickerThing", "iconLoadingEvent"));
    const auto inTheCode = imageNamesInTheCode();
    EXPECT_THAT(inTheCode, testing::IsSupersetOf({"iconTabHome", "imgLogoLanding", "iconNewsPlay",
                                                  "KVBImagePickerIconTopDone"}));
}

// Every image the code names is drawn by the client: a name new code uses without a way to draw
// it fails here, with its name.
TEST(NamedImageTable, EveryImageTheCodeNamesIsDrawn) {
    for (const auto& name : imageNamesInTheCode()) {
        const std::string problem = problemDrawing(name);
        EXPECT_EQ(problem, "") << name;
    }
}

TEST(NamedImageTable, EveryImageOfTheTablesIsDrawn) {
    for (const char* table :
         {"Images/images.json", "KVBImagePickerController.bundle/images.json"}) {
        const auto json = nlohmann::json::parse(
            qvtest::TestEnvironment::sourceFile(std::filesystem::path("Resources") / table));
        ASSERT_TRUE(json.contains("images")) << table;
        for (const auto& [name, entry] : json["images"].items())
            EXPECT_EQ(problemDrawing(name), "") << table << ": " << name;
    }
}
