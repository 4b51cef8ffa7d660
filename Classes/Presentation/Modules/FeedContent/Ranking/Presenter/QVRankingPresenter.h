/*
 * Declares the presenter that stands between the ranking page's hosts, its view, its interactor
 * and the embedded members' list, with one interface for each. These callbacks share the reference
 * or slug the page was configured with and the ranking last accepted, which is why their order
 * matters: configure first, then fetch, then answer selections.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Interactor/QVRankingInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewOutput.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListModuleOutput.h"

#include <memory>

class QVRanking;
class QVRankingSectionItemsFactory;
class QVRankingViewInput;

// The ranking page: the list reference's title until the ranking arrives, then its header,
// description and ranked members; a member opens the members' profiles, a firm its page. Main
// thread only.
class QVRankingPresenter final : public QVFeedContentBasePresenter,
                                 public virtual QVRankingModuleInput,
                                 public virtual QVRankingViewOutput,
                                 public virtual QVRankingInteractorOutput,
                                 public QVRankingListModuleOutput {
public:
    // Null on a page configured by slug. When set, its id decides which answers are accepted, and
    // its title fills the placeholder before the ranking is there.
    std::shared_ptr<QVFeedObject> feedRanking;
    // The ranking last accepted, from the cache or fresh; null until the first one.
    std::shared_ptr<QVRanking> ranking;
    // May be null, in which case the page renders without its header section.
    std::shared_ptr<QVRankingSectionItemsFactory> sectionItemsFactory;
    // Builds the section of ranked members from the ranking's items; may be null too.
    std::shared_ptr<QVRankingListModuleInput> rankingListPresenter;

    // Module.
    void configureModuleWithFeedRankings(const std::shared_ptr<QVFeedObject>& reference) override;
    // Clears feedRanking as well, after which answers are accepted whatever their id.
    void configureModuleWithSlug(const std::string& slug) override;
    void configureWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCachedContent() override;
    void fetchFreshContent() override;
    void didFetchCachedContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFetchFreshContent(const std::shared_ptr<QVBaseObject>& object) override;
    void didFailToFetchFreshContentWithError(const QVError& error) override;
    void renderFreshContent(const std::shared_ptr<QVBaseObject>& object) override;

    // View.
    void didTriggerViewReadyEvent() override;
    // Does nothing; the screen is set up in didTriggerViewReadyEvent.
    void didTriggerInitialViewWillAppearEvent() override {}
    void retryButtonPressed() override;

    // Interactor.
    void didFetchRanking(const std::shared_ptr<QVRanking>& ranking) override;
    void didFailToFetchRankingWithError(const QVError& error) override;

    // Ranked members.
    void moduleRankingListDidSelectCellWithObject(
        const std::shared_ptr<QVRankingListModuleInput>& module,
        const std::shared_ptr<QVRankingItem>& item) override;
    void moduleRankingListDidSelectFirmFromObject(
        const std::shared_ptr<QVRankingListModuleInput>& module,
        const std::shared_ptr<QVRankingItem>& item) override;

private:
    std::shared_ptr<QVRankingViewInput> rankingView() const;
    // An answer for another ranking than the list reference's.
    bool isForeign(const std::shared_ptr<QVBaseObject>& object) const;
    // The ranking must not be null, since its fields are read without a check; callers pass it
    // only after a successful cast.
    void updateWithRanking(const std::shared_ptr<QVRanking>& newRanking);
};
