#pragma once

#include <string>

class QVChatInputView;

// The owner of the chat input bar: decides its height and what sending does.
class QVChatInputViewDelegate {
public:
    virtual ~QVChatInputViewDelegate() = default;

    // At least kMinimumHeight.
    virtual void chatInputViewDidRequestHeight(QVChatInputView& inputView, double height) = 0;
    // The text trimmed at both ends; empty only when a card goes alone.
    virtual void chatInputViewDidRequestSendText(QVChatInputView& inputView,
                                                 const std::string& text) = 0;
    virtual void chatInputViewDidRequestContentSearch(QVChatInputView& inputView) = 0;
    virtual void chatInputViewDidRemoveContent(QVChatInputView& inputView) = 0;
    virtual void chatInputViewTextDidChange(QVChatInputView&) {}
};
