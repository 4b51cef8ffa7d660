/*
 * Loads the member and the tag groups, turns the groups into table sections, and tracks which tags
 * are chosen until they are saved. The main queue takes copies, a low-priority background block
 * sorts them and makes the tag cloud modules, and publishSections applies the result back on the
 * main queue. While a build runs, skip, next and done wait in a queue. The choice lives in
 * selectedTags, which the tag clouds' select and deselect events change and the saves read.
 */
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsPresenter.h"

#include "Classes/BusinessLogic/Models/Tags/QVTag.h"
#include "Classes/BusinessLogic/Models/Tags/QVTagGroup.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsSubmoduleFactory.h"
#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractorInput.h"
#include "Classes/Presentation/Modules/ManageInterests/Router/QVManageInterestsRouterInput.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewInput.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/URLError.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Tags = std::vector<std::shared_ptr<QVTag>>;

// Compares by value, so two objects for the same tag count as one; null entries are passed over.
bool containsEqualTag(const Tags& tags, const QVTag& tag) {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const std::shared_ptr<QVTag>& held) { return held && *held == tag; });
}

// The tag's dictionary as JSON text, which gives the build a key to look up in a set.
std::string keyOf(const QVTag& tag) {
    return tag.dictionaryRepresentation().dump();
}

bool isCancellation(const QVError& error) {
    return error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
}

} // namespace

// A group as the background block sees it: the tags with whether each was chosen before.
struct QVManageInterestsPresenter::GroupCopy {
    // Carried along for the factory and for publishing; the block takes the title and tags from
    // the copies beside it.
    std::shared_ptr<QVTagGroup> group;
    std::optional<std::string> title;
    std::vector<std::pair<std::shared_ptr<QVTag>, bool>> tags;
};

// What the background block makes from its copies; the main queue applies it.
struct QVManageInterestsPresenter::BuiltSections {
    struct Group {
        std::shared_ptr<QVTagGroup> group;
        // Selected first, in catalogue order, then the others; each with its answer.
        std::vector<std::pair<std::shared_ptr<QVTag>, bool>> ordered;
        // The leading part of the ordered tags, at most kMaximumTagsPerGroup of them.
        Tags shown;
        // Null when the presenter has no submodule factory.
        std::shared_ptr<QVTagCloudModuleInput> module;
    };
    // The build this result belongs to, compared on publishing to drop outdated results.
    uint64_t generation = 0;
    std::vector<Group> groups;
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections;
};

// Clearing the member makes the view-ready event fetch it again, so one left from an earlier
// configuration isn't used.
void QVManageInterestsPresenter::configureModuleWithType(int32_t newType) {
    type = newType;
    user = nullptr;
}

void QVManageInterestsPresenter::configureModuleWithUserType(const std::shared_ptr<QVUser>& newUser,
                                                             int32_t newType) {
    user = newUser;
    type = newType;
}

void QVManageInterestsPresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) {
        shown->setupInitialState();
        shown->showTagsLoading();
    }
    // The member has to be known before the groups arrive, because an account build takes its
    // chosen tags from it. Without a member the path is fetchUser, didFetchUser, then
    // fetchTagGroups; with one it starts at the groups.
    if (!user)
        QVRequired(*this, interactor, "interactor").fetchUser();
    else
        QVRequired(*this, interactor, "interactor").fetchTagGroups();
    auto shown = view.lock();
    if (!shown) return;
    if (type == QVManageInterestsTypeWizard)
        shown->setupWizardNavigation();
    else if (type == QVManageInterestsTypeAccount)
        shown->setupAccountEditNavigation();
}

void QVManageInterestsPresenter::didTriggerViewAppearEvent() {
    if (type != QVManageInterestsTypeWizard) return;
    // Progress is the share of the required minimum: no tags give 0, exactly the minimum gives 1,
    // and more go above 1. The cast keeps the fraction in the division.
    if (auto shown = view.lock())
        shown->setNavigationProgress(static_cast<double>(currentSelection().size()) /
                                     kMinimumWizardTags);
}

