#pragma once

#include <optional>
#include <string>

class QVSignupBaseInteractorInput {
public:
    virtual ~QVSignupBaseInteractorInput() = default;

    // The step after a skipped one; none ends the wizard.
    virtual std::optional<std::string> skipStep(const std::string& step) = 0;
};
