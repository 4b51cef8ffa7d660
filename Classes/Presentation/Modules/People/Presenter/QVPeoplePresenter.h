/*
 * Declares the object at the centre of a people section, with one interface for each neighbour:
 * the host, the view, the interactor and the card submodule. Requests for sections enter through
 * the module input and are carried out by the collaborators in the public members. Events enter
 * through the three output interfaces and leave through the weak module output. It hands itself to
 * the host by shared_from_this, so an instance must be owned by a shared_ptr before any event
 * reaches it.
 */
#pragma once

#include "Classes/Presentation/Modules/People/Interactor/QVPeopleInteractorOutput.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleInput.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmoduleOutput.h"
#include "Classes/Presentation/Modules/People/View/QVPeopleViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVPeopleInteractorInput;
class QVPeopleModuleOutput;
class QVPeopleSectionItemsFactory;
class QVPeopleSubmoduleInput;
class QVPeopleViewInput;

// Builds a people section of its configured type on every request and hands the cards' taps and
// the carousel's swipes to the host.
class QVPeoplePresenter final : public QVPeopleModuleInput,
                                public QVPeopleViewOutput,
                                public QVPeopleInteractorOutput,
                                public QVPeopleSubmoduleOutput,
                                public std::enable_shared_from_this<QVPeoplePresenter> {
public:
    // Collaborators are filled in by the assembly after construction. The view, the section
    // factory and the submodule must be set before a section is requested, and the view before the
    // type is configured.
    std::shared_ptr<QVPeopleViewInput> view;
    std::shared_ptr<QVPeopleInteractorInput> interactor;
    std::shared_ptr<QVPeopleSectionItemsFactory> sectionItemsFactory;
    std::shared_ptr<QVPeopleSubmoduleInput> submoduleInput;
    // Chooses the header of each section built from now on. The default of 0 gives the plate, but
    // relying on it skips the view's initial setup, which only configureModuleWithType runs.
    int64_t type = 0;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    // Always throws: a people section needs its type.
    void configureModule() override;
    void configureModuleWithType(int64_t type) override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) override;
    // The common path behind both overrides above: the block version passes the block's title and
    // a limit of 0, the list version passes no title and the caller's limit.
    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people,
        const std::optional<std::string>& title, uint64_t limit);

    void viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) override;
    void viewDidPressArrowButton() override;
    void didTriggerSwipeRightEvent() override;
    void didTriggerSwipeLeftEvent() override;

    void submodulePeopleDidSelectCellWithObject(
        const std::shared_ptr<QVPeopleSubmoduleInput>& submodule,
        const std::shared_ptr<QVPeopleModuleProfile>& person) override;
    void submodulePeopleDidRequestShowMore(
        const std::shared_ptr<QVPeopleSubmoduleInput>& submodule) override;

private:
    // Weak, so the section does not keep its host alive; every use has to lock it and allow for
    // null.
    std::weak_ptr<QVPeopleModuleOutput> moduleOutput_;
};
