#include "Platform/UI/ImageCatalog.h"

#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/ResourceDirectory.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace platform {

namespace {

using Table = std::map<std::string, ImageCatalog::Entry, std::less<>>;

Table loadTable(std::string_view bundle) {
    Table table;
    const auto path = bundle.empty()
                          ? resourceDirectory() / "Images" / "images.json"
                          : resourceDirectory() / (std::string(bundle) + ".bundle") / "images.json";
    std::ifstream file(path);
    const auto document = nlohmann::json::parse(file, nullptr, false);
    const auto images = document.is_object() ? document.find("images") : document.end();
    if (images == document.end() || !images->is_object()) {
        std::fprintf(stderr, "Image table %s is missing or malformed; no named images\n",
                     path.c_str());
        return table;
    }
    for (const auto& [name, value] : images->items()) {
        if (!value.is_object()) continue;
        // Named captures: clang 14, of the fuzz preset, cannot capture a structured binding.
        const auto number = [&entry = value](const char* key, double fallback) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
        };
        const double width = number("width", -1);
        const double height = number("height", -1);
        const double scale = number("scale", 1);
        if (width > 0 && height > 0 && scale > 0)
            table.emplace(name, ImageCatalog::Entry{width, height, scale});
    }
    return table;
}

} // namespace

std::optional<ImageCatalog::Entry> ImageCatalog::entryNamed(std::string_view name,
                                                            std::string_view bundle) {
    static std::mutex mutex;
    static std::map<std::string, Table, std::less<>> tables;
    std::lock_guard lock(mutex);
    auto loaded = tables.find(bundle);
    if (loaded == tables.end()) loaded = tables.emplace(bundle, loadTable(bundle)).first;
    const Table& table = loaded->second;
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

} // namespace platform
