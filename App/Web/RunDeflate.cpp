#include "App/Web/RunDeflate.h"

#include <zlib.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace {

constexpr int kLiteralCodes = 286;
constexpr int kEndOfBlock = 256;
constexpr int kMinRun = 3;
constexpr int kMaxRun = 258;
// Symbols a block holds, as zlib's default memory level gives: codes fitted to a stretch of the
// picture, not the whole, while each block's header stays a small share.
constexpr size_t kBlockSymbols = 16 * 1024;
constexpr int kMaxCodeBits = 15;
// A block's header and its symbols at their longest (a code, a run's extra bits and its
// distance), with room for the bits left from the block before and the last eight-byte store.
constexpr size_t kBlockBytes = 1024 + kBlockSymbols * (kMaxCodeBits + 5 + 1) / 8;
constexpr int kMaxLengthCodeBits = 7;

struct RunCode {
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extra;
};

constexpr std::array<RunCode, kMaxRun + 1> makeRunCodes() {
    constexpr std::array<int, 29> bases{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                        15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
    std::array<RunCode, kMaxRun + 1> codes{};
    for (int code = 0; code < 29; ++code) {
        const int extraBits = code < 8 || code == 28 ? 0 : (code - 4) / 4;
        for (int length = bases[size_t(code)];
             length < bases[size_t(code)] + (1 << extraBits) && length <= kMaxRun; ++length) {
            codes[size_t(length)] = {uint16_t(257 + code), uint8_t(extraBits),
                                     uint16_t(length - bases[size_t(code)])};
        }
    }
    // 258 also fits the code before with all its extra bits set; the format wants its own code.
    codes[kMaxRun] = {285, 0, 0};
    return codes;
}

constexpr auto kRunCodes = makeRunCodes();

// The order the format lists the lengths of the code-length alphabet in.
constexpr std::array<uint8_t, 19> kLengthCodeOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                   11, 4,  12, 3, 13, 2, 14, 1, 15};

// Huffman code lengths for `frequencies`, none longer than `limit`: when the tree grows too deep,
// the counts are halved (none to zero) and it is built again. At least two symbols get a code,
// as inflaters require.
template <size_t N> std::array<uint8_t, N> codeLengths(std::array<uint32_t, N> weights, int limit) {
    std::array<uint8_t, N> lengths{};
    size_t used =
        size_t(std::count_if(weights.begin(), weights.end(), [](uint32_t w) { return w; }));
    for (size_t i = 0; used < 2; ++i) {
        if (weights[i] == 0) {
            weights[i] = 1;
            ++used;
        }
    }
    // Each leaf's weight above its symbol, so that plain numbers sort them: a block's weights
    // are below its symbol count.
    constexpr int kSymbolBits = 9;
    static_assert(N <= 1 << kSymbolBits && kBlockSymbols < 1 << (32 - kSymbolBits));
    std::array<uint32_t, N> leaves{};
    std::array<uint32_t, 2 * N> weight{};
    std::array<int, 2 * N> parent{};
    std::array<int, 2 * N> depth{};
    for (;;) {
        int count = 0;
        for (size_t i = 0; i < N; ++i) {
            if (weights[i]) leaves[size_t(count++)] = weights[i] << kSymbolBits | uint32_t(i);
        }
        std::sort(leaves.begin(), leaves.begin() + count);
        for (int k = 0; k < count; ++k)
            weight[size_t(k)] = leaves[size_t(k)] >> kSymbolBits;
        // Leaves and joined nodes each come in rising weight: the lightest of either is at the
        // head of its queue.
        int leaf = 0;
        int joined = count;
        int end = count;
        const auto lightest = [&] {
            if (leaf < count && (joined == end || weight[size_t(leaf)] <= weight[size_t(joined)]))
                return leaf++;
            return joined++;
        };
        while (end < 2 * count - 1) {
            const int a = lightest();
            const int b = lightest();
            weight[size_t(end)] = weight[size_t(a)] + weight[size_t(b)];
            parent[size_t(a)] = end;
            parent[size_t(b)] = end;
            ++end;
        }
        depth[size_t(end - 1)] = 0;
        int deepest = 0;
        for (int node = end - 2; node >= 0; --node) {
            depth[size_t(node)] = depth[size_t(parent[size_t(node)])] + 1;
            if (node < count) deepest = std::max(deepest, depth[size_t(node)]);
        }
        if (deepest <= limit) {
            for (int k = 0; k < count; ++k)
                lengths[leaves[size_t(k)] & ((1u << kSymbolBits) - 1)] = uint8_t(depth[size_t(k)]);
            return lengths;
        }
        for (auto& w : weights) {
            if (w) w = (w >> 1) | 1;
        }
    }
}

