/*
 * Tells whether a link is a playable YouTube video by running the video-link validator on its
 * text.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVYouTubeVideoURL.h"

#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"

bool QVIsYouTubeVideoURL(const platform::OptionalURL& videoURL) {
    if (!videoURL || videoURL->absoluteString().empty()) return false;
    // The validator hands back a result only for a link it rejects, so an empty one means yes.
    return !QVYoutubeVideoLinkValidator().validateText(videoURL->absoluteString());
}
