/*
 * Supplies the screens, their wiring and the storyboard that the navigation tests run on. The
 * scene blocks make bare controllers; ScreensAssembly describes how a controller and its presenter
 * are tied together. Controllers and the custom segue write into one journal, from which a test
 * reads the order of calls.
 */
#include "tests/Platform/Navigation/ModuleFixtures.h"

#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/NavigationController.h"

namespace navtest {

// One journal serves the whole process, made at the first call. Entries stay until a caller clears
// them, so a test that compares the whole journal must clear it first.
Journal& journal() {
    static Journal entries;
    return entries;
}

void ScreensAssembly::declare() {
    accessors(&ScreensAssembly::screen, &ScreensAssembly::presenter);
}

std::shared_ptr<ScreenController> ScreensAssembly::screen() {
    // Controller and presenter refer to each other. The controller owns the presenter through
    // output, and the presenter points back through a weak view, so the pair does not keep itself
    // alive.
    return define<ScreenController>(
        "screen", {{"output", [this](auto& v) { v.output = presenter(); }},
                   {"moduleInput", [this](auto& v) { v.moduleInput = presenter(); }}});
}

std::shared_ptr<Presenter> ScreensAssembly::presenter() {
    return define<Presenter>("presenter", {{"view", [this](auto& p) { p.view = screen(); }}});
}

void registerMainStoryboard() {
    using platform::NavigationController;
    using platform::StoryboardSegueKind;
    auto screen = [](platform::Storyboard&) { return std::make_shared<ScreenController>(); };
    platform::StoryboardDefinition main("Main");
    main.addScene("Root",
                  [](platform::Storyboard& storyboard) {
                      return NavigationController::createWithRootViewController(
                          storyboard.instantiateViewControllerWithIdentifier("Home"));
                  })
        .addScene("ChatNavigation",
                  [](platform::Storyboard& storyboard) {
                      return NavigationController::createWithRootViewController(
                          storyboard.instantiateViewControllerWithIdentifier("Chat"));
                  })
        .addScene("Home", screen)
        .addScene("Details", screen)
        .addScene("Chat", screen)
        .setInitialScene("Root")
        .addSegue("Home", "show_details", "Details", StoryboardSegueKind::Push)
        .addSegue("Home", "show_chat", "ChatNavigation", StoryboardSegueKind::Modal)
        .addSegue("Home", "embed_chat", "Chat", StoryboardSegueKind::Embed)
        .addCustomSegue(
            "Home", "show_custom", "Details",
            [](const platform::StoryboardSegue& segue) {
                journal().push_back("perform");
                // The source must already stand in a navigation controller, as Home does under
                // Root. The push is not animated.
                segue.sourceViewController()->navigationController()->pushViewController(
                    segue.destinationViewController(), false);
            })
        .addSegue("Details", "show_chat", "ChatNavigation", StoryboardSegueKind::Modal)
        .addUnwindSegue("Chat", "unwind_to_home", "Home");
    platform::StoryboardRegistry::shared().registerStoryboard(std::move(main));
}

} // namespace navtest
