#pragma once

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class KVBTableViewSectionItem;

// What every block submodule's presenter shares: it keeps its host weakly, builds the section of
// its one block through the factory and has the view wire the rows. It keeps no state: its life
// is that of its section. A block's presenter adds only what its host hears of a tapped row.
template <class ModuleInput, class ViewOutput, class InteractorOutput, class ModuleOutput,
          class SectionItemsFactory, class ViewInput, class InteractorInput>
class QVFeedBlockSubmodulePresenter
    : public ModuleInput,
      public ViewOutput,
      public InteractorOutput,
      public std::enable_shared_from_this<
          QVFeedBlockSubmodulePresenter<ModuleInput, ViewOutput, InteractorOutput, ModuleOutput,
                                        SectionItemsFactory, ViewInput, InteractorInput>> {
public:
    std::shared_ptr<ViewInput> view;
    std::shared_ptr<InteractorInput> interactor;
    std::shared_ptr<SectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override {
        return moduleOutput_.lock();
    }

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override {
        moduleOutput_ = std::dynamic_pointer_cast<ModuleOutput>(output);
    }

    void configureModule() override { QVRequired(*this, view, "view").setupInitialState(); }

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override {
        auto sectionItem =
            QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                .sectionItemWithCellItemsFromObjects(
                    block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                          : QVFeedBlock::FeedObjects::value_type());
        QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
        return sectionItem;
    }

protected:
    // The host, while it lives.
    std::shared_ptr<ModuleOutput> hostOutput() const { return moduleOutput_.lock(); }
    // This module as its host knows it.
    std::shared_ptr<ModuleInput> module() { return this->shared_from_this(); }

private:
    std::weak_ptr<ModuleOutput> moduleOutput_;
};
