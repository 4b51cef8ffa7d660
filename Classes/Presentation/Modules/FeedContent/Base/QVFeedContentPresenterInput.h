/*
 * Declares the calls a content page's view makes on its presenter, covering its appearance, its
 * buttons and the URLs it requests.
 */
#pragma once

#include "Platform/Foundation/URL.h"

// The events of a content page's view.
class QVFeedContentPresenterInput {
public:
    virtual ~QVFeedContentPresenterInput() = default;

    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void bookmarkButtonPressed() = 0;
    virtual void chatButtonPressed() = 0;
    virtual void retryButtonPressed() = 0;
    virtual void didRequestURL(const platform::URL& url) = 0;
};
