/*
 * Sends the input through Base64 in both directions: raw bytes must survive encoding with and
 * without line breaks, and input that already decodes must give the same bytes after another
 * round.
 */
#include "fuzz/FuzzTargets.h"

#include "Platform/Foundation/Base64.h"

using platform::Base64;

int fuzzBase64(const uint8_t* data, size_t size) {
    const auto input = fuzzInput(data, size);
    for (auto lines : {Base64::LineBreaks::None, Base64::LineBreaks::Every64CharactersWithCRLF}) {
        auto decoded = Base64::decode(Base64::encode(input, lines));
        fuzzCheck(decoded && std::string_view(reinterpret_cast<const char*>(decoded->data()),
                                              decoded->size()) == input,
                  "encoded bytes decode back");
    }
    // Bytes are compared here and not texts, because different texts can decode to the same bytes.
    if (auto decoded = Base64::decode(input)) {
        auto again = Base64::decode(Base64::encode(*decoded));
        fuzzCheck(again && *again == *decoded, "decoded text encodes to the same bytes");
    }
    return 0;
}
