/*
 * Forms the presenter of the events submodule by filling the shared template with the events
 * types, so that only the selection of a row is written here. The host asks for a section, the
 * base class gets it from the factory and has the view wire it, and later taps come back through
 * the view output and go on to the host.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Factories/QVFeedEventsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Interactor/QVFeedEventsInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewOutput.h"

// A forward declaration is enough because the base class only stores a shared pointer to this
// type.
class QVFeedEventsInteractorInput;

// Hands a tapped event row and the row actions to the host.
class QVFeedEventsPresenter final
    : public QVFeedContentSubmodulePresenter<QVFeedEventsModuleInput, QVFeedEventsViewOutput,
                                             QVFeedEventsInteractorOutput, QVFeedEventsModuleOutput,
                                             QVFeedEventsSectionItemsFactory, QVFeedEventsViewInput,
                                             QVFeedEventsInteractorInput> {
public:
    // The object can be null when the tapped row holds no event, and it is passed to the host in
    // that state.
    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
