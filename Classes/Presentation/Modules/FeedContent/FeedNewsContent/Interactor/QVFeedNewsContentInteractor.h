#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Interactor/QVFeedNewsContentInteractorInput.h"

#include <memory>

class QVNewsService;
class QVTextValidating;

// The news page's interactor: the news by id and the check of its video link.
class QVFeedNewsContentInteractor final : public QVFeedContentBaseInteractor,
                                          public virtual QVFeedNewsContentInteractorInput {
public:
    std::shared_ptr<QVNewsService> newsService;
    std::shared_ptr<QVTextValidating> youtubeVideoLinkValidator;

    void fetchNewsContentWithUniqueID(const std::string& uniqueID) override;
    void validateVideoForNewsContent(const std::shared_ptr<QVNewsContent>& content) override;
};
