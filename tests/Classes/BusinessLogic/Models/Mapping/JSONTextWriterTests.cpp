/*
 * Checks the streaming JSON text writer against nlohmann's own output: each test writes values
 * through JSONTextWriter and compares the resulting text with a dump, or with literal JSON.
 * Strings are tried with escapes, control bytes and broken UTF-8. The other tests take a mark,
 * write something, and rewind to the mark, so that separators and nesting must come out as if the
 * dropped part had never been written.
 */
#include "Classes/BusinessLogic/Models/Mapping/JSONTextWriter.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// The replace handler puts U+FFFD where a text is not valid UTF-8. The default strict handler
// would throw on inputs such as a lone \xC3, leaving nothing to compare the writer with.
std::string dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

TEST(JSONTextWriter, WritesStringsAsNlohmannDumpsThem) {
    const std::string padding = "abcdefghijklmnop";
    // Texts with control or NUL bytes are given with their length: "nul\0inside" is 3 + 1 + 6 = 10
    // bytes, and without the 10 the string would end at the NUL.
    std::vector<std::string> texts = {
        "",
        "plain",
        "say \"hi\" \\ there",
        "\b\f\n\r\t",
        std::string("\x01\x1f\x7f", 3),
        std::string("nul\0inside", 10),
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
        "\xC3", // cut short at the end
        "\x80 lone continuation",
        "\xC0\x80 overlong",
        "\xE0\x80\x80 overlong",
        "\xED\xA0\x80 surrogate",
        "\xF4\x90\x80\x80 beyond U+10FFFF",
        "\xF5\x80\x80\x80",
        "\xFF",
        "ok \xE2\x82\xAC then bad \xE2\x82 and \"quote\"",
    };
    // Each special byte in every position of a word-sized run, and after long plain runs.
    for (const char* special : {"\"", "\\", "\n", "\x1f", "\xC3\xA9", "\x80"}) {
        // Prefixes of 0 to 9 letters move the special byte across the boundary of an eight-byte
        // word; the full padding after it checks that plain copying resumes.
        for (size_t at = 0; at <= 9; ++at)
            texts.push_back(padding.substr(0, at) + special + padding);
    }
    for (const auto& text : texts) {
        JSONTextWriter writer;
        writer.string(text);
        // On failure the text is printed with non-ASCII characters escaped, so broken bytes stay
        // readable in the log.
        EXPECT_EQ(writer.text(), dumped(json(text)))
            << json(text).dump(-1, ' ', true, json::error_handler_t::replace);
    }
}

TEST(JSONTextWriter, SeparatesMembersAndTakesBackRewoundValues) {
    const std::string quoted = JSONTextWriter::quoted("b\"");
    JSONTextWriter writer;
    writer.beginObject();
    writer.key("a");
    writer.integer(std::numeric_limits<int64_t>::min());
    // The mark lies after a complete member, so rewinding must also drop the comma written before
    // "dropped" and the whole nested object.
    auto mark = writer.mark();
    writer.key("dropped");
    writer.beginObject();
    writer.key("x");
    writer.null();
    writer.endObject();
    writer.rewind(mark);
    writer.quotedKey(quoted);
    writer.beginArray();
    // This mark lies in an array that is still empty, so the number written after the rewind must
    // get no leading comma.
    mark = writer.mark();
    writer.boolean(true);
    writer.rewind(mark);
    writer.unsignedInteger(std::numeric_limits<uint64_t>::max());
    writer.beginArray();
    writer.endArray();
    writer.value(json(0.5));
    writer.boolean(false);
    writer.endArray();
    writer.key("c");
    writer.beginObject();
    writer.endObject();
    writer.endObject();

    // nlohmann::json keeps object keys sorted, so the writer has to be given a, b" and c in that
    // order for the two texts to match.
    const json expected = {
        {"a", std::numeric_limits<int64_t>::min()},
        {"b\"", {std::numeric_limits<uint64_t>::max(), json::array(), 0.5, false}},
        {"c", json::object()}};
    EXPECT_EQ(writer.text(), expected.dump());
}

// A key whose value turns out absent is taken back whole: no key, no separator left behind.
TEST(JSONTextWriter, AKeyTakenBackBeforeItsValueLeavesNothing) {
    const std::string absent = JSONTextWriter::quoted("absent");
    const std::string nested = JSONTextWriter::quoted("nested");
    JSONTextWriter writer;
    writer.beginObject();
    auto mark = writer.mark();
    writer.quotedKey(absent);
    writer.rewind(mark);
    writer.key("first");
    writer.string("1");
    mark = writer.mark();
    writer.quotedKey(absent);
    writer.rewind(mark);
    writer.quotedKey(nested);
    writer.beginObject();
    // Marked directly after the opening brace: the inner object must close as {} and still count
    // as the value of "nested".
    mark = writer.mark();
    writer.quotedKey(absent);
    writer.rewind(mark);
    writer.endObject();
    writer.endObject();
    EXPECT_EQ(writer.text(), R"({"first":"1","nested":{}})");
}

// A text many times the writer's first room, written into a reused buffer that still holds an
// earlier text, grows without losing or repeating a byte, also where a value is taken back.
TEST(JSONTextWriter, GrowsAReusedBufferPastItsFirstRoom) {
    // The short text normally leaves the string's larger allocation in place, so the writer starts
    // with about 3000 bytes of room and must discard "stale".
    std::string buffer(3000, 'x');
    buffer = "stale";
    json expected = json::array();
    JSONTextWriter writer(std::move(buffer));
    writer.beginArray();
    // Half of the 300 turns write a 20-character number; with commas these alone take 150 * 21 =
    // 3150 bytes, more than the buffer's first room.
    for (int i = 0; i < 300; ++i) {
        const auto mark = writer.mark();
        writer.string("dropped");
        writer.rewind(mark);
        switch (i % 4) {
        case 0:
            writer.integer(std::numeric_limits<int64_t>::min() + i);
            expected.push_back(std::numeric_limits<int64_t>::min() + i);
            break;
        case 1:
            writer.unsignedInteger(std::numeric_limits<uint64_t>::max() - i);
            expected.push_back(std::numeric_limits<uint64_t>::max() - i);
            break;
        case 2:
            writer.string("line\n\"" + std::to_string(i) + "\" caf\xC3\xA9");
            expected.push_back("line\n\"" + std::to_string(i) + "\" caf\xC3\xA9");
            break;
        default:
            writer.null();
            expected.push_back(nullptr);
        }
    }
    writer.endArray();
    EXPECT_EQ(writer.take(), expected.dump());
}
