#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVTextValidating.h"

#include <string>

inline constexpr const char* QVRegexValidatorErrorDomain = "com.quovana.regexvalidator";

// A text is valid when the whole of it matches `regex` (ICU syntax); a missing text never is.
class QVRegexValidator : public QVTextValidating {
public:
    std::string regex = ".*";

    std::optional<QVError> validateText(const std::optional<std::string>& text) const override;

protected:
    // Code -1, described with the pattern.
    QVError mismatchError() const;
};
