#pragma once

class QVConfirmPhoneNumberRouterInput {
public:
    virtual ~QVConfirmPhoneNumberRouterInput() = default;

    // Closes both phone screens.
    virtual void closeModulesChain() = 0;
};
