/*
 * Holds back the showing of a module until its input and the opener's block have met, in whichever
 * order they arrive, or until the handler decides to go on without a block.
 */
#include "Platform/Navigation/OpenModulePromise.h"

#include "Platform/Navigation/ModuleInput.h"
#include "Platform/Navigation/ModuleOutput.h"

#include <utility>

namespace platform {

void OpenModulePromise::thenChainUsingBlock(LinkBlock linkBlock) {
    linkBlock_ = std::move(linkBlock);
    linkBlockSet_ = true;
    // The post-link action belongs to the first link, so a late block just configures the module.
    if (linked_) {
        link();
        return;
    }
    tryPerformLink();
}

void OpenModulePromise::setModuleInput(std::shared_ptr<ModuleInput> moduleInput) {
    moduleInput_ = std::move(moduleInput);
    moduleInputSet_ = true;
    tryPerformLink();
}

void OpenModulePromise::tryPerformLink() {
    // Separate flags, because an empty block or input still counts as given.
    if (linked_ || !linkBlockSet_ || !moduleInputSet_) return;
    linked_ = true;
    // Keeps the promise alive if the block or the action drops its last owner.
    auto self = shared_from_this();
    link();
    if (auto action = std::exchange(postLinkAction_, nullptr)) action();
}

void OpenModulePromise::link() {
    auto block = std::exchange(linkBlock_, nullptr);
    if (!block) return;
    auto output = block(moduleInput_);
    if (output && moduleInput_) moduleInput_->setModuleOutput(output);
}

void OpenModulePromise::proceedWithoutLink() {
    // With a block waiting for its input, setModuleInput will run the action instead.
    if (linked_ || linkBlockSet_) return;
    linked_ = true;
    auto self = shared_from_this();
    if (auto action = std::exchange(postLinkAction_, nullptr)) action();
}

} // namespace platform
