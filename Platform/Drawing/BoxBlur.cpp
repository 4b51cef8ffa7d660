#include "Platform/Drawing/BoxBlur.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Windows up to this many bytes find their rounded average in a table; wider ones divide.
constexpr int kLargestTabledWindow = 4096;

// The running sums of three passes each way, all channels of a pixel side by side, with the
// memory they need kept from pass to pass.
class BoxPasses {
public:
    BoxPasses(unsigned char* data, int width, int height, ptrdiff_t stride, int channels,
              int radius, BoxBlur::Edge edge)
        : data_(data), width_(width), height_(height), stride_(stride), channels_(channels),
          radius_(radius), window_(2 * radius + 1), edge_(edge) {
        // The table pays once a blur divides as often as it has entries.
        const size_t entries = static_cast<size_t>(255 * window_ + 1);
        const size_t divisions = 6 * static_cast<size_t>(width) * height * channels;
        if (window_ <= kLargestTabledWindow && divisions > entries) {
            averages_.resize(entries);
            for (size_t sum = 0; sum < averages_.size(); ++sum)
                averages_[sum] = static_cast<unsigned char>((sum + window_ / 2) / window_);
        }
    }

    void run() {
        for (int pass = 0; pass < 3; ++pass) {
            blurRows();
            blurColumns();
        }
    }

private:
    unsigned char average(int sum) const {
        return averages_.empty() ? static_cast<unsigned char>((sum + window_ / 2) / window_)
                                 : averages_[static_cast<size_t>(sum)];
    }

    // Each row is copied with radius + 1 pixels of edge on either side, so the window never
    // looks past the copy.
    void blurRows() {
        const size_t pad = static_cast<size_t>(radius_ + 1) * channels_;
        const size_t rowBytes = static_cast<size_t>(width_) * channels_;
        const bool extend = edge_ == BoxBlur::Edge::Extend;
        line_.assign(rowBytes + 2 * pad, 0);
        for (int y = 0; y < height_; ++y) {
            unsigned char* row = data_ + y * stride_;
            std::memcpy(line_.data() + pad, row, rowBytes);
            for (size_t i = 0; extend && i < pad; ++i) {
                line_[i] = row[i % channels_];
                line_[pad + rowBytes + i] = row[rowBytes - channels_ + i % channels_];
            }
            for (int c = 0; c < channels_; ++c) {
                const unsigned char* in = line_.data() + pad + c;
                const auto at = [&](int x) { return static_cast<int>(in[x * channels_]); };
                int sum = 0;
                for (int x = -radius_; x <= radius_; ++x)
                    sum += at(x);
                unsigned char* out = row + c;
                for (int x = 0; x < width_; ++x) {
                    out[x * channels_] = average(sum);
                    sum += at(x + radius_ + 1) - at(x - radius_);
                }
            }
        }
    }

    // Whole rows at a time, a running sum for each byte of a row: the rows are read in the order
    // they lie in memory.
    void blurColumns() {
        const size_t rowBytes = static_cast<size_t>(width_) * channels_;
        copy_.resize(rowBytes * height_);
        for (int y = 0; y < height_; ++y)
            std::memcpy(copy_.data() + y * rowBytes, data_ + y * stride_, rowBytes);
        zeros_.assign(rowBytes, 0);
        const auto rowAt = [&](int y) -> const unsigned char* {
            if (y < 0 || y >= height_) {
                if (edge_ == BoxBlur::Edge::Transparent) return zeros_.data();
                y = y < 0 ? 0 : height_ - 1;
            }
            return copy_.data() + y * rowBytes;
        };
        sums_.assign(rowBytes, 0);
        for (int y = -radius_; y <= radius_; ++y) {
            const unsigned char* in = rowAt(y);
            for (size_t i = 0; i < rowBytes; ++i)
                sums_[i] += in[i];
        }
        for (int y = 0; y < height_; ++y) {
            unsigned char* out = data_ + y * stride_;
            for (size_t i = 0; i < rowBytes; ++i)
                out[i] = average(sums_[i]);
            const unsigned char* entering = rowAt(y + radius_ + 1);
            const unsigned char* leaving = rowAt(y - radius_);
            for (size_t i = 0; i < rowBytes; ++i)
                sums_[i] += entering[i] - leaving[i];
        }
    }

    unsigned char* data_;
    int width_;
    int height_;
    ptrdiff_t stride_;
    int channels_;
    int radius_;
    int window_;
    BoxBlur::Edge edge_;
    std::vector<unsigned char> averages_;
    std::vector<unsigned char> line_;
    std::vector<unsigned char> copy_;
    std::vector<unsigned char> zeros_;
    std::vector<int> sums_;
};

} // namespace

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
