#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"

#include "Platform/Foundation/RegularExpression.h"

std::optional<QVError>
QVYoutubeVideoLinkValidator::validateText(const std::optional<std::string>& text) const {
    if (!text || text->empty()) return std::nullopt;
    auto expression = platform::RegularExpression::create(
        regex, platform::RegularExpressionOptions::CaseInsensitive);
    if (expression && expression->firstMatch(*text)) return std::nullopt;
    return mismatchError();
}
