/*
 * Carries out a segue and finds where an unwind segue leads. Forward kinds push, present or embed
 * a destination that was made beforehand, and custom ones hand the work to their block. For an
 * unwind, unwindTarget first searches outwards from the source, through parents, navigation
 * stacks, tabs and presenters; perform then dismisses, pops and switches tabs until that
 * controller shows. Both halves follow the same parent links, so they have to agree on how
 * containers nest.
 */
#include "Platform/Navigation/StoryboardSegue.h"

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"

#include <algorithm>

namespace platform {

namespace {

std::shared_ptr<ViewController> topmostAncestor(std::shared_ptr<ViewController> controller) {
    while (auto parent = controller->parentViewController())
        controller = parent;
    return controller;
}

// The controller itself or the first of its descendants, the most recently added children
// first (the top of a navigation stack before the controllers below it).
std::shared_ptr<ViewController> findInTree(const std::shared_ptr<ViewController>& controller,
                                           const std::string& scene) {
    // A match on the controller itself wins over its children, and each child's whole subtree is
    // searched before the next sibling.
    if (controller->restorationIdentifier() == scene) return controller;
    const auto& children = controller->childViewControllers();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto found = findInTree(*it, scene)) return found;
    }
    return nullptr;
}

} // namespace

StoryboardSegue::StoryboardSegue(std::string identifier, StoryboardSegueKind kind,
                                 std::shared_ptr<ViewController> source,
                                 std::shared_ptr<ViewController> destination,
                                 StoryboardDefinition::PerformBlock perform)
    : identifier_(std::move(identifier)), kind_(kind), source_(std::move(source)),
      destination_(std::move(destination)), perform_(std::move(perform)) {}

void StoryboardSegue::perform() const {
    // An unwind segue whose target was not found ends here without effect.
    if (!destination_) return;
    switch (kind_) {
    case StoryboardSegueKind::Push:
        // A source outside any navigation controller presents the destination instead of pushing
        // it.
        if (auto navigation = source_->navigationController())
            navigation->pushViewController(destination_, true);
        else
            source_->presentViewController(destination_, true);
        break;
    case StoryboardSegueKind::Modal:
        source_->presentViewController(destination_, true);
        break;
    case StoryboardSegueKind::Custom:
        // Expects a block to be set, which validate ensures for registered storyboards.
        perform_(*this);
        break;
    case StoryboardSegueKind::Embed:
        source_->addChildViewController(destination_);
        // Takes the source's bounds and not its frame, because the view is placed inside the
        // source's view and uses its coordinates.
        destination_->view()->setFrame(source_->view()->bounds());
        source_->view()->addSubview(destination_->view());
        destination_->didMoveToParentViewController(source_);
        break;
    case StoryboardSegueKind::Unwind:
        unwind();
        break;
    }
}

std::shared_ptr<ViewController>
StoryboardSegue::unwindTarget(const std::shared_ptr<ViewController>& source,
                              const std::string& targetScene) {
    auto current = source;
    while (current) {
        auto child = current;
        // Starts from the parent, so the source itself is not compared: in a stack [detail, list,
        // detail] the upper detail can unwind to the lower one. When the loop ends, child is the
        // outermost container.
        for (auto parent = child->parentViewController(); parent;
             child = parent, parent = parent->parentViewController()) {
            if (parent->restorationIdentifier() == targetScene) return parent;
            if (auto navigation = std::dynamic_pointer_cast<NavigationController>(parent)) {
                const auto& stack = navigation->viewControllers();
                auto it = std::find(stack.begin(), stack.end(), child);
                // The reverse iterator starts just below child: for a stack [A, B, C] and child C
                // it visits B, then A, so the nearest match wins.
                for (auto below = std::make_reverse_iterator(it); below != stack.rend(); ++below) {
                    if (auto found = findInTree(*below, targetScene)) return found;
                }
            } else if (auto tabBar = std::dynamic_pointer_cast<TabBarController>(parent)) {
                for (const auto& tab : tabBar->viewControllers()) {
                    // The tab holding the source has been climbed through already.
                    if (tab == child) continue;
                    if (auto found = findInTree(tab, targetScene)) return found;
                }
            }
        }
        // With no parents left, the search moves to whoever presented this outermost container,
        // and then climbs from there in turn.
        auto presenter = child->presentingViewController();
        if (!presenter) return nullptr;
        if (auto found = findInTree(presenter, targetScene)) return found;
        current = presenter;
    }
    // Reached for an empty source; otherwise the loop leaves through its own returns.
    return nullptr;
}

void StoryboardSegue::unwind() const {
    auto level = topmostAncestor(destination_);
    const bool dismisses = level->presentedViewController() != nullptr;
    // Clears what covers the destination's container before the stacks beneath it change.
    if (dismisses) level->dismissViewControllerAnimated(true);
    auto child = destination_;
    // Goes up to the root so that each enclosing container shows the branch with the destination.
    // For a stack inside a tab, it first pops the stack to the destination, then selects that
    // stack's tab.
    for (auto parent = child->parentViewController(); parent;
         child = parent, parent = parent->parentViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(parent)) {
            if (navigation->topViewController() != child)
                navigation->popToViewController(child, !dismisses);
        } else if (auto tabBar = std::dynamic_pointer_cast<TabBarController>(parent)) {
            if (tabBar->selectedViewController() != child) tabBar->setSelectedViewController(child);
        }
    }
}

} // namespace platform
