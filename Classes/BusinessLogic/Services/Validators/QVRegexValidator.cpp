/*
 * Checks a text against the pattern in regex and builds the error for a mismatch, which subclasses
 * can reuse.
 */
#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"

#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/RegularExpression.h"
#include "Platform/Foundation/StringUtils.h"

std::optional<QVError>
QVRegexValidator::validateText(const std::optional<std::string>& text) const {
    // The expression is built on each call, so a changed regex takes effect at once. If it cannot
    // be built, each text is refused with the mismatch error.
    auto expression = platform::RegularExpression::create(regex);
    if (text && expression && expression->matches(*text)) return std::nullopt;
    return mismatchError();
}

QVError QVRegexValidator::mismatchError() const {
    return QVError{
        QVRegexValidatorErrorDomain,
        -1,
        {{kQVLocalizedDescriptionKey,
          platform::stringWithFormat(QVLocalizedString("String does not match %@"), regex)}}};
}
