/*
 * Lets a pager handle different content pages alike: give a page its object or a placeholder,
 * fetch cached or fresh content, allow or hold back rendering, and read its state.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentModuleState.h"
#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVBaseObject;
class QVFeedContentPage;

// The module input of every content page that the content pager shows.
class QVFeedContentModule : public virtual platform::ModuleInput {
public:
    virtual void configureWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void configurePlaceholderWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void fetchCachedContent() = 0;
    virtual void fetchFreshContent() = 0;
    virtual void setContentRenderingAllowed(bool allowed) = 0;
    virtual QVFeedContentModuleState moduleState() const = 0;
    virtual std::shared_ptr<QVFeedContentPage> view() const = 0;
    // Takes the page weakly, so a module need not keep its page alive, and callers of view()
    // should be ready for null.
    virtual void setView(std::weak_ptr<QVFeedContentPage> view) = 0;
};
