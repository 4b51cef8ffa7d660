#include "App/Web/FrameDelta.h"

#include "Platform/Drawing/PixelBuffer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>

namespace {

// Rows that look alike elsewhere (blank space, a plain band) say nothing about how far the
// picture moved.
constexpr size_t kMaxLookalikes = 4;
// A move is worth it when it saves at least this many rows of new pixels.
constexpr int kMinMovedRows = 8;
// Changed rows this close together are sent as one rectangle.
constexpr int kBandGap = 4;
constexpr size_t kMaxPatches = 4;
constexpr int kSampleStep = 3;
constexpr uint64_t kHashBasis = 14695981039346656037ull;
constexpr uint64_t kHashPrime = 1099511628211ull;

class Rows {
public:
    Rows(const platform::PixelBuffer& pixels, int left, int right)
        : pixels_(pixels), left_(left), right_(right) {}

    const uint32_t* row(int y) const { return pixels_.data() + size_t(y) * pixels_.width(); }
    std::string_view span(int y) const {
        return {reinterpret_cast<const char*>(row(y) + left_), size_t(right_ - left_) * 4};
    }
    // A sample of the row's pixels tells rows apart well enough for the vote, whose winner is
    // checked pixel by pixel; hashing whole rows cost milliseconds a frame. Neighbouring samples
    // go to separate hashes, which the processor works on side by side.
    size_t hash(int y) const {
        const uint32_t* pixels = row(y);
        const auto mix = [](uint64_t hash, uint64_t word) { return (hash ^ word) * kHashPrime; };
        uint64_t first = kHashBasis, second = kHashBasis, third = kHashBasis, fourth = kHashBasis;
        int x = left_;
        for (; x + 4 * kSampleStep <= right_; x += 4 * kSampleStep) {
            first = mix(first, pixels[x]);
            second = mix(second, pixels[x + kSampleStep]);
            third = mix(third, pixels[x + 2 * kSampleStep]);
            fourth = mix(fourth, pixels[x + 3 * kSampleStep]);
        }
        for (; x < right_; x += kSampleStep)
            first = mix(first, pixels[x]);
        return static_cast<size_t>(mix(mix(mix(first, second), third), fourth));
    }

private:
    const platform::PixelBuffer& pixels_;
    int left_;
    int right_;
};

// The shift most changed rows agree on, from rows that are unlike their neighbours; 0 for none.
int likelyShift(const std::vector<size_t>& before, const std::vector<size_t>& after,
                const std::vector<int>& changed) {
    // The old rows by hash in an open table, the rows of each hash chained through `next`: a
    // map of lists made a list for every row of every frame.
    const size_t slots = std::bit_ceil(before.size() * 2);
    const int slotBits = std::countr_zero(slots);
    std::vector<int> newest(slots, -1);
    std::vector<size_t> rowsOf(slots, 0);
    std::vector<int> next(before.size(), -1);
    const auto slotOf = [&](size_t hash) {
        size_t slot = size_t((uint64_t(hash) * 0x9e3779b97f4a7c15ull) >> (64 - slotBits));
        while (newest[slot] >= 0 && before[size_t(newest[slot])] != hash)
            slot = (slot + 1) & (slots - 1);
        return slot;
    };
    for (size_t y = 0; y < before.size(); ++y) {
        const size_t slot = slotOf(before[y]);
        next[y] = newest[slot];
        newest[slot] = int(y);
        ++rowsOf[slot];
    }
    std::map<int, int> votes;
    for (int y : changed) {
        const size_t slot = slotOf(after[size_t(y)]);
        if (rowsOf[slot] > kMaxLookalikes) continue;
        for (int source = newest[slot]; source >= 0; source = next[size_t(source)]) {
            if (source != y) ++votes[y - source];
        }
    }
    int best = 0;
    int bestVotes = kMinMovedRows - 1;
    for (const auto& [shift, count] : votes) {
        if (count > bestVotes) {
            best = shift;
            bestVotes = count;
        }
    }
    return best;
}

// Each patch is a picture the page decodes, some milliseconds apiece on a busy machine: past a
// few, the two bands closest together become one, their rows between sent again.
void joinNearest(std::vector<FrameDelta::Rect>& bands) {
    while (bands.size() > kMaxPatches) {
        size_t nearest = 0;
        for (size_t i = 1; i + 1 < bands.size(); ++i) {
            const auto gap = [&](size_t k) {
                return bands[k + 1].y - (bands[k].y + bands[k].height);
            };
            if (gap(i) < gap(nearest)) nearest = i;
        }
        FrameDelta::Rect& first = bands[nearest];
        const FrameDelta::Rect& second = bands[nearest + 1];
        first.height = second.y + second.height - first.y;
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
    }
}

} // namespace

