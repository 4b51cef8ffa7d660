/*
 * Receives the interactor's results: the country list, and one of two outcomes for a code request.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <string>
#include <vector>

class QVCountry;

class QVAttachPhoneNumberInteractorOutput {
public:
    virtual ~QVAttachPhoneNumberInteractorOutput() = default;

    virtual void didFetchCountries(const std::vector<std::shared_ptr<QVCountry>>& countries) = 0;
    /* QVAttachPhoneNumberInteractor passes an empty string if the service reports neither a number
       nor an error. */
    virtual void didRequestConfirmationCodeForNumber(const std::string& e164Number) = 0;
    virtual void didFailToRequestConfirmationCodeWithError(const QVError& error) = 0;
};
