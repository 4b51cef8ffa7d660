#include "Platform/Drawing/BoxBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Windows up to this wide keep their sums in 16 bits and divide by a multiplication that gives
// the exact quotient for every sum they can reach (255 * window + window / 2 < 2^14).
constexpr int kWidestShortWindow = 63;
// Bytes summed side by side: loops of a fixed length the compiler turns into vector code.
constexpr size_t kLanes = 16;

// The top half of the product of two 16-bit numbers, a single vector step.
inline uint16_t highHalf(uint16_t a, uint16_t b) {
    return static_cast<uint16_t>((uint32_t{a} * uint32_t{b}) >> 16);
}

// The rounded average of a window of bytes, from their sum: (sum + window / 2) / window.
struct ShortAverage {
    explicit ShortAverage(int window) : half(static_cast<uint16_t>(window / 2)) {
        int bits = 0;
        while ((1 << bits) < window)
            ++bits;
        // The quotient of n < 2^14 by the window is (n * multiplier) >> (15 + bits), the
        // multiplier below 2^16 for an odd window. The product's top 16 bits are kept, and the
        // rest of the shift is a multiplication too: the compiler widens a shift by a count it
        // does not know to 32 bits.
        const uint32_t exponent = 15 + static_cast<uint32_t>(bits);
        multiplier = static_cast<uint16_t>(((uint32_t{1} << exponent) + window - 1) / window);
        shifter = static_cast<uint16_t>(uint32_t{1} << (32 - exponent));
    }
    unsigned char operator()(uint16_t sum) const {
        return static_cast<unsigned char>(
            highHalf(highHalf(static_cast<uint16_t>(sum + half), multiplier), shifter));
    }
    // The averages of kLanes sums, written so that each step is one vector operation.
    void lanes(unsigned char* __restrict out, const uint16_t* __restrict sum) const {
        uint16_t quotient[kLanes];
        for (size_t k = 0; k < kLanes; ++k)
            quotient[k] = highHalf(static_cast<uint16_t>(sum[k] + half), multiplier);
        for (size_t k = 0; k < kLanes; ++k)
            quotient[k] = highHalf(quotient[k], shifter);
        for (size_t k = 0; k < kLanes; ++k)
            out[k] = static_cast<unsigned char>(quotient[k]);
    }
    uint16_t half;
    uint16_t multiplier;
    uint16_t shifter;
};

struct WideAverage {
    explicit WideAverage(int size) : window(size) {}
    unsigned char operator()(int32_t sum) const {
        return static_cast<unsigned char>((sum + window / 2) / window);
    }
    void lanes(unsigned char* __restrict out, const int32_t* __restrict sum) const {
        for (size_t k = 0; k < kLanes; ++k)
            out[k] = (*this)(sum[k]);
    }
    int window;
};

// One row of averages out of the running sums, which then take in the row entering the window
// and let go of the one leaving it. Apart from its callers and in fixed runs of bytes, so that the
// compiler makes vector code of it.
template <typename Sum, typename Average>
void sumRow(unsigned char* __restrict out, Sum* __restrict sum,
            const unsigned char* __restrict entering, const unsigned char* __restrict leaving,
            size_t count, const Average average) {
    size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        average.lanes(out + i, sum + i);
        for (size_t k = i; k < i + kLanes; ++k)
            sum[k] = static_cast<Sum>(sum[k] + entering[k] - leaving[k]);
    }
    for (; i < count; ++i) {
        out[i] = average(sum[i]);
        sum[i] = static_cast<Sum>(sum[i] + entering[i] - leaving[i]);
    }
}

template <typename Sum>
void addRow(Sum* __restrict sum, const unsigned char* __restrict row, size_t count) {
    size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (size_t k = i; k < i + kLanes; ++k)
            sum[k] = static_cast<Sum>(sum[k] + row[k]);
    }
    for (; i < count; ++i)
        sum[i] = static_cast<Sum>(sum[i] + row[i]);
}

#ifdef __SSE2__
// Four rows of four 4-byte pixels to four rows of four, turned.
inline void turnFour(const unsigned char* from, ptrdiff_t fromStride, unsigned char* to,
                     ptrdiff_t toStride) {
    const auto load = [&](int row) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + row * fromStride));
    };
    const __m128i r0 = load(0), r1 = load(1), r2 = load(2), r3 = load(3);
    const __m128i low01 = _mm_unpacklo_epi32(r0, r1), low23 = _mm_unpacklo_epi32(r2, r3);
    const __m128i high01 = _mm_unpackhi_epi32(r0, r1), high23 = _mm_unpackhi_epi32(r2, r3);
    const auto store = [&](int row, __m128i value) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + row * toStride), value);
    };
    store(0, _mm_unpacklo_epi64(low01, low23));
    store(1, _mm_unpackhi_epi64(low01, low23));
    store(2, _mm_unpacklo_epi64(high01, high23));
    store(3, _mm_unpackhi_epi64(high01, high23));
}
#endif

