/*
 * Checks what opens when the base router is asked for a screen. A source screen sits at the root
 * of a navigation stack, the router is tied to it, and the destinations are test modules whose
 * inputs record how they were configured, while a shared journal lists openings. A typical test
 * calls a route, lets the main queue run, then looks up the input of the screen on top and
 * compares its fields. An empty journal stands for a route that opened nothing. The last test
 * strips the destinations away to see how routes behave when there is nowhere to go.
 */
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Routes/QVImagePickerRoute.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "tests/Classes/Presentation/Modules/RoutesFixtures.h"
#include "tests/support/MainLoop.h"
#include "tests/support/MissingScreenFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;
using presentationtest::NavigationWindow;
using routestest::journal;

namespace {

class BaseRouterTest : public testing::Test {
protected:
    // The journal outlives a test, so it is emptied here. This body runs after the members are
    // built, so anything noted while they were set up is dropped too.
    BaseRouterTest() {
        journal().clear();
        router->setTransitionHandler(source);
    }
    // The registry is shared by the whole process; storyboards left in it would still be there for
    // the next test.
    ~BaseRouterTest() override { platform::StoryboardRegistry::shared().removeAll(); }

    static std::shared_ptr<platform::Container> makeContainer() {
        auto made = std::make_shared<platform::Container>(std::vector<platform::AssemblyClass>{
            platform::AssemblyClass::of<routestest::RoutesTestAssembly>(),
            platform::AssemblyClass::of<QVRoutesAssembly>()});
        routestest::registerRouteStoryboards(made);
        return made;
    }
    std::shared_ptr<routestest::RouteScreen> makeSource() {
        return std::static_pointer_cast<routestest::RouteScreen>(
            platform::Storyboard::storyboardWithName("Routes")
                ->instantiateViewControllerWithIdentifier("Source"));
    }
    // Finds the input of whatever screen is in front. The queue is run first because a route may
    // finish there. A presented screen wins over the navigation stack, and if it is itself a
    // navigation controller its top screen is taken. The result is null when that screen has no
    // module input or has one of another type, so null can also mean that the wrong screen opened.
    template <class Input> std::shared_ptr<Input> topInput() {
        drainMainQueue();
        auto top = window.navigation->topViewController();
        if (auto presented = source->presentedViewController()) {
            auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(presented);
            top = navigation ? navigation->topViewController() : presented;
        }
        auto handler = std::dynamic_pointer_cast<platform::ViewControllerTransitionHandler>(top);
        return handler ? std::dynamic_pointer_cast<Input>(handler->moduleInput) : nullptr;
    }

    // Members are built in the order they are declared, before the constructor body runs, and the
    // first three depend on that: the container registers the storyboards, the source screen comes
    // out of one of them, and the window shows the source. Moving source above container would ask
    // for a storyboard that is not registered yet.
    std::shared_ptr<platform::Container> container = makeContainer();
    std::shared_ptr<routestest::RouteScreen> source = makeSource();
    NavigationWindow window{source};
    std::shared_ptr<QVBaseRouter> router = std::make_shared<QVBaseRouter>();
    std::shared_ptr<platform::ModuleOutput> output = std::make_shared<routestest::PlainOutput>();
};

template <class Feed> std::shared_ptr<Feed> feedObject(const std::string& uniqueID) {
    auto object = std::make_shared<Feed>();
    object->uniqueID = uniqueID;
    return object;
}

} // namespace

