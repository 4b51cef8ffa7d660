/*
 * Lets a caller leave landing for the feed, either way of joining or a web page without knowing
 * how the transition is made.
 */
#pragma once

#include "Platform/Foundation/URL.h"

#include <string>

class QVLandingRouterInput {
public:
    virtual ~QVLandingRouterInput() = default;

    virtual void openFeedModuleAnimated(bool animated) = 0;
    virtual void openJoinWithEmailModule() = 0;
    virtual void openJoinWithGoogleModule() = 0;
    virtual void openExternalResourceURLTitle(const platform::URL& url,
                                              const std::string& title) = 0;
};
