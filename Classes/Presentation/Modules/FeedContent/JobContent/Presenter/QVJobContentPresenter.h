#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Interactor/QVJobContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewOutput.h"

#include <memory>

class QVJobContent;
class QVJobContentSectionItemsFactory;
class QVJobContentState;
class QVJobContentViewInput;

// The job and search-and-hire page: the title and header pattern by kind, the rows of the full
// content when it comes (of the list reference when it cannot), the firm link, the announcement's
// source in the in-app web page and the confirmed application. Main thread only.
class QVJobContentPresenter final : public QVFeedContentBasePresenter,
                                    public virtual QVJobContentModuleInput,
                                    public virtual QVJobContentViewOutput,
                                    public virtual QVJobContentInteractorOutput {
public:
    std::shared_ptr<QVJobContentSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVJobContentState> state;

    // The content the page holds, once there is one.
    std::shared_ptr<QVJobContent> jobContent() const;

    // Module.
    void configureModuleWithJobContent(const std::shared_ptr<QVBaseObject>& content) override;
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
    void didSelectFirm() override;
    void didSelectSourceButton() override;
    void didSelectApplyJobButton() override;
    void didSelectAlertApplyJobButton() override;
    void retryButtonPressed() override;

    // Interactor.
    void didFetchJob(const std::shared_ptr<QVJob>& job) override;
    void didFetchSearchAndHire(const std::shared_ptr<QVSearchAndHire>& searchAndHire) override;
    void didApplyJob() override;
    void didFailToApplyJobWithError(const QVError& error) override;
    void didReceiveError(const QVError& error) override;

private:
    std::shared_ptr<QVJobContentViewInput> jobView() const;
    std::shared_ptr<QVBaseObject> heldObject() const;
    void updateWithJobContent(const std::shared_ptr<QVBaseObject>& content);
    void updateTitle();
    void displaySectionsFor(const std::shared_ptr<QVJobContent>& content);
    void applyHeldJob();
};
