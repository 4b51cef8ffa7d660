#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <memory>

class QVBaseObject;

// The way into the job page with a job or announcement, full or as its list reference.
class QVJobContentModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void configureModuleWithJobContent(const std::shared_ptr<QVBaseObject>& content) = 0;
};
