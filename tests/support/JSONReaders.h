#pragma once

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONParser.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qvtest {

// The two ways the client reads JSON text: the DOM it keeps values in, and the parsed document
// read in place.
enum class JSONReader { DOM, Document };

inline constexpr JSONReader kJSONReaders[] = {JSONReader::DOM, JSONReader::Document};

inline std::ostream& operator<<(std::ostream& out, JSONReader reader) {
    return out << (reader == JSONReader::DOM ? "DOM" : "Document");
}

// Reads texts with one reader and keeps what it read alive as long as itself.
class JSONTexts {
public:
    explicit JSONTexts(JSONReader reader) : reader_(reader) {}

    // The text as the reader reads it; nullopt when it is no JSON the client takes.
    std::optional<platform::JSONView> read(std::string_view text) {
        if (reader_ == JSONReader::DOM) {
            auto value = platform::parseJSON(text);
            if (!value) return std::nullopt;
            return platform::JSONView(values_.emplace_back(std::move(*value)));
        }
        auto document = platform::JSONDocument::parse(text);
        if (!document) return std::nullopt;
        return documents_.emplace_back(std::move(*document)).root();
    }

    // As read(), for texts a test knows are JSON.
    platform::JSONView operator()(std::string_view text) {
        auto value = read(text);
        EXPECT_TRUE(value) << text;
        return value ? *value : platform::JSONView(values_.emplace_back());
    }

private:
    JSONReader reader_;
    std::deque<nlohmann::json> values_;
    std::deque<platform::JSONDocument> documents_;
};

// A test run once with each reader: readJSON(text) reads a text with the run's reader.
class JSONReaderTest : public ::testing::TestWithParam<JSONReader> {
protected:
    JSONTexts readJSON{GetParam()};
};

} // namespace qvtest
