#pragma once

// The side effects of signing in and signing out. Both are called on the main queue and return
// once their work is started; requests and subscriptions finish later on their own.
class QVApplicationSetupService {
public:
    virtual ~QVApplicationSetupService() = default;

    virtual void performLoginActions() = 0;
    virtual void performLogoutActions() = 0;
};
