#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVBaseObject;
namespace platform {
class View;
}

// The module input of every content page that the content pager shows.
class QVFeedContentModule : public platform::ModuleInput {
public:
    virtual void configureWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void configurePlaceholderWithObject(const std::shared_ptr<QVBaseObject>& object) = 0;
    virtual void fetchCachedContent() = 0;
    virtual void fetchFreshContent() = 0;
    virtual void setContentRenderingAllowed(bool allowed) = 0;
    virtual std::shared_ptr<platform::View> view() const = 0;
    virtual void setView(std::shared_ptr<platform::View> view) = 0;
};
