/*
 * Declares navigation alone: eight calls take just a slug, one for each kind of content, while
 * openExternalURL takes a whole URL. The base is virtual, so a router that reaches
 * QVBaseRouterInput by several paths still holds one copy of it.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouterInput.h"
#include "Platform/Foundation/URL.h"

#include <string>

// Where a content page leads: further pages by a link's slug, and links for the system.
class QVFeedContentRouterInput : public virtual QVBaseRouterInput {
public:
    virtual void showSNHContentWithSlug(const std::string& slug) = 0;
    virtual void showJobContentWithSlug(const std::string& slug) = 0;
    virtual void showNewsContentWithSlug(const std::string& slug) = 0;
    virtual void showEventContentWithSlug(const std::string& slug) = 0;
    virtual void showProfileContentWithSlug(const std::string& slug) = 0;
    virtual void showRankingContentWithSlug(const std::string& slug) = 0;
    virtual void showFirmContentWithSlug(const std::string& slug) = 0;
    virtual void showSyndicateContentWithSlug(const std::string& slug) = 0;
    virtual void openExternalURL(const platform::URL& url) = 0;
};
