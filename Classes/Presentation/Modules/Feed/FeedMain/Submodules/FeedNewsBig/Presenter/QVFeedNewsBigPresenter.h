/*
 * Joins the roles of the big news submodule in one presenter. The shared base template is filled
 * in with this submodule's interfaces, so the same object serves as the output of both the view
 * and the interactor. Events come in from the view through the two overrides and leave through the
 * module output, each with the tapped object.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Interactor/QVFeedNewsBigInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewOutput.h"

// A forward declaration is enough, since this header only names the type as a template argument.
class QVFeedNewsBigInteractorInput;

// Hands a tapped big news row, its play button and the row actions to the host.
class QVFeedNewsBigPresenter final
    : public QVFeedContentSubmodulePresenter<
          QVFeedNewsBigModuleInput, QVFeedNewsBigViewOutput, QVFeedNewsBigInteractorOutput,
          QVFeedNewsBigModuleOutput, QVFeedNewsBigSectionItemsFactory, QVFeedNewsBigViewInput,
          QVFeedNewsBigInteractorInput> {
public:
    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void viewPressedPlayButtonWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
