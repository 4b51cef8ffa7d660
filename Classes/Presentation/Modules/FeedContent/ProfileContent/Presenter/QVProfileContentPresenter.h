/*
 * Joins the roles of the profile page in one object: it is configured as a module, handles view
 * events, receives the interactor's answers and listens to the people and tag modules inside the
 * page. The factories and assemblies are public fields to be set from outside; one left null only
 * removes its part of the page. What the page knows about its member is kept in state_, shared by
 * all these roles.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleOutput.h"

#include <memory>

class QVPeopleAssembly;
class QVProfileContentSectionItemsFactory;
class QVProfileContentState;
class QVProfileContentViewInput;
class QVTagCloudAssembly;
class QVUser;

// The profile page: the member's row, action button, biography, interests and mutual contacts,
// built from the fresh member only; a cached member fills the placeholder. Main thread only.
class QVProfileContentPresenter final : public QVFeedContentBasePresenter,
                                        public virtual QVProfileContentModuleInput,
                                        public virtual QVProfileContentViewOutput,
                                        public virtual QVProfileContentInteractorOutput,
                                        public QVPeopleModuleOutput,
                                        public QVTagCloudModuleOutput {
public:
    // While this is null, the page shows no main section, but interests and mutual contacts can
    // still appear.
    std::shared_ptr<QVProfileContentSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVPeopleAssembly> peopleAssembly;
    // Created from peopleAssembly at the first render if it is still null, then reused. A module
    // set beforehand is used as it is, without the type and output that renderFreshContent would
    // give it.
    std::shared_ptr<QVPeopleModuleInput> peopleModuleInput;
    std::shared_ptr<QVTagCloudAssembly> tagCloudAssembly;
    // Follows the same rule as peopleModuleInput, with tagCloudAssembly as its source.
    std::shared_ptr<QVTagCloudModuleInput> tagCloudModuleInput;

    // Null before configuration and after a slug is set, until a member is accepted. Callers must
    // check it.
    const std::shared_ptr<QVProfileContentState>& state() const { return state_; }

    // Module.
    void configureModuleWithUniqueID(const std::string& uniqueID) override;
    void configureModuleWithSlug(const std::string& slug) override;
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    // Asks the cache by id only; a page configured by slug has nothing to look up and gets an
    // empty title.
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    // Accepts only a QVUser. Anything else, null included, is turned into a failure.
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    // The initial setup is done in didTriggerViewReadyEvent, so nothing is left for this event.
    void didTriggerInitialViewWillAppearEvent() override {}
    void didTriggerShowFirmEvent() override;
    void didTriggerAction(const std::shared_ptr<QVProfileAction>& action) override;
    void retryButtonPressed() override;

    // Interactor.
    void loadUserWithUniqueIDFailedWithError(const std::string& uniqueID,
                                             const QVError& error) override;
    void userLoaddedSuccessfully(const std::shared_ptr<QVUser>& user) override;
    void didCreateChat(const std::shared_ptr<QVChat>& chat) override;
    void didFailToCreateChatWithUserIDError(const std::string& userID,
                                            const QVError& error) override;

    // Sections.
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override;
    // The page does not react to this request.
    void modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>&) override {}
    // Chips are for display here: selecting or deselecting one has no effect.
    void moduleTagCloudDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>&) override {}
    void moduleTagCloudDidDeselectCollectionViewCellWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>&,
        const std::shared_ptr<QVTagCloudItem>&) override {}
    void moduleTagCloudDidRequestShowMoreWithObject(
        const std::shared_ptr<QVTagCloudModuleInput>& module,
        const std::shared_ptr<QVBaseObject>& object) override;

    // A refusal the server explained: trying again cannot change its answer.
    static bool isServerRefusal(const QVError& error);

private:
    std::shared_ptr<QVProfileContentViewInput> profileView() const;
    // An answer for another member than the configured one.
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    // Makes a non-null member the current one and the target of the bookmark.
    void updateWithUser(const std::shared_ptr<QVUser>& user);
    void showRefusal(const QVError& error);

    // Replaced as a whole when an id is configured and cleared for a slug, so nothing of an
    // earlier member survives in a reused page.
    std::shared_ptr<QVProfileContentState> state_;
};
