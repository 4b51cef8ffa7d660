/*
 * Declares two ways to open the news page: by id alone, or with a feed reference whose title and
 * image can be shown before loading ends.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <memory>
#include <string>

class QVFeedNewsSimple;

// The news page opened for a news item.
class QVFeedNewsContentModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void configureModuleWithNewsID(const std::string& uniqueID) = 0;
    virtual void configureModuleWithNewsContent(const std::shared_ptr<QVFeedNewsSimple>& news) = 0;
};
