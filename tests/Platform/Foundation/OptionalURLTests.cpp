#include "Platform/Foundation/OptionalURL.h"

#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using platform::OptionalURL;
using platform::URL;

namespace {

// Valid and invalid texts: each reads as URL::parse reads it, never present when it is no URL.
const std::vector<std::string> kOptionalURLTexts = {
    "https://a.example/x?y=1#z",
    "HTTP://Example.COM:8080/Path",
    "relative/path",
    "",
    "mailto:someone@example.com",
    "https://b.example/a b",
    "http://[::1",
    "http://h:99999/",
    "1http://h/",
    "http://h/%zz",
    "http://h/é",
};

} // namespace

TEST(OptionalURL, ATextReadsAsItsURLOrAsAbsentWhenItIsNoURL) {
    for (const auto& text : kOptionalURLTexts) {
        const auto parsed = URL::parse(text);
        const auto url = OptionalURL::withText(text);
        EXPECT_EQ(url.has_value(), parsed.has_value()) << text;
        EXPECT_EQ(static_cast<bool>(url), parsed.has_value()) << text;
        EXPECT_TRUE(url == parsed) << text;
        EXPECT_EQ(url.optional(), parsed) << text;
        if (parsed) {
            EXPECT_EQ(url->absoluteString(), text);
            EXPECT_EQ(url->normalizedHost(), parsed->normalizedHost()) << text;
            EXPECT_EQ(&url.value(), url.get()) << text;
        } else {
            EXPECT_EQ(url.get(), nullptr) << text;
            EXPECT_THROW(static_cast<void>(url.value()), std::bad_optional_access) << text;
            EXPECT_TRUE(url == std::nullopt) << text;
            EXPECT_TRUE(url == OptionalURL()) << text;
        }
    }
}

// Writing a model out only checks its URLs; a check before or after the first read agrees with
// it, and a read after a check still finds the URL.
TEST(OptionalURL, ACheckedTextIsTheTextOfAURLAndReadsTheSameAfterwards) {
    for (const auto& text : kOptionalURLTexts) {
        const auto parsed = URL::parse(text);
        const std::optional<std::string_view> expected =
            parsed ? std::optional<std::string_view>(text) : std::nullopt;
        const auto checkedFirst = OptionalURL::withText(text);
        EXPECT_EQ(checkedFirst.validText(), expected) << text;
        EXPECT_EQ(checkedFirst.validText(), expected) << text;
        EXPECT_EQ(checkedFirst.optional(), parsed) << text;
        EXPECT_EQ(checkedFirst.validText(), expected) << text;
        const auto readFirst = OptionalURL::withText(text);
        EXPECT_EQ(readFirst.optional(), parsed) << text;
        EXPECT_EQ(readFirst.validText(), expected) << text;
    }
    EXPECT_EQ(OptionalURL().validText(), std::nullopt);
    EXPECT_EQ(OptionalURL(*URL::parse("https://a.example/u")).validText(), "https://a.example/u");
}

TEST(OptionalURL, ComparesAsAnOptionalURL) {
    const auto a = OptionalURL::withText("https://a.example/");
    const auto invalid = OptionalURL::withText("https://a.example/ x");
    EXPECT_TRUE(a == OptionalURL(*URL::parse("https://a.example/")));
    EXPECT_TRUE(a == *URL::parse("https://a.example/"));
    EXPECT_FALSE(a == OptionalURL::withText("https://a.example/b"));
    EXPECT_FALSE(a == OptionalURL());
    EXPECT_FALSE(a == std::nullopt);
    EXPECT_TRUE(invalid == OptionalURL());
    EXPECT_TRUE(invalid == OptionalURL::withText("%"));
    EXPECT_FALSE(invalid == *URL::parse(""));
    EXPECT_TRUE(OptionalURL(std::optional<URL>()) == std::nullopt);
}

TEST(OptionalURL, CopiesShareOneParseAndOutliveTheOriginal) {
    auto original = std::make_unique<OptionalURL>(OptionalURL::withText("https://a.example/p"));
    OptionalURL copy = *original;
    OptionalURL assigned;
    assigned = copy;
    const URL* parsed = copy.get();
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(original->get(), parsed);
    EXPECT_EQ(assigned.get(), parsed);
    original.reset();
    OptionalURL moved = std::move(copy);
    EXPECT_EQ(moved.get(), parsed);
    EXPECT_FALSE(copy.has_value());
    const OptionalURL& itself = assigned;
    assigned = itself;
    EXPECT_EQ(assigned->absoluteString(), "https://a.example/p");
    assigned.reset();
    EXPECT_FALSE(assigned);
    EXPECT_EQ(moved->path(), "/p");

    OptionalURL fromURL = *URL::parse("https://a.example/q");
    const OptionalURL fromCopy = fromURL;
    fromURL = std::nullopt;
    EXPECT_FALSE(fromURL);
    EXPECT_EQ(fromCopy->absoluteString(), "https://a.example/q");
}

