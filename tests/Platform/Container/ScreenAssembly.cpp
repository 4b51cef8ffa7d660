/*
 * Defines a view and a presenter whose setters resolve each other, so asking for either builds
 * both. This works only because a nested call gets the instance already under construction.
 */
#include "tests/Platform/Container/ScreenAssembly.h"

namespace sample {

void ScreenAssembly::declare() {
    collaborator(services);
    accessors(&ScreenAssembly::view, &ScreenAssembly::presenter);
}

std::shared_ptr<ScreenViewController> ScreenAssembly::view() {
    return define<ScreenViewController>("view",
                                        {{"output", [this](auto& v) { v.output = presenter(); }}});
}

std::shared_ptr<ScreenPresenter> ScreenAssembly::presenter() {
    return define<ScreenPresenter>(
        "presenter",
        {{"view", [this](auto& p) { p.view = view(); }},
         {"feedService", [this](auto& p) { p.feedService = services->feedService(); }},
         {"cacheService", [this](auto& p) { p.cacheService = services->cacheService(); }}});
}

} // namespace sample
