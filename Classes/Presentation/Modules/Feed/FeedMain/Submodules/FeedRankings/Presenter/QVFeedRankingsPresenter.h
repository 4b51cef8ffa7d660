/*
 * Puts together the presenter of the rankings submodule from a shared content presenter template,
 * which is given the module, view and interactor interfaces and the section factory as arguments.
 * The access to the host and the module handle come from the base classes, so the only behaviour
 * added here is the forwarding of a tapped row.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Interactor/QVFeedRankingsInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewOutput.h"

// A forward declaration is enough, as the type is only named as a template argument here.
class QVFeedRankingsInteractorInput;

// Hands a tapped ranking row and the row actions to the host.
class QVFeedRankingsPresenter final
    : public QVFeedContentSubmodulePresenter<
          QVFeedRankingsModuleInput, QVFeedRankingsViewOutput, QVFeedRankingsInteractorOutput,
          QVFeedRankingsModuleOutput, QVFeedRankingsSectionItemsFactory, QVFeedRankingsViewInput,
          QVFeedRankingsInteractorInput> {
public:
    // The row actions need no override here; only the tap has a host callback specific to
    // rankings.
    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
