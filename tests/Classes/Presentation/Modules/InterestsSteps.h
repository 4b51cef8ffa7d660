#pragma once

#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsPresenter.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCell.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCell.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewLayout.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/support/MainLoop.h"

#include <memory>
#include <string>

namespace intereststest {

inline std::shared_ptr<QVManageInterestsPresenter>
presenterOf(const std::shared_ptr<QVManageInterestsViewController>& page) {
    return page ? std::dynamic_pointer_cast<QVManageInterestsPresenter>(page->output) : nullptr;
}

// True once the tag groups are shown, the loading overlay is gone and the screen takes touches
// (a transition that brought it in has ended).
inline bool waitForTagGroups(const std::shared_ptr<QVManageInterestsViewController>& page) {
    return qvtest::runMainLoopUntil([&] {
        auto presenter = presenterOf(page);
        return presenter && presenter->selectedTags && !presenter->isBuildingSections() &&
               page->tableView()->numberOfSections() > 1 &&
               page->loadingOverlayView()->alpha() == 0 &&
               !platform::Application::shared()->isIgnoringInteractionEvents();
    });
}

// The chips of the tag group at `group` (0 is the first group), scrolled into view.
inline std::shared_ptr<QVTagCloudCollectionTableViewCell>
chipsOfGroup(const std::shared_ptr<QVManageInterestsViewController>& page, int64_t group) {
    const auto& table = page->tableView();
    // The screen's title keeps section 0; a group's chips are the third row of its section.
    const auto path = platform::IndexPath::indexPathForRowInSection(2, group + 1);
    if (group + 1 >= table->numberOfSections()) return nullptr;
    table->scrollToRowAtIndexPathAtScrollPositionAnimated(
        path, platform::TableViewScrollPosition::Middle, false);
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<QVTagCloudCollectionTableViewCell>(
        table->cellForRowAtIndexPath(path));
    if (cell) cell->layoutIfNeeded();
    return cell;
}

inline std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewCell>
chip(const std::shared_ptr<QVManageInterestsViewController>& page, int64_t group, int64_t item) {
    auto cell = chipsOfGroup(page, group);
    if (!cell) return nullptr;
    return std::dynamic_pointer_cast<QVTagCloudSubmoduleBaseCollectionViewCell>(
        cell->collectionView()->cellForItemAtIndexPath(
            platform::IndexPath::indexPathForItemInSection(item, 0)));
}

// Taps the chip where the member sees it, with the test's one finger: touches keep the order of
// their times.
inline bool tapChip(platform::TouchSynthesizer& finger,
                    const std::shared_ptr<QVManageInterestsViewController>& page, int64_t group,
                    int64_t item) {
    auto cell = chipsOfGroup(page, group);
    if (!cell) return false;
    const auto& chips = cell->collectionView();
    const auto attributes = chips->layoutAttributesForItemAtIndexPath(
        platform::IndexPath::indexPathForItemInSection(item, 0));
    auto window = chips->window();
    if (!attributes || !window) return false;
    const auto shown = chips->convertRectToView(attributes->frame, nullptr);
    const bool tapped =
        finger.tapAtPoint(platform::Point{shown.midX(), shown.midY()} + window->frame().origin);
    qvtest::runMainQueueUntilEmpty();
    return tapped;
}

inline std::string chipText(const std::shared_ptr<QVManageInterestsViewController>& page,
                            int64_t group, int64_t item) {
    auto shown = chip(page, group, item);
    return shown ? shown->text() : std::string();
}

} // namespace intereststest
