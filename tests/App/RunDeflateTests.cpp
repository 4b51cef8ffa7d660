#include "App/Web/RunDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// `data` deflated in pieces cut at `cuts`, then inflated by zlib; empty when zlib refuses it.
std::optional<std::vector<uint8_t>> roundTrip(const std::vector<uint8_t>& data,
                                              const std::vector<size_t>& cuts) {
    std::string stream;
    RunDeflate deflate(stream);
    size_t from = 0;
    for (size_t cut : cuts) {
        deflate.write(data.data() + from, cut - from);
        from = cut;
    }
    deflate.write(data.data() + from, data.size() - from);
    deflate.finish();
    std::vector<uint8_t> inflated(data.size() + 1);
    uLongf length = uLongf(inflated.size());
    if (uncompress(inflated.data(), &length, reinterpret_cast<const Bytef*>(stream.data()),
                   uLong(stream.size())) != Z_OK)
        return std::nullopt;
    inflated.resize(length);
    return inflated;
}

std::vector<uint8_t> made(size_t size, const std::function<uint8_t(size_t)>& byte) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = byte(i);
    return data;
}

} // namespace

// Whatever the bytes and however they are cut, zlib reads back exactly what was written: runs of
// every length around the format's limits, all literals over many blocks, codes deep enough to need
// limiting, runs cut between pieces.
TEST(RunDeflate, ZlibReadsBackWhatWasWritten) {
    std::mt19937 random(7);
    const std::vector<uint8_t> noise = made(200000, [&](size_t) { return uint8_t(random()); });
    // Bytes counted as the Fibonacci numbers, no byte twice in a row: their Huffman tree is
    // deeper than the format allows.
    std::vector<uint8_t> skewed;
    {
        std::vector<int> left{1, 2};
        while (left.size() < 18)
            left.push_back(left[left.size() - 1] + left[left.size() - 2]);
        int last = -1;
        for (;;) {
            int most = -1;
            for (int k = 0; k < int(left.size()); ++k) {
                if (k != last && left[size_t(k)] > 0 &&
                    (most < 0 || left[size_t(k)] > left[size_t(most)]))
                    most = k;
            }
            if (most < 0) break;
            --left[size_t(most)];
            skewed.push_back(uint8_t(most + 1));
            last = most;
        }
    }
    const std::vector<uint8_t> rows = made(250000, [](size_t i) {
        return i % 2251 == 0 ? uint8_t(2) : (i / 7000) % 3 == 0 ? uint8_t(i % 13 == 0) : uint8_t(0);
    });
    const struct {
        const char* name;
        std::vector<uint8_t> data;
        std::vector<size_t> cuts;
    } cases[] = {
        {"nothing", {}, {}},
        {"one byte", {42}, {}},
        {"two alike", {9, 9}, {}},
        {"a run of 3", {5, 5, 5, 5}, {}},
        {"runs near the longest", made(1400, [](size_t i) { return uint8_t(i % 260 == 0); }), {}},
        {"a long run", made(100000, [](size_t) { return 0xff; }), {}},
        {"noise", noise, {}},
        {"noise in pieces", noise, {1, 2, 65536, 65537, 199999}},
        {"skewed", skewed, {}},
        {"rows", rows, {}},
        {"rows cut inside runs", rows, {3, 2252, 10000, 10001, 10002, 70000}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto inflated = roundTrip(test.data, test.cuts);
        ASSERT_TRUE(inflated);
        EXPECT_EQ(*inflated, test.data);
    }
}

// Filtered rows of a flat screen are mostly zeros: they must come out much smaller.
TEST(RunDeflate, RunsOfZerosShrink) {
    const std::vector<uint8_t> rows =
        made(200000, [](size_t i) { return i % 2251 == 0 ? uint8_t(2) : uint8_t(0); });
    std::string stream;
    RunDeflate deflate(stream);
    deflate.write(rows.data(), rows.size());
    deflate.finish();
    EXPECT_LT(stream.size(), rows.size() / 50);
}
