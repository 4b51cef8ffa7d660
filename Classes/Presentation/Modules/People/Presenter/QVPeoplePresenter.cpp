/*
 * Turns people into a table section and passes the user's actions on to the host. Both ways of
 * asking for a section, from a feed block or from a list of people, meet in one method that has
 * the submodule build the cards, the factory add the rows around them, and the view attach its
 * event handling. Events travel the other way, from the view or the card submodule through this
 * presenter to a host that is held weakly. The host should configure the type first, since each
 * section reads it when it is built.
 */
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Protocols/QVPeopleModuleProfile.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/People/Factories/QVPeopleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeopleModuleOutput.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmoduleInput.h"
#include "Classes/Presentation/Modules/People/View/QVPeopleViewInput.h"

#include <stdexcept>

// Returns null once the host is gone or if none was accepted.
std::shared_ptr<platform::ModuleOutput> QVPeoplePresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVPeoplePresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // The cast must be dynamic because ModuleOutput is a virtual base. A host that does not
    // implement QVPeopleModuleOutput, or a null one, leaves the output empty, and later events are
    // then dropped silently.
    moduleOutput_ = std::dynamic_pointer_cast<QVPeopleModuleOutput>(output);
}

void QVPeoplePresenter::configureModule() {
    throw std::logic_error(kConfigureModuleMisuse);
}

void QVPeoplePresenter::configureModuleWithType(int64_t newType) {
    // Not range-checked here; the cell items factory gives a value outside 1 to 4 the plate
    // header. Sections already built keep the header they have.
    type = newType;
    QVRequired(*this, view, "view").setupInitialState();
}

// Keeps only those feed objects that are people, in their order in the block. A null block or one
// without objects still produces a section, with no people in it.
std::shared_ptr<KVBTableViewSectionItem>
QVPeoplePresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    std::vector<std::shared_ptr<QVPeopleModuleProfile>> people;
    std::optional<std::string> title;
    if (block) {
        // value_or returns a list by value, which the loop keeps alive until it ends, and supplies
        // an empty one when the block has no objects.
        for (const auto& object :
             block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type()))
            if (auto person = std::dynamic_pointer_cast<QVPeopleModuleProfile>(object))
                people.push_back(person);
        // Only a people block carries a title; for other blocks it stays unset. The factory shows
        // it only with the plate header, so types 1 to 4 ignore it.
        if (auto peopleBlock = std::dynamic_pointer_cast<QVFeedBlockPeople>(block))
            title = peopleBlock->feedTitle;
    }
    // The limit of 0 means that all the people get cards.
    return sectionItemWithCellItemsFromObjects(people, title, 0);
}

std::shared_ptr<KVBTableViewSectionItem> QVPeoplePresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) {
    return sectionItemWithCellItemsFromObjects(people, std::nullopt, limit);
}

std::shared_ptr<KVBTableViewSectionItem> QVPeoplePresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people,
    const std::optional<std::string>& title, uint64_t limit) {
    // The cards come first because the section is built around them as its single carousel.
    auto cards = QVRequired(*this, submoduleInput, "submoduleInput")
                     .sectionItemWithCellItemsFromObjects(people, limit);
    // The full list goes in, not the limited one, so the header counts everybody: 12 people with a
    // limit of 5 still give a count of 12.
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithObjects(people, {cards}, title, type);
    // The view gets the very section that is returned, before the host can show it. This has to
    // happen for each new section, as handlers attached to an earlier one do not carry over.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVPeoplePresenter::viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) {
    // Locking gives a strong reference that keeps the host alive for the whole call; if it is
    // already gone, nothing happens. The other events below follow the same pattern.
    if (auto output = moduleOutput_.lock())
        output->modulePeopleDidSelectCellWithObject(shared_from_this(), object);
}

void QVPeoplePresenter::viewDidPressArrowButton() {
    if (auto output = moduleOutput_.lock())
        output->modulePeopleDidSelectArrowButton(shared_from_this());
}

void QVPeoplePresenter::didTriggerSwipeRightEvent() {
    if (auto output = moduleOutput_.lock()) output->modulePeopleDidTriggerSwipeRightEvent();
}

void QVPeoplePresenter::didTriggerSwipeLeftEvent() {
    if (auto output = moduleOutput_.lock()) output->modulePeopleDidTriggerSwipeLeftEvent();
}

// The submodule argument is ignored: the host knows this section and not its cards, so the
// presenter names itself as the sender.
void QVPeoplePresenter::submodulePeopleDidSelectCellWithObject(
    const std::shared_ptr<QVPeopleSubmoduleInput>&,
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    if (auto output = moduleOutput_.lock())
        output->modulePeopleDidSelectCollectionViewCellWithObject(shared_from_this(), person);
}

void QVPeoplePresenter::submodulePeopleDidRequestShowMore(
    const std::shared_ptr<QVPeopleSubmoduleInput>&) {
    if (auto output = moduleOutput_.lock())
        output->modulePeopleDidRequestShowMore(shared_from_this());
}
