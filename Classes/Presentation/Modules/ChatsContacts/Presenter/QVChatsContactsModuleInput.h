#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVBaseObject;
class QVFeedObject;

// How the chat list is opened as the contacts tab, or to share an item into a chat.
class QVChatsContactsModuleInput : public platform::ModuleInput {
public:
    // As the tab: no content object, not modally.
    virtual void configureModule() = 0;
    virtual void
    configureModuleWithContentObjectModally(const std::shared_ptr<QVBaseObject>& contentObject,
                                            bool modally) = 0;
    virtual void
    configureModuleWithFeedObjectModally(const std::shared_ptr<QVFeedObject>& feedObject,
                                         bool modally) = 0;
    // Back from a group the member left: the chat list again, cached first.
    virtual void configureModuleAfterLeavingChat() = 0;
};
