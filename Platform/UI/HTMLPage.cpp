/*
 * Keeps one process-wide opener and builds pages through it: until setOpener has installed a
 * callable one, pageWithHTML answers null, which callers must be ready for.
 */
#include "Platform/UI/HTMLPage.h"

#include "Platform/Foundation/QVAssert.h"

namespace platform {

namespace {

HTMLPage::Opener& installedEngine() {
    static HTMLPage::Opener opener;
    return opener;
}

} // namespace

void HTMLPage::setOpener(Opener opener) {
    QV_ASSERT_MAIN_THREAD();
    installedEngine() = std::move(opener);
}

std::shared_ptr<HTMLPage> HTMLPage::pageWithHTML(const std::string& html, Environment environment) {
    const auto& opener = installedEngine();
    return opener ? opener(html, std::move(environment)) : nullptr;
}

} // namespace platform
