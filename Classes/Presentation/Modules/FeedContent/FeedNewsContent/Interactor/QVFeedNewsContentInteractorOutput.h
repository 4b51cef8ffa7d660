/*
 * Declares the answers to loading a news item and to checking its video link, one for success and
 * one for failure in each case.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>

class QVNews;
class QVNewsContent;

// The news page's results besides the base's.
class QVFeedNewsContentInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    // The news can be null: the interactor passes on what the service gave whenever there was no
    // error.
    virtual void didFetchNewsContent(const std::shared_ptr<QVNews>& news) = 0;
    virtual void didFailToFetchNewsContentWithError(const std::shared_ptr<QVNews>& news,
                                                    const QVError& error) = 0;
    virtual void
    didValidateYoutubeVideoForNewsContent(const std::shared_ptr<QVNewsContent>& content) = 0;
    virtual void
    didFailToValidateVideoForNewsContentWithError(const std::shared_ptr<QVNewsContent>& content,
                                                  const QVError& error) = 0;
};
