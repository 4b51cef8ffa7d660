/*
 * Opens screens over the tab bar by giving QVModuleOpener the transition handler, a scene, a block
 * that shows the destination and, where needed, a block that configures its module. The content
 * methods wrap a type and an ID or slug in a QVFeedObject and end in openContentPagerWithObject,
 * which drops objects that have no page. The conversation methods end in
 * openChatWithConfigureBlock and differ in what they hand to the chat module. Configure blocks
 * capture their data by value, so they stay valid if they run after the opening method has
 * returned. The remaining chat routes are passed on to QVBaseRouter.
 */
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditModuleInput.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterModuleFactory.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"

namespace {

using Input = std::shared_ptr<platform::ModuleInput>;

// Adapts the static presenting helper to the block shape the opener expects, so that content
// pages, conversations and the phone-number screen appear in the same way.
platform::ModuleTransitionBlock presentInNavigationController() {
    return [](const std::shared_ptr<platform::ViewController>& source,
              const std::shared_ptr<platform::ViewController>& destination) {
        // The order flips here: the block receives source then destination, while the helper takes
        // the content first and the source second. Both have the same type, so the compiler would
        // not notice a swap.
        QVTabBarRouter::presentContentControllerInSourceController(destination, source);
    };
}

} // namespace

// Builds a new factory around the named storyboard on each call; nothing is cached here.
std::shared_ptr<QVTabBarRouterModuleFactory>
QVTabBarRouter::moduleFactoryForStoryboardName(const std::string& name) {
    return std::make_shared<QVTabBarRouterModuleFactory>(
        platform::Storyboard::storyboardWithName(name), std::nullopt);
}

void QVTabBarRouter::presentContentControllerInSourceController(
    const std::shared_ptr<platform::ViewController>& controller,
    const std::shared_ptr<platform::ViewController>& source) {
    // The content becomes the root of its own navigation stack, so screens pushed from it later
    // stay inside the modal and leave the stack beneath untouched.
    auto navigation =
        platform::NavigationController::createWithRootViewController<QVNavigationController>(
            controller);
    source->presentViewController(navigation, true);
}

// Opens the storyboard without a restoration ID, through a factory made on demand. The name is
// copied into the factory block, which therefore does not depend on the caller's string.
void QVTabBarRouter::openModuleFromStoryboardWithNameWithConfigureBlock(const std::string& name,
                                                                        ConfigureBlock configure) {
    QVModuleOpener::openSceneUsingFactory(
        transitionHandler(), name, std::nullopt,
        [name] { return moduleFactoryForStoryboardName(name); }, presentInNavigationController(),
        [configure = std::move(configure)](const Input& input) {
            // An empty block means "open without configuring". The test is needed because calling
            // an empty std::function throws std::bad_function_call.
            if (configure) configure(input);
        });
}

// The assembly always gives the tab bar the factory: a link opens only kinds with a page.
void QVTabBarRouter::openContentPagerWithObject(const std::shared_ptr<QVFeedObject>& object) {
    // Both conditions end the call silently. The method returns nothing, so callers cannot tell an
    // opened page from a dropped link.
    if (!pageModulesFactory || !hasPageForObject(object)) return;
    openModuleFromStoryboardWithNameWithConfigureBlock(
        kContentPagesStoryboardName, [object](const Input& input) {
            // The opener delivers a general ModuleInput, so the pager interface is recovered by a
            // cast. If the cast gives null, the pager is left unconfigured. Otherwise it receives
            // the one object at index 0 and a null output, so it has nobody to report back to.
            if (auto pager = std::dynamic_pointer_cast<QVContentPagesModuleInput>(input))
                pager->configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
                    object, 0, QVContentStorageTypeNone, nullptr);
        });
}

// Builds a stub object in which just the type and slug are set. For example,
// presentJobContentWithSlug("abc") arrives here as type "JOB" and slug "abc", and that object goes
// through the page check and then to the pager. The unique ID keeps its default value.
void QVTabBarRouter::openModuleWithTypeSlug(const std::string& type, const std::string& slug) {
    auto object = std::make_shared<QVFeedObject>();
    object->type = type;
    object->slug = slug;
    openContentPagerWithObject(object);
}