// Pixel (x, y) of `from` to place y of row x of `to`, `bytes` each (`Bytes`, when not 0), a
// square of pixels at a time so that both sides stay in the cache.
template <size_t Bytes>
void turnPixels(const unsigned char* from, ptrdiff_t fromStride, unsigned char* to,
                ptrdiff_t toStride, int width, int height, size_t bytes) {
    constexpr int kSquare = 32;
    for (int top = 0; top < height; top += kSquare) {
        const int bottom = std::min(height, top + kSquare);
        for (int left = 0; left < width; left += kSquare) {
            const int right = std::min(width, left + kSquare);
            int y = top;
#ifdef __SSE2__
            if constexpr (Bytes == 4) {
                // Four pixels of four rows turned in registers: a bar is turned twelve times a
                // blur, and a pixel at a time took as long as the sums.
                for (; y + 4 <= bottom; y += 4) {
                    int x = left;
                    for (; x + 4 <= right; x += 4)
                        turnFour(from + y * fromStride + x * 4, fromStride,
                                 to + x * toStride + y * 4, toStride);
                    for (; x < right; ++x) {
                        for (int k = y; k < y + 4; ++k)
                            std::memcpy(to + x * toStride + k * 4, from + k * fromStride + x * 4,
                                        4);
                    }
                }
            }
#endif
            for (; y < bottom; ++y) {
                const unsigned char* row = from + y * fromStride;
                for (int x = left; x < right; ++x) {
                    unsigned char* place = to + x * toStride + static_cast<size_t>(y) * bytes;
                    const unsigned char* pixel = row + static_cast<size_t>(x) * bytes;
                    if constexpr (Bytes > 0) {
                        std::memcpy(place, pixel, Bytes);
                    } else {
                        std::memcpy(place, pixel, bytes);
                    }
                }
            }
        }
    }
}

// Three passes each way. A pass along the rows runs on a copy turned on its side, so both
// directions sum whole rows of bytes at a time, in the order they lie in memory; the channels of
// a pixel never mix, so they are summed as bytes like any other.
class BoxPasses {
public:
    BoxPasses(unsigned char* data, int width, int height, ptrdiff_t stride, int channels,
              int radius, BoxBlur::Edge edge)
        : data_(data), width_(width), height_(height), stride_(stride), channels_(channels),
          radius_(radius), edge_(edge) {}

    void run() {
        const int window = 2 * radius_ + 1;
        if (window <= kWidestShortWindow) {
            run<uint16_t>(ShortAverage(window));
        } else {
            run<int32_t>(WideAverage(window));
        }
    }

private:
    template <typename Sum, typename Average> void run(const Average& average) {
        // Kept from blur to blur: a bar is blurred every frame, and memory this large would
        // otherwise be mapped and faulted in each time.
        thread_local Scratch scratch;
        const size_t rowBytes = static_cast<size_t>(width_) * channels_;
        const size_t columnBytes = static_cast<size_t>(height_) * channels_;
        scratch.upright.resize(rowBytes * height_);
        scratch.turned.resize(columnBytes * width_);
        scratch.blurred.resize(columnBytes * width_);
        scratch.zeros.assign(std::max(rowBytes, columnBytes), 0);
        std::vector<Sum> sums;
        for (int pass = 0; pass < 3; ++pass) {
            turn(data_, stride_, scratch.turned.data(), static_cast<ptrdiff_t>(columnBytes), width_,
                 height_);
            sumPass(scratch.turned.data(), columnBytes, width_, scratch.blurred.data(),
                    static_cast<ptrdiff_t>(columnBytes), average, scratch.zeros.data(), sums);
            turn(scratch.blurred.data(), static_cast<ptrdiff_t>(columnBytes),
                 scratch.upright.data(), static_cast<ptrdiff_t>(rowBytes), height_, width_);
            sumPass(scratch.upright.data(), rowBytes, height_, data_, stride_, average,
                    scratch.zeros.data(), sums);
        }
    }

    struct Scratch {
        std::vector<unsigned char> upright;
        std::vector<unsigned char> turned;
        std::vector<unsigned char> blurred;
        std::vector<unsigned char> zeros;
    };

    // Pixel (x, y) of `from` to place y of row x of `to`, and back.
    void turn(const unsigned char* from, ptrdiff_t fromStride, unsigned char* to,
              ptrdiff_t toStride, int width, int height) const {
        if (channels_ == 4) {
            turnPixels<4>(from, fromStride, to, toStride, width, height, 4);
        } else if (channels_ == 1) {
            turnPixels<1>(from, fromStride, to, toStride, width, height, 1);
        } else {
            turnPixels<0>(from, fromStride, to, toStride, width, height,
                          static_cast<size_t>(channels_));
        }
    }

