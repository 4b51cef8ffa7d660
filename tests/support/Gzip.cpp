/*
 * Compresses bytes in one pass into a gzip stream held in a string, and throws when zlib cannot
 * start or finish.
 */
#include "tests/support/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace qvtest {

std::string gzipped(std::string_view bytes) {
    z_stream stream{};
    // 15 window bits plus 16 ask for the gzip wrapper.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives the worst-case size, so a single Z_FINISH call has room for everything;
    // the string is cut to the bytes written afterwards.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

} // namespace qvtest