// Mirror of the slug variant: the ID is filled in and the slug keeps its default. An ID passed to
// the wrong one of the two would compile, since both take plain strings.
void QVTabBarRouter::openModuleWithTypeUniqueID(const std::string& type,
                                                const std::string& uniqueID) {
    auto object = std::make_shared<QVFeedObject>();
    object->type = type;
    object->uniqueID = uniqueID;
    openContentPagerWithObject(object);
}

// Uses a segue from the transition handler instead of a storyboard scene, so there is no
// transition or configure block to supply.
void QVTabBarRouter::showDebugOptions() {
    QVModuleOpener::performSegue(transitionHandler(), kShowDebugOptionsSegueIdentifier);
}

// In this method and the content methods that follow, the upper-case literal becomes the object's
// type. Besides the ID or slug it is all that the page check and the pager have to go on, so a
// misspelt literal shows up at run time and not at compile time.
void QVTabBarRouter::presentSNHContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("SNH", uniqueID);
}

void QVTabBarRouter::presentSNHContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("SNH", slug);
}

void QVTabBarRouter::presentJobContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("JOB", uniqueID);
}

void QVTabBarRouter::presentJobContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("JOB", slug);
}

void QVTabBarRouter::presentNewsContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("NEWS", uniqueID);
}

void QVTabBarRouter::presentNewsContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("NEWS", slug);
}

void QVTabBarRouter::presentEventContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("EVENT", uniqueID);
}

void QVTabBarRouter::presentEventContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("EVENT", slug);
}

void QVTabBarRouter::presentProfileContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("PROFILE", uniqueID);
}

void QVTabBarRouter::presentProfileContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("PROFILE", slug);
}

void QVTabBarRouter::presentRankingContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("RANKING", uniqueID);
}

void QVTabBarRouter::presentRankingContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("RANKING", slug);
}

void QVTabBarRouter::presentFirmContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("FIRM", uniqueID);
}

void QVTabBarRouter::presentFirmContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("FIRM", slug);
}

void QVTabBarRouter::presentSyndicateContentWithUniqueID(const std::string& uniqueID) {
    openModuleWithTypeUniqueID("SYNDICATE", uniqueID);
}

void QVTabBarRouter::presentSyndicateContentWithSlug(const std::string& slug) {
    openModuleWithTypeSlug("SYNDICATE", slug);
}

// Expects a non-empty block: unlike the storyboard helper above, it calls configure without
// testing it. The callers in this class each pass a lambda.
void QVTabBarRouter::openChatWithConfigureBlock(ConfigureBlock configure) {
    QVModuleOpener::openScene(
        transitionHandler(), kChatsStoryboardName, kChatRestorationId,
        presentInNavigationController(),
        [configure = std::move(configure)](const Input& input) { configure(input); });
}

// Opening a chat by itself asks the chat module to reload it. The call becomes (chat, nullptr,
// true): no feed object, reload wanted.
void QVTabBarRouter::presentChat(const std::shared_ptr<QVChat>& chat) {
    presentChatWithFeedObjectNeedReloadChat(chat, nullptr, true);
}

// With a feed object attached the reload flag is false, so the chat module is told to use the chat
// as given.
void QVTabBarRouter::presentChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                               const std::shared_ptr<QVFeedObject>& feedObject) {
    presentChatWithFeedObjectNeedReloadChat(chat, feedObject, false);
}

// Common end of the two methods above. The first true given to the chat module is its modal flag,
// fixed because openChatWithConfigureBlock presents the screen modally; the second flag is the
// caller's reload choice.
void QVTabBarRouter::presentChatWithFeedObjectNeedReloadChat(
    const std::shared_ptr<QVChat>& chat, const std::shared_ptr<QVFeedObject>& feedObject,
    bool needReloadChat) {
    openChatWithConfigureBlock([chat, feedObject, needReloadChat](const Input& input) {
        if (auto conversation = std::dynamic_pointer_cast<QVChatModuleInput>(input))
            conversation->configureModuleWithChatFeedObjectModallyNeedReloadChat(
                chat, feedObject, true, needReloadChat);
    });
}

// Needs no QVChat: the chat module is given the user ID instead. There is no reload flag on this
// path, nor on the slug path below.
void QVTabBarRouter::presentChatWithUserIDWithFeedObject(
    const std::string& userID, const std::shared_ptr<QVFeedObject>& feedObject) {
    openChatWithConfigureBlock([userID, feedObject](const Input& input) {
        if (auto conversation = std::dynamic_pointer_cast<QVChatModuleInput>(input))
            conversation->configureModuleWithUserIDFeedObjectModally(userID, feedObject, true);
    });
}

