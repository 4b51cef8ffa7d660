/*
 * Declares the concrete router behind QVTabBarRouterInput, built on the shared routes of
 * QVBaseRouter. The overrides are thin: each picks a destination and passes its data to a few
 * common helpers, declared near the end, or to the base class. The names of storyboards, scenes
 * and segues are constants, so that the opening methods and destinations() draw on the same
 * values. The router keeps no fields of its own here, so one call leaves nothing behind in this
 * class for the next.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
// Forward declarations are enough because these types appear here just inside shared_ptr and
// function signatures; the full headers are included by the source file.
class ModuleInput;
class ViewController;
} // namespace platform

class QVTabBarRouterModuleFactory;

// Opens content pages, conversations, search, the profile editor, the phone-number screen and the
// debug options over the tab bar, its transition handler. Main thread only.
class QVTabBarRouter final : public QVBaseRouter, public QVTabBarRouterInput {
public:
    using ChatCompletion = QVTabBarRouterInput::ChatCompletion;
    using ConfigureBlock = std::function<void(const std::shared_ptr<platform::ModuleInput>& input)>;

    // These strings are looked up at run time. Renaming a storyboard, scene or segue without
    // changing its constant still compiles and fails when the screen is opened.
    static constexpr const char* kShowDebugOptionsSegueIdentifier = "show_debug_options";
    static constexpr const char* kContentPagesStoryboardName = "ContentPages";
    // Holds both the profile editor and the phone-number screen, so this name has to be paired
    // with one of the two restoration IDs below to pick a scene. ContentPages and Search are
    // opened by storyboard name alone.
    static constexpr const char* kMainStoryboardName = "Main";
    static constexpr const char* kSearchStoryboardName = "Search";
    static constexpr const char* kAccountEditRestorationId = "AccountEdit";
    static constexpr const char* kAttachPhoneNumberRestorationId = "AttachPhoneNumber";

    // Every way out the tab bar takes, for the route test.
    static std::vector<QVRouteDestination> destinations();

    void showDebugOptions() override;
    // The content methods from here to the syndicate pair share one path: a feed object with a
    // type and an ID or slug, then the content pager. They do nothing if no page exists for that
    // object.
    void presentSNHContentWithUniqueID(const std::string& uniqueID) override;
    void presentSNHContentWithSlug(const std::string& slug) override;
    void presentJobContentWithUniqueID(const std::string& uniqueID) override;
    void presentJobContentWithSlug(const std::string& slug) override;
    void presentNewsContentWithUniqueID(const std::string& uniqueID) override;
    void presentNewsContentWithSlug(const std::string& slug) override;
    void presentEventContentWithUniqueID(const std::string& uniqueID) override;
    void presentEventContentWithSlug(const std::string& slug) override;
    void presentProfileContentWithUniqueID(const std::string& uniqueID) override;
    void presentProfileContentWithSlug(const std::string& slug) override;
    void presentRankingContentWithUniqueID(const std::string& uniqueID) override;
    void presentRankingContentWithSlug(const std::string& slug) override;
    void presentFirmContentWithUniqueID(const std::string& uniqueID) override;
    void presentFirmContentWithSlug(const std::string& slug) override;
    void presentSyndicateContentWithUniqueID(const std::string& uniqueID) override;
    void presentSyndicateContentWithSlug(const std::string& slug) override;
    // Asks for the chat to be reloaded; the variant with a feed object does not.
    void presentChat(const std::shared_ptr<QVChat>& chat) override;
    void presentChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                   const std::shared_ptr<QVFeedObject>& feedObject) override;
    void
    presentChatWithUserIDWithFeedObject(const std::string& userID,
                                        const std::shared_ptr<QVFeedObject>& feedObject) override;
    void
    presentChatWithSlugWithFeedObject(const std::string& slug,
                                      const std::shared_ptr<QVFeedObject>& feedObject) override;
    // Another name for showChatsWithFeedObject, which it calls.
    void
    presentChatContactsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    void presentSearch() override;
    // Pushes onto the source's navigation stack, where the other storyboard scenes opened by this
    // class are presented modally.
    void showAccountEditWithUser(const std::shared_ptr<QVUser>& user) override;
    void showAttachPhoneNumber() override;

    // These three forward to the QVBaseRouter methods of the same name. They have to be written
    // out because a method inherited from one base class does not implement a pure virtual one
    // from another, and the router would stay abstract.
    void closePresentedChatModuleAnimated(const std::shared_ptr<QVChatModuleInput>& chat,
                                          bool animated) override;
    void showChatAnimatedCompletion(const std::shared_ptr<QVChat>& chat, bool animated,
                                    ChatCompletion completion) override;
    void showChatsWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;

    // Static, so the block that creates the factory captures the storyboard name and not the
    // router.
    static std::shared_ptr<QVTabBarRouterModuleFactory>
    moduleFactoryForStoryboardName(const std::string& name);
    // Inside a new navigation controller, animated.
    static void presentContentControllerInSourceController(
        const std::shared_ptr<platform::ViewController>& controller,
        const std::shared_ptr<platform::ViewController>& source);
    // An empty `configure` is accepted and opens the scene unconfigured.
    void openModuleFromStoryboardWithNameWithConfigureBlock(const std::string& name,
                                                            ConfigureBlock configure);
    // Accepts any type string, but one without a page opens nothing. This and the ID variant are
    // where a new content kind plugs in.
    void openModuleWithTypeSlug(const std::string& type, const std::string& slug);
    void openModuleWithTypeUniqueID(const std::string& type, const std::string& uniqueID);
    // `needReloadChat` is handed to the chat module unchanged; a null `feedObject` means the chat
    // is opened by itself.
    void presentChatWithFeedObjectNeedReloadChat(const std::shared_ptr<QVChat>& chat,
                                                 const std::shared_ptr<QVFeedObject>& feedObject,
                                                 bool needReloadChat);

private:
    // The object is shared with the configure block, which keeps it alive until the pager has been
    // configured.
    void openContentPagerWithObject(const std::shared_ptr<QVFeedObject>& object);
    // The conversation screen, modally in a navigation controller, configured by `configure`.
    void openChatWithConfigureBlock(ConfigureBlock configure);
};
