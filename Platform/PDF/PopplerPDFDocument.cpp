/*
 * Shows PDF documents through a separately loaded module reached only by C function pointers. The
 * first open() loads the module, and each document then holds an opaque handle that it passes back
 * on every call and closes in its destructor. Rendering takes the page size first, works out a
 * bounded pixel size from it, and has the module fill a buffer of exactly that size.
 */
#include "Platform/PDF/PopplerPDFDocument.h"

#include "Platform/Foundation/LoadedLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// These signatures must match the module's exports exactly, because looking up a symbol by name
// checks no types.
struct ReaderModule {
    void* (*open)(const char*, size_t) = nullptr;
    int (*pageCount)(void*) = nullptr;
    int (*pageSize)(void*, int, double*, double*) = nullptr;
    int (*render)(void*, int, int, int, unsigned char*) = nullptr;
    size_t (*title)(void*, char*, size_t) = nullptr;
    void (*close)(void*) = nullptr;
};

// Loaded once; a module that cannot be loaded is named once on standard error and no document
// opens.
const std::optional<ReaderModule>& module() {
    // A failed load is remembered as well, so it is not tried again while the program runs.
    static const std::optional<ReaderModule> loaded = []() -> std::optional<ReaderModule> {
        try {
            const auto program = std::filesystem::read_symlink("/proc/self/exe");
            // Going up two levels from the executable turns "/app/bin/program" into "/app/lib"
            // plus the module's name.
            const LoadedLibrary library(
                (program.parent_path().parent_path() / "lib" / PopplerPDFDocument::kModuleFileName)
                    .string());
            ReaderModule reader;
            library.resolve("quovanaPDFOpen", reader.open);
            library.resolve("quovanaPDFPageCount", reader.pageCount);
            library.resolve("quovanaPDFPageSize", reader.pageSize);
            library.resolve("quovanaPDFRenderPage", reader.render);
            library.resolve("quovanaPDFTitle", reader.title);
            library.resolve("quovanaPDFClose", reader.close);
            return reader;
        } catch (const std::exception& error) {
            std::cerr << "PDF documents cannot be shown: " << error.what() << '\n';
            return std::nullopt;
        }
    }();
    return loaded;
}

} // namespace

void PopplerPDFDocument::install() {
    PDFDocument::setOpener(
        [](std::string bytes) -> std::shared_ptr<PDFDocument> { return open(bytes); });
}

std::shared_ptr<PopplerPDFDocument> PopplerPDFDocument::open(const std::string& bytes) {
    const auto& reader = module();
    if (!reader) return nullptr;
    void* handle = reader->open(bytes.data(), bytes.size());
    if (!handle) return nullptr;
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<PopplerPDFDocument>(new PopplerPDFDocument(handle));
}

PopplerPDFDocument::~PopplerPDFDocument() {
    // A handle exists only if the module was loaded, so the members use module() without testing
    // it.
    module()->close(handle_);
}

size_t PopplerPDFDocument::pageCount() const {
    return static_cast<size_t>(std::max(0, module()->pageCount(handle_)));
}

Size PopplerPDFDocument::pageSize(size_t index) const {
    double width = 0;
    double height = 0;
    if (!module()->pageSize(handle_, static_cast<int>(index), &width, &height)) return {};
    return {width, height};
}

std::optional<Image> PopplerPDFDocument::imageOfPage(size_t index, double width,
                                                     double scale) const {
    const Size page = pageSize(index);
    // Written as a negated "all positive" test so that NaN is refused too, along with the empty
    // size of a page that could not be read.
    if (!(page.width > 0 && page.height > 0 && width > 0 && scale > 0)) return std::nullopt;
    double pixelWidth = width * scale;
    double pixelHeight = pixelWidth * page.height / page.width;
    // Checked in floating point, before anything is allocated: a page of 1 x 2,500,000 points
    // asks for billions of pixels.
    const double fit = std::min(1.0, double(kMaximumPixelSide) / std::max(pixelWidth, pixelHeight));
    // A very narrow page can round to 0 columns, which the module refuses, so each side is at
    // least 1.
    const int columns =
        std::clamp(static_cast<int>(std::lround(pixelWidth * fit)), 1, kMaximumPixelSide);
    const int rows =
        std::clamp(static_cast<int>(std::lround(pixelHeight * fit)), 1, kMaximumPixelSide);
    std::vector<uint8_t> rgba(size_t(columns) * size_t(rows) * 4);
    if (!module()->render(handle_, static_cast<int>(index), columns, rows, rgba.data()))
        return std::nullopt;
    // The scale shrinks with the pixels. Width 300 at scale 2 with a fit of 0.5 gives 300 columns
    // at scale 1, still 300 wide.
    return Image::withPixels(columns, rows, std::move(rgba), scale * fit);
}

std::string PopplerPDFDocument::title() const {
    // The module writes no terminator and returns the length, so the buffer is cut to that; no
    // title gives an empty string.
    std::string text(kMaximumTitleLength, '\0');
    text.resize(module()->title(handle_, text.data(), text.size()));
    return text;
}

} // namespace platform
