#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVBaseObject;
class QVFeedObject;

// How the chat list is opened to share an item into a chat.
class QVChatsContactsModuleInput : public platform::ModuleInput {
public:
    virtual void
    configureModuleWithContentObjectModally(const std::shared_ptr<QVBaseObject>& contentObject,
                                            bool modally) = 0;
    virtual void
    configureModuleWithFeedObjectModally(const std::shared_ptr<QVFeedObject>& feedObject,
                                         bool modally) = 0;
};