void QVManageInterestsPresenter::didTriggerSkipEvent() {
    afterSectionsAreBuilt([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Without a step identifier the interactor isn't asked, and the router gets no next step.
        auto next = self->step
                        ? QVRequired(*self, self->interactor, "interactor").skipStep(*self->step)
                        : std::nullopt;
        QVRequired(*self, self->router, "router").openModuleWithID(next);
    });
}

void QVManageInterestsPresenter::didTriggerNextStepEvent() {
    afterSectionsAreBuilt([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        if (auto shown = self->view.lock()) shown->showNextStepLoading();
        // The selection is read when the action runs, not at the press, so a press made during a
        // build sends what is chosen once the build is published.
        QVRequired(*self, self->interactor, "interactor")
            .setSignUpWizardTags(self->currentSelection());
    });
}

void QVManageInterestsPresenter::didTriggerCancelEvent() {
    // Cancel doesn't wait for a build, since it saves nothing.
    if (auto shown = view.lock()) shown->showTagsLoading();
    QVRequired(*this, router, "router").closeModule();
}

void QVManageInterestsPresenter::didTriggerDoneEvent() {
    // Waiting matters here: didFetchTagGroups creates an empty selection, and the member's earlier
    // tags join it only on publishing. Saving in between would send a list without them.
    afterSectionsAreBuilt([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // No list at all means that no groups have arrived and no tag was picked, so the screen
        // closes without a request. An empty list is different: it is saved and clears the
        // member's tags.
        if (!self->selectedTags) {
            QVRequired(*self, self->router, "router").closeModule();
            return;
        }
        if (auto shown = self->view.lock()) shown->showTagsLoading();
        QVRequired(*self, self->interactor, "interactor").updateAccountTags(*self->selectedTags);
    });
}

void QVManageInterestsPresenter::didFetchUser(const std::shared_ptr<QVUser>& fetched) {
    user = fetched;
    QVRequired(*this, interactor, "interactor").fetchTagGroups();
}

void QVManageInterestsPresenter::didFailToFetchUserWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->finishTagsLoading();
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    shown->setNextStepEnabled(false);
}

void QVManageInterestsPresenter::didFetchTagGroups(
    const std::vector<std::shared_ptr<QVTagGroup>>& groups) {
    // Created only when absent, so a repeated fetch keeps the tags already chosen.
    if (!submoduleInputs) submoduleInputs.emplace();
    if (!selectedTags) selectedTags.emplace();
    tagGroups = groups;
    buildSections();
}

void QVManageInterestsPresenter::didFailToFetchTagGroupsWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    shown->finishTagsLoading();
    shown->setNextStepEnabled(false);
    // A cancelled request only stops the loader and disables the next step; no alert is shown.
    if (isCancellation(error)) return;
    // The alert's blocks hold the presenter weakly, so an alert left open doesn't keep it alive.
    std::weak_ptr<QVManageInterestsPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlockCancelBlock(
        error,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto again = self->view.lock()) again->showTagsLoading();
            QVRequired(*self, self->interactor, "interactor").fetchTagGroups();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto again = self->view.lock()) again->finishTagsLoading();
        });
}

void QVManageInterestsPresenter::didUpdateAccountTagsWithNextStepID(
    const std::optional<std::string>& nextStepID) {
    // Brings the member object in line with what was saved, before the router leaves the screen.
    if (user) user->tags = currentSelection();
    if (type == QVManageInterestsTypeWizard) {
        if (auto shown = view.lock()) shown->finishNextStepLoading();
        QVRequired(*this, router, "router").openModuleWithID(nextStepID);
        return;
    }
    QVRequired(*this, router, "router").closeModule();
}

void QVManageInterestsPresenter::didFailToUpdateAccountTagsWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Both loaders are stopped because either may be running: next starts its own, while done and
    // the retry below start the tags loader.
    shown->finishTagsLoading();
    shown->finishNextStepLoading();
    shown->setNextStepEnabled(false);
    // A refusal the request layer answered to the member itself only stops the loaders.
    if (isCancellation(error)) return;
    std::weak_ptr<QVManageInterestsPresenter> weak = weak_from_this();
    shown->showConnectionErrorWithRetryBlockCancelBlock(
        error,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto again = self->view.lock()) again->showTagsLoading();
            self->saveSelection();
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto again = self->view.lock()) again->finishTagsLoading();
        });
}

