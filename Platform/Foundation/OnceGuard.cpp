#include "Platform/Foundation/OnceGuard.h"

namespace platform {

void OnceGuard::run(const std::function<void()>& block) {
    std::call_once(flag_, block);
}

} // namespace platform
