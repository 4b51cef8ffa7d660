/*
 * Receives the results of the two address checks, with a success and a failure call for each.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <string>

class QVEmailData;

class QVLoginEmailInteractorOutput {
public:
    virtual ~QVLoginEmailInteractorOutput() = default;

    virtual void emailValidatedSuccessfully(const std::string& email) = 0;
    virtual void emailValidationFailedWithError(const std::string& email, const QVError& error) = 0;
    virtual void emailExistInDatabaseWithData(const std::shared_ptr<QVEmailData>& emailData) = 0;
    /* Also brings request failures unrelated to the address, so look at error.code before treating
       it as unknown. */
    virtual void emailDoesNotExistInDatabaseError(const std::string& email,
                                                  const QVError& error) = 0;
};
