/*
 * Loads a news item by id and checks the link of its video, reporting both results to the output.
 * The output is cast to the news page's own interface on each use, and a result is dropped when
 * that cast gives null.
 */
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractor.h"

#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Services/News/QVNewsService.h"
#include "Classes/BusinessLogic/Services/Validators/QVTextValidating.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractorOutput.h"

void QVFeedNewsContentInteractor::fetchNewsContentWithUniqueID(const std::string& uniqueID) {
    // The completion holds this pointer, so the interactor lives until the service lets go of the
    // closure. The interactor must itself be owned by a shared_ptr, or shared_from_this() throws.
    auto self = std::static_pointer_cast<QVFeedNewsContentInteractor>(shared_from_this());
    QVRequired(*this, newsService, "newsService")
        .loadNewsWithUniqueIDCompletion(uniqueID, [self](std::shared_ptr<QVNews> news,
                                                         std::optional<QVError> error) {
            // Looked up when the answer arrives, so the result goes to the output of that moment.
            auto out = std::dynamic_pointer_cast<QVFeedNewsContentInteractorOutput>(self->output());
            if (!out) return;
            // An error wins even if news came with it. Without an error the news is passed on
            // unchecked, null included.
            if (error)
                out->didFailToFetchNewsContentWithError(news, *error);
            else
                out->didFetchNewsContent(news);
        });
}

void QVFeedNewsContentInteractor::validateVideoForNewsContent(
    const std::shared_ptr<QVNewsContent>& content) {
    auto out = std::dynamic_pointer_cast<QVFeedNewsContentInteractorOutput>(output());
    if (!content || !out) return;
    // No link is no video: the validator takes an empty text as valid.
    const auto video = content->getVideoURL();
    if (!video) return;
    const auto error = QVRequired(*this, youtubeVideoLinkValidator, "youtubeVideoLinkValidator")
                           .validateText(video->absoluteString());
    if (error)
        out->didFailToValidateVideoForNewsContentWithError(content, *error);
    else
        out->didValidateYoutubeVideoForNewsContent(content);
}