TEST_F(BaseRouterTest, EveryKindOfContentOpensTheContentPagesWithItsOutputAsContentOutput) {
    using Route =
        std::function<std::shared_ptr<QVBaseObject>(QVBaseRouter&, const QVBaseRouter::Output&)>;
    // Each entry returns the object it opened, so the loop can check that the very same object,
    // not a copy, reached the destination.
    const Route routes[] = {
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedNewsSimple>("n");
            r.showNewsWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedEvent>("e");
            r.showEventWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedJob>("j");
            r.showJobWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedSearchAndHire>("s");
            r.showSearchAndHireWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedRankings>("r");
            r.showRankingsWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedPeople>("prof_1");
            r.showPeopleWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedSyndicate>("y");
            r.showSyndicateWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
        [](auto& r, const auto& o) {
            auto x = feedObject<QVFeedFirm>("f");
            r.showFirmWithOutput(x, o);
            return std::shared_ptr<QVBaseObject>(x);
        },
    };
    for (size_t i = 0; i < std::size(routes); ++i) {
        SCOPED_TRACE(i);
        auto object = routes[i](*router, output);
        auto input = topInput<routestest::ContentPagesInput>();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->object, object);
        // The caller names no place and no list, so the single item gets index 0 and the none
        // type, and its output goes in as content output while the plain output stays null.
        EXPECT_EQ(input->index, 0);
        EXPECT_EQ(input->type, QVContentStorageTypeNone);
        EXPECT_EQ(input->contentOutput, output);
        EXPECT_EQ(input->output, nullptr);
        EXPECT_FALSE(input->configuredWhileShown);
        // Back to the source screen, so the next route starts from the same place and topInput
        // cannot mistake this round's screen for the next one's.
        window.navigation->popToRootViewControllerAnimated(false);
        drainMainQueue();
    }
}

TEST_F(BaseRouterTest, AListItemOpensAtItsPlaceWithBothOutputs) {
    auto content = std::make_shared<routestest::PlainOutput>();
    auto object = feedObject<QVFeedJob>("j");
    // The wider call keeps the two outputs apart: output arrives as the module's own and content
    // as the one for the content inside, along with index 7 and the bookmarks list.
    router->showContentWithObjectAtIndexWithTypeModuleOutputContentModuleOutput(
        object, 7, QVContentStorageTypeBookmarks, output, content);
    auto input = topInput<routestest::ContentPagesInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->index, 7);
    EXPECT_EQ(input->type, QVContentStorageTypeBookmarks);
    EXPECT_EQ(input->output, output);
    EXPECT_EQ(input->contentOutput, content);
}

TEST_F(BaseRouterTest, TheConciergeProfileOpensOnlyFromAFeedReference) {
    auto concierge = feedObject<QVFeedPeople>("prof_qvconcierge");
    // Opened directly as a person, this ID does nothing. Below, a plain reference with the same ID
    // and type PROFILE does open, and as a QVFeedPeople, so the refusal must not move into a step
    // that both paths use.
    router->showPeople(concierge);
    drainMainQueue();
    EXPECT_TRUE(journal().empty());

    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = "prof_qvconcierge";
    reference->type = "PROFILE";
    router->showFeedObject(reference);
    auto input = topInput<routestest::ContentPagesInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QVFeedPeople>(input->object), nullptr);
}