// The canonical codes for `lengths`, bit-reversed: the format sends codes from their first bit,
// the writer from the lowest.
template <size_t N> std::array<uint16_t, N> canonicalCodes(const std::array<uint8_t, N>& lengths) {
    std::array<int, kMaxCodeBits + 1> perLength{};
    for (uint8_t length : lengths)
        ++perLength[length];
    perLength[0] = 0;
    std::array<int, kMaxCodeBits + 1> next{};
    int code = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
        code = (code + perLength[size_t(bits - 1)]) << 1;
        next[size_t(bits)] = code;
    }
    std::array<uint16_t, N> codes{};
    for (size_t i = 0; i < N; ++i) {
        const int length = lengths[i];
        if (length == 0) continue;
        // The sixteen bits reversed by swapping halves of ever smaller pieces.
        auto bits = uint32_t(next[size_t(length)]++);
        bits = (bits & 0x5555) << 1 | (bits >> 1 & 0x5555);
        bits = (bits & 0x3333) << 2 | (bits >> 2 & 0x3333);
        bits = (bits & 0x0f0f) << 4 | (bits >> 4 & 0x0f0f);
        bits = (bits & 0x00ff) << 8 | (bits >> 8 & 0x00ff);
        codes[i] = uint16_t(bits >> (16 - length));
    }
    return codes;
}

// How many bytes from `data` (at most `limit`) equal `byte`, sixteen or eight at a time: the
// flat areas of a screen are runs of hundreds of zeros.
size_t runLength(const uint8_t* data, size_t limit, uint8_t byte) {
    size_t length = 0;
#ifdef __SSE2__
    const __m128i bytes = _mm_set1_epi8(static_cast<char>(byte));
    for (; length + 16 <= limit; length += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + length));
        const auto equal = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, bytes)));
        if (equal != 0xffff) return length + size_t(__builtin_ctz(~equal));
    }
#endif
    const uint64_t pattern = 0x0101010101010101ull * byte;
    for (; length + 8 <= limit; length += 8) {
        uint64_t word;
        std::memcpy(&word, data + length, 8);
        if (const uint64_t differs = word ^ pattern)
            return length + size_t(__builtin_ctzll(differs) / 8);
    }
    while (length < limit && data[length] == byte)
        ++length;
    return length;
}

// zlib's checksum of `data` continued from `adler`, sixteen bytes at a time: zlib's own sums a
// byte at a time, and every byte of every patch goes through it.
uint32_t checksum(uint32_t adler, const uint8_t* data, size_t size) {
#ifdef __SSE2__
    constexpr uint32_t kModulus = 65521;
    // The most bytes whose sums cannot overflow 32 bits before they are reduced.
    constexpr size_t kMostBytes = 5552 / 16 * 16;
    uint32_t a = adler & 0xffff;
    uint32_t b = adler >> 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i secondWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    const auto total = [](__m128i lanes) {
        alignas(16) uint32_t words[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(words), lanes);
        return uint64_t(words[0]) + words[1] + words[2] + words[3];
    };
    while (size >= 16) {
        const size_t bytes = std::min(size, kMostBytes) / 16 * 16;
        // Each sixteen bytes add their sum to `sums`, their bytes weighted by how many sums
        // of the block's running total follow to `weighted`, and the sum of the sixteens
        // before them to `before`, whose every byte counts sixteen times more.
        __m128i sums = zero;
        __m128i before = zero;
        __m128i weighted = zero;
        for (size_t k = 0; k < bytes; k += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + k));
            before = _mm_add_epi32(before, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(chunk, zero));
            weighted = _mm_add_epi32(weighted,
                                     _mm_madd_epi16(_mm_unpacklo_epi8(chunk, zero), firstWeights));
            weighted = _mm_add_epi32(weighted,
                                     _mm_madd_epi16(_mm_unpackhi_epi8(chunk, zero), secondWeights));
        }
        const uint64_t second = b + uint64_t(a) * bytes + 16 * total(before) + total(weighted);
        a = uint32_t((a + total(sums)) % kModulus);
        b = uint32_t(second % kModulus);
        data += bytes;
        size -= bytes;
    }
    adler = a | b << 16;
