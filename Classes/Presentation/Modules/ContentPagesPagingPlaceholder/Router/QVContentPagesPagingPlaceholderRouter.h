#pragma once

#include <memory>

namespace platform {
class TransitionHandler;
}

// The paging page leads nowhere.
class QVContentPagesPagingPlaceholderRouter final {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;
};
