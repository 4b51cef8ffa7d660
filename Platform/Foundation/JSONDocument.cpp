#include "Platform/Foundation/JSONDocument.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDOMBuilder.h"
#include "Platform/Foundation/JSONTape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

struct JSONDocument::Storage {
    // Held through a pointer: a moved-from simdjson document still claims its old capacity.
    std::unique_ptr<simdjson::dom::document> tape;
    simdjson::dom::element root;
    // The document as nlohmann's parser read it, where simdjson refused it.
    std::optional<nlohmann::json> tree;
};

namespace {

// Set once this thread's spare is destroyed. A document that goes after it, one kept in a static
// or in a thread_local made before the spare, frees its own storage: the spare is no longer there
// to take it.
thread_local bool tSpareStorageGone = false;

// The storage of the last document freed on this thread, the one with the largest tape so far,
// for the next parse: a page's tape is several times its size, and allocating it afresh for each
// answer costs more than the parse; the cache parses hundreds of small archives in a row, for
// which even the storage's own allocation counts.
struct SpareStorage {
    std::unique_ptr<JSONDocument::Storage> storage;

    ~SpareStorage() { tSpareStorageGone = true; }
};
thread_local SpareStorage tSpareStorage;

// The length of the JSON number at the start of `text`, or 0 when there is none.
size_t numberLength(std::string_view text) {
    size_t at = 0;
    auto digits = [&] {
        const size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == '-') ++at;
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (!digits()) {
        return 0;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) return 0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!digits()) return 0;
    }
    return at;
}

// nlohmann refuses a whole document for one number beyond the range of a double; each such
// number becomes null (padded with blanks, which JSON ignores). Returns `bytes` itself when
// there is none, else the changed copy kept in `storage`.
std::string_view withHugeNumbersAsNull(std::string_view bytes, std::string& storage) {
    std::string_view text = bytes;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\') ++at;
            }
            ++at;
            continue;
        }
        const size_t length =
            (c == '-' || (c >= '0' && c <= '9')) ? numberLength(text.substr(at)) : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string number(text.substr(at, length));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            if (storage.empty()) {
                storage.assign(bytes);
                text = storage;
            }
            storage.replace(at, length, "null" + std::string(length - 4, ' '));
        }
        at += length;
    }
    return text;
}

std::optional<nlohmann::json> parseWithNlohmann(std::string_view bytes, size_t maxDepth) {
    std::string storage;
    nlohmann::json value;
    JSONDOMBuilder builder(value, maxDepth);
    if (!nlohmann::json::sax_parse(withHugeNumbersAsNull(bytes, storage), &builder))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<JSONDocument> JSONDocument::parse(std::string_view bytes, size_t maxDepth) {
    return parse(bytes, 0, maxDepth);
}

std::optional<JSONDocument> JSONDocument::parse(std::string_view bytes, size_t readable,
                                                size_t maxDepth) {
    // simdjson lets an empty array or object sit one level below its limit, so with the limit at
    // maxDepth it takes only documents within it, and refuses some at exactly maxDepth levels;
    // nlohmann's parser, which counts every level, decides those, and those beyond simdjson's
    // own limit. One parser per limit, so answers of both kinds never reallocate one.
    const size_t parserDepth = std::min(maxDepth, simdjson::DEFAULT_MAX_DEPTH);
    thread_local simdjson::dom::parser limitedParser;
    thread_local simdjson::dom::parser deepParser;
    auto& parser = parserDepth == simdjson::DEFAULT_MAX_DEPTH ? deepParser : limitedParser;
    // Made first, so that whatever the outcome the storage goes back to the spare.
    JSONDocument document(!tSpareStorageGone && tSpareStorage.storage
                              ? std::move(tSpareStorage.storage)
                              : std::make_unique<Storage>());
    auto& storage = *document.storage_;
    auto error = simdjson::DEPTH_ERROR;
    if (parserDepth > 0 && (parser.max_depth() == parserDepth ||
                            parser.allocate(std::max(bytes.size(), parser.capacity()),
                                            parserDepth) == simdjson::SUCCESS)) {
        if (!storage.tape) storage.tape = std::make_unique<simdjson::dom::document>();
        error = parser
                    .parse_into_document(*storage.tape, bytes.data(), bytes.size(),
                                         readable < simdjson::SIMDJSON_PADDING)
                    .get(storage.root);
        if (error == simdjson::SUCCESS) return document;
    }
    // simdjson also stops at numbers past its range, which nlohmann's parser reads.
    if (error == simdjson::NUMBER_OUT_OF_RANGE || error == simdjson::NUMBER_ERROR ||
        error == simdjson::DEPTH_ERROR) {
        storage.tree = parseWithNlohmann(bytes, maxDepth);
        if (storage.tree) return document;
    }
    return std::nullopt;
}

JSONDocument::JSONDocument(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}
JSONDocument::JSONDocument(JSONDocument&&) noexcept = default;
JSONDocument& JSONDocument::operator=(JSONDocument&&) noexcept = default;
JSONDocument::~JSONDocument() {
    if (!storage_ || !storage_->tape || tSpareStorageGone) return;
    auto& spare = tSpareStorage.storage;
    if (spare && storage_->tape->capacity() <= spare->tape->capacity()) return;
    storage_->root = {};
    storage_->tree.reset();
    spare = std::move(storage_);
}

nlohmann::json JSONDocument::takeJSON() && {
    if (storage_->tree) return std::move(*storage_->tree);
    return root().toJSON();
}

JSONView JSONDocument::root() const {
    if (storage_->tree) return JSONView(*storage_->tree);
    return JSONTape::view(storage_->root);
}

} // namespace platform