FrameDelta FrameDelta::between(const platform::PixelBuffer* before,
                               const platform::PixelBuffer& after, const RowHashes* beforeHashes,
                               RowHashes* afterHashes) {
    FrameDelta delta;
    if (afterHashes) afterHashes->rows.clear();
    const int width = after.width();
    const int height = after.height();
    if (width == 0 || height == 0) return delta;
    if (!before || before->width() != width || before->height() != height) {
        delta.patches.push_back({0, 0, width, height});
        return delta;
    }
    // A dragged list moves the same columns by about as far each frame: the new rows are hashed
    // and checked against where the last move took them from while each is at hand, not read
    // again from memory once the span and the move are known. A wrong guess only costs the
    // reading again.
    const bool kept = beforeHashes && beforeHashes->rows.size() == size_t(height);
    const int guessedLeft = kept ? beforeHashes->left : 0;
    const int guessedRight = kept ? beforeHashes->right : width;
    const int guessedShift = kept ? beforeHashes->by : 0;
    const Rows guessedOldRows(*before, guessedLeft, guessedRight);
    const Rows guessedNewRows(after, guessedLeft, guessedRight);
    std::vector<int> changed;
    std::vector<size_t> guessedHashes;
    std::vector<char> arrivesAsGuessed(size_t(height), 0);
    std::vector<char> isChanged(size_t(height), 0);
    int left = width;
    int right = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* a = before->data() + size_t(y) * width;
        const uint32_t* b = after.data() + size_t(y) * width;
        if (std::memcmp(a, b, size_t(width) * 4) == 0) continue;
        changed.push_back(y);
        isChanged[size_t(y)] = 1;
        // Only columns outside those found so far can widen them: once a row changed across
        // the screen, the others are not looked at again.
        int first = 0;
        while (first < left && a[first] == b[first])
            ++first;
        int last = width - 1;
        while (last >= right && a[last] == b[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        // A row that arrives as guessed hashes as its source did.
        const int source = y - guessedShift;
        const bool asGuessed = guessedShift != 0 && source >= 0 && source < height &&
                               guessedNewRows.span(y) == guessedOldRows.span(source);
        arrivesAsGuessed[size_t(y)] = asGuessed;
        guessedHashes.push_back(asGuessed ? beforeHashes->rows[size_t(source)]
                                          : guessedNewRows.hash(y));
    }
    if (changed.empty()) {
        if (afterHashes && beforeHashes) *afterHashes = *beforeHashes;
        return delta;
    }

    const bool spanGuessed = left == guessedLeft && right == guessedRight;
    const Rows oldRows(*before, left, right);
    const Rows newRows(after, left, right);
    std::vector<size_t> oldHashes;
    if (kept && beforeHashes->left == left && beforeHashes->right == right) {
        oldHashes = beforeHashes->rows;
    } else {
        oldHashes.resize(size_t(height));
        for (int y = 0; y < height; ++y)
            oldHashes[size_t(y)] = oldRows.hash(y);
    }
    // A row left as it was hashes as it did.
    std::vector<size_t> newHashes = oldHashes;
    for (size_t i = 0; i < changed.size(); ++i) {
        const int y = changed[i];
        newHashes[size_t(y)] = spanGuessed ? guessedHashes[i] : newRows.hash(y);
    }
    const int shift = likelyShift(oldHashes, newHashes, changed);
    const bool shiftGuessed = spanGuessed && shift == guessedShift;
    // Rows the move brings in right; the rest of the changed rows are sent as new pixels.
    std::vector<char> moved(size_t(height), 0);
    int firstMoved = height;
    int lastMoved = -1;
    if (shift != 0) {
        for (int y : changed) {
            const int source = y - shift;
            const bool arrives = shiftGuessed ? arrivesAsGuessed[size_t(y)] != 0
                                              : source >= 0 && source < height &&
                                                    newRows.span(y) == oldRows.span(source);
            if (!arrives) continue;
            moved[size_t(y)] = 1;
            firstMoved = std::min(firstMoved, y);
            lastMoved = std::max(lastMoved, y);
        }
    }
    std::vector<int> fresh;
    if (lastMoved - firstMoved + 1 >= kMinMovedRows) {
        delta.moves.push_back(
            {{left, firstMoved, right - left, lastMoved - firstMoved + 1}, shift});
        // Inside the moved band every row arrives from its source, changed or not.
        for (int y = 0; y < height; ++y) {
            const int source = y - shift;
            const bool inBand = y >= firstMoved && y <= lastMoved;
            const bool arrives = inBand
                                     ? moved[size_t(y)] || (source >= 0 && source < height &&
                                                            newRows.span(y) == oldRows.span(source))
                                     : !isChanged[size_t(y)];
            if (!arrives) fresh.push_back(y);
        }
    } else {
        fresh = std::move(changed);
    }
    for (size_t i = 0; i < fresh.size();) {
        size_t j = i;
        while (j + 1 < fresh.size() && fresh[j + 1] - fresh[j] <= kBandGap)
            ++j;
        delta.patches.push_back({left, fresh[i], right - left, fresh[j] - fresh[i] + 1});
        i = j + 1;
    }
    joinNearest(delta.patches);
    if (afterHashes) *afterHashes = {left, right, std::move(newHashes), shift};
    return delta;
}
