/*
 * Sits between the tab bar's view, its interactor and its router: requests come in through the
 * three inherited interfaces and go out through the pointers held as public fields. Those fields
 * start empty, so the code that builds the module has to fill them before the first event arrives.
 * Two private helpers cover the recurring reactions: one selects a tab, the other clears modal
 * content before the router opens something new. The class derives from enable_shared_from_this,
 * so an instance must already be owned by a shared_ptr when it hands out a pointer to itself.
 */
#pragma once

#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractorOutput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewOutput.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QVChatModuleInput;
class QVTabBarInteractorInput;
class QVTabBarRouterInput;
class QVTabBarViewInput;

// The shell of the signed-in application: configures the five tabs, turns followed links and
// tapped pushes into tab switches and modal screens, and shows the new-messages popover and the
// chat banners. Main thread only.
class QVTabBarPresenter final : public QVTabBarModuleInput,
                                public QVTabBarViewOutput,
                                public QVTabBarInteractorOutput,
                                public std::enable_shared_from_this<QVTabBarPresenter> {
public:
    static constexpr size_t kMaximumNewMessagesPhotos = 5;

    ~QVTabBarPresenter() override;

    // Weak, so the presenter does not keep the view alive and the two cannot hold each other in a
    // cycle. It has to be locked for each use, and gives null once the view is gone.
    std::weak_ptr<QVTabBarViewInput> view;
    // Owned strongly, as the router is. Whatever reference the interactor keeps back to this
    // object as its output must therefore be weak, or neither would be freed.
    std::shared_ptr<QVTabBarInteractorInput> interactor;
    std::shared_ptr<QVTabBarRouterInput> router;
    // Only observes the conversation module. When that module is freed the pointer expires by
    // itself, so a failed lock means there is no chat left to close.
    std::weak_ptr<QVChatModuleInput> presentedChatModuleInput;
    // Starts true, so the banner is allowed until something clears the flag.
    bool needsShowNewMessagesBanner = true;

    void configureModule() override;

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override;
    void didTriggerViewDidAppearInitiallyEvent() override;
    void didRequestDebugOptions() override;
    void didHideNewMessagesBanner() override;
    void didTriggerPushNotificationsPermissionsEvent() override;
    void didTapNotificationViewWithMessage(const std::shared_ptr<QVChatMessage>& message) override;

    void didRequestAccountModule() override;
    void didRequestBookmarksModule() override;
    void didRequestFeedModule() override;
    void didRequestContactsModule() override;
    void didRequestNotificationsModule() override;
    void didRequestAccountEditWithUser(const std::shared_ptr<QVUser>& user) override;
    void didRequestAttachPhoneNumber() override;
    void didRequestSearch() override;
    // From here the content kinds come in pairs, one call for a unique ID and one for a slug.
    // QVTabBarRouterInput has a matching pair for each kind, so a new kind needs both calls in
    // both places.
    void didRequestSNHWithUniqueID(const std::string& uniqueID) override;
    void didRequestSNHWithSlug(const std::string& slug) override;
    void didRequestJobWithUniqueID(const std::string& uniqueID) override;
    void didRequestJobWithSlug(const std::string& slug) override;
    void didRequestNewsWithUniqueID(const std::string& uniqueID) override;
    void didRequestNewsWithSlug(const std::string& slug) override;
    void didRequestProfileWithUniqueID(const std::string& uniqueID) override;
    void didRequestProfileWithSlug(const std::string& slug) override;
    void didRequestEventWithUniqueID(const std::string& uniqueID) override;
    void didRequestEventWithSlug(const std::string& slug) override;
    void didRequestFirmWithUniqueID(const std::string& uniqueID) override;
    void didRequestFirmWithSlug(const std::string& slug) override;
    void didRequestSyndicateWithUniqueID(const std::string& uniqueID) override;
    void didRequestSyndicateWithSlug(const std::string& slug) override;
    void didRequestRankingWithUniqueID(const std::string& uniqueID) override;
    void didRequestRankingWithSlug(const std::string& slug) override;
    void didRequestChat(const std::shared_ptr<QVChat>& chat) override;
    void didRequestChatWithFeedObject(const std::shared_ptr<QVChat>& chat,
                                      const std::shared_ptr<QVFeedObject>& feedObject) override;
    // For callers that know the other member's ID but hold no QVChat; the slug variant below
    // serves the same need.
    void
    didRequestChatWithUserIDFeedObject(const std::string& userID,
                                       const std::shared_ptr<QVFeedObject>& feedObject) override;
    void didRequestChatWithSlugFeedObject(const std::string& slug,
                                          const std::shared_ptr<QVFeedObject>& feedObject) override;
    void didRequestDiscussWithFeedObject(const std::shared_ptr<QVFeedObject>& feedObject) override;
    void didReceiveChatMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                     bool online) override;
    void didReceiveChats(const std::vector<std::shared_ptr<QVChat>>& chats) override;

    // Not an override: none of the inherited interfaces provides it through this declaration, so
    // callers need the concrete presenter type.
    void updateNewMessagesBannerWithChats(const std::vector<std::shared_ptr<QVChat>>& chats);

private:
    using RouterStep = std::function<void(QVTabBarRouterInput& router)>;

    // Pops to the tab bar, dismisses modal content and selects a tab.
    void switchToTab(void (QVTabBarViewInput::*show)());
    // Dismisses modal content, then opens over the tab bar once that dismissal has ended; on the
    // next main-queue turn at the earliest when `nextTurn`.
    void dismissThenRoute(bool nextTurn, RouterStep step);
};
