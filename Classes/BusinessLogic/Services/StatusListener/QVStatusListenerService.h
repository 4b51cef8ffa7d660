#pragma once

// The status changes of chats and members that arrive in real time.
class QVStatusListenerService {
public:
    virtual ~QVStatusListenerService() = default;

    // Subscribes to the channel group "status" unless it already listens.
    virtual void startListen() = 0;
    // Ends every subscription it keeps and forgets its subscribers.
    virtual void stopListen() = 0;
};
