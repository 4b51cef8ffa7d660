#pragma once

#include "Platform/UI/PDFDocument.h"

#include <memory>
#include <string>

namespace platform {

// A PDF read by Debian's poppler-glib in the reader's module (libquovana_pdf.so in the folder
// "lib" beside the running program's folder), opened when the first document arrives.
class PopplerPDFDocument final : public PDFDocument {
public:
    static constexpr const char* kModuleFileName = "libquovana_pdf.so";
    static constexpr size_t kMaximumTitleLength = 256;

    // Makes it the web views' reader of documents.
    static void install();
    // Empty when the module cannot be loaded or refuses the bytes.
    static std::shared_ptr<PopplerPDFDocument> open(const std::string& bytes);
    ~PopplerPDFDocument() override;
    PopplerPDFDocument(const PopplerPDFDocument&) = delete;
    PopplerPDFDocument& operator=(const PopplerPDFDocument&) = delete;

    size_t pageCount() const override;
    Size pageSize(size_t index) const override;
    std::optional<Image> imageOfPage(size_t index, double width, double scale) const override;
    std::string title() const override;

private:
    explicit PopplerPDFDocument(void* handle) : handle_(handle) {}

    void* handle_;
};

} // namespace platform
