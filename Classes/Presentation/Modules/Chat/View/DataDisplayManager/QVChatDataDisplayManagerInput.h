#pragma once

#include <memory>

class QVChatMessage;

// What the conversation's rows report, with the message of the tapped row.
class QVChatDataDisplayManagerInput {
public:
    virtual ~QVChatDataDisplayManagerInput() = default;

    virtual void didSelectCellWithObject(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didRequestContent(const std::shared_ptr<QVChatMessage>& message) = 0;
    virtual void didRequestProfile(const std::shared_ptr<QVChatMessage>& message) = 0;
};
