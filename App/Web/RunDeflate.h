#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A zlib stream for filtered screen rows, written for speed: the only repeats it looks for are
// runs of the byte before (what zlib's run strategy finds), each block with codes fitted to it.
// zlib's deflate spent half its time keeping a window and hash tables such runs never use.
class RunDeflate {
public:
    // Appends the stream's header to `out`, then each piece written and the end at finish().
    explicit RunDeflate(std::string& out);
    ~RunDeflate();
    RunDeflate(const RunDeflate&) = delete;
    RunDeflate& operator=(const RunDeflate&) = delete;

    void write(const uint8_t* data, size_t size);
    void finish();

private:
    void writeBlock(bool last);

    std::string& out_;
    // Bits not yet a whole byte, the lowest first.
    uint64_t bits_ = 0;
    int bitCount_ = 0;
    // Memory for a block, kept by the thread from stream to stream: a frame writes a few
    // streams, and buffers this large freed and taken again came back as fresh pages each time.
    struct Scratch {
        // Literals as themselves, runs as 256 plus their length; a block's worth.
        std::vector<uint16_t> symbols;
        // A block's bytes as they are written, before they join the stream.
        std::vector<uint8_t> blockBytes;
    };
    static std::vector<std::unique_ptr<Scratch>>& keptScratch();

    std::unique_ptr<Scratch> scratch_;
    size_t symbolCount_ = 0;
    std::array<uint32_t, 286> frequencies_{};
    int previous_ = -1;
    uint32_t adler_;
};
