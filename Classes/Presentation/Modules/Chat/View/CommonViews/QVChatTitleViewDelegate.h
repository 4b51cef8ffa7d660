#pragma once

class QVChatTitleView;

// Hears a tap on the conversation's title.
class QVChatTitleViewDelegate {
public:
    virtual ~QVChatTitleViewDelegate() = default;

    virtual void chatTitleViewDidRequestAction(QVChatTitleView& titleView) = 0;
};
