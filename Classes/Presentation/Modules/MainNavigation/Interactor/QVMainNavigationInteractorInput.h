#pragma once

// What the root navigation asks of the session services.
class QVMainNavigationInteractorInput {
public:
    virtual ~QVMainNavigationInteractorInput() = default;

    virtual void beginDeAuthorizationObserve() = 0;
    virtual void beginVersionAvailableObserve() = 0;
    virtual void beginVersionRequiredObserve() = 0;
    // A session with a token is held.
    virtual bool isUserAuthorized() = 0;
    virtual void logout() = 0;
};
