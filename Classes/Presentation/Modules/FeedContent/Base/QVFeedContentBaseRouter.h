#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

#include <memory>
#include <string>

class QVPageModulesFactoryService;
class QVTabBarRouterModuleFactory;
namespace platform {
class ViewController;
}

// The base of every content page's router: a link's slug opens a new pager of one page, pushed
// on the page's navigation stack; other links go to the system. Main thread only.
class QVFeedContentBaseRouter : public QVBaseRouter, public virtual QVFeedContentRouterInput {
public:
    static constexpr const char* kContentPagesStoryboardName = "ContentPages";

    // Asked whether a kind has a page before a pager is opened for it.
    std::shared_ptr<QVPageModulesFactoryService> pageModulesFactory;

    void showSNHContentWithSlug(const std::string& slug) override;
    void showJobContentWithSlug(const std::string& slug) override;
    void showNewsContentWithSlug(const std::string& slug) override;
    void showEventContentWithSlug(const std::string& slug) override;
    void showProfileContentWithSlug(const std::string& slug) override;
    void showRankingContentWithSlug(const std::string& slug) override;
    void showFirmContentWithSlug(const std::string& slug) override;
    void showSyndicateContentWithSlug(const std::string& slug) override;
    // Web and mail addresses only: any other scheme could start whatever claims it.
    void openExternalURL(const platform::URL& url) override;

    void openModuleWithTypeSlug(const std::string& type, const std::string& slug);
    static std::shared_ptr<QVTabBarRouterModuleFactory>
    moduleFactoryForStoryboardName(const std::string& name);
    static void showContentControllerInSourceController(
        const std::shared_ptr<platform::ViewController>& destination,
        const std::shared_ptr<platform::ViewController>& source);
    static bool isExternallyOpenable(const platform::URL& url);
};