#endif
    return uint32_t(adler32(adler, data, uInt(size)));
}

} // namespace

std::vector<std::unique_ptr<RunDeflate::Scratch>>& RunDeflate::keptScratch() {
    thread_local std::vector<std::unique_ptr<Scratch>> kept;
    return kept;
}

RunDeflate::RunDeflate(std::string& out) : out_(out), adler_(uint32_t(adler32(0, nullptr, 0))) {
    auto& kept = keptScratch();
    if (kept.empty()) {
        scratch_ = std::make_unique<Scratch>();
        scratch_->symbols.resize(kBlockSymbols);
        scratch_->blockBytes.resize(kBlockBytes);
    } else {
        scratch_ = std::move(kept.back());
        kept.pop_back();
    }
    // Deflate with a 32 KiB window, no preset dictionary; the check bits make the pair a
    // multiple of 31.
    out_ += "\x78\x01";
}

RunDeflate::~RunDeflate() {
    keptScratch().push_back(std::move(scratch_));
}

void RunDeflate::write(const uint8_t* data, size_t size) {
    adler_ = checksum(adler_, data, size);
    uint16_t* const symbols = scratch_->symbols.data();
    size_t count = symbolCount_;
    int previous = previous_;
    for (size_t i = 0; i < size;) {
        // One branch that rarely goes either way asks whether a run starts here: a byte that
        // only repeats the one before once or twice, common in the filtered rows of a blurred
        // bar, went through the run's count and mispredicted a branch or two.
        if (i + kMinRun <= size &&
            ((data[i] == previous) & (data[i + 1] == previous) & (data[i + 2] == previous))) {
            const size_t run =
                runLength(data + i, std::min<size_t>(size - i, kMaxRun), uint8_t(previous));
            symbols[count++] = uint16_t(256 + run);
            ++frequencies_[kRunCodes[run].symbol];
            i += run;
        } else {
            previous = data[i];
            symbols[count++] = data[i];
            ++frequencies_[data[i]];
            ++i;
        }
        if (count == kBlockSymbols) {
            symbolCount_ = count;
            writeBlock(false);
            count = 0;
        }
    }
    symbolCount_ = count;
    previous_ = previous;
}

void RunDeflate::finish() {
    writeBlock(true);
    if (bitCount_ > 0) out_.push_back(char(bits_ & 0xff));
    bits_ = 0;
    bitCount_ = 0;
    for (int shift = 24; shift >= 0; shift -= 8)
        out_.push_back(char((adler_ >> shift) & 0xff));
}