TEST_F(BaseRouterTest, AFeedReferenceOpensTheContentKindItsTypeNames) {
    using Check = bool (*)(const std::shared_ptr<QVBaseObject>&);
    // The is check names the class the reference must turn into; null marks a type that opens
    // nothing, which covers an unknown name, an empty one and none at all. Four news types lead to
    // QVFeedNewsSimple, and the type text is checked separately, so "VIDEO_NEWS" still arrives as
    // "VIDEO_NEWS".
    const struct {
        std::optional<std::string> type;
        Check is;
    } cases[] = {
        {"PROFILE", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedPeople>(o); }},
        {"EVENT", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedEvent>(o); }},
        {"SIMPLE_NEWS",
         [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedNewsSimple>(o); }},
        {"NEWS", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedNewsSimple>(o); }},
        {"FEATURED_NEWS",
         [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedNewsSimple>(o); }},
        {"VIDEO_NEWS",
         [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedNewsSimple>(o); }},
        {"JOB", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedJob>(o); }},
        {"SNH", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedSearchAndHire>(o); }},
        {"RANKING", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedRankings>(o); }},
        {"SYNDICATE",
         [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedSyndicate>(o); }},
        {"FIRM", [](const auto& o) { return !!std::dynamic_pointer_cast<QVFeedFirm>(o); }},
        {"PROMO", nullptr},
        {"", nullptr},
        {std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.value_or("(none)"));
        // Emptied for each case, so an entry can only come from the reference opened in this
        // round.
        journal().clear();
        auto reference = std::make_shared<QVFeedObject>();
        reference->uniqueID = "id_1";
        reference->slug = "slug-1";
        reference->type = c.type;
        reference->title = "Title";
        reference->objectDescription = "Description";
        reference->additionalInfo = "Info";
        reference->imageURL = platform::URL::parse("https://example.invalid/i.png");
        router->showFeedObject(reference);
        // Called before the null case is dealt with because it also runs the main queue; checking
        // the journal earlier could miss an opening still waiting there.
        auto input = topInput<routestest::ContentPagesInput>();
        if (!c.is) {
            EXPECT_TRUE(journal().empty());
            continue;
        }
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(c.is(input->object));
        auto opened = std::dynamic_pointer_cast<QVFeedObject>(input->object);
        // A new object of the right class is opened, with the fields below copied from the
        // reference. The slug is the exception: it is set to "slug-1" above and must arrive unset.
        EXPECT_NE(opened, reference);
        EXPECT_EQ(opened->uniqueID, "id_1");
        EXPECT_EQ(opened->type, c.type);
        EXPECT_EQ(opened->title, "Title");
        EXPECT_EQ(opened->objectDescription, "Description");
        EXPECT_EQ(opened->additionalInfo, "Info");
        EXPECT_EQ(opened->imageURL, reference->imageURL);
        EXPECT_EQ(opened->slug, std::nullopt);
        window.navigation->popToRootViewControllerAnimated(false);
        drainMainQueue();
    }
}

TEST_F(BaseRouterTest, AConversationComesUpInItsOwnStackAboveTheModalScreenThatStays) {
    auto modal = std::make_shared<routestest::RouteScreen>();
    source->presentViewController(modal, false);
    drainMainQueue();
    auto chat = std::make_shared<QVChat>();
    std::shared_ptr<QVChatModuleInput> received;
    // The completion hands back the chat's input, the same object that is later used to close the
    // conversation. The variable it writes to has to outlive the call, since the completion may
    // run later on the main queue.
    router->showChatAnimatedCompletion(chat, true, [&](const auto& input) { received = input; });
    drainMainQueue();
    // Looked up on modal, not on source: the conversation goes above the screen that is already
    // presented, and that screen stays in place.
    auto navigation =
        std::dynamic_pointer_cast<QVNavigationController>(modal->presentedViewController());
    ASSERT_NE(navigation, nullptr);
    auto input = std::dynamic_pointer_cast<routestest::ChatInput>(
        platform::ViewControllerTransitionHandler::moduleInputOf(navigation));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(received, input);
    EXPECT_EQ(input->chat, chat);
    EXPECT_TRUE(input->modally);
    EXPECT_FALSE(input->configuredWhileShown);

    // Each close reaches the input with its own animated flag, noted as "close animated" and then
    // "close".
    router->closePresentedChatModuleAnimated(input, true);
    router->closePresentedChatModuleAnimated(input, false);
    EXPECT_EQ(journal(), (std::vector<std::string>{"chat", "close animated", "close"}));
}

TEST_F(BaseRouterTest, AConversationOpenedWhileAModalScreenLeavesComesUpFromBelowIt) {
    auto modal = std::make_shared<routestest::RouteScreen>();
    source->presentViewController(modal, false);
    drainMainQueue();
    // Animated, so the modal screen is still on its way out when the route is called. That is the
    // case under test: a conversation presented from a screen that is leaving would be lost with
    // it.
    source->dismissViewControllerAnimated(true);
    ASSERT_TRUE(modal->isBeingDismissed());
    testing::internal::CaptureStderr();
    router->showChatAnimatedCompletion(std::make_shared<QVChat>(), false, nullptr);
    // Waits for the condition, since the conversation can come up only after the dismissal has
    // finished.
    const bool shown = qvtest::runMainLoopUntil([&] {
        return std::dynamic_pointer_cast<QVNavigationController>(
                   source->presentedViewController()) != nullptr;
    });
    // Collected before the assertion on shown, because ASSERT_TRUE returns on failure and would
    // leave the capture running. Empty text means that no attempt to present drew a complaint on
    // the way.
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shown) << "the conversation is up once the modal screen has left: " << warnings;
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(journal(), (std::vector<std::string>{"chat"}));
    EXPECT_EQ(modal->presentedViewController(), nullptr);
}

