/*
 * Turns a JSON text into the drawing layers of each image, keyed by image name. The parser
 * collects the named colours first, since the steps refer to them, then builds each image's layers
 * one step at a time. A malformed step costs its whole image, while the other images stay. Lookups
 * share one table, built from the resource file at the first call and constant from then on.
 */
#include "Platform/Drawing/ArtworkTable.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JSONDocument.h"
#include "Platform/Foundation/JSONView.h"
#include "Platform/Foundation/ResourceDirectory.h"

#include <array>
#include <utility>

namespace platform {

namespace {

using Colors = std::map<std::string, Color, std::less<>>;

constexpr std::array<std::pair<std::string_view, ArtworkLayer::Kind>, 5> kKinds{{
    {"glyph", ArtworkLayer::Kind::Glyph},
    {"shape", ArtworkLayer::Kind::Shape},
    {"wordmark", ArtworkLayer::Kind::Wordmark},
    {"gradient", ArtworkLayer::Kind::Gradient},
    {"pattern", ArtworkLayer::Kind::Pattern},
}};

std::optional<Color> colorOf(const Colors& colors, const JSONView& value) {
    if (!value.isString()) return std::nullopt;
    // A name in the table wins over reading the same text as hex.
    if (auto named = colors.find(value.string()); named != colors.end()) return named->second;
    return Color::fromHex(value.string());
}

Colors colorsOf(const JSONView& root) {
    Colors colors;
    const auto table = root.find("colors");
    if (!table || !table->isObject()) return colors;
    // An entry that is not a string or does not parse as hex is left out, so one colour cannot
    // refer to another by name.
    table->forEachField([&colors](std::string_view name, JSONView value) {
        if (auto color = value.isString() ? Color::fromHex(value.string()) : std::nullopt)
            colors.insert_or_assign(std::string(name), *color);
    });
    return colors;
}

// Exactly one kind, a colour, and numbers where numbers are given.
std::optional<ArtworkLayer> layerOf(const Colors& colors, const JSONView& step) {
    if (!step.isObject()) return std::nullopt;
    std::optional<ArtworkLayer> layer;
    // The loop runs on after a match, because a second kind must refuse the step: one with both
    // "glyph" and "shape" gives no layer.
    for (const auto& [key, kind] : kKinds) {
        const auto name = step.find(key);
        if (!name) continue;
        if (layer || !name->isString()) return std::nullopt;
        layer = ArtworkLayer{};
        layer->kind = kind;
        layer->name = std::string(name->string());
    }
    const auto colorValue = step.find("color");
    const auto color = colorValue ? colorOf(colors, *colorValue) : std::nullopt;
    if (!layer || !color) return std::nullopt;
    layer->color = *color;
    if (const auto to = step.find("to")) {
        const auto end = colorOf(colors, *to);
        if (!end) return std::nullopt;
        layer->to = *end;
    }
    // A missing key keeps the layer's default, zero is accepted, and a negative number or another
    // type refuses the step.
    for (auto [key, field] : {std::pair{"padding", &ArtworkLayer::padding},
                              std::pair{"lineWidth", &ArtworkLayer::lineWidth},
                              std::pair{"spacing", &ArtworkLayer::spacing}}) {
        const auto value = step.find(key);
        if (!value) continue;
        if (!value->isNumber() || value->number() < 0) return std::nullopt;
        (*layer).*field = value->number();
    }
    if (const auto mark = step.find("mark")) {
        if (!mark->isBoolean()) return std::nullopt;
        layer->mark = mark->boolean();
    }
    return layer;
}

std::optional<ArtworkTable::Layers> layersOf(const Colors& colors, const JSONView& entry) {
    const auto steps = entry.isObject() ? entry.find("draw") : std::nullopt;
    // An empty "draw" counts as malformed, so a stored list has at least one layer.
    if (!steps || !steps->isArray() || steps->size() == 0) return std::nullopt;
    ArtworkTable::Layers layers;
    bool wellFormed = true;
    steps->forEachElement([&](JSONView step) {
        auto layer = layerOf(colors, step);
        if (layer) layers.push_back(std::move(*layer));
        // Moving the layer's contents out leaves the optional engaged, so this still tells whether
        // the step parsed.
        wellFormed = wellFormed && layer;
    });
    if (!wellFormed) return std::nullopt;
    return layers;
}

} // namespace

std::map<std::string, ArtworkTable::Layers, std::less<>>
ArtworkTable::parse(std::string_view json) {
    std::map<std::string, Layers, std::less<>> table;
    const auto document = JSONDocument::parse(json);
    if (!document || !document->root().isObject()) return table;
    const Colors colors = colorsOf(document->root());
    const auto images = document->root().find("images");
    if (!images || !images->isObject()) return table;
    // If a name comes up twice, the later entry decides: a malformed one also removes the layers
    // an earlier one stored.
    images->forEachField([&](std::string_view name, JSONView entry) {
        if (auto layers = layersOf(colors, entry))
            table.insert_or_assign(std::string(name), std::move(*layers));
        else
            table.erase(std::string(name));
    });
    return table;
}

const ArtworkTable::Layers* ArtworkTable::layersNamed(std::string_view name) {
    // A local static is initialised once even when threads race for it. Nothing changes the table
    // afterwards, so the returned pointers stay valid.
    static const auto table = [] {
        const auto bytes = FileManager::readAll(resourceDirectory() / "Images" / "images.json");
        return bytes ? parse(*bytes) : std::map<std::string, Layers, std::less<>>{};
    }();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace platform
