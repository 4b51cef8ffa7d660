/*
 * Turns a plain JSON answer into a brotli or gzip one in place. The entry point screens the
 * answer, relabels its content type, asks accepts about each coding and hands the body to one
 * coder, which returns either the whole compressed body or nothing. Brotli wins when the client
 * takes both, and if it fails gzip is not tried. When there is no compressed result, the body
 * stays plain and no Content-Encoding is set.
 */
#include "Server/Compression/ResponseCompression.h"

#include <brotli/encode.h>
#include <httplib.h>
#include <zlib.h>

#include <optional>
#include <string>

namespace server {

namespace {

constexpr const char* kJSON = "application/json";
// The same type in words cpp-httplib leaves alone.
constexpr const char* kCompressedJSON = "application/json; charset=utf-8";
constexpr int kBrotliWindowBits = 22;
// 15 window bits plus 16 ask for the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kGzipMemoryLevel = 8;

std::optional<std::string> brotli(const std::string& body) {
    std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
    size_t size = out.size();
    // The bound is 0 when it cannot be expressed, which leaves no buffer to write to. size goes in
    // as the room available and comes back as the bytes written, hence the resize below.
    if (out.empty() || !BrotliEncoderCompress(ResponseCompression::kBrotliQuality,
                                              kBrotliWindowBits, BROTLI_MODE_TEXT, body.size(),
                                              reinterpret_cast<const uint8_t*>(body.data()), &size,
                                              reinterpret_cast<uint8_t*>(out.data())))
        return std::nullopt;
    out.resize(size);
    return out;
}

std::optional<std::string> gzip(const std::string& body) {
    z_stream stream{};
    if (deflateInit2(&stream, ResponseCompression::kGzipLevel, Z_DEFLATED, kGzipWindowBits,
                     kGzipMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound needs the initialised stream, since the worst case depends on its settings.
    // With that much room a single deflate call with Z_FINISH can complete.
    std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Runs before the result is tested, so zlib's memory is released on failure too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

// Whether the client lists the coding and does not refuse it ("br;q=0").
bool accepts(const std::string& header, const std::string& coding) {
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find(',', start);
        if (end == std::string::npos) end = header.size();
        std::string item = header.substr(start, end - start);
        start = end + 1;
        const size_t first = item.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        item.erase(0, first);
        // Only a prefix is matched here and what follows decides: "br;q=0.5" leaves ";q=0.5" and
        // counts, "brotli" leaves "otli" and is passed over.
        if (!item.starts_with(coding)) continue;
        const std::string rest = item.substr(coding.size());
        if (rest.empty() || rest.starts_with(' ')) return true;
        if (!rest.starts_with(';')) continue;
        const size_t q = rest.find("q=");
        // The leading "0" gives an empty value a digit to parse: "0.5" is read as "00.5", nothing
        // as "0".
        return q == std::string::npos || std::stod("0" + rest.substr(q + 2)) > 0;
    }
    return false;
}

} // namespace

void ResponseCompression::compress(const httplib::Request& request, httplib::Response& response) {
    if (response.body.empty() || response.has_header("Content-Encoding") ||
        response.get_header_value("Content-Type") != kJSON)
        return;
    // Whatever comes of it, the library must not compress the answer again (its own choice of
    // coding also ignores a client's refusal, "gzip;q=0").
    response.headers.erase("Content-Type");
    // set_header adds an entry instead of replacing one, so the erase has to come first or the
    // answer would carry two types.
    response.set_header("Content-Type", kCompressedJSON);
    const std::string accepted = request.get_header_value("Accept-Encoding");
    std::optional<std::string> compressed;
    const char* coding = nullptr;
    if (accepts(accepted, "br")) {
        compressed = brotli(response.body);
        coding = "br";
    } else if (accepts(accepted, "gzip")) {
        compressed = gzip(response.body);
        coding = "gzip";
    }
    if (!compressed) return;
    response.body = std::move(*compressed);
    response.set_header("Content-Encoding", coding);
}

} // namespace server
