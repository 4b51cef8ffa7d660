#pragma once

#include <memory>

namespace platform {
class TransitionHandler;
}

// The pager itself leads nowhere: its pages have routers of their own.
class QVContentPagesRouter final {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;
};
