#pragma once

class QVChatBaseContentView;

// Hears a tap on a card or a text bubble.
class QVChatBaseContentViewDelegate {
public:
    virtual ~QVChatBaseContentViewDelegate() = default;

    virtual void chatContentViewDidRequestContent(QVChatBaseContentView& contentView) = 0;
};
