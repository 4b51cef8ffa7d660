/*
 * Declares the presenter that sits between the page's view, interactor, router and child modules.
 * One of the configure methods has to run before the fetches, since they take the id or the slug
 * from it. The fields hold two stages of the same syndicate: the reference the page was opened
 * with and the full object from the last accepted answer. The child module accessors return null
 * when their assembly is not set, and the page then simply lacks that section.
 */
#pragma once

#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsModuleOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Interactor/QVSyndicateContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/QVSyndicateQuestionnaireModuleOutput.h"
#include "Platform/UI/Color.h"

#include <memory>
#include <optional>
#include <string>

class QVDocumentsAssembly;
class QVDocumentsModuleInput;
class QVInfoAssembly;
class QVInfoModuleInput;
class QVPeopleAssembly;
class QVPeopleModuleInput;
class QVSyndicate;
class QVSyndicateContentSectionItemsFactory;
class QVSyndicateContentViewInput;

// The syndicate page: the card with picture, title and status plate, the summary, and by the
// member's access either the access request or the information, documents, leads and followers.
// A member the server calls not accredited is sent to the questionnaire. Main thread only.
class QVSyndicateContentPresenter final : public QVFeedContentBasePresenter,
                                          public virtual QVSyndicateContentModuleInput,
                                          public virtual QVSyndicateContentViewOutput,
                                          public virtual QVSyndicateContentInteractorOutput,
                                          public QVDocumentsModuleOutput,
                                          public QVPeopleModuleOutput,
                                          public QVSyndicateQuestionnaireModuleOutput {
public:
    // Passed to configureModuleWithType, the only thing that makes one people module show leads
    // and the other followers.
    static constexpr int64_t kLeadsPeopleType = 3;
    static constexpr int64_t kFollowersPeopleType = 4;
    // Compared exactly, case included, with the code in the error's user info; a match opens the
    // questionnaire.
    static constexpr const char* kNonAccreditedCode = "NON_ACCREDITED";

    // Null when the page was opened by slug. While set, answers with another id are ignored. It is
    // shared with the host, and its bookmark info is overwritten by each accepted syndicate.
    std::shared_ptr<QVFeedObject> feedSyndicate;
    // Null until a cached or fresh answer is accepted. Its status is also changed in place after a
    // successful access request.
    std::shared_ptr<QVSyndicate> syndicate;
    // May be null: the page then has no first section, and with it no request row or summary.
    std::shared_ptr<QVSyndicateContentSectionItemsFactory> sectionItemsFactory;
    // The four assemblies are needed only when a syndicate with granted access is rendered.
    std::shared_ptr<QVDocumentsAssembly> documentsAssembly;
    std::shared_ptr<QVPeopleAssembly> leadsAssembly;
    std::shared_ptr<QVPeopleAssembly> followersAssembly;
    std::shared_ptr<QVInfoAssembly> infoAssembly;

    // Green for a live syndicate, grey blue for any other status.
    static platform::Color statusColor(const std::optional<std::string>& status);

    // The accessors create their module on the first call and return the same one afterwards. The
    // references point to the private fields below, so they are valid only as long as the
    // presenter.
    const std::shared_ptr<QVDocumentsModuleInput>& documentsModuleInput();
    const std::shared_ptr<QVPeopleModuleInput>& leadsModuleInput();
    const std::shared_ptr<QVPeopleModuleInput>& followersModuleInput();
    const std::shared_ptr<QVInfoModuleInput>& infoModuleInput();

    // Module.
    void configureModuleWithFeedSyndicate(const std::shared_ptr<QVFeedObject>& reference) override;
    // Drops the list reference, so that the syndicate found by the slug is not rejected as
    // foreign.
    void configureModuleWithSlug(const std::string& slug) override;
    // Chooses between the two methods above by what the object has, the id first and the slug
    // second.
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    void didTriggerInitialViewWillAppearEvent() override {}
    // Does nothing until a syndicate with an id has been accepted.
    void didSelectRequestButton() override;
    void retryButtonPressed() override;

    // Interactor.
    void didFetchSyndicate(const std::shared_ptr<QVSyndicate>& fresh) override;
    // Treated exactly like a failure on the base's fresh path.
    void didFailToFetchSyndicateWithError(const QVError& error) override;
    void didRequestAccess() override;
    void didFailToRequestAccessWithError(const QVError& error) override;

    // Sections and the questionnaire.
    void
    moduleDocumentsDidSelectCellWithObject(const std::shared_ptr<QVDocumentsModuleInput>& module,
                                           const std::shared_ptr<QVDocument>& document) override;
    void modulePeopleDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVPeopleModuleInput>& module,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override;
    void modulePeopleDidRequestShowMore(const std::shared_ptr<QVPeopleModuleInput>&) override {}
    void moduleSyndicateQuestionnaireDidFinishWithSuccess() override;

    // A refusal the server explained: trying again cannot change its answer.
    static bool isServerRefusal(const QVError& error);

private:
    std::shared_ptr<QVSyndicateContentViewInput> syndicateView() const;
    // An answer for another syndicate than the list reference's.
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    void updateWithSyndicate(const std::shared_ptr<QVSyndicate>& newSyndicate);
    // Uses shared_from_this, so it must not be called from the constructor or before a shared_ptr
    // owns the presenter.
    std::shared_ptr<platform::ModuleOutput> asModuleOutput();

    std::shared_ptr<QVDocumentsModuleInput> documentsModuleInput_;
    // Its address also identifies leads when a person is tapped, so replacing it while the page is
    // shown would turn those taps into follower taps.
    std::shared_ptr<QVPeopleModuleInput> leadsModuleInput_;
    std::shared_ptr<QVPeopleModuleInput> followersModuleInput_;
    std::shared_ptr<QVInfoModuleInput> infoModuleInput_;
};
