#pragma once

#include <functional>
#include <memory>

namespace platform {

class ModuleInput;
class ModuleOutput;

// What opening a module returns. The chained block gets the new module's input (empty when the
// destination hands out none) and answers the output to hand it (empty for none); it runs as
// soon as both the block and the input are known, and the transition that shows the module
// runs right after it. When no block has been chained by the next main-queue turn, the module is
// shown without one; a block chained later still runs, at once.
class OpenModulePromise : public std::enable_shared_from_this<OpenModulePromise> {
public:
    using LinkBlock =
        std::function<std::shared_ptr<ModuleOutput>(const std::shared_ptr<ModuleInput>& input)>;

    void thenChainUsingBlock(LinkBlock linkBlock);

    // For the transition handler.
    void setModuleInput(std::shared_ptr<ModuleInput> moduleInput);
    const std::shared_ptr<ModuleInput>& moduleInput() const { return moduleInput_; }
    void setPostLinkAction(std::function<void()> action) { postLinkAction_ = std::move(action); }
    // Shows the module now when no block has been chained yet.
    void proceedWithoutLink();

private:
    void tryPerformLink();
    void link();

    LinkBlock linkBlock_;
    bool linkBlockSet_ = false;
    std::shared_ptr<ModuleInput> moduleInput_;
    bool moduleInputSet_ = false;
    std::function<void()> postLinkAction_;
    bool linked_ = false;
};

} // namespace platform
