#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A zlib stream for filtered screen rows, written for speed: the only repeats it looks for are
// runs of the byte before (what zlib's run strategy finds), each block with codes fitted to it.
// zlib's deflate spent half its time keeping a window and hash tables such runs never use.
class RunDeflate {
public:
    // Appends the stream's header to `out`, then each piece written and the end at finish().
    explicit RunDeflate(std::string& out);

    void write(const uint8_t* data, size_t size);
    void finish();

private:
    void writeBlock(bool last);

    std::string& out_;
    // Bits not yet a whole byte, the lowest first.
    uint64_t bits_ = 0;
    int bitCount_ = 0;
    // Literals as themselves, runs as 256 plus their length; a block's worth.
    std::vector<uint16_t> symbols_;
    size_t symbolCount_ = 0;
    // A block's bytes as they are written, before they join the stream.
    std::vector<uint8_t> blockBytes_;
    std::array<uint32_t, 286> frequencies_{};
    int previous_ = -1;
    uint32_t adler_;
};
