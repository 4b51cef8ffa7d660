/*
 * Runs the firm page: it loads the firm by id or slug, from the cache and afresh, and shows it as
 * a list of sections. An answer is checked against the object the page was opened with, stored in
 * the state and then rendered. The people, tag and job sections come from child modules, whose
 * taps return here as module output. Row actions go to the interactor, and its answers find their
 * row again by object id in what the screen shows. Removing a job must change both the screen and
 * the stored firm, because taps later open objects from the stored lists.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentPresenter.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/Share/QVHTMLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVTextActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/Share/QVURLActivityItemProvider.h"
#include "Classes/BusinessLogic/Models/States/FirmContent/QVFirmContentState.h"
#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/CommonViews/QVActionSheetAction.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentSectionItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouterInput.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleInput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleInput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleInput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

#include <algorithm>

// Ends the observing begun in didTriggerViewReadyEvent(). Members are destroyed after this body,
// so the interactor can still be called here.
QVFirmContentPresenter::~QVFirmContentPresenter() {
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->stopObservingBookmarks();
}

// Null when the view is gone or of another kind, so callers test the result before using it.
std::shared_ptr<QVFirmContentViewInput> QVFirmContentPresenter::firmView() const {
    return std::dynamic_pointer_cast<QVFirmContentViewInput>(view());
}

void QVFirmContentPresenter::configureModuleWithFirmID(const std::string& uniqueID) {
    // A page the pager reuses must not look up the previous object's slug.
    slug.reset();
    // A new state also drops the previous firm and its reference, so isForeign() accepts any
    // answer until configureWithObject() sets the next reference.
    state_ = std::make_shared<QVFirmContentState>();
    state_->uniqueID = uniqueID;
}

void QVFirmContentPresenter::configureModuleWithSlug(const std::string& newSlug) {
    // Nor keep the previous object's id and reference.
    state_.reset();
    QVFeedContentBasePresenter::configureModuleWithSlug(newSlug);
}

// The id wins when an object has both an id and a slug. An object with neither leaves the page as
// it was configured before.
void QVFirmContentPresenter::configureWithObject(const std::shared_ptr<QVBaseObject>& object) {
    if (!object) return;
    if (object->uniqueID)
        configureModuleWithFirmID(*object->uniqueID);
    else if (object->slug)
        configureModuleWithSlug(*object->slug);
    else
        return;
    // After the slug branch the state is null, so a reference is kept only for objects opened by
    // id.
    if (state_) state_->feedFirm = object->compactObject();
}

void QVFirmContentPresenter::didTriggerViewReadyEvent() {
    if (auto screen = firmView()) screen->setupInitialState();
    // Starts once the view is ready; the destructor is the counterpart that stops it.
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->startObservingBookmarks();
}

void QVFirmContentPresenter::fetchCachedContent() {
    QVFeedContentBasePresenter::fetchCachedContent();
    // Without an id the cache would answer with whatever it keeps under the bare class key.
    if (state_ && state_->uniqueID)
        requiredInteractor().fetchCachedObjectWithClassUniqueID(BaseObject::classNameOf<QVFirm>(),
                                                                state_->uniqueID);
    // The compact object from the opening list fills the placeholder before a firm has been
    // loaded; absent texts become empty strings.
    const auto reference = state_ ? state_->feedFirm : nullptr;
    auto screen = firmView();
    if (reference && screen) {
        screen->setPlaceholderTitle(reference->title.value_or(""));
        screen->setPlaceholderInfo(reference->additionalInfo.value_or(""));
    }
}

void QVFirmContentPresenter::fetchFreshContent() {
    QVFeedContentBasePresenter::fetchFreshContent();
    // The slug comes first, since a page opened by slug has no id in its state, not even after
    // updateWithFirm() has made one. Opening by id clears the slug, so the two do not compete.
    if (slug) {
        requiredInteractor().fetchDeeplinkedObjectWithSlug(*slug);
        return;
    }
    if (!state_ || !state_->uniqueID) return;
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->fetchFirmWithID(*state_->uniqueID);
}

// Guards a reused page against late answers. If the page moved from the firm with id 12 to the one
// with id 15, an answer for 12 differs from the reference and is dropped. Without a reference
// nothing can be compared and the answer is let through; with one, a null answer counts as
// foreign.
bool QVFirmContentPresenter::isForeign(const std::shared_ptr<QVBaseObject>& object) const {
    const auto reference = state_ ? state_->feedFirm : nullptr;
    if (!reference) return false;
    return !object || object->uniqueID != reference->uniqueID;
}

void QVFirmContentPresenter::didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) {
    // An empty cache answer stops here when there is a reference, so the placeholder keeps the
    // texts fetchCachedContent() took from it.
    if (isForeign(object)) return;
    QVFeedContentBasePresenter::didFetchCachedContent(object);
    auto screen = firmView();
    if (auto firm = std::dynamic_pointer_cast<QVFirm>(object)) {
        // The state is updated before the view is tested, so the firm is kept even with no view to
        // show it.
        updateWithFirm(firm);
        if (!screen) return;
        screen->setPlaceholderTitle(firm->name.value_or(""));
        screen->setPlaceholderInfo(firm->country.value_or(""));
    } else if (screen) {
        // The cached object is no firm. The texts are emptied, since a reused page could still
        // show those of its previous object.
        screen->setPlaceholderTitle("");
        screen->setPlaceholderInfo("");
    }
}

void QVFirmContentPresenter::didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    auto firm = std::dynamic_pointer_cast<QVFirm>(object);
    // Null and objects of another class both become an error, so the page stops loading and offers
    // a retry. This test must come before isForeign(), which would drop a null silently if a
    // reference is set.
    if (!firm) {
        didFailToFetchFreshContentWithError(
            QVError("QVFirmContentErrorDomain", -1, {{"reason", "not a firm"}}));
        return;
    }
    if (isForeign(firm)) return;
    QVFeedContentBasePresenter::didFetchFreshContent(firm);
    updateWithFirm(firm);
}

// A firm fetched by id gets the same checks and the same path as any other fresh object.
void QVFirmContentPresenter::didFetchFirm(const std::shared_ptr<QVFirm>& firm) {
    didFetchFreshContent(firm);
}

// A failed fetch by id is passed to the handler for failed slug lookups.
void QVFirmContentPresenter::didReceiveError(const QVError& error) {
    didFailToFetchDeeplinkedObjectWithError(error);
}

void QVFirmContentPresenter::didFailToFetchFreshContentWithError(const QVError& error) {
    QVFeedContentBasePresenter::didFailToFetchFreshContentWithError(error);
    auto screen = firmView();
    if (!screen) return;
    // The loader goes first, so that it does not keep running behind the error;
    // retryButtonPressed() starts it again.
    screen->finishLoading();
    showFreshContentErrorWithRetry(error);
}

void QVFirmContentPresenter::retryButtonPressed() {
    if (auto screen = firmView()) screen->startLoading();
    // Neither the slug nor the id has been cleared, so this repeats the same request.
    fetchFreshContent();
}

// Needs a firm that is not null, since it is dereferenced below; both callers have tested it.
void QVFirmContentPresenter::updateWithFirm(const std::shared_ptr<QVFirm>& firm) {
    // A page opened by slug gets its state here, with its first firm.
    if (!state_) state_ = std::make_shared<QVFirmContentState>();
    state_->firm = firm;
    bookmarkObject = firm;
    // The bookmark code gets the firm in two forms, the full object and a feed object made from
    // it, and both must be set before handleBookmarkState().
    bookmarkFeedObject = QVFeedFirm::createWithFirm(*firm);
    handleBookmarkState();
}

void QVFirmContentPresenter::renderFreshContent(const std::shared_ptr<QVBaseObject>& object) {
    QVFeedContentBasePresenter::renderFreshContent(object);
    auto firm = std::dynamic_pointer_cast<QVFirm>(object);
    auto screen = firmView();
    if (!firm || !screen) return;
    // Must run before the sections are built, because sectionItemsForFirm() leaves out those whose
    // module does not exist yet.
    createSectionModules();
    screen->displaySectionItems(sectionItemsForFirm(firm));
    screen->finishLoading();
}

// Makes each child module once and keeps it, so rendering the firm again reuses the same modules.
// The presenter is set as their output so that taps come back to it. A module whose assembly is
// null stays null.
void QVFirmContentPresenter::createSectionModules() {
    auto self = std::dynamic_pointer_cast<platform::ModuleOutput>(shared_from_this());
    if (!peopleModuleInput_ && peopleAssembly) {
        peopleModuleInput_ = peopleAssembly->presenterPeopleModule();
        peopleModuleInput_->setModuleOutput(self);
        peopleModuleInput_->configureModuleWithType(kTeamMembersPeopleType);
    }
    if (!tagCloudModuleInput_ && tagCloudAssembly) {
        tagCloudModuleInput_ = tagCloudAssembly->presenterTagCloudModule();
        tagCloudModuleInput_->setModuleOutput(self);
        tagCloudModuleInput_->configureModuleWithTitle(
            platform::uppercaseString(QVLocalizedString("Attributes")));
    }
    if (!jobsModuleInput_ && jobsAssembly) {
        jobsModuleInput_ = jobsAssembly->presenterJobsSearchAndHiresModule();
        jobsModuleInput_->setModuleOutput(self);
        jobsModuleInput_->configureModule();
    }
}

// Puts the firm's own sections first, then people, tags and jobs. An absent or empty list gives no
// section: a firm with no members, three attributes and one job shows its own sections, then the
// tags and the job.
std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVFirmContentPresenter::sectionItemsForFirm(const std::shared_ptr<QVFirm>& firm) {
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections;
    if (sectionItemsFactory)
        for (auto& section : sectionItemsFactory->sectionItemsForFirm(firm))
            sections.push_back(section);
    if (peopleModuleInput_ && firm->members && !firm->members->empty()) {
        // Copied because a vector of pointers to a derived type does not convert to a vector of
        // pointers to its base, even though the single pointers do. The tags and jobs below need
        // the same.
        std::vector<std::shared_ptr<QVPeopleModuleProfile>> people(firm->members->begin(),
                                                                   firm->members->end());
        if (auto section = peopleModuleInput_->sectionItemWithCellItemsFromObjects(people, 0))
            sections.push_back(section);
    }
    if (tagCloudModuleInput_ && firm->attributes && !firm->attributes->empty()) {
        std::vector<std::shared_ptr<QVTagCloudItem>> tags(firm->attributes->begin(),
                                                          firm->attributes->end());
        if (auto section = tagCloudModuleInput_->sectionItemWithCellItemsFromObjects(tags))
            sections.push_back(section);
    }
    if (jobsModuleInput_ && firm->jobs && !firm->jobs->empty()) {
        std::vector<std::shared_ptr<QVFeedObject>> jobs(firm->jobs->begin(), firm->jobs->end());
        if (auto section = jobsModuleInput_->sectionItemWithJobCellItemsFromObjects(jobs))
            sections.push_back(section);
    }
    return sections;
}

// Searches the rows now on screen and returns the first whose object has the same id. Ids are
// compared and not pointers, so a different instance of the same object still finds its row. The
// section is written only on a match, and callers that do not need it pass nothing.
std::shared_ptr<QVActionableTableViewCellItem> QVFirmContentPresenter::cellItemForObject(
    const std::shared_ptr<QVBaseObject>& object,
    std::shared_ptr<KVBTableViewSectionItemProtocol>* section) const {
    auto screen = firmView();
    if (!object || !screen) return nullptr;
    for (const auto& sectionItem : screen->sectionItems()) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cellItem);
            // Rows of other kinds, and rows without an object, yield null here and are skipped.
            auto rowObject = row ? row->bookmarkObject() : nullptr;
            if (!rowObject || rowObject->uniqueID != object->uniqueID) continue;
            if (section) *section = sectionItem;
            return row;
        }
    }
    return nullptr;
}

void QVFirmContentPresenter::updateBookmarkInfoForObject(
    const std::shared_ptr<QVFeedObject>& object) {
    auto row = cellItemForObject(object);
    auto screen = firmView();
    if (!row || !screen) return;
    // The row may hold another instance of the object, so the new bookmark info is copied over
    // before the redraw. The object is not null here, or no row would have been found.
    row->bookmarkObject()->bookmarkInfo = object->bookmarkInfo;
    screen->reloadCellItem(row);
}

void QVFirmContentPresenter::didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) {
    updateBookmarkInfoForObject(object);
}

void QVFirmContentPresenter::didFailToChangeBookmarkOfObject(
    const std::shared_ptr<QVFeedObject>& object) {
    // The same refresh as after a success: the row is redrawn with the bookmark info the object
    // holds after the failed change.
    updateBookmarkInfoForObject(object);
}

void QVFirmContentPresenter::shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // Closes the row's actions at once, without waiting for the storage to answer.
    if (auto row = cellItemForObject(object))
        if (auto screen = firmView()) screen->hideActionsForCellItem(row);
    auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor);
    if (!firmInteractor) return;
    // A toggle; an object without bookmark info counts as not bookmarked and is added.
    if (object->bookmarkInfo && object->bookmarkInfo->isBookmarked)
        firmInteractor->removeFeedObjectFromBookmarks(object);
    else
        firmInteractor->addFeedObjectToBookmarks(object);
}

void QVFirmContentPresenter::shouldChatWithObject(const std::shared_ptr<QVFeedObject>& object) {
    requiredRouter().showChatsWithFeedObject(object);
}

// The presenter passes itself as the report module's output; didReportObject() then removes the
// reported row.
void QVFirmContentPresenter::shouldReportObject(const std::shared_ptr<QVFeedObject>& object) {
    requiredRouter().showReportModuleForObjectModuleOutput(
        object, std::dynamic_pointer_cast<QVReportModuleOutput>(shared_from_this()));
}

void QVFirmContentPresenter::didReportObject(const std::shared_ptr<QVFeedObject>& object) {
    removeObject(object);
}

void QVFirmContentPresenter::setDownvoteLoader(const std::shared_ptr<QVBaseObject>& object,
                                               bool enabled) {
    auto row = cellItemForObject(object);
    auto screen = firmView();
    if (!row || !screen) return;
    // The flag sits on the cell item and not on the cell, and shows once the row is reloaded. If
    // the row has gone meanwhile, nothing happens.
    row->downvoteLoaderEnabled = enabled;
    screen->reloadCellItem(row);
}

void QVFirmContentPresenter::setShareLoader(const std::shared_ptr<QVBaseObject>& object,
                                            bool enabled) {
    auto row = cellItemForObject(object);
    auto screen = firmView();
    if (!row || !screen) return;
    row->shareLoaderEnabled = enabled;
    screen->reloadCellItem(row);
}

void QVFirmContentPresenter::shouldShareObject(const std::shared_ptr<QVFeedObject>& object) {
    if (!object) return;
    // Stays on until didFetchShareInfoForObject(), which comes after a failed request as well.
    setShareLoader(object, true);
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->fetchShareInfoForObject(object);
}

void QVFirmContentPresenter::didFetchShareInfoForObject(
    const std::shared_ptr<QVShareInfo>& shareInfo, const std::shared_ptr<QVFeedObject>& object) {
    setShareLoader(object, false);
    auto screen = firmView();
    if (!screen) return;
    // The row is looked up afresh, as it may have been removed while the request ran; the share
    // dialog opens even then.
    if (auto row = cellItemForObject(object)) screen->hideActionsForCellItem(row);
    // Three providers over the same share info offer it as text, as an address and as HTML.
    screen->showShareDialogWithProviders({std::make_shared<QVTextActivityItemProvider>(shareInfo),
                                          std::make_shared<QVURLActivityItemProvider>(shareInfo),
                                          std::make_shared<QVHTMLActivityItemProvider>(shareInfo)});
}

// A new list of entries on every call: the sheet never gathers more than its two.
void QVFirmContentPresenter::shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>&) {
    auto screen = firmView();
    if (!screen) return;
    // The action blocks hold this strong pointer, so the presenter lives at least as long as they
    // do.
    auto self = std::static_pointer_cast<QVFirmContentPresenter>(shared_from_this());
    auto manageInterestsAction = QVActionSheetAction::actionWithTitleAndActionBlock(
        QVLocalizedString("Manage interests"), [self] {
            // The user is asked for on the tap and not when the sheet is made, so the session at
            // that moment counts. The router receives null if there is no user.
            auto firmInteractor =
                std::dynamic_pointer_cast<QVFirmContentInteractorInput>(self->interactor);
            self->requiredRouter().showManageInterestsForUser(
                firmInteractor ? firmInteractor->currentUser() : nullptr);
        });
    auto preferencesAction = QVActionSheetAction::actionWithTitleAndActionBlock(
        QVLocalizedString("Preferences"), [self] { self->requiredRouter().showPreferences(); });
    screen->showMoreActions({manageInterestsAction, preferencesAction});
}

void QVFirmContentPresenter::shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& object) {
    // Either answer turns this off: didDislikeObject() then removes the row, and
    // didFailToDislikeObjectWithError() offers a retry.
    setDownvoteLoader(object, true);
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->dislikeObject(object);
}

void QVFirmContentPresenter::didDislikeObject(const std::shared_ptr<QVFeedObject>& object) {
    setDownvoteLoader(object, false);
    removeObject(object);
}

void QVFirmContentPresenter::didFailToDislikeObjectWithError(
    const std::shared_ptr<QVFeedObject>& object, const QVError& error) {
    setDownvoteLoader(object, false);
    auto screen = firmView();
    if (!screen) return;
    // Weak, so that an open error message does not keep the presenter alive. A retry goes through
    // shouldDownvoteObject() again and turns the loader back on.
    std::weak_ptr<QVFirmContentPresenter> weak =
        std::static_pointer_cast<QVFirmContentPresenter>(shared_from_this());
    screen->showConnectionErrorWithRetryBlock(error, [weak, object] {
        if (auto self = weak.lock()) self->shouldDownvoteObject(object);
    });
}

// Takes a reported or downvoted job off the screen and out of the stored firm, then removes its
// bookmark. If the row, the view or the job list is missing, none of this happens.
void QVFirmContentPresenter::removeObject(const std::shared_ptr<QVFeedObject>& object) {
    std::shared_ptr<KVBTableViewSectionItemProtocol> section;
    auto row = cellItemForObject(object, &section);
    auto screen = firmView();
    auto firm = state_ ? state_->firm : nullptr;
    if (!row || !screen || !firm || !firm->jobs) return;
    // Counted before the job is dropped: with three jobs only the row goes, but the last one takes
    // its whole section along, leaving no empty section behind.
    if (firm->jobs->size() == 1)
        screen->removeSectionItem(section);
    else
        screen->removeCellItemFromSectionItem(row, section);
    std::vector<std::shared_ptr<QVFeedJob>> jobs;
    // Keeps null entries and drops every job with the removed id.
    for (const auto& job : *firm->jobs)
        if (!job || job->uniqueID != object->uniqueID) jobs.push_back(job);
    // Written back so that a later tap opens a job from the shortened list, at the position it has
    // there.
    firm->jobs = jobs;
    // Sent whatever the object's bookmark info says. An answer to it changes nothing on screen
    // once the row is gone.
    if (auto firmInteractor = std::dynamic_pointer_cast<QVFirmContentInteractorInput>(interactor))
        firmInteractor->removeFeedObjectFromBookmarks(object);
}

// Opens a tapped object together with its neighbours. The list's own entry is passed on, not the
// tapped instance, and an object not in the list opens nothing.
void QVFirmContentPresenter::openObjectInList(
    const std::shared_ptr<QVBaseObject>& object,
    const std::vector<std::shared_ptr<QVBaseObject>>& list) {
    if (!object) return;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
        return entry == object || (entry && entry->uniqueID == object->uniqueID);
    });
    if (found == list.end()) return;
    // The list is stored before the router call, which passes a position in it: the third entry
    // goes out as index 2.
    requiredInteractor().updateStorage(list);
    requiredRouter().showContentWithObjectAtIndexWithType(*found, found - list.begin(),
                                                          QVContentStorageTypeGenericList);
}

void QVFirmContentPresenter::modulePeopleDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVPeopleModuleInput>&,
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    // Taps are resolved against the stored firm, so without one they do nothing.
    auto firm = state_ ? state_->firm : nullptr;
    if (!firm || !firm->members) return;
    std::vector<std::shared_ptr<QVBaseObject>> members(firm->members->begin(),
                                                       firm->members->end());
    // A profile that is not a QVBaseObject becomes null in the cast, and openObjectInList()
    // ignores it.
    openObjectInList(std::dynamic_pointer_cast<QVBaseObject>(person), members);
}

void QVFirmContentPresenter::moduleJobsSearchAndHiresDidSelectCellWithObject(
    const std::shared_ptr<QVJobsSearchAndHiresModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    auto firm = state_ ? state_->firm : nullptr;
    if (!firm || !firm->jobs) return;
    // Built from the stored jobs on each tap, so jobs taken out by removeObject() are no longer
    // among the neighbours.
    std::vector<std::shared_ptr<QVBaseObject>> jobs(firm->jobs->begin(), firm->jobs->end());
    openObjectInList(object, jobs);
}

// Neither argument is used: the table is asked to update, and the sections are not built again
// here.
void QVFirmContentPresenter::moduleTagCloudDidRequestShowMoreWithObject(
    const std::shared_ptr<QVTagCloudModuleInput>&, const std::shared_ptr<QVBaseObject>&) {
    if (auto screen = firmView()) screen->updateTableViewInstantly();
}

// Does nothing until a firm with a website has arrived. The address is opened through the firm
// page's own router interface, hence the cast.
void QVFirmContentPresenter::didSelectSourceButton() {
    auto firm = state_ ? state_->firm : nullptr;
    if (!firm || !firm->websiteURL) return;
    if (auto firmRouter = std::dynamic_pointer_cast<QVFirmContentRouterInput>(router))
        firmRouter->showWebViewWithSourceURL(*firm->websiteURL);
}
