/*
 * Passes a file's bytes to the reader the application installed, once their first five bytes look
 * right, and gives null when there is no reader.
 */
#include "Platform/UI/PDFDocument.h"

#include "Platform/Foundation/QVAssert.h"

namespace platform {

namespace {

// A function-local static is built on first use, whichever caller comes first.
PDFDocument::Opener& installedOpener() {
    static PDFDocument::Opener opener;
    return opener;
}

} // namespace

bool PDFDocument::looksLikePDF(const std::string& bytes) {
    return bytes.starts_with("%PDF-");
}

void PDFDocument::setOpener(Opener opener) {
    QV_ASSERT_MAIN_THREAD();
    installedOpener() = std::move(opener);
}

std::shared_ptr<PDFDocument> PDFDocument::documentWithData(std::string bytes) {
    const auto& opener = installedOpener();
    if (!opener || !looksLikePDF(bytes)) return nullptr;
    return opener(std::move(bytes));
}

} // namespace platform
