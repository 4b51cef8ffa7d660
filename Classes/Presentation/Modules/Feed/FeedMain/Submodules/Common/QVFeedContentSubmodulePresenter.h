#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedBlockSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentEventsForwarder.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

// The presenter of a block whose rows carry the row actions: it hands them on to its host.
template <class ModuleInput, class ViewOutput, class InteractorOutput, class ModuleOutput,
          class SectionItemsFactory, class ViewInput, class InteractorInput>
class QVFeedContentSubmodulePresenter
    : public QVFeedBlockSubmodulePresenter<ModuleInput, ViewOutput, InteractorOutput, ModuleOutput,
                                           SectionItemsFactory, ViewInput, InteractorInput>,
      public QVFeedContentEventsForwarder {
protected:
    std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const override {
        return this->hostOutput();
    }
};
