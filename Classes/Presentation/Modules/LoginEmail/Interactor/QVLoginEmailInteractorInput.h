/*
 * Two checks on an address, answered through QVLoginEmailInteractorOutput and not by return value.
 */
#pragma once

#include <string>

class QVLoginEmailInteractorInput {
public:
    virtual ~QVLoginEmailInteractorInput() = default;

    virtual void validateEmail(const std::string& email) = 0;
    virtual void checkWhetherTheEmailExistInDatabase(const std::string& email) = 0;
};
