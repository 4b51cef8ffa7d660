#include "Platform/UI/ImageCatalog.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/ResourceDirectory.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace platform {

namespace {

// A table file parsed once; a name is looked up in it when asked for, since a launch asks for a
// handful of the hundred or so names.
struct Table {
    std::optional<JSONDocument> document;
    // The "images" object of the document, when it is one.
    std::optional<JSONView> images;
};

Table loadTable(std::string_view bundle) {
    Table table;
    const auto path = bundle.empty()
                          ? resourceDirectory() / "Images" / "images.json"
                          : resourceDirectory() / (std::string(bundle) + ".bundle") / "images.json";
    const auto bytes = FileManager::readAll(path);
    if (bytes) table.document = JSONDocument::parse(*bytes);
    const auto images = table.document && table.document->root().isObject()
                            ? table.document->root().find("images")
                            : std::nullopt;
    if (images && images->isObject()) {
        table.images = images;
    } else {
        std::fprintf(stderr, "Image table %s is missing or malformed; no named images\n",
                     path.c_str());
    }
    return table;
}

std::optional<ImageCatalog::Entry> entryIn(const Table& table, std::string_view name) {
    // A name given twice is read as its last entry says, as a JSON object keeps the last.
    const auto entry = table.images ? table.images->find(name) : std::nullopt;
    if (!entry || !entry->isObject()) return std::nullopt;
    const auto number = [&entry](std::string_view key, double fallback) {
        const auto value = entry->find(key);
        return value && value->isNumber() ? value->number() : fallback;
    };
    const double width = number("width", -1);
    const double height = number("height", -1);
    const double scale = number("scale", 1);
    if (width <= 0 || height <= 0 || scale <= 0) return std::nullopt;
    return ImageCatalog::Entry{width, height, scale};
}

} // namespace

std::optional<ImageCatalog::Entry> ImageCatalog::entryNamed(std::string_view name,
                                                            std::string_view bundle) {
    static std::mutex mutex;
    // Never destroyed: images are named on any thread, and a worker may still name one while the
    // process exits and destroys its statics.
    static auto* tables = new std::map<std::string, Table, std::less<>>();
    std::lock_guard lock(mutex);
    auto loaded = tables->find(bundle);
    if (loaded == tables->end()) loaded = tables->emplace(bundle, loadTable(bundle)).first;
    return entryIn(loaded->second, name);
}

} // namespace platform