    // Each byte of `to`'s rows is the rounded average of the bytes in the 2r + 1 rows of `from`
    // around it, at the same place; past the first and last row the edge row repeats or nothing
    // is read.
    template <typename Sum, typename Average>
    void sumPass(const unsigned char* from, size_t rowBytes, int rows, unsigned char* to,
                 ptrdiff_t toStride, const Average& average, const unsigned char* zeros,
                 std::vector<Sum>& sums) const {
        const auto rowAt = [&](int y) -> const unsigned char* {
            if (y < 0 || y >= rows) {
                if (edge_ == BoxBlur::Edge::Transparent) return zeros;
                y = y < 0 ? 0 : rows - 1;
            }
            return from + static_cast<size_t>(y) * rowBytes;
        };
        // The rows before the first are nothing, or the first row again: added at once.
        sums.assign(rowBytes, 0);
        if (edge_ == BoxBlur::Edge::Extend) {
            const Sum copies = static_cast<Sum>(radius_ + 1);
            for (size_t i = 0; i < rowBytes; ++i)
                sums[i] = static_cast<Sum>(from[i] * copies);
        } else {
            addRow(sums.data(), from, rowBytes);
        }
        for (int y = 1; y <= radius_; ++y)
            addRow(sums.data(), rowAt(y), rowBytes);
        for (int y = 0; y < rows; ++y) {
            sumRow(to + y * toStride, sums.data(), rowAt(y + radius_ + 1), rowAt(y - radius_),
                   rowBytes, average);
        }
    }

    unsigned char* data_;
    int width_;
    int height_;
    ptrdiff_t stride_;
    int channels_;
    int radius_;
    BoxBlur::Edge edge_;
};

// The loops of the half-size blur, each over runs of kLanes bytes apart from its callers, as the
// sums are, so that the compiler makes vector code of them.

// sum = a + b, byte by byte.
void addBytes(uint16_t* __restrict sum, const unsigned char* __restrict a,
              const unsigned char* __restrict b, size_t count) {
    size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (size_t k = i; k < i + kLanes; ++k)
            sum[k] = static_cast<uint16_t>(a[k] + b[k]);
    }
    for (; i < count; ++i)
        sum[i] = static_cast<uint16_t>(a[i] + b[i]);
}

// Each 4-byte pixel of `out` is the rounded quarter of the pair of pixels of `sum` it stands for:
// byte k of a run of four pixels is channel k % 4 of the pair that starts at pixel 2 * (k / 4).
void averagePairs(unsigned char* __restrict out, const uint16_t* __restrict sum, size_t count) {
    size_t o = 0;
#ifdef __SSE2__
    // Two pixels of sums to a register: their low halves side by side are the first pixel of each
    // pair, their high halves the second.
    const auto load = [](const uint16_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    const __m128i two = _mm_set1_epi16(2);
    for (; o + kLanes <= count; o += kLanes) {
        const uint16_t* pair = sum + 2 * o;
        __m128i quarters[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i a = load(pair + 16 * half);
            const __m128i b = load(pair + 16 * half + 8);
            const __m128i total = _mm_add_epi16(
                _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b)), two);
            quarters[half] = _mm_srli_epi16(total, 2);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o),
                         _mm_packus_epi16(quarters[0], quarters[1]));
    }
#endif
    for (; o < count; ++o) {
        const size_t first = 2 * o - o % 4;
        out[o] = static_cast<unsigned char>((sum[first] + sum[first + 4] + 2) >> 2);
    }
}

// row = 3 near + far, byte by byte.
void blendRows(uint16_t* __restrict row, const unsigned char* __restrict near,
               const unsigned char* __restrict far, size_t count) {
    size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (size_t k = i; k < i + kLanes; ++k)
            row[k] = static_cast<uint16_t>(3 * near[k] + far[k]);
    }
    for (; i < count; ++i)
        row[i] = static_cast<uint16_t>(3 * near[i] + far[i]);
}

// The even pixels weighed 3:1 with their left neighbours and the odd ones with their right, from
// blended rows that are 16 times the bytes they stand for.
void weighSides(unsigned char* __restrict even, unsigned char* __restrict odd,
                const uint16_t* __restrict row, const uint16_t* __restrict left,
                const uint16_t* __restrict right, size_t count) {
    size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        for (size_t k = i; k < i + kLanes; ++k) {
            even[k] = static_cast<unsigned char>((3 * row[k] + left[k] + 8) >> 4);
            odd[k] = static_cast<unsigned char>((3 * row[k] + right[k] + 8) >> 4);
        }
    }
    for (; i < count; ++i) {
        even[i] = static_cast<unsigned char>((3 * row[i] + left[i] + 8) >> 4);
        odd[i] = static_cast<unsigned char>((3 * row[i] + right[i] + 8) >> 4);
    }
}

