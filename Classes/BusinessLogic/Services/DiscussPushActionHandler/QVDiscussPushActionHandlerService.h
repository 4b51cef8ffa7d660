#pragma once

// Hands the discussion link of a push notification's item to the URL router when the member picks
// its Discuss action; one shared instance.
class QVDiscussPushActionHandlerService {
public:
    virtual ~QVDiscussPushActionHandlerService() = default;

    // From here on the Discuss action reaches this handler.
    virtual void startListenPushActions() = 0;
    virtual void stopListen() = 0;
    // A Discuss action kept while nobody was signed in hands its link to the URL router now.
    virtual void handlePendingActions() = 0;
    // Finishes a held Discuss action unopened: it was picked for the member who signs out.
    virtual void dropPendingActions() = 0;
};
