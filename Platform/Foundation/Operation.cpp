#include "Platform/Foundation/Operation.h"

namespace platform {

Operation::Operation(std::function<void()> block) : block_(std::move(block)) {}

void Operation::start() {
    if (!cancelled_ && block_) {
        executing_ = true;
        block_();
        executing_ = false;
    }
    // The block may own objects whose lifetime callers tie to the operation's end.
    block_ = nullptr;
    finished_ = true;
}

} // namespace platform
