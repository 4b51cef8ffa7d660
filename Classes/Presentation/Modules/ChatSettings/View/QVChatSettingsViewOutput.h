/*
 * Abstract interface that takes the events of a chat's settings screen, with members passed as
 * shared pointers, and answers one question back.
 */
#pragma once

#include <memory>
#include <string>

class QVChatMember;

class QVChatSettingsViewOutput {
public:
    virtual ~QVChatSettingsViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didSelectChatMember(const std::shared_ptr<QVChatMember>& member) = 0;
    virtual void didTriggerChangeTitleWithTitle(const std::string& title) = 0;
    virtual void didTriggerLeaveChatEvent() = 0;
    virtual void didTriggerAddPersonEvent() = 0;
    virtual void didTriggerDeleteMember(const std::shared_ptr<QVChatMember>& member) = 0;
    virtual void didTriggerEditButton() = 0;
    virtual void didTriggerDoneButton() = 0;
    /* Unlike the other calls, which return nothing, this one answers the caller. */
    virtual bool canShowEditButton() = 0;
};
