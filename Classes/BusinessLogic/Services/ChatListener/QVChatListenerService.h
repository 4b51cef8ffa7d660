#pragma once

// The chat messages and chat events that arrive in real time.
class QVChatListenerService {
public:
    virtual ~QVChatListenerService() = default;

    // Subscribes to the channel group "messages" unless it already listens.
    virtual void startListen() = 0;
    // Ends every subscription it keeps and forgets its subscribers.
    virtual void stopListen() = 0;
};
