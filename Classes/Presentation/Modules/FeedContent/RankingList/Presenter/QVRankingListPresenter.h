/*
 * Declares the presenter at the centre of the ranked members' list, which faces three ways: the
 * page calls it as module input, the rows' view reports taps to it, and the interactor knows it as
 * output. Its collaborators are public fields to be set before the first call.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/RankingList/Interactor/QVRankingListInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListModuleInput.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListViewOutput.h"

#include <memory>

class QVRankingListInteractorInput;
class QVRankingListModuleOutput;
class QVRankingListSectionItemsFactory;
class QVRankingListViewInput;

// Builds the ranked members' section and passes a tap on a member or its firm to the page.
class QVRankingListPresenter final : public QVRankingListModuleInput,
                                     public QVRankingListViewOutput,
                                     public QVRankingListInteractorOutput,
                                     public std::enable_shared_from_this<QVRankingListPresenter> {
public:
    // Owned here, while the view refers back weakly, so neither keeps the other alive in a cycle.
    std::shared_ptr<QVRankingListViewInput> view;
    std::shared_ptr<QVRankingListInteractorInput> interactor;
    std::shared_ptr<QVRankingListSectionItemsFactory> sectionItemsFactory;
    // Weak so that the list does not keep its page alive; once it has expired, taps are dropped.
    std::weak_ptr<QVRankingListModuleOutput> moduleOutput;

    void configureModule() override;
    // Each call builds a new section and wires its rows; nothing is cached.
    std::shared_ptr<KVBTableViewSectionItemProtocol> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVRankingItem>>& items) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVRankingItem>& item) override;
    void viewDidSelectFirmFromWithObject(const std::shared_ptr<QVRankingItem>& item) override;
};