// Repeats a failed save by the route that fits the type. It reads the selection afresh, so a retry
// sends the current choice and not the one that failed.
void QVManageInterestsPresenter::saveSelection() {
    auto& sender = QVRequired(*this, interactor, "interactor");
    if (type == QVManageInterestsTypeWizard)
        sender.setSignUpWizardTags(currentSelection());
    else
        sender.updateAccountTags(currentSelection());
}

void QVManageInterestsPresenter::moduleTagCloudDidSelectCollectionViewCellWithObject(
    const std::shared_ptr<QVTagCloudModuleInput>&, const std::shared_ptr<QVTagCloudItem>& item) {
    // Items that aren't tags are ignored.
    auto tag = std::dynamic_pointer_cast<QVTag>(item);
    if (!tag) return;
    tag->setIsSelected(true);
    if (!selectedTags) selectedTags.emplace();
    if (!containsEqualTag(*selectedTags, *tag)) selectedTags->push_back(tag);
    handleSelectionChange();
}

void QVManageInterestsPresenter::moduleTagCloudDidDeselectCollectionViewCellWithObject(
    const std::shared_ptr<QVTagCloudModuleInput>&, const std::shared_ptr<QVTagCloudItem>& item) {
    auto tag = std::dynamic_pointer_cast<QVTag>(item);
    if (!tag) return;
    tag->setIsSelected(false);
    if (selectedTags) {
        // Removes every entry equal to the tag, even when the list holds a different object for
        // it.
        std::erase_if(*selectedTags,
                      [&](const std::shared_ptr<QVTag>& held) { return held && *held == *tag; });
    }
    handleSelectionChange();
}

void QVManageInterestsPresenter::moduleTagCloudDidRequestShowMoreWithObject(
    const std::shared_ptr<QVTagCloudModuleInput>&, const std::shared_ptr<QVBaseObject>&) {
    // Showing more changes only the height of the cell, so the selection and the progress stay as
    // they are.
    if (auto shown = view.lock()) shown->updateCellSizes();
}

void QVManageInterestsPresenter::handleSelectionChange() {
    auto shown = view.lock();
    if (!shown) return;
    shown->reloadTable();
    if (type == QVManageInterestsTypeWizard)
        shown->setNavigationProgress(static_cast<double>(currentSelection().size()) /
                                     kMinimumWizardTags);
}

// Returns a copy, and an empty one when no list exists yet. Callers that must tell the two apart,
// as done does, look at selectedTags itself.
std::vector<std::shared_ptr<QVTag>> QVManageInterestsPresenter::currentSelection() const {
    return selectedTags.value_or(Tags{});
}

// Runs the action at once when no build is under way, otherwise keeps it for publishSections,
// which runs the waiting ones in the order they came.
void QVManageInterestsPresenter::afterSectionsAreBuilt(std::function<void()> action) {
    if (building_) {
        waitingForSections_.push_back(std::move(action));
        return;
    }
    action();
}

