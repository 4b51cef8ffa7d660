#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"

// A video address the player can play: an http or https URL whose host is exactly one of the
// video site's hosts, in any letter case. Searching the whole text for the site's name would take
// any address that merely mentions it (in its path, its query, or a look-alike host). An empty
// text is valid: there is nothing to play.
class QVYoutubeVideoLinkValidator final : public QVRegexValidator {
public:
    static constexpr const char* kPattern = "(youtube.com|youtu.be)";
    static constexpr const char* kHosts[] = {"youtube.com", "www.youtube.com", "m.youtube.com",
                                             "youtu.be"};

    QVYoutubeVideoLinkValidator() { regex = kPattern; }

    std::optional<QVError> validateText(const std::optional<std::string>& text) const override;
};
