/*
 * Checks how scenes are built from a registered storyboard definition: with a container, without
 * one, and when a name leads nowhere. The fixture fills the shared StoryboardRegistry and gives it
 * a container before each test, then empties it afterwards, because that registry is one object
 * for the whole process. The tests look a storyboard up by name, ask it for scenes and inspect the
 * controllers that come back. The last test registers definitions of its own beside the fixture's,
 * to show which ones are refused at registration.
 */
#include "Platform/Container/Container.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/InvalidArgumentException.h"
#include "Platform/UI/NavigationController.h"
#include "tests/Platform/Navigation/ModuleFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using navtest::ScreenController;
using platform::InvalidArgumentException;
using platform::Storyboard;
using platform::StoryboardDefinition;
using platform::StoryboardRegistry;
using platform::StoryboardSegueKind;

namespace {

class StoryboardTest : public testing::Test {
protected:
    void SetUp() override {
        navtest::registerMainStoryboard();
        StoryboardRegistry::shared().setContainer(container);
    }
    // The registry outlives the fixture, so a definition left here would still be present when the
    // next test's SetUp registers its own.
    void TearDown() override { StoryboardRegistry::shared().removeAll(); }

    // GoogleTest makes a new fixture object for each test and constructs it before SetUp runs, so
    // the container exists by the time SetUp hands it over.
    std::shared_ptr<platform::Container> container = std::make_shared<platform::Container>(
        std::vector{platform::AssemblyClass::of<navtest::ScreensAssembly>()});
};

} // namespace

TEST_F(StoryboardTest, ScenesAreBuiltThroughTheContainerAndKnowWhereTheyCameFrom) {
    auto storyboard = Storyboard::storyboardWithName("Main");
    auto root = std::dynamic_pointer_cast<platform::NavigationController>(
        storyboard->instantiateInitialViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->restorationIdentifier(), "Root");

    auto home = std::dynamic_pointer_cast<ScreenController>(root->topViewController());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->restorationIdentifier(), "Home");
    EXPECT_EQ(home->storyboard(), storyboard);
    ASSERT_NE(home->output, nullptr);
    // Input and output are one object. Its way back to the screen has to be locked first, so that
    // link does not keep the screen alive.
    EXPECT_EQ(home->moduleInput, home->output);
    EXPECT_EQ(home->output->view.lock(), home);

    auto details = std::dynamic_pointer_cast<ScreenController>(
        storyboard->instantiateViewControllerWithIdentifier("Details"));
    EXPECT_NE(details->output, home->output) << "every scene gets a module of its own";
}

TEST_F(StoryboardTest, WithoutAContainerScenesComeUninjected) {
    // Undoes what SetUp set. The scene must still be created, only with its output left null.
    StoryboardRegistry::shared().setContainer(nullptr);
    auto details = std::dynamic_pointer_cast<ScreenController>(
        Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier("Details"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->output, nullptr);
}

TEST_F(StoryboardTest, UnknownNamesFailLoudly) {
    EXPECT_THROW(Storyboard::storyboardWithName("Chats"), InvalidArgumentException);
    auto storyboard = Storyboard::storyboardWithName("Main");
    EXPECT_THROW(storyboard->instantiateViewControllerWithIdentifier("Nowhere"),
                 InvalidArgumentException);
    auto home = storyboard->instantiateViewControllerWithIdentifier("Home");
    // The source scene is a real one, so the segue's name is the only thing that can be refused
    // here.
    EXPECT_THROW(storyboard->segueWithIdentifier("show_nowhere", home), InvalidArgumentException);
    EXPECT_FALSE(storyboard->hasSegue("Details", "show_details"));
}

TEST_F(StoryboardTest, RegistrationRefusesAStoryboardThatNamesMissingScenes) {
    auto screen = [](Storyboard&) { return std::make_shared<ScreenController>(); };
    // The definition is put together outside EXPECT_THROW, so adding a segue to the absent scene B
    // has to pass quietly; the refusal comes from registerStoryboard.
    StoryboardDefinition missingDestination("Broken");
    missingDestination.addScene("A", screen).addSegue("A", "go", "B", StoryboardSegueKind::Push);
    EXPECT_THROW(StoryboardRegistry::shared().registerStoryboard(missingDestination),
                 InvalidArgumentException);

    StoryboardDefinition missingInitial("Broken");
    missingInitial.addScene("A", screen).setInitialScene("Z");
    EXPECT_THROW(StoryboardRegistry::shared().registerStoryboard(missingInitial),
                 InvalidArgumentException);

    // Having no initial scene is allowed at registration; the error comes only when somebody asks
    // for that scene.
    StoryboardDefinition noInitial("Plain");
    noInitial.addScene("A", screen);
    StoryboardRegistry::shared().registerStoryboard(noInitial);
    // Both refused definitions were called "Broken", so a null here shows that neither was kept.
    EXPECT_EQ(StoryboardRegistry::shared().definitionNamed("Broken"), nullptr);
    EXPECT_THROW(Storyboard::storyboardWithName("Plain")->instantiateInitialViewController(),
                 InvalidArgumentException);
}