void QVManageInterestsPresenter::buildSections() {
    building_ = true;
    // Each build gets a higher number. If groups arrive again while build 1 is running, build 2
    // starts, and the result of 1 is dropped on publishing because 1 is no longer current.
    const uint64_t generation = ++buildGeneration_;
    // The background block reads only these copies: tags are told apart by their dictionaries,
    // taken here, and the wizard starts from its own selection, never from the member's tags.
    Tags chosen;
    if (type == QVManageInterestsTypeWizard)
        chosen = currentSelection();
    else if (user && user->tags)
        chosen = *user->tags;
    std::set<std::string> chosenKeys;
    for (const auto& tag : chosen)
        if (tag) chosenKeys.insert(keyOf(*tag));
    std::vector<GroupCopy> groups;
    // Null groups and null tags are left out here, so the later steps can use the pointers
    // unchecked. A group without a tag list stays, with no tags.
    for (const auto& group : tagGroups) {
        if (!group) continue;
        GroupCopy copy{group, group->title, {}};
        for (const auto& tag : group->tags.value_or(Tags{}))
            if (tag) copy.tags.emplace_back(tag, chosenKeys.contains(keyOf(*tag)));
        groups.push_back(std::move(copy));
    }
    platform::DispatchQueue::global(platform::QueuePriority::Low)
        ->async([weak = weak_from_this(), generation, groups = std::move(groups),
                 factory = submoduleFactory] {
            BuiltSections built;
            built.generation = generation;
            for (const auto& copy : groups) {
                BuiltSections::Group result;
                result.group = copy.group;
                // Two passes put the chosen tags first and keep the catalogue order within each
                // part: A, B, C, D with B and D chosen becomes B, D, A, C.
                for (const auto& entry : copy.tags)
                    if (entry.second) result.ordered.push_back(entry);
                for (const auto& entry : copy.tags)
                    if (!entry.second) result.ordered.push_back(entry);
                for (const auto& entry : result.ordered) {
                    // Since the chosen tags lead, the cut takes unchosen ones first. The ordered
                    // list stays whole, so publishing can still set the flags of tags that aren't
                    // shown.
                    if (result.shown.size() == kMaximumTagsPerGroup) break;
                    result.shown.push_back(entry.first);
                }
                // Without a factory there are no modules or sections, but the group is still
                // returned and its tags are updated.
                if (factory) {
                    result.module = factory->submoduleInputForGroup(copy.group);
                    result.module->configureModuleWithTitleType(copy.title, 1);
                    built.sections.push_back(result.module->sectionItemWithCellItemsFromObjects(
                        {result.shown.begin(), result.shown.end()}));
                }
                built.groups.push_back(std::move(result));
            }
            // Tags, groups and the selection are changed only after this hop to the main queue.
            // The lambda is mutable so that the result can be moved out of it.
            platform::DispatchQueue::main()->async([weak, built = std::move(built)]() mutable {
                if (auto self = weak.lock()) self->publishSections(std::move(built));
            });
        });
}

void QVManageInterestsPresenter::publishSections(BuiltSections built) {
    // An outdated result leaves building_ set and the waiting actions queued, because the newer
    // build will finish both.
    if (built.generation != buildGeneration_) return;
    if (!selectedTags) selectedTags.emplace();
    // Starts a fresh list, so modules from an earlier build aren't kept next to the new ones.
    submoduleInputs.emplace();
    auto output = std::static_pointer_cast<QVTagCloudModuleOutput>(shared_from_this());
    for (auto& result : built.groups) {
        Tags ordered;
        for (const auto& [tag, isChosen] : result.ordered) {
            tag->setIsSelected(isChosen);
            ordered.push_back(tag);
            // This is how the member's earlier tags enter the selection of an account screen. The
            // check keeps a tag listed in two groups from being added twice.
            if (isChosen && !containsEqualTag(*selectedTags, *tag)) selectedTags->push_back(tag);
        }
        // A tag listed in several groups is one object: chosen in one group, chosen in all.
        for (const auto& tag : ordered)
            if (containsEqualTag(*selectedTags, *tag)) tag->setIsSelected(true);
        // The group now lists just the shown tags, in their shown order; the flags of the rest
        // were set above.
        result.group->tags = std::move(result.shown);
        if (result.module) {
            // Set before the sections are displayed, so the first tap already reaches this
            // presenter.
            result.module->setModuleOutput(output);
            submoduleInputs->push_back(result.module);
        }
    }
    // Cleared before the waiting actions run, so an action that asks to wait again runs at once
    // instead of being queued with no build to release it.
    building_ = false;
    if (auto shown = view.lock()) {
        shown->finishTagsLoading();
        shown->displaySectionItems(std::move(built.sections));
    }
    // The queue is emptied into a local list first, so an action that starts another build and
    // queues more work doesn't change the list being walked.
    auto waiting = std::exchange(waitingForSections_, {});
    for (auto& action : waiting)
        action();
}