TEST_F(BaseRouterTest, TheSharedSeguesConfigureTheirDestinations) {
    auto chat = std::make_shared<QVChat>();
    auto content = std::make_shared<QVFeedNewsSimple>();
    router->showChatWithTextContentObject(chat, std::string("Look"), content);
    auto chatInput = topInput<routestest::ChatInput>();
    ASSERT_NE(chatInput, nullptr);
    EXPECT_EQ(chatInput->text, "Look");
    EXPECT_EQ(chatInput->content, content);
    EXPECT_TRUE(chatInput->modally);
    window.navigation->popToRootViewControllerAnimated(false);

    auto reportOutput = std::make_shared<routestest::ReportOutput>();
    auto reported = feedObject<QVFeedNewsSimple>("n");
    router->showReportModuleForObjectModuleOutput(reported, reportOutput);
    auto reportInput = topInput<routestest::ReportInput>();
    ASSERT_NE(reportInput, nullptr);
    EXPECT_EQ(reportInput->object, reported);
    EXPECT_EQ(reportInput->output, reportOutput);
    window.navigation->popToRootViewControllerAnimated(false);

    auto user = std::make_shared<QVUser>();
    router->showManageInterestsForUser(user);
    auto interests = topInput<routestest::InterestsInput>();
    ASSERT_NE(interests, nullptr);
    EXPECT_EQ(interests->user, user);
    EXPECT_EQ(interests->type, QVManageInterestsTypeAccount);
    window.navigation->popToRootViewControllerAnimated(false);

    router->showPreferences();
    ASSERT_NE(topInput<routestest::PreferencesInput>(), nullptr);
    window.navigation->popToRootViewControllerAnimated(false);
    drainMainQueue();

    router->showChatsWithFeedObject(reported);
    auto chats = topInput<routestest::ChatsInput>();
    ASSERT_NE(chats, nullptr);
    EXPECT_EQ(chats->feedObject, reported);
    // One entry for each route in the order called, so a destination configured twice or skipped
    // would show here.
    EXPECT_EQ(journal(), (std::vector<std::string>{"chat with text", "report", "interests",
                                                   "preferences", "chats feed modally"}));
}

TEST_F(BaseRouterTest, EachQuestionnaireOpeningBuildsItsOwnScreenInItsOwnStack) {
    router->showSyndicateQuestionnaireWithOutput(output);
    drainMainQueue();
    auto first =
        std::dynamic_pointer_cast<QVNavigationController>(source->presentedViewController());
    ASSERT_NE(first, nullptr);
    auto input = std::dynamic_pointer_cast<routestest::OutputKeepingInput>(
        platform::ViewControllerTransitionHandler::moduleInputOf(first));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->output, output);
    // Holding the first screen keeps it alive, so the second cannot be given the same address,
    // which would fail the comparison at the end although a new screen was built.
    auto firstScreen = first->topViewController();
    source->dismissViewControllerAnimated(false);
    drainMainQueue();

    router->showSyndicateQuestionnaireWithOutput(output);
    drainMainQueue();
    auto second =
        std::dynamic_pointer_cast<QVNavigationController>(source->presentedViewController());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->topViewController(), firstScreen);
}

TEST_F(BaseRouterTest, ARouterWhoseScreenIsGoneOpensNothing) {
    auto orphan = std::make_shared<QVBaseRouter>();
    {
        // The screen's only shared pointer here ends with this block. The router must not keep it
        // alive, so the calls that follow find no screen to open from.
        auto screen = makeSource();
        orphan->setTransitionHandler(screen);
    }
    orphan->showPreferences();
    orphan->showChatAnimatedCompletion(std::make_shared<QVChat>(), false, nullptr);
    orphan->closeModule();
    drainMainQueue();
    EXPECT_TRUE(journal().empty());
}

