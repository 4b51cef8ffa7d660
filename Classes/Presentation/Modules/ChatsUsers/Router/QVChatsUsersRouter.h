#pragma once

#include "Classes/Presentation/Modules/ChatsUsers/Router/QVChatsUsersRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

// The picker only closes. Main thread only.
class QVChatsUsersRouter final : public QVChatsUsersRouterInput {
public:
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void close() override;
};