// Each pixel of the half-size copy is the rounded average of the two by two it stands for; a last
// odd row or column stands for itself twice.
void halve(const unsigned char* data, int width, int height, ptrdiff_t stride, unsigned char* half,
           int halfWidth, int halfHeight) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t halfRow = static_cast<size_t>(halfWidth) * 4;
    thread_local std::vector<uint16_t> sum;
    sum.resize(halfRow * 2);
    for (int y = 0; y < halfHeight; ++y) {
        const unsigned char* top = data + 2 * y * stride;
        const unsigned char* bottom = 2 * y + 1 < height ? top + stride : top;
        addBytes(sum.data(), top, bottom, rowBytes);
        if (width % 2) std::memcpy(&sum[rowBytes], &sum[rowBytes - 4], 4 * sizeof(uint16_t));
        averagePairs(half + static_cast<ptrdiff_t>(y) * halfRow, sum.data(), halfRow);
    }
}

// Draws the half-size copy back over the full size: each pixel weighs the four half-size pixels
// around its centre 9:3:3:1 by nearness, the edge ones repeated past the edge. A row of the
// half-size copy gives the row's even pixels and its odd ones, which are then laid side by side.
void unhalve(const unsigned char* half, int halfWidth, int halfHeight, unsigned char* data,
             int width, int height, ptrdiff_t stride) {
    const size_t halfRow = static_cast<size_t>(halfWidth) * 4;
    // The blended row, its edge pixels repeated on either side.
    thread_local std::vector<uint16_t> blend;
    thread_local std::vector<uint32_t> sides;
    blend.resize(halfRow + 8);
    sides.resize(static_cast<size_t>(halfWidth) * 2);
    uint16_t* row = blend.data() + 4;
    for (int y = 0; y < height; ++y) {
        const int near = y / 2;
        const int far = y % 2 ? std::min(near + 1, halfHeight - 1) : std::max(near - 1, 0);
        blendRows(row, half + near * halfRow, half + far * halfRow, halfRow);
        std::memcpy(blend.data(), row, 4 * sizeof(uint16_t));
        std::memcpy(row + halfRow, row + halfRow - 4, 4 * sizeof(uint16_t));
        auto* even = reinterpret_cast<unsigned char*>(sides.data());
        weighSides(even, even + halfRow, row, blend.data(), row + 4, halfRow);
        const uint32_t* evenPixels = sides.data();
        const uint32_t* oddPixels = evenPixels + halfWidth;
        auto* out = reinterpret_cast<uint32_t*>(data + y * stride);
        const int pairs = width / 2;
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= pairs; x += 4) {
            const __m128i evens = _mm_loadu_si128(reinterpret_cast<const __m128i*>(evenPixels + x));
            const __m128i odds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(oddPixels + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x),
                             _mm_unpacklo_epi32(evens, odds));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4),
                             _mm_unpackhi_epi32(evens, odds));
        }
#endif
        for (; x < pairs; ++x) {
            out[2 * x] = evenPixels[x];
            out[2 * x + 1] = oddPixels[x];
        }
        if (width % 2) out[width - 1] = evenPixels[pairs];
    }
}

} // namespace

void BoxBlur::blurPixelsAtHalfSize(unsigned char* data, int width, int height, ptrdiff_t stride,
                                   double sigma) {
    if (sigma < kHalfSizeDeviation || width < 2 * sigma || height < 2 * sigma) {
        blurPixels(data, width, height, stride, 4, sigma, Edge::Extend);
        return;
    }
    const int halfWidth = (width + 1) / 2;
    const int halfHeight = (height + 1) / 2;
    thread_local std::vector<unsigned char> half;
    half.resize(static_cast<size_t>(halfWidth) * halfHeight * 4);
    halve(data, width, height, stride, half.data(), halfWidth, halfHeight);
    blurPixels(half.data(), halfWidth, halfHeight, static_cast<ptrdiff_t>(halfWidth) * 4, 4,
               sigma / 2, Edge::Extend);
    unhalve(half.data(), halfWidth, halfHeight, data, width, height, stride);
}

void BoxBlur::blurPixels(unsigned char* data, int width, int height, ptrdiff_t stride, int channels,
                         double sigma, Edge edge) {
    const int radius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    if (radius < 1 || width <= 0 || height <= 0 || channels <= 0) return;
    BoxPasses(data, width, height, stride, channels, radius, edge).run();
}

void BoxBlur::blurSurface(cairo_surface_t* surface, double sigma, Edge edge) {
    cairo_surface_flush(surface);
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    blurPixels(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
               cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
               channels, sigma, edge);
    cairo_surface_mark_dirty(surface);
}

} // namespace platform
