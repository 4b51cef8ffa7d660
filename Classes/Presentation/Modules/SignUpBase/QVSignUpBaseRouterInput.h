#pragma once

#include <optional>
#include <string>

class QVSignUpBaseRouterInput {
public:
    virtual ~QVSignUpBaseRouterInput() = default;

    // Opens the page of the step; none ends the wizard.
    virtual void openModuleWithID(const std::optional<std::string>& step) = 0;
    virtual void openLandingModule() = 0;
    virtual void closeModule() = 0;
};
