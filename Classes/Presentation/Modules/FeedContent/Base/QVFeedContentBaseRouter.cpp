/*
 * Turns a link inside a content page into navigation. A slug is paired with a kind word in a
 * QVBaseObject and, if the page factory can build a page for that object, shown in a new pager
 * pushed on the source page's navigation stack. The push and the pager's configuration run in two
 * blocks handed to the transition handler. Web and mail addresses go to the shared Application
 * instead. A refused kind or scheme is logged and nothing opens.
 */
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterModuleFactory.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryService.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/TransitionHandler.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"

#include <iostream>

// The eight show methods from here on differ in the kind word alone, which becomes the object's
// type: showJobContentWithSlug("abc") asks for a page for type "JOB" and slug "abc".
void QVFeedContentBaseRouter::showSNHContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("SNH", slug);
}

void QVFeedContentBaseRouter::showJobContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("JOB", slug);
}

void QVFeedContentBaseRouter::showNewsContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("NEWS", slug);
}

void QVFeedContentBaseRouter::showEventContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("EVENT", slug);
}

void QVFeedContentBaseRouter::showProfileContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("PROFILE", slug);
}

void QVFeedContentBaseRouter::showRankingContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("RANKING", slug);
}

void QVFeedContentBaseRouter::showFirmContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("FIRM", slug);
}

void QVFeedContentBaseRouter::showSyndicateContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("SYNDICATE", slug);
}

// Schemes are case-insensitive, so the comparison is made in lower case: "HTTPS" passes, "tel"
// does not.
bool QVFeedContentBaseRouter::isExternallyOpenable(const platform::URL& url) {
    const auto scheme = platform::lowercaseString(url.scheme());
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

void QVFeedContentBaseRouter::openExternalURL(const platform::URL& url) {
    if (!isExternallyOpenable(url)) {
        std::cerr << "[CONTENT PAGES MODULE ERROR] a link of scheme " << url.scheme()
                  << " is not handed to the system\n";
        return;
    }
    platform::Application::shared()->openURL(url);
}

std::shared_ptr<QVTabBarRouterModuleFactory>
QVFeedContentBaseRouter::moduleFactoryForStoryboardName(const std::string& name) {
    return std::make_shared<QVTabBarRouterModuleFactory>(
        platform::Storyboard::storyboardWithName(name), std::nullopt);
}

// A source outside a navigation stack has nothing to push on, and the destination is then not
// shown.
void QVFeedContentBaseRouter::showContentControllerInSourceController(
    const std::shared_ptr<platform::ViewController>& destination,
    const std::shared_ptr<platform::ViewController>& source) {
    if (auto navigation = source->navigationController())
        navigation->pushViewController(destination, true);
}

// The checks run before anything is opened. A missing factory or a kind without a page is logged;
// a missing handler or storyboard definition ends the call without a message.
void QVFeedContentBaseRouter::openModuleWithTypeSlug(const std::string& type,
                                                     const std::string& slug) {
    auto object = std::make_shared<QVBaseObject>();
    object->type = type;
    object->slug = slug;
    if (!pageModulesFactory || !pageModulesFactory->canBuildModuleForObject(object)) {
        std::cerr << "[CONTENT PAGES MODULE ERROR] no page shows the kind " << type << "\n";
        return;
    }
    auto handler = transitionHandler();
    if (!handler ||
        !platform::StoryboardRegistry::shared().definitionNamed(kContentPagesStoryboardName))
        return;
    // The block captures nothing and calls a static method, so it does not need the router to be
    // alive when it runs. It receives the source first, while the method takes the destination
    // first.
    handler
        ->openModuleUsingFactory(moduleFactoryForStoryboardName(kContentPagesStoryboardName),
                                 [](const std::shared_ptr<platform::ViewController>& source,
                                    const std::shared_ptr<platform::ViewController>& destination) {
                                     showContentControllerInSourceController(destination, source);
                                 })
        ->thenChainUsingBlock([object](const std::shared_ptr<platform::ModuleInput>& input) {
            // The captured pointer keeps the object alive after this method has returned. The
            // object is given to the pager at index 0, with a null module output. An input of
            // another type fails the cast and is left unconfigured.
            if (auto pager = std::dynamic_pointer_cast<QVContentPagesModuleInput>(input))
                pager->configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
                    object, 0, QVContentStorageTypeNone, nullptr);
            return std::shared_ptr<platform::ModuleOutput>();
        });
}