// The first read or check of one text from several threads at once: every reader sees the same
// URL, or every reader sees it absent, whoever parsed or checked first.
TEST(OptionalURL, ThreadsReadingOneTextAtOnceSeeOneResult) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    for (const auto& text :
         {std::string("https://a.example/x?y=1"), std::string("http://h:99999/")}) {
        const bool valid = URL::parse(text).has_value();
        for (int round = 0; round < kRounds; ++round) {
            const auto shared = OptionalURL::withText(text);
            std::array<const URL*, kThreads> seen{};
            std::latch start(kThreads);
            std::vector<std::thread> readers;
            for (int i = 0; i < kThreads; ++i) {
                readers.emplace_back([&, i, copy = shared] {
                    start.arrive_and_wait();
                    // Half the threads check first, as a writer of the model does.
                    if (i % 2 == 0 && copy.validText().has_value() != valid) return;
                    seen[static_cast<size_t>(i)] = copy.get();
                });
            }
            for (auto& reader : readers)
                reader.join();
            for (const URL* url : seen) {
                EXPECT_EQ(url, shared.get()) << text;
                EXPECT_EQ(url != nullptr, valid) << text;
            }
        }
    }
}

// Texts made one after another share storage: made on a thread that then ends, and read and
// dropped elsewhere in another order, each keeps its own text, however long, to the end.
TEST(OptionalURL, TextsMadeTogetherOutliveTheirThreadAndEachOther) {
    constexpr size_t kTexts = 300;
    const auto textAt = [](size_t index) {
        std::string text = "https://media.example/items/" + std::to_string(index) + "/picture.jpg";
        if (index % 97 == 0) text += "?" + std::string(1000 + index, 'q');
        return text;
    };
    std::vector<std::optional<OptionalURL>> urls(kTexts);
    std::thread maker([&] {
        for (size_t index = 0; index < kTexts; ++index)
            urls[index] = OptionalURL::withText(textAt(index));
    });
    maker.join();
    // Every seventh in turn, wrapping, so neighbours go at different times.
    for (size_t step = 0, index = 0; step < kTexts; ++step, index = (index + 7) % kTexts) {
        ASSERT_TRUE(urls[index]->has_value()) << index;
        EXPECT_EQ((*urls[index])->absoluteString(), textAt(index));
        urls[index].reset();
    }
}

// Texts dropped last on threads that then end, each thread going back and forth between blocks:
// the texts of the same blocks still held elsewhere stay whole, and every block is freed once
// its texts are gone.
TEST(OptionalURL, TextsDroppedOnThreadsThatEndLeaveTheOthersWhole) {
    constexpr size_t kTexts = 600;
    constexpr size_t kDroppers = 3;
    const auto textAt = [](size_t index) {
        return "https://media.example/people/" + std::to_string(index) + "/photo.jpg";
    };
    std::vector<OptionalURL> kept(kTexts);
    std::thread([&] {
        for (size_t index = 0; index < kTexts; ++index)
            kept[index] = OptionalURL::withText(textAt(index));
    }).join();
    // Two texts in three go to a dropper, which then holds their only copy.
    std::vector<std::vector<OptionalURL>> dropped(kDroppers);
    for (size_t index = 0; index < kTexts; ++index) {
        if (index % 3 != 0) dropped[index % kDroppers].push_back(std::move(kept[index]));
    }
    std::vector<std::thread> droppers;
    for (auto& mine : dropped) {
        droppers.emplace_back([&mine] {
            // From both ends at once, so that each drop is from another block than the last.
            for (size_t low = 0, high = mine.size(); low < high;) {
                mine[low++].reset();
                if (low < high) mine[--high].reset();
            }
        });
    }
    for (auto& dropper : droppers)
        dropper.join();
    for (size_t index = 0; index < kTexts; index += 3) {
        ASSERT_TRUE(kept[index].has_value()) << index;
        EXPECT_EQ(kept[index]->absoluteString(), textAt(index));
    }
}
