/*
 * Builds the tab bar module from the application's assemblies on storyboards with stub screens,
 * then drives it as the application would: it is configured and pushed, links go to the shared
 * link service, and taps go to the tab items. The tests look at the selected tab, the screens
 * presented or pushed, and the popover over the contacts item. The storyboard registry and the
 * journal are shared between tests, so the fixture clears both and registers the scenes before it
 * opens a storyboard. Screens may appear later than the call that asks for them, so tests wait for
 * a condition on the main loop.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalyticsAssembly.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/Presenter/QVAttachPhoneNumberModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterModuleFactory.h"
#include "Classes/Presentation/Modules/TabBar/View/QVNotificationsDisplayManager.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Routes/QVRoutesAssembly.h"
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"
#include "Kit/JDWPopoverView/JDWPopoverView.h"
#include "Platform/Container/Container.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/RoutesFixtures.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using routestest::journal;

namespace {

// Writes to the journal when the account tab is configured, which shows both that it happened and
// in which order.
class AccountInput final : public QVAccountModuleInput, public routestest::RecordingInput {
public:
    void configureModule() override { journal().push_back("account tab"); }
};

// Besides the journal entry, its type lets presentedInput() recognise the phone screen.
class PhoneInput final : public QVAttachPhoneNumberModuleInput, public routestest::RecordingInput {
public:
    void configureModule() override { journal().push_back("phone number"); }
};

// A tab screen that counts the requests to scroll back to its top.
class ScrollingTabScreen final : public routestest::RouteScreen {
public:
    int scrollsToTop = 0;
    void scrollContentToTopAnimated(bool) override { ++scrollsToTop; }
};

// Makes a new screen and a new input each time the scene is instantiated and links them to each
// other. Input decides what a test can later ask for through presentedInput().
template <class Input> platform::StoryboardDefinition::SceneFactory tabBarTestScene() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<routestest::RouteScreen>();
        auto input = std::make_shared<Input>();
        input->screen = screen;
        screen->moduleInput = input;
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

// For screens whose input no test looks into; they are recognised by their place or their
// restoration identifier.
platform::StoryboardDefinition::SceneFactory plainTabBarTestScene() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<routestest::RouteScreen>();
        screen->moduleInput = std::make_shared<routestest::OutputKeepingInput>();
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

// The storyboards the tab bar opens, with three of its five tab screens: those built so far.
void registerTabBarStoryboards(const std::shared_ptr<platform::Container>& container) {
    // The registry is shared by the whole process, so scenes of an earlier test are removed before
    // new ones are added.
    auto& registry = platform::StoryboardRegistry::shared();
    registry.removeAll();
    registry.setContainer(container);
    // Scenes are added first and the finished definition is moved into the registry, after which
    // this variable is not used again.
    platform::StoryboardDefinition main("Main");
    main.addScene("Landing", plainTabBarTestScene())
        .addScene("TabBar",
                  [](platform::Storyboard& storyboard) {
                      // The controller takes its tabs from the same storyboard, so the tab scenes
                      // must be in this definition under the names it looks up.
                      return std::static_pointer_cast<platform::ViewController>(
                          QVTabBarViewController::instantiateWithTabsOfStoryboard(storyboard));
                  })
        .addScene("FeedMain",
                  [](platform::Storyboard&) {
                      // The feed stub gets no module input, so configuring the tabs leaves no
                      // journal entry for it.
                      return std::static_pointer_cast<platform::ViewController>(
                          std::make_shared<ScrollingTabScreen>());
                  })
        .addScene("ChatsContacts", tabBarTestScene<routestest::ChatsInput>())
        .addScene("Account", tabBarTestScene<AccountInput>())
        .addScene("AccountEdit", plainTabBarTestScene())
        .addScene("AttachPhoneNumber", tabBarTestScene<PhoneInput>())
        .addScene("Chats", tabBarTestScene<routestest::ChatsInput>())
        .setInitialScene("Landing")
        .addSegue("TabBar", "show_chats", "Chats", platform::StoryboardSegueKind::Modal);
    registry.registerStoryboard(std::move(main));
    platform::StoryboardDefinition pages("ContentPages");
    pages.addScene("Pager", tabBarTestScene<routestest::ContentPagesInput>())
        .setInitialScene("Pager");
    registry.registerStoryboard(std::move(pages));
    platform::StoryboardDefinition chats("Chats");
    // Has no initial scene, so the chat screen has to be asked for by name. It is separate from
    // the "Chats" scene above, where the tab bar's modal segue leads.
    chats.addScene("Chat", tabBarTestScene<routestest::ChatInput>());
    registry.registerStoryboard(std::move(chats));
    platform::StoryboardDefinition search("Search");
    search.addScene("Search", plainTabBarTestScene()).setInitialScene("Search");
    registry.registerStoryboard(std::move(search));
}

class TabBarModuleTest : public testing::Test {
protected:
    TabBarModuleTest() {
        // Emptied before the tab bar is made, since a test compares the whole journal.
        journal().clear();
        registerTabBarStoryboards(container);
        // Sets the flag that the interactor's permission check reads, before a tab bar exists that
        // could ask for it.
        services()->persistentStorage()->setObjectForKey(
            1, QVTabBarInteractor::kPushNotificationsPermissionsKey);
        main = platform::Storyboard::storyboardWithName("Main");
        tabBar = std::static_pointer_cast<QVTabBarViewController>(
            main->instantiateViewControllerWithIdentifier("TabBar"));
    }
    ~TabBarModuleTest() override {
        // The test's reference goes first; queued work then runs while the container still exists,
        // and the scenes are removed last.
        tabBar.reset();
        qvtest::runMainQueueUntilEmpty();
        platform::StoryboardRegistry::shared().removeAll();
    }

    std::shared_ptr<QVServicesAssembly> services() {
        return container->assembly<QVServicesAssembly>();
    }
    // As landing does after sign-in.
    void openTabBar(presentationtest::NavigationWindow& window) {
        // A failed assertion leaves just this helper, not the test that called it, so the later
        // checks in the test would still run.
        auto input = std::dynamic_pointer_cast<QVTabBarModuleInput>(tabBar->moduleInput);
        ASSERT_TRUE(input);
        // Configuration comes before the push, so the presenter is set up by the time the view is
        // needed.
        input->configureModule();
        window.navigation->pushViewController(tabBar, false);
        qvtest::runMainQueueUntilEmpty();
    }
    // Some screens are presented inside a navigation controller and some are not; this gives the
    // inner screen in the first case, the screen itself in the second, and null when nothing is
    // presented.
    std::shared_ptr<platform::ViewController> presentedTop() {
        auto presented = tabBar->presentedViewController();
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(presented);
        return navigation ? navigation->topViewController() : presented;
    }
    // Gives null while the top screen has another kind of input, which makes it usable as a
    // condition to wait on.
    template <class Input> std::shared_ptr<Input> presentedInput() {
        return std::dynamic_pointer_cast<Input>(
            platform::ViewControllerTransitionHandler::moduleInputOf(presentedTop()));
    }
    // Returns whether a route took the link. True does not mean that the screen is already there,
    // so callers still wait for it.
    bool follow(const std::string& link) {
        return services()->linkServiceSingleton()->handleURL(platform::URL::parse(link));
    }

    // The tab bar asks the application's page-module factory which kinds have a page.
    static std::vector<platform::AssemblyClass> tabBarAssemblies() {
        // Assemblies are listed by class, and a new container is made from the list for each test,
        // so services with their state are not carried over.
        std::vector<platform::AssemblyClass> assemblies{
            platform::AssemblyClass::of<QVServicesAssembly>(),
            platform::AssemblyClass::of<QVTabBarAssembly>(),
            platform::AssemblyClass::of<QVRoutesAssembly>(),
            platform::AssemblyClass::of<QVAnalyticsAssembly>(),
            platform::AssemblyClass::of<QVValidatorsAssembly>()};
        // The pages share the feed's section modules (people, jobs).
        for (const auto& sections : QVFeedMainModuleAssemblies::all())
            assemblies.push_back(sections);
        for (const auto& pages : QVContentPagesStoryboards::screenAssemblies())
            assemblies.push_back(pages);
        return assemblies;
    }

    // Declared before the storyboard and the tab bar, so it is destroyed after them and is ready
    // when the constructor body asks for services.
    std::shared_ptr<platform::Container> container =
        std::make_shared<platform::Container>(tabBarAssemblies());
    std::shared_ptr<platform::Storyboard> main;
    std::shared_ptr<QVTabBarViewController> tabBar;
};

TEST_F(TabBarModuleTest, AfterSignInTheTabsAreSetUpAndTheFeedIsSelected) {
    auto landing = main->instantiateInitialViewController();
    // The landing screen is the root of the window's navigation, and the tab bar is pushed on top
    // of it.
    presentationtest::NavigationWindow window(landing);
    openTabBar(window);
    // Two of the five tab scenes are not registered, so the indexes are feed 0, contacts 1 and
    // account 2.
    ASSERT_EQ(tabBar->viewControllers().size(), 3u);
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
    // The contacts tab is configured before the account tab; the feed stub writes nothing.
    EXPECT_EQ(journal(), (std::vector<std::string>{"chats tab", "account tab"}));
    EXPECT_TRUE(tabBar->navigationItem()->hidesBackButton());
    ASSERT_TRUE(tabBar->longPressGestureRecognizer());

    // The index follows the tabs that exist, so the account is at 2 here, not at its place among
    // all five.
    tabBar->showAccountModule();
    EXPECT_EQ(tabBar->selectedIndex(), 2u);
    tabBar->showContactsModule();
    EXPECT_EQ(tabBar->selectedIndex(), 1u);
    tabBar->showBookmarksModule();
    EXPECT_EQ(tabBar->selectedIndex(), 1u) << "no bookmarks screen yet: the tab stays";
}

// Sign-in unwinds the login pages to landing, an animated dismissal, and landing pushes the tab bar
// at once: the pages are dismissed once, the tab bar starting no dismissal of its own.
TEST_F(TabBarModuleTest, TheTabBarShownWhileTheLoginPagesLeaveDismissesNothing) {
    auto landing = main->instantiateInitialViewController();
    presentationtest::NavigationWindow window(landing);
    // Presented without animation and dismissed with it, so the login pages are still leaving when
    // the tab bar arrives.
    auto login = std::make_shared<platform::NavigationController>();
    login->setViewControllers({std::make_shared<platform::ViewController>()}, false);
    landing->presentViewController(login, false);
    landing->dismissViewControllerAnimated(true);
    // Without a dismissal under way the rest of the test would prove nothing, so this check is
    // fatal.
    ASSERT_TRUE(login->isBeingDismissed());

    // A second dismissal would show as a warning on stderr, so the capture spans configuring,
    // pushing and loading the view.
    testing::internal::CaptureStderr();
    auto input = std::dynamic_pointer_cast<QVTabBarModuleInput>(tabBar->moduleInput);
    ASSERT_TRUE(input);
    // The steps of openTabBar() are repeated here without its draining of the queue, so the view
    // loads while the dismissal is still running.
    input->configureModule();
    window.navigation->pushViewController(tabBar, false);
    // Asking for the view makes it load now, inside the capture.
    tabBar->view();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings.find("Attempt to dismiss"), std::string::npos) << warnings;
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
    // The dismissal must still come to its end, and must leave the tab bar on top of the
    // navigation.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !landing->presentedViewController(); }));
    EXPECT_FALSE(login->isBeingDismissed());
    EXPECT_EQ(window.navigation->topViewController(), tabBar);
}

TEST_F(TabBarModuleTest, AURLOpenedByThePlatformOpensItsPageOverTheTabBar) {
    presentationtest::NavigationWindow window(main->instantiateInitialViewController());
    // The link is followed just once: opening the tab bar registers the routes, and the waiting
    // link must then open without another call.
    ASSERT_FALSE(follow("quovana:///NEWS/news_1")) << "no route yet: the link waits";
    openTabBar(window);
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return presentedInput<routestest::ContentPagesInput>() != nullptr; }));
    auto pager = presentedInput<routestest::ContentPagesInput>();
    // The pager's object is cast to the feed type to read its kind and id; a failed cast gives
    // null, hence the fatal check before use.
    auto object = std::dynamic_pointer_cast<QVFeedObject>(pager->object);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->type, "NEWS");
    EXPECT_EQ(object->uniqueID, "news_1");
    EXPECT_EQ(pager->index, 0);
    EXPECT_EQ(pager->type, 0) << "a page opened by a link pages nowhere";
}

// A link to a kind without a page used to open a pager with nothing in it; the factory is asked
// first, and every kind a link can name now has its page.
TEST_F(TabBarModuleTest, ALinkToEveryKindOpensItsPager) {
    presentationtest::NavigationWindow window(main->instantiateInitialViewController());
    openTabBar(window);
    for (const char* link :
         {"quovana:///PROFILE/prof_1", "quovana:///FIRM/firm_1", "quovana:///RANKING/catalogue_1",
          "quovana:///SYNDICATE/syndicate_1", "quovana:///JOB/job_1"}) {
        // Names the link in a failure message, since the checks are the same for all five.
        SCOPED_TRACE(link);
        ASSERT_TRUE(follow(link));
        // Not fatal, so one kind without a page does not hide the result for the others.
        EXPECT_TRUE(qvtest::runMainLoopUntil(
            [&] { return presentedInput<routestest::ContentPagesInput>() != nullptr; }));
        // Each pager is removed before the next link; otherwise the next wait would be met at once
        // by the pager still on screen.
        tabBar->dismissViewControllerAnimated(false);
        qvtest::runMainQueueUntilEmpty();
    }
}

TEST_F(TabBarModuleTest, ALinkArrivingDuringADismissalOpensOnceItEnds) {
    presentationtest::NavigationWindow window(main->instantiateInitialViewController());
    openTabBar(window);
    ASSERT_TRUE(follow("quovana:///EVENT/event_1"));
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return presentedInput<routestest::ContentPagesInput>() != nullptr; }));
    // Lets the work queued by the first presentation finish, so the second link meets a settled
    // screen.
    qvtest::runMainQueueUntilEmpty();
    // Both links open the same kind of pager, so the first screen is remembered to tell the second
    // from it.
    auto first = tabBar->presentedViewController();

    ASSERT_TRUE(follow("https://www.quovana.com/investment-news/some-slug"));
    // Confirms that the link has started to remove the first page and that the second therefore
    // arrives during a dismissal.
    ASSERT_TRUE(first->isBeingDismissed());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto pager = presentedInput<routestest::ContentPagesInput>();
        // A pager alone is not enough, because the old one also matches until it has gone.
        return pager && tabBar->presentedViewController() != first;
    }));
    auto object = std::dynamic_pointer_cast<QVFeedObject>(
        presentedInput<routestest::ContentPagesInput>()->object);
    // For a web address the slug is the whole path, section included, and the kind comes from the
    // section: investment-news gives NEWS.
    EXPECT_EQ(object->slug, "investment-news/some-slug");
    EXPECT_EQ(object->type, "NEWS");
}

TEST_F(TabBarModuleTest, ConversationsSearchAndThePhoneScreenOpenAsTheirLinksSay) {
    presentationtest::NavigationWindow window(main->instantiateInitialViewController());
    openTabBar(window);
    // The path becomes the chat's slug, and the query names the item it is about: id=news_1 and
    // type=NEWS arrive as a feed object.
    ASSERT_TRUE(follow("https://www.quovana.com/messages/chat_abc?id=news_1&type=NEWS"));
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return presentedInput<routestest::ChatInput>() != nullptr; }));
    auto chat = presentedInput<routestest::ChatInput>();
    EXPECT_EQ(chat->slug, "messages/chat_abc");
    EXPECT_TRUE(chat->modally);
    ASSERT_TRUE(chat->feedObject);
    EXPECT_EQ(chat->feedObject->uniqueID, "news_1");
    // The chat comes inside a navigation controller, which the wait for the search screen below
    // uses to tell the two apart.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::NavigationController>(
        tabBar->presentedViewController()));
    qvtest::runMainQueueUntilEmpty();

    ASSERT_TRUE(follow("quovana:///SEARCH"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto presented = tabBar->presentedViewController();
        return presented && !std::dynamic_pointer_cast<platform::NavigationController>(presented);
    })) << "search is shown without a navigation controller of its own";
    qvtest::runMainQueueUntilEmpty();

    // The phone screen has to replace the search screen still presented; its input type shows when
    // it is on top.
    ASSERT_TRUE(follow("quovana:///PHONENUMBER"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return presentedInput<PhoneInput>() != nullptr; }));
    EXPECT_EQ(journal().back(), "phone number");
    qvtest::runMainQueueUntilEmpty();

    // Covers the whole way to the editor, during which the phone screen must be dismissed once and
    // the editor pushed.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(follow("quovana:///ACCOUNT/EDIT"));
    // The result is kept in a variable and checked after the capture ends, because a fatal failure
    // in between would leave stderr captured.
    const bool edited = qvtest::runMainLoopUntil([&] {
        // Both must hold: the editor is pushed over the tab bar, and the phone screen is gone.
        return window.navigation->topViewController() != tabBar &&
               !tabBar->presentedViewController();
    });
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(edited);
    EXPECT_EQ(warnings.find("Attempt to dismiss"), std::string::npos)
        << "the phone screen is dismissed once: " << warnings;
    // The identifier is the scene's name in the storyboard, which is how a stub screen without an
    // input of its own is recognised.
    EXPECT_EQ(window.navigation->topViewController()->restorationIdentifier(), "AccountEdit");
    EXPECT_EQ(tabBar->selectedIndex(), 2u) << "the account tab under the editor";

    // No waiting here: the editor is popped and the feed tab selected before the call returns.
    ASSERT_TRUE(follow("quovana:///STREAM"));
    EXPECT_EQ(window.navigation->topViewController(), tabBar) << "sections pop to the tab bar";
    EXPECT_EQ(tabBar->selectedIndex(), 0u);
}

TEST_F(TabBarModuleTest, TabItemTapsScrollTheShownTabAndThePopoverPointsAtContacts) {
    presentationtest::NavigationWindow window(main->instantiateInitialViewController());
    openTabBar(window);
    platform::TouchSynthesizer touches;
    const auto& items = tabBar->tabBar()->items();
    ASSERT_EQ(items.size(), 3u);
    // The cast picks out the stub that counts scroll requests; the other tabs use screens without
    // a counter.
    auto feed = std::dynamic_pointer_cast<ScrollingTabScreen>(tabBar->viewControllers()[0]);
    ASSERT_TRUE(feed);
    // The feed is already selected, so this tap changes no tab and counts as a request to scroll.
    ASSERT_TRUE(touches.tapView(items[0]->view()));
    EXPECT_EQ(feed->scrollsToTop, 1) << "the item of the tab shown scrolls it to the top";

    // One URL gives a popover 46 wide and 32 high. The value from parse() is dereferenced
    // directly, so the text must be a valid URL.
    tabBar->showNewMessagesBannerWithPhotoURLs(
        {*platform::URL::parse("unsupported://img.example/a.png")});
    auto popover = tabBar->contactsPopoverView();
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->preferedContentSize.width, 46);
    EXPECT_EQ(popover->preferedContentSize.height, 32);
    const auto item = items[1]->view();
    // The item's frame is relative to its superview, while the popover's point is compared in the
    // tab bar's view, so the frame is converted first.
    const auto itemFrame = item->superview()->convertRectToView(item->frame(), tabBar->view());
    EXPECT_EQ(popover->point().x, itemFrame.midX()) << "over the contacts item";

    std::vector<platform::URL> five;
    for (const char* name : {"a", "b", "c", "d", "e"})
        five.push_back(
            *platform::URL::parse(std::string("unsupported://img.example/") + name + ".png"));
    tabBar->showNewMessagesBannerWithPhotoURLs(five);
    EXPECT_EQ(tabBar->contactsPopoverView(), popover) << "updated in place";
    // Five URLs give 182 against 46 for one, which is 136 more for four more photos, or 34 each.
    EXPECT_EQ(popover->preferedContentSize.width, 182);

    // A tap on the item of a tab that is not shown selects that tab and scrolls nothing, so the
    // feed's count stays at 1.
    ASSERT_TRUE(touches.tapView(items[2]->view()));
    EXPECT_TRUE(tabBar->contactsPopoverView()) << "another tab leaves the popover";
    EXPECT_EQ(feed->scrollsToTop, 1);
    ASSERT_TRUE(touches.tapView(items[1]->view()));
    EXPECT_EQ(tabBar->selectedIndex(), 1u);
    qvtest::runMainQueueUntilEmpty();
    EXPECT_FALSE(popover->superview()) << "the contacts item hides it";
    // The test holds the last reference to the popover. Once it is dropped the tab bar reports
    // none, so the tab bar itself does not keep a hidden popover alive.
    popover.reset();
    EXPECT_FALSE(tabBar->contactsPopoverView());
}

TEST_F(TabBarModuleTest, TheModuleIsOneGraphOnTheApplicationsSharedServices) {
    // A second module from the same storyboard, to tell what belongs to each module from what is
    // shared.
    auto other = std::static_pointer_cast<QVTabBarViewController>(
        main->instantiateViewControllerWithIdentifier("TabBar"));
    auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->output);
    auto otherPresenter = std::dynamic_pointer_cast<QVTabBarPresenter>(other->output);
    ASSERT_TRUE(presenter && otherPresenter);
    EXPECT_NE(presenter, otherPresenter);
    // The presenter refers to its view weakly, and the object locked here must be the very
    // controller whose output it is.
    EXPECT_EQ(presenter->view.lock(), std::dynamic_pointer_cast<QVTabBarViewInput>(tabBar));
    // One presenter serves both as the view's output and as the module's input, so configuring the
    // module reaches the object that handles the view's events.
    EXPECT_EQ(std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->moduleInput), presenter);
    auto interactor = std::dynamic_pointer_cast<QVTabBarInteractor>(presenter->interactor);
    ASSERT_TRUE(interactor);
    // Services are compared by address with those of the container; a separate link service would
    // not know the routes registered in the shared one.
    EXPECT_EQ(interactor->linkService, services()->linkServiceSingleton());
    EXPECT_EQ(interactor->sessionStorage, services()->sessionStorage());
    ASSERT_TRUE(tabBar->notificationsDisplayManager);
    // The display manager reports to the same presenter as the view does.
    EXPECT_EQ(tabBar->notificationsDisplayManager->output, tabBar->output);
}

TEST_F(TabBarModuleTest, AModuleFactoryMakesTheSceneItNames) {
    // Without a scene name the factory uses the storyboard's initial scene, which the fixture set
    // to "Landing"; with a name it makes that scene.
    QVTabBarRouterModuleFactory initial(main, std::nullopt);
    EXPECT_EQ(initial.instantiateModuleTransitionHandler()->restorationIdentifier(), "Landing");
    QVTabBarRouterModuleFactory named(main, "AccountEdit");
    EXPECT_EQ(named.instantiateModuleTransitionHandler()->restorationIdentifier(), "AccountEdit");
}

} // namespace
