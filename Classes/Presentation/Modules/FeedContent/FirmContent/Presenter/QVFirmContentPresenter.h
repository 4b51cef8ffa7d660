/*
 * Declares the presenter that joins the firm page's view, its interactor and the embedded people,
 * tag cloud and jobs modules. Each of these reports back through its own output interface, and all
 * the interfaces are inherited here virtually, so an ancestor they share through virtual
 * inheritance exists once per object. Answers about the firm and actions on job rows therefore
 * meet in one class, which keeps the page's state and a handle to each embedded module as shared
 * members. Overrides with an empty inline body are events the page deliberately ignores.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Interactor/QVFirmContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Presenter/QVFirmContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewOutput.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresModuleOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleOutput.h"

#include <memory>

// Forward declarations are enough here because these types appear only behind shared pointers and
// references; a source file that calls into one of them needs its full header. The base interfaces
// have to be included in full, since a class can't inherit from an incomplete type.
class KVBTableViewSectionItemProtocol;
class QVActionableTableViewCellItem;
class QVFirm;
class QVFirmContentSectionItemsFactory;
class QVFirmContentState;
class QVFirmContentViewInput;
class QVJobsSearchAndHiresAssembly;
class QVJobsSearchAndHiresModuleInput;
class QVPeopleAssembly;
class QVPeopleModuleInput;
class QVTagCloudAssembly;
class QVTagCloudModuleInput;

// The firm page: the list reference's name and country until the firm arrives, then its header,
// about text, team, attributes and jobs; the job rows' actions. Main thread only.
class QVFirmContentPresenter final : public QVFeedContentBasePresenter,
                                     public virtual QVFirmContentModuleInput,
                                     public virtual QVFirmContentViewOutput,
                                     public virtual QVFirmContentInteractorOutput,
                                     public virtual QVPeopleModuleOutput,
                                     public virtual QVTagCloudModuleOutput,
                                     public virtual QVJobsSearchAndHiresModuleOutput,
                                     public virtual QVReportModuleOutput {
public:
    static constexpr int64_t kTeamMembersPeopleType = 2;

    // These four collaborators are assigned from outside and stay null until then, so they have to
    // be set before any method that uses them runs.
    std::shared_ptr<QVFirmContentSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;
    std::shared_ptr<QVJobsSearchAndHiresAssembly> jobsAssembly;

    ~QVFirmContentPresenter() override;

    // Returns a reference to the member itself, so it is valid only while the presenter lives;
    // copy the pointer to keep the state longer. The const covers the pointer and not the state
    // object, which callers can still modify.
    const std::shared_ptr<QVFirmContentState>& state() const { return state_; }

    // Module.
    void configureModuleWithFirmID(const std::string& uniqueID) override;
    // The slug is another way to name the firm, beside the identifier above and the object below.
    void configureModuleWithSlug(const std::string& slug) override;
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    // Firms reach the fetch callbacks typed as QVBaseObject, so they have to be downcast before
    // they can go to updateWithFirm.
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    // Nothing is done on first appearance; didTriggerViewReadyEvent is the view's lifecycle event
    // that has an implementation.
    void didTriggerInitialViewWillAppearEvent() override {}
    void didSelectSourceButton() override;
    void retryButtonPressed() override;

    // Interactor.
    void didFetchFirm(const std::shared_ptr<QVFirm>& firm) override;
    void didReceiveError(const QVError& error) override;
    // Success and failure both hand back the object concerned, which is what a lookup by object
    // such as cellItemForObject needs to find the affected row.
    void didChangeBookmark(const std::shared_ptr<QVFeedObject>& object) override;
    void didFailToChangeBookmarkOfObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didDislikeObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didFailToDislikeObjectWithError(const std::shared_ptr<QVFeedObject>& object,
                                         const QVError& error) override;
    void didFetchShareInfoForObject(const std::shared_ptr<QVShareInfo>& shareInfo,
                                    const std::shared_ptr<QVFeedObject>& object) override;

    // Job rows.
    void shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldChatWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldShareObject(const std::shared_ptr<QVFeedObject>& object) override;
    // Swipes on a job row are accepted and dropped in both directions.
    void didTriggerSwipeRightEventWithObject(const std::shared_ptr<QVFeedObject>&) override {}
    void didTriggerSwipeLeftEventWithObject(const std::shared_ptr<QVFeedObject>&) override {}
    void shouldReportObject(const std::shared_ptr<QVFeedObject>& object) override;
    void shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& object) override;
    // The parameter is unnamed, as in the swipe handlers, but this method has no empty body here:
    // it is defined outside the header.
    void shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>&) override;
    void didReportObject(const std::shared_ptr<QVFeedObject>& object) override;
    void moduleJobsSearchAndHiresDidSelectCellWithObject(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) override;
    // Expanding the jobs list in place needs no reaction from the page, so the request is ignored.
    void
    moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>&, const CellItem&,
        const std::vector<CellItem>&,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>&) override {}

    // Team and attributes.
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override;
    // A request for more people is ignored, unlike the tag cloud's counterpart below, which is
    // implemented.
    void modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>&) override {}
    // Tags can be selected and deselected without any effect on the page.
    void moduleTagCloudDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>&) override {}
    void moduleTagCloudDidDeselectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>&) override {}
    void moduleTagCloudDidRequestShowMoreWithObject(const std::shared_ptr<QVTagCloudModuleInput>&,
                                                    const std::shared_ptr<QVBaseObject>&) override;

private:
    // Returned by value, so a caller that keeps the result shares ownership of the view while
    // using it.
    std::shared_ptr<QVFirmContentViewInput> firmView() const;
    // An answer for another firm than the list reference's.
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    void updateWithFirm(const std::shared_ptr<QVFirm>& firm);
    void createSectionModules();
    // Not const, unlike the row lookup below, so building the sections is allowed to change the
    // presenter's own members.
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForFirm(const std::shared_ptr<QVFirm>& firm);
    // The job's row and the section holding it, none when it is not shown.
    std::shared_ptr<QVActionableTableViewCellItem>
    cellItemForObject(const std::shared_ptr<QVBaseObject>& object,
                      std::shared_ptr<KVBTableViewSectionItemProtocol>* section = nullptr) const;
    // One method switches the loader both ways, so code that passes true has to make sure a later
    // call passes false, on success as well as on failure.
    void setDownvoteLoader(const std::shared_ptr<QVBaseObject>& object, bool enabled);
    void setShareLoader(const std::shared_ptr<QVBaseObject>& object, bool enabled);
    void updateBookmarkInfoForObject(const std::shared_ptr<QVFeedObject>& object);
    void removeObject(const std::shared_ptr<QVFeedObject>& object);
    // A vector of QVFeedObject pointers doesn't convert to this list type even though the single
    // pointers may, so a caller holding feed objects has to build a new vector.
    void openObjectInList(const std::shared_ptr<QVBaseObject>& object,
                          const std::vector<std::shared_ptr<QVBaseObject>>& list);

    // Starts null, as there is no initializer or declared constructor here; it must be created
    // before anything dereferences it or relies on state().
    std::shared_ptr<QVFirmContentState> state_;
    // These three handles own their modules, so a module's link back to this presenter must not be
    // an owning one, or the two would keep each other alive.
    std::shared_ptr<QVPeopleModuleInput> peopleModuleInput_;
    std::shared_ptr<QVTagCloudModuleInput> tagCloudModuleInput_;
    std::shared_ptr<QVJobsSearchAndHiresModuleInput> jobsModuleInput_;
};
