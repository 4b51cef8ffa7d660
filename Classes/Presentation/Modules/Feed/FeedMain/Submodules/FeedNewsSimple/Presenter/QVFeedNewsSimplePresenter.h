/*
 * Fixes the roles from which the shared feed content presenter is built for simple news: module
 * input and output, view, interactor and section items factory. The common flow comes from that
 * base template, and the one method declared here is the reaction to a tapped row, so behaviour
 * shared with other content submodules is changed in the base.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Factories/QVFeedNewsSimpleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Interactor/QVFeedNewsSimpleInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewOutput.h"

class QVFeedNewsSimpleInteractorInput;

// Hands a tapped simple news row and the row actions to the host.
class QVFeedNewsSimplePresenter final
    : public QVFeedContentSubmodulePresenter<
          QVFeedNewsSimpleModuleInput, QVFeedNewsSimpleViewOutput, QVFeedNewsSimpleInteractorOutput,
          QVFeedNewsSimpleModuleOutput, QVFeedNewsSimpleSectionItemsFactory,
          QVFeedNewsSimpleViewInput, QVFeedNewsSimpleInteractorInput> {
public:
    // The parameter has the general feed type, so the signature alone does not promise a simple
    // news item.
    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
