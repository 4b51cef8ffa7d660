#pragma once

// The publish/subscribe client wrapper, as far as signing out needs it.
class QVPubNubService {
public:
    virtual ~QVPubNubService() = default;

    // Drops the messenger configuration and leaves every channel and channel group.
    virtual void resetConfiguration() = 0;
};
