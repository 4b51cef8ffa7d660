#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"

// A video address the player can play: one that names the video site anywhere, in any letter
// case. An empty text is valid: there is nothing to play.
class QVYoutubeVideoLinkValidator final : public QVRegexValidator {
public:
    static constexpr const char* kPattern = "(youtube.com|youtu.be)";

    QVYoutubeVideoLinkValidator() { regex = kPattern; }

    std::optional<QVError> validateText(const std::optional<std::string>& text) const override;
};