void QVTabBarRouter::presentChatWithSlugWithFeedObject(
    const std::string& slug, const std::shared_ptr<QVFeedObject>& feedObject) {
    openChatWithConfigureBlock([slug, feedObject](const Input& input) {
        if (auto conversation = std::dynamic_pointer_cast<QVChatModuleInput>(input))
            conversation->configureModuleWithSlugFeedObjectModally(slug, feedObject, true);
    });
}

// Leads to the same shared route as showChatsWithFeedObject, so a change to that route affects
// both.
void QVTabBarRouter::presentChatContactsWithFeedObject(
    const std::shared_ptr<QVFeedObject>& feedObject) {
    showChatsWithFeedObject(feedObject);
}

// The search screen is presented directly, without the navigation controller that the other modal
// screens here are wrapped in, and its module gets no configure call.
void QVTabBarRouter::presentSearch() {
    QVModuleOpener::openScene(transitionHandler(), kSearchStoryboardName, std::nullopt,
                              [](const std::shared_ptr<platform::ViewController>& source,
                                 const std::shared_ptr<platform::ViewController>& destination) {
                                  source->presentViewController(destination, true);
                              });
}

// Naming the module type in openScene gives the configure block a typed input, so no cast is
// needed as in the chat methods.
void QVTabBarRouter::showAccountEditWithUser(const std::shared_ptr<QVUser>& user) {
    QVModuleOpener::openScene<QVAccountEditModuleInput>(
        transitionHandler(), kMainStoryboardName, kAccountEditRestorationId,
        [](const std::shared_ptr<platform::ViewController>& source,
           const std::shared_ptr<platform::ViewController>& destination) {
            // The editor is pushed onto the source's existing stack, without animation, and not
            // presented modally. If the source has no navigation controller, the push is skipped.
            if (auto navigation = source->navigationController())
                navigation->pushViewController(destination, false);
        },
        [user](const std::shared_ptr<QVAccountEditModuleInput>& editor) {
            editor->configureModuleWithUser(user);
        });
}

// Presented modally like a conversation. The module takes no data, but its configureModule is
// still called as part of opening.
void QVTabBarRouter::showAttachPhoneNumber() {
    QVModuleOpener::openScene<QVAttachPhoneNumberModuleInput>(
        transitionHandler(), kMainStoryboardName, kAttachPhoneNumberRestorationId,
        presentInNavigationController(),
        [](const std::shared_ptr<QVAttachPhoneNumberModuleInput>& phone) {
            phone->configureModule();
        });
}

void QVTabBarRouter::closePresentedChatModuleAnimated(
    const std::shared_ptr<QVChatModuleInput>& chat, bool animated) {
    // The qualified name is essential: it calls the base implementation directly. Without it the
    // call would resolve to this override and recurse without end. The same holds for the two
    // methods below.
    QVBaseRouter::closePresentedChatModuleAnimated(chat, animated);
}

void QVTabBarRouter::showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                                ChatCompletion completion) {
    // The completion was taken by value, so it can be moved on to the base class without another
    // copy; it must not be used after this line.
    QVBaseRouter::showChatAnimatedCompletion(chat, animated, std::move(completion));
}

void QVTabBarRouter::showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) {
    QVBaseRouter::showChatsWithFeedObject(feedObject);
}

// One entry can stand for many methods: the content-pages scene covers the sixteen ID and slug
// methods, and the chat scene covers the four that open a conversation. Entries without a
// restoration ID match the calls above that pass std::nullopt. When a scene or identifier used
// above changes, the entry here has to follow.
std::vector<QVRouteDestination> QVTabBarRouter::destinations() {
    return {QVRouteDestination::byScene(kContentPagesStoryboardName),
            QVRouteDestination::byScene(kSearchStoryboardName),
            QVRouteDestination::byScene(kMainStoryboardName, kAccountEditRestorationId),
            QVRouteDestination::byScene(kMainStoryboardName, kAttachPhoneNumberRestorationId),
            QVRouteDestination::bySegue(kShowChatsSegueIdentifier),
            QVRouteDestination::byScene(kChatsStoryboardName, kChatRestorationId)};
}
