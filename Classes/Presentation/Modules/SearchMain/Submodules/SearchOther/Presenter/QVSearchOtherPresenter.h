/*
 * Declares the presenter that is both the module's input and the receiver of the view's taps. It
 * passes itself out through shared_from_this, so it must be owned by a shared_ptr before a tap is
 * reported.
 */
#pragma once

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherModuleInput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherViewOutput.h"

#include <memory>

class QVSearchOtherModuleOutput;
class QVSearchOtherSectionItemsFactory;
class QVSearchOtherViewInput;

// Builds a result block's section and reports the picked header or result. Keeps nothing between
// calls. Main thread only.
class QVSearchOtherPresenter final : public QVSearchOtherModuleInput,
                                     public QVSearchOtherViewOutput,
                                     public std::enable_shared_from_this<QVSearchOtherPresenter> {
public:
    // Strong, while the view's own output pointer is weak; two strong links would keep both alive
    // for good.
    std::shared_ptr<QVSearchOtherViewInput> view;
    // Required before sectionItemWithBlock is called, whereas a missing view is tolerated there.
    std::shared_ptr<QVSearchOtherSectionItemsFactory> sectionItemsFactory;
    std::weak_ptr<QVSearchOtherModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithBlock(const std::shared_ptr<QVSearchBlock>& block) override;

    void viewDidSelectSectionsHeaderWithSearchBlock(
        const std::shared_ptr<QVSearchBlock>& block) override;
    void viewDidSelectCellWithSearchObject(const std::shared_ptr<QVFeedObject>& object) override;
};
