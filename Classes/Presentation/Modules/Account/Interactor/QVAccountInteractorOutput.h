/*
 * Answers to the fetch and logout requests, with a success and a failure call for each. Errors are
 * passed by reference, so copy one to keep it.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>

class QVUser;

class QVAccountInteractorOutput {
public:
    virtual ~QVAccountInteractorOutput() = default;

    virtual void didFetchUser(const std::shared_ptr<QVUser>& user) = 0;
    virtual void didFailToFetchUserWithError(const QVError& error) = 0;
    virtual void didCompleteLogout() = 0;
    virtual void didFailLogoutWithError(const QVError& error) = 0;
};
