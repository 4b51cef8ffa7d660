/*
 * Gives the presenter its one way out of the password change.
 */
#pragma once

class QVChangePasswordRouterInput {
public:
    virtual ~QVChangePasswordRouterInput() = default;

    virtual void closeModule() = 0;
};
