/*
 * Declares the object between the feed table and its data sources. View events, interactor results
 * and callbacks from the block submodules, the strip and the screens opened from the feed all
 * arrive here as overrides, while calls go out through the collaborator pointers held as fields. A
 * result comes back in a separate callback instead of a return value, so a handler has to work
 * from its arguments and the shared fields: the feed state, the list of submodules and the strip's
 * section. The private helpers start from an object, find the row showing it and change that row's
 * loaders, actions or bookmark.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Interactor/QVFeedMainInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/QVSyndicateQuestionnaireModuleOutput.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Names alone are enough here because the header uses these types through pointers and references.
// A source file that calls their methods has to include the full headers.
class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVActionableTableViewCellItem;
class QVAnalyticsModuleInput;
class QVFeedMainInteractorInput;
class QVFeedMainRouterInput;
class QVFeedMainSubmodulesFactory;
class QVFeedMainViewInput;
class QVFeedNotificationsModuleInput;
class QVFeedBlock;
class QVFeedState;
class QVFeedSubmoduleInput;

// The home feed: turns the stream's blocks and the strip's notices into the sections of one
// table, pages on, and answers the rows' actions. Main thread only.
class QVFeedMainPresenter final : public QVFeedMainModuleInput,
                                  public QVFeedMainViewOutput,
                                  public QVFeedMainInteractorOutput,
                                  public QVFeedNewsSimpleModuleOutput,
                                  public QVFeedNewsBigModuleOutput,
                                  public QVFeedEventsModuleOutput,
                                  public QVFeedRankingsModuleOutput,
                                  public QVFeedSyndicateBannerModuleOutput,
                                  public QVFeedSyndicateCarouselModuleOutput,
                                  public QVJobsSearchAndHiresModuleOutput,
                                  public QVPeopleModuleOutput,
                                  public QVFeedNotificationsModuleOutput,
                                  public QVSyndicateQuestionnaireModuleOutput,
                                  public QVContentPagesModuleOutput,
                                  public QVReportModuleOutput,
                                  public std::enable_shared_from_this<QVFeedMainPresenter> {
public:
    using SubmoduleInputs = std::vector<std::shared_ptr<QVFeedSubmoduleInput>>;

    // Weak, so the presenter does not keep the screen alive. It can expire between a request and
    // its result.
    std::weak_ptr<QVFeedMainViewInput> view;
    // These fields start null and no constructor fills them, so whoever assembles the module
    // assigns them before the first event arrives. They are strong references: a collaborator
    // pointing back here with another strong one would form a cycle, and neither side would be
    // freed.
    std::shared_ptr<QVFeedMainInteractorInput> interactor;
    std::shared_ptr<QVFeedMainRouterInput> router;
    std::shared_ptr<QVFeedMainSubmodulesFactory> submodulesFactory;
    // Absent until the strip module is wired: the feed then shows no strip.
    std::shared_ptr<QVFeedNotificationsModuleInput> notificationsModuleInput;
    std::shared_ptr<QVAnalyticsModuleInput> analyticsOutput;
    // Shared by pointer, so any other holder sees changes to the same state object, not a snapshot
    // of it.
    std::shared_ptr<QVFeedState> feedState;
    // Every block submodule of the sections on screen, in the order made.
    std::shared_ptr<SubmoduleInputs> submoduleInputs;
    // Null until a strip section is stored. This is a strong reference, so taking the section out
    // of the table does not by itself release it or reset this field.
    std::shared_ptr<KVBTableViewSectionItemProtocol> notificationsSectionItem;

    // Defined out of line. The object must be owned by a shared_ptr, since shared_from_this and
    // weak_from_this give nothing usable on one made on the stack or held by unique_ptr.
    ~QVFeedMainPresenter() override;

    void configureModule() override {}

    // View events.
    void didTriggerViewReadyEvent() override;
    // Does nothing, so returning to the screen starts no reload through this event or the next.
    // Loading has to hang on the ready, pull, scroll or retry events.
    void didTriggerViewWillAppearEvent() override {}
    void didTriggerInitialViewDidAppearEvent() override {}
    void didTriggerPullToRefreshEvent() override;
    void didTriggerInfiniteScrollEvent() override;
    void didTriggerNotificationsFetchEvent() override;
    void didTriggerRegisterForFeedNotificationsEvent() override;
    void didPressUpdateAvailablePopup() override;
    void retryButtonPressed() override;
    void didTriggerSearchButton() override;
    void didTriggerSwipeUpEvent() override;
    void didTriggerSwipeDownEvent() override;

    // Interactor results.
    void didFetchInitialFeedPage(const Blocks& blocks) override;
    // The first page and later pages report through separate pairs of success and failure
    // callbacks, so a handler knows which kind of load has ended without keeping a flag for it.
    void didFetchNextFeedPage(const Blocks& blocks) override;
    void didFailToFetchInitialFeedBlocksWithError(const QVError& error) override;
    void didFailToFetchNextFeedBlocksWithError(const QVError& error) override;
    void didFetchFeedNotificationsWithPaging(const Notifications& notifications,
                                             const QVFeedNotificationsPaging& paging) override;
    void didFailToFetchFeedNotificationsWithError(const QVError& error) override;
    void didValidateYoutubeVideo(const std::shared_ptr<QVFeedObject>& object) override;
    // The object travels with the error because several requests may be in flight, and it tells
    // which row the failure belongs to.
    void didFailToValidateVideoWithError(const std::shared_ptr<QVFeedObject>& object,
                                         const QVError& error) override;
    // Carries no paging, unlike the fetch result above, so the paging position cannot be renewed
    // from this call.
    void didReceiveNotifications(const Notifications& notifications) override;
    // This and the calls below bring an identifier instead of a loaded object, one callback per
    // kind of content. The kind is known from the method alone; the string does not carry it in
    // its type.
    void didRequestEventWithUniqueID(const std::string& uniqueID) override;
    void didRequestProfileWithUniqueID(const std::string& uniqueID) override;
    void didRequestFirmWithUniqueID(const std::string& uniqueID) override;
    void didRequestNewsWithUniqueID(const std::string& uniqueID) override;
    void didRequestSyndicateWithUniqueID(const std::string& uniqueID) override;
    void didRequestJobWithUniqueID(const std::string& uniqueID) override;
    void didRequestSNHWithUniqueID(const std::string& uniqueID) override;
    void didRequestRankingWithUniqueID(const std::string& uniqueID) override;
    // Absent and empty are different answers: nullopt holds no list at all, while an optional
    // holding a list of 0 blocks still has a value. Test the optional before reading the list.
    void didFetchCachedFeedBlocks(const std::optional<Blocks>& blocks) override;
    void didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) override;
    // A completed add needs no work here, while its failure below has a handler of its own.
    // Removal follows the same pattern.
    void didAddFeedObjectToBookmarks(const std::shared_ptr<QVFeedObject>&) override {}
    void didFailToAddFeedObjectToBookmarksWithError(const std::shared_ptr<QVFeedObject>& object,
                                                    const QVError& error) override;
    void didRemoveFeedObjectFromBookmarks(const std::shared_ptr<QVFeedObject>&) override {}
    void
    didFailToRemoveFeedObjectFromBookmarksWithError(const std::shared_ptr<QVFeedObject>& object,
                                                    const QVError& error) override;
    void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                    const std::shared_ptr<QVFeedObject>& object) override;
    void didDislikeObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didFailToDislikeObjectWithError(const std::shared_ptr<QVFeedObject>& object,
                                         const QVError& error) override;

    // Row actions of every block submodule.
    void shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& object) override;
    // These row actions do not name the sending module, so the object is the only clue to the
    // block concerned. The selection callbacks further down pass the module as well.
    void shouldChatWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldShareObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerSwipeRightEventWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerSwipeLeftEventWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldReportObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>& object) override;

    void moduleFeedNewsSimpleDidSelectCellWithObject(
        const std::shared_ptr<QVFeedNewsSimpleModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void moduleFeedNewsBigDidSelectCellWithObject(
        const std::shared_ptr<QVFeedNewsBigModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void moduleFeedNewsBigPlayVideoButtonPressedWithObject(
        const std::shared_ptr<QVFeedNewsBigModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void
    moduleFeedEventsDidSelectCellWithObject(const std::shared_ptr<QVFeedEventsModuleInput>& module,
                                            const std::shared_ptr<QVFeedObject>& object) override;
    void moduleFeedRankingsDidSelectCellWithObject(
        const std::shared_ptr<QVFeedRankingsModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void moduleFeedSyndicateBannerDidSelectCellWithObject(
        const std::shared_ptr<QVFeedSyndicateBannerModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    void moduleFeedSyndicateCarouselDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVFeedSyndicateCarouselModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    // Carousel swipes come without an object, unlike the row swipes above, so the handler learns
    // the direction but not the item.
    void moduleFeedSyndicateCarouselDidTriggerSwipeRightEvent() override;
    void moduleFeedSyndicateCarouselDidTriggerSwipeLeftEvent() override;
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override;
    void
    modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>& module) override;
    void modulePeopleDidTriggerSwipeRightEvent() override;
    void modulePeopleDidTriggerSwipeLeftEvent() override;
    void moduleJobsSearchAndHiresDidSelectCellWithObject(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    // The hidden rows arrive by reference to the caller's vector. Copy them if they are needed
    // after this call returns, or if changing the section could change that vector.
    void
    moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const CellItem& showMoreItem, const std::vector<CellItem>& hiddenItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) override;
    void moduleSyndicateQuestionnaireDidFinishWithSuccess() override;
    // The object has the base type, which is also what the row lookup takes, so it can be passed
    // on without a cast.
    void
    moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>& module,
                                       const std::shared_ptr<QVBaseObject>& object) override;
    void didReportObject(const std::shared_ptr<QVFeedObject>& object) override;

    // The notifications strip.
    void moduleFeedNotificationsDidSelectCollectionViewCellWithObject(
        Strip& strip, const std::shared_ptr<QVNotification>& notification) override;
    // The one module callback here that returns a value. The strip gets its answer at once, so the
    // result cannot wait for a request to finish.
    bool moduleFeedNotificationsDidSelectCollectionViewCellActionWithObjectFromNotification(
        Strip& strip, const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) override;
    void moduleFeedNotificationsDidClearNotificationsQueueInSectionItem(
        Strip& strip, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) override;
    void moduleFeedNotificationsDidCompleteActionWithMessage(
        Strip&, const std::optional<std::string>&) override {}
    // The message may be absent while the error is always passed, so the text shown needs a
    // fallback.
    void moduleFeedNotificationsDidFailActionWithMessageError(
        Strip& strip, const std::optional<std::string>& message, const QVError& error) override;

    // A tapped item of any block opens in the content pager over the feed's own list.
    void openObjectInContentPager(const std::shared_ptr<QVFeedObject>& object);

private:
    // A row together with the section holding it. The strong pointers keep both alive after the
    // table drops them, but they do not follow a rebuild, so a location kept across one can point
    // at rows no longer on screen.
    struct CellLocation {
        std::shared_ptr<KVBTableViewCellItemProtocol> cellItem;
        std::shared_ptr<KVBTableViewSectionItemProtocol> sectionItem;
    };

    void refreshFeedNotifications();
    void updateSectionItems();
    // Returns the sections without the caller having to read them from a field. Since
    // submoduleInputs describes the sections on screen, the two have to be replaced together, or
    // actions would reach submodules whose rows are gone.
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> buildBlockSections();
    // Allow for a null result, because the strip module itself may be absent.
    std::shared_ptr<KVBTableViewSectionItemProtocol> stripSectionWithNotifications();
    // The strip answers to this presenter from its first section on.
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    stripSectionWithObjects(const Notifications& notifications);
    // Hold the returned pointer for the whole update: it keeps the screen from being destroyed
    // midway. It is null once the screen is gone.
    std::shared_ptr<QVFeedMainViewInput> liveView() const;
    // The weak presenter behind a retry or cancel block.
    std::function<void()> whileAlive(std::function<void(QVFeedMainPresenter&)> action);

    // Empty when no row shows the object, which is normal for a late result whose row has since
    // been removed.
    std::optional<CellLocation> cellItemForObject(const std::shared_ptr<QVBaseObject>& object);
    // Narrower than the lookup above: a row can exist without being an actionable one, so null
    // does not prove that the object is off screen.
    std::shared_ptr<QVActionableTableViewCellItem>
    actionableCellItemForObject(const std::shared_ptr<QVBaseObject>& object);
    void hideActionsForObject(const std::shared_ptr<QVBaseObject>& object);
    void setShareLoaderForObject(const std::shared_ptr<QVBaseObject>& object, bool enabled);
    // Each true needs a matching false. A dislike ends in either didDislikeObject or
    // didFailToDislikeObjectWithError, so the loader has to be cleared on both paths.
    void setDownvoteLoaderForObject(const std::shared_ptr<QVBaseObject>& object, bool enabled);
    void updateBookmarkInfoForObject(const std::shared_ptr<QVFeedObject>& object);
    // Keeps its own hold on the object: the rows and blocks holding it may change meanwhile.
    void removeObject(std::shared_ptr<QVFeedObject> object);
    // The location has to be looked up before the object leaves its row, since afterwards the
    // search would miss it. The screen is a reference, so the caller does the null check and keeps
    // the view alive during the call.
    void rebuildJobsSectionWithoutObject(const std::shared_ptr<QVFeedBlock>& block,
                                         const std::shared_ptr<QVFeedObject>& object,
                                         const CellLocation& location, QVFeedMainViewInput& screen);
};