void RunDeflate::writeBlock(bool last) {
    frequencies_[kEndOfBlock] = 1;
    const auto literalLengths = codeLengths(frequencies_, kMaxCodeBits);
    const auto literalCodes = canonicalCodes(literalLengths);
    int literalCount = kLiteralCodes;
    while (literalCount > 257 && literalLengths[size_t(literalCount - 1)] == 0)
        --literalCount;
    // Every run reaches one byte back, distance code 0; code 1 stands beside it so that the code
    // is complete, each one bit.
    constexpr int kDistanceCount = 2;

    // The lengths of both codes as one sequence, repeats and zeros folded.
    std::array<uint8_t, kLiteralCodes + kDistanceCount> sequence{};
    std::copy_n(literalLengths.begin(), literalCount, sequence.begin());
    sequence[size_t(literalCount)] = 1;
    sequence[size_t(literalCount) + 1] = 1;
    const int sequenceLength = literalCount + kDistanceCount;
    std::vector<std::pair<uint8_t, uint8_t>> folded;
    std::array<uint32_t, 19> lengthFrequencies{};
    const auto fold = [&](uint8_t symbol, uint8_t extra) {
        folded.emplace_back(symbol, extra);
        ++lengthFrequencies[symbol];
    };
    for (int i = 0; i < sequenceLength;) {
        const uint8_t length = sequence[size_t(i)];
        int repeats = 1;
        while (i + repeats < sequenceLength && sequence[size_t(i + repeats)] == length)
            ++repeats;
        i += repeats;
        if (length == 0) {
            for (; repeats >= 11; repeats -= std::min(repeats, 138))
                fold(18, uint8_t(std::min(repeats, 138) - 11));
            if (repeats >= 3) {
                fold(17, uint8_t(repeats - 3));
                repeats = 0;
            }
        } else {
            fold(length, 0);
            --repeats;
            for (; repeats >= 3; repeats -= std::min(repeats, 6))
                fold(16, uint8_t(std::min(repeats, 6) - 3));
        }
        for (; repeats > 0; --repeats)
            fold(length, 0);
    }
    const auto lengthLengths = codeLengths(lengthFrequencies, kMaxLengthCodeBits);
    const auto lengthCodes = canonicalCodes(lengthLengths);
    int lengthCount = 19;
    while (lengthCount > 4 && lengthLengths[kLengthCodeOrder[size_t(lengthCount - 1)]] == 0)
        --lengthCount;

    uint8_t* at = scratch_->blockBytes.data();
    uint64_t bits = bits_;
    int bitCount = bitCount_;
    // Eight bytes are stored every time and the whole ones among them kept: no branch on
    // whether a byte filled.
    static_assert(std::endian::native == std::endian::little);
    const auto put = [&](uint32_t value, int count) {
        bits |= uint64_t(value) << bitCount;
        bitCount += count;
        std::memcpy(at, &bits, 8);
        at += bitCount >> 3;
        bits >>= bitCount & ~7;
        bitCount &= 7;
    };
    put(last ? 1 : 0, 1);
    put(2, 2);
    put(uint32_t(literalCount - 257), 5);
    put(kDistanceCount - 1, 5);
    put(uint32_t(lengthCount - 4), 4);
    for (int k = 0; k < lengthCount; ++k)
        put(lengthLengths[kLengthCodeOrder[size_t(k)]], 3);
    static constexpr std::array<int, 3> kRepeatExtraBits{2, 3, 7};
    for (const auto& [symbol, extra] : folded) {
        put(lengthCodes[symbol], lengthLengths[symbol]);
        if (symbol >= 16) put(extra, kRepeatExtraBits[size_t(symbol - 16)]);
    }

    // Each symbol's bits in one piece: a literal's code; a run's code, its extra bits and the
    // distance's code, 0, as the last bit.
    std::array<uint32_t, 256 + kMaxRun + 1> symbolBits{};
    std::array<uint8_t, 256 + kMaxRun + 1> symbolLengths{};
    for (size_t literal = 0; literal < 256; ++literal) {
        symbolBits[literal] = literalCodes[literal];
        symbolLengths[literal] = literalLengths[literal];
    }
    for (size_t run = kMinRun; run <= kMaxRun; ++run) {
        const RunCode& code = kRunCodes[run];
        const int codeLength = literalLengths[code.symbol];
        symbolBits[256 + run] = literalCodes[code.symbol] | uint32_t(code.extra) << codeLength;
        symbolLengths[256 + run] = uint8_t(codeLength + code.extraBits + 1);
    }
    const uint16_t* const symbols = scratch_->symbols.data();
    for (size_t i = 0; i < symbolCount_; ++i)
        put(symbolBits[symbols[i]], symbolLengths[symbols[i]]);
    put(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
    // Whole bytes join the stream; the last block's final bits are written by finish().
    out_.append(reinterpret_cast<const char*>(scratch_->blockBytes.data()),
                size_t(at - scratch_->blockBytes.data()));
    bits_ = bits;
    bitCount_ = bitCount;
    symbolCount_ = 0;
    frequencies_.fill(0);
}
