#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVYouTubeVideoURL.h"

bool QVIsYouTubeVideoURL(const platform::OptionalURL& videoURL) {
    if (!videoURL || videoURL->absoluteString().empty()) return false;
    const auto& host = videoURL->host();
    return host.find("youtube") != std::string::npos || host.find("youtu.be") != std::string::npos;
}