TEST_F(BaseRouterTest, ThePhotoPickerComesUpOverTheCallersStackAndReportsToItsOutput) {
    auto route = container->assembly<QVRoutesAssembly>()->imagePickerRoute();
    ASSERT_NE(route->moduleFactory, nullptr);
    auto pickerOutput = std::make_shared<routestest::PickerOutput>();
    route->openImagePickerModuleWithOutputAndTransitionHandler(pickerOutput, source);
    drainMainQueue();
    // Presented by the navigation controller rather than looked up on source, so the picker covers
    // the whole stack.
    auto picker = window.navigation->presentedViewController();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->restorationIdentifier(), "QVImagePickerViewController");
    auto input = std::dynamic_pointer_cast<routestest::OutputKeepingInput>(
        platform::ViewControllerTransitionHandler::moduleInputOf(picker));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->output, pickerOutput);

    // Outside a navigation stack nothing is presented.
    auto loose = makeSource();
    auto looseWindow = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    looseWindow->setRootViewController(loose);
    looseWindow->makeKeyAndVisible();
    route->openImagePickerModuleWithOutputAndTransitionHandler(pickerOutput, loose);
    drainMainQueue();
    EXPECT_EQ(loose->presentedViewController(), nullptr);
    looseWindow->setHidden(true);
}

// Before its destination is built, a route opens nothing and says so in one line, however the
// route opens (segue, storyboard scene, module factory); it never ends the process.
TEST_F(BaseRouterTest, ARouteWhoseDestinationIsNotBuiltOpensNothingAndLogsOneLine) {
    // The lines are what this test checks; anywhere else each one fails the test.
    qvtest::MissingScreenFailure::Expected expected;
    auto& registry = platform::StoryboardRegistry::shared();
    // The full set of storyboards goes and "Routes" comes back with its source scene alone. The
    // container stays the same, so only the destinations are absent.
    registry.removeAll();
    registry.setContainer(container);
    platform::StoryboardDefinition bare("Routes");
    bare.addScene("Source", [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(
            std::make_shared<routestest::RouteScreen>());
    });
    registry.registerStoryboard(std::move(bare));
    // The fixture's source came from the full storyboard, so a new one is made from the bare one
    // and the router is pointed at it.
    auto screen = makeSource();
    NavigationWindow shown{screen};
    router->setTransitionHandler(screen);
    std::vector<std::string> lines;
    auto token = platform::Console::observers().addObserver(
        [&](const std::string& line) { lines.push_back(line); });

    // Each name is the text that the log line must contain for that route, such as "show_chats" or
    // "SyndicateQuestionnaire". The report route is given null arguments, since no destination is
    // there to take them.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"show_content", [&] { router->showNews(feedObject<QVFeedNewsSimple>("n")); }},
        {"show_chat",
         [&] { router->showChatWithTextContentObject(std::make_shared<QVChat>(), "hi", nullptr); }},
        {"show_chats", [&] { router->showChatsWithFeedObject(feedObject<QVFeedJob>("j")); }},
        {"show_report", [&] { router->showReportModuleForObjectModuleOutput(nullptr, nullptr); }},
        {"show_manage_interests_module",
         [&] { router->showManageInterestsForUser(std::make_shared<QVUser>()); }},
        {"show_preferences", [&] { router->showPreferences(); }},
        {"Chats",
         [&] { router->showChatAnimatedCompletion(std::make_shared<QVChat>(), false, {}); }},
        {"SyndicateQuestionnaire", [&] { router->showSyndicateQuestionnaireWithOutput(output); }},
    };
    for (const auto& [destination, route] : routes) {
        SCOPED_TRACE(destination);
        lines.clear();
        EXPECT_NO_THROW(route());
        drainMainQueue();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find(destination), std::string::npos) << lines.front();
        // Nothing was pushed and nothing presented, so a failed route leaves the member where they
        // were.
        EXPECT_EQ(shown.navigation->topViewController(), screen);
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    platform::Console::observers().removeObserver(token);
    EXPECT_TRUE(journal().empty());
}
