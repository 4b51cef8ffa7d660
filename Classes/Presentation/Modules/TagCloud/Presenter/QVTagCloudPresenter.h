/*
 * Declares the object at the centre of the module, which is input to the host and output to the
 * view, the interactor and the chip submodule at once. It owns these three collaborators and the
 * section factory, while the host is held weakly. Because it passes itself to the host through
 * shared_from_this, it must be owned by a shared_ptr before an event arrives.
 */
#pragma once

#include "Classes/Presentation/Modules/TagCloud/Interactor/QVTagCloudInteractorOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleInput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmoduleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudViewOutput.h"

#include <memory>

class QVTagCloudInteractorInput;
class QVTagCloudModuleOutput;
class QVTagCloudSectionItemsFactory;
class QVTagCloudSubmoduleInput;
class QVTagCloudViewInput;

// Builds a tag cloud section of its configured type on every request and hands the chips'
// selections and the show-more tap to the host.
class QVTagCloudPresenter final : public QVTagCloudModuleInput,
                                  public QVTagCloudViewOutput,
                                  public QVTagCloudInteractorOutput,
                                  public QVTagCloudSubmoduleOutput,
                                  public std::enable_shared_from_this<QVTagCloudPresenter> {
public:
    // Until the host configures the module, sections come out as type 0: plain title, chips not
    // selectable.
    int32_t type = 0;
    std::shared_ptr<QVTagCloudViewInput> view;
    // This owning pointer is what keeps the interactor alive within the module, as the interactor
    // itself points back only weakly.
    std::shared_ptr<QVTagCloudInteractorInput> interactor;
    std::shared_ptr<QVTagCloudSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVTagCloudSubmoduleInput> submoduleInput;
    // May be absent; the row factory then shows an empty plate for type 1 or passes the absence on
    // to the plain title row.
    std::optional<std::string> title;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    // Shorthand for type 0; it also resets a type 1 set earlier.
    void configureModuleWithTitle(const std::optional<std::string>& title) override;
    void configureModuleWithTitleType(const std::optional<std::string>& title,
                                      int32_t type) override;
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void viewDidRequestShowMoreForObject(const std::shared_ptr<QVBaseObject>& object) override;

    void submoduleTagCloudDidSelectCellWithObject(
        const std::shared_ptr<QVTagCloudSubmoduleInput>& submodule,
        const std::shared_ptr<QVTagCloudItem>& tag) override;
    void submoduleTagCloudDidDeselectCellWithObject(
        const std::shared_ptr<QVTagCloudSubmoduleInput>& submodule,
        const std::shared_ptr<QVTagCloudItem>& tag) override;

private:
    // Weak, so the module does not prolong its host's life. It is empty before a host is set,
    // after the host has gone, or when the object given was not a tag cloud host.
    std::weak_ptr<QVTagCloudModuleOutput> moduleOutput_;
};
