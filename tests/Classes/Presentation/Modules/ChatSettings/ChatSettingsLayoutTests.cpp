/*
 * Measures where the leave button sits on the settings screen, using the scene from the storyboard
 * inside a window. The fixture sets up process-wide state, namely the server address, the
 * storyboards and the container, and its destructor takes that down again for the next test. For
 * each case show builds a group, hands it to the module, pushes the screen and lays it out. The
 * test then compares frames, mostly in the content coordinates of the table.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Core/Requests/QVAPIConfig.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsModuleInput.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVChatsStoryboards.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The settings scene as the "Chats" storyboard makes it, on a group of `others` and the member,
// against a loopback server that knows nothing.
class ChatSettingsLayoutTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the server already has its address.
    // The address goes into the environment before the container is installed, so that whatever is
    // built from then on finds the loopback server.
    ChatSettingsLayoutTest() {
        setenv(QVAPIConfig::kBaseURLEnvironmentVariable, (server.baseURL() + "api/v1/").c_str(), 1);
        // The application object is shared by the process, so it is reset before this test
        // registers anything of its own.
        platform::Application::shared()->reset();
        QVApplicationStoryboards::registerStoryboards();
        QVApplicationContainer::install(QVApplicationStoryboards::screenAssemblies());
        platform::Application::shared()->setDelegate(delegate);
    }
    // The order matters: the windows go first, then the queued work runs while the container and
    // the storyboards still exist, and only then are the shared objects reset.
    ~ChatSettingsLayoutTest() override {
        window.reset();
        if (delegate->window) delegate->window->setHidden(true);
        qvtest::runMainQueueUntilEmpty();
        platform::Application::shared()->reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
        unsetenv(QVAPIConfig::kBaseURLEnvironmentVariable);
    }

    // Returns null when the scene does not have the expected controller or module input, which the
    // caller asserts on. A second call replaces the window of the first, so the screens of two
    // cases are not stacked.
    std::shared_ptr<QVChatSettingsViewController> show(size_t others) {
        auto chat = std::make_shared<QVChat>();
        chat->uniqueID = "g1";
        chat->displayName = "Deal team";
        chat->isGroupChat = true;
        std::vector<std::shared_ptr<QVChatMember>> members;
        // The bound is inclusive to make room for the member's own entry: with others = 2 the
        // group has p0, p1 and p2.
        for (size_t index = 0; index <= others; ++index) {
            auto member = std::make_shared<QVChatMember>();
            member->uniqueID = "p" + std::to_string(index);
            member->name = "Member " + std::to_string(index);
            members.push_back(member);
        }
        chat->members = members;
        auto screen = std::dynamic_pointer_cast<QVChatSettingsViewController>(
            platform::Storyboard::storyboardWithName(QVBaseRouter::kChatsStoryboardName)
                ->instantiateViewControllerWithIdentifier(QVChatsStoryboards::kChatSettingsScene));
        if (!screen) return nullptr;
        auto input = std::dynamic_pointer_cast<QVChatSettingsModuleInput>(
            platform::ViewControllerTransitionHandler::moduleInputOf(screen));
        if (!input) return nullptr;
        // The chat is handed over before the push, so it is in place when the screen enters the
        // window.
        input->configureModuleWithChat(chat);
        window = std::make_unique<presentationtest::NavigationWindow>(
            std::make_shared<platform::ViewController>());
        window->navigation->pushViewController(screen, false);
        // Queued updates are let through first, so that the layout pass below measures the rows
        // they bring.
        presentationtest::drainMainQueue();
        window->window->layoutIfNeeded();
        return screen;
    }

    // Declared first and therefore destroyed last, after the window and the delegate whose
    // requests may go to it.
    qvtest::LoopbackServer server;
    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();
    std::unique_ptr<presentationtest::NavigationWindow> window;
};

} // namespace

// With few rows the leave button rests 24 points above the bottom of the visible area; with many
// it lies right below the last row, out of sight until the list is scrolled to its end.
TEST_F(ChatSettingsLayoutTest, TheLeaveButtonRestsAtTheBottomOrFollowsTheLastRow) {
    struct Case {
        size_t others;
        bool followsRows;
    };
    for (const Case& c : {Case{2, false}, Case{20, true}}) {
        SCOPED_TRACE(c.others);
        auto screen = show(c.others);
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        // The lower edge of the area above the bottom inset, in content coordinates. A table 600
        // high with a bottom inset of 120 and offset 0 gives 600 - (120 - 0) = 480; scrolling down
        // by 50 moves it to 530.
        const auto visibleBottom = [&] {
            return table->frame().height() -
                   (table->contentInset().bottom - table->contentOffset().y);
        };
        const auto container = screen->leaveChatButtonContainer()->frame();
        // The button takes 48 to 96 of the container's 120 points, which leaves 24 points below
        // it.
        EXPECT_EQ(container.height(), 120);
        EXPECT_EQ(screen->leaveChatButton()->frame(),
                  (platform::Rect{0, 48, table->frame().width(), 48}));
        if (!c.followsRows) {
            EXPECT_DOUBLE_EQ(container.minY(), visibleBottom());
            continue;
        }
        // Container top plus 48 is the top of the button. It has to lie beyond the lower edge of
        // the frame, which is the offset plus the height.
        EXPECT_GT(container.minY() + 48, table->contentOffset().y + table->frame().height())
            << "the button shows before the end of the list";
        // The furthest scroll position: with content 1200 high, an inset of 120 and a frame of 600
        // it is 1200 + 120 - 600 = 720.
        const double end =
            table->contentSize().height + table->contentInset().bottom - table->frame().height();
        table->setContentOffset({0, end});
        table->layoutIfNeeded();
        // The frame is asked for again because the container constant was taken before scrolling.
        EXPECT_DOUBLE_EQ(screen->leaveChatButtonContainer()->frame().minY(),
                         table->contentSize().height)
            << "the button is not right below the last row";
        // The button's frame is relative to its container, so it is shifted into the table's
        // coordinates. With the container at 1200 the button spans 1248 to 1296, inside the
        // visible end at 720 + 600 = 1320.
        const auto button = screen->leaveChatButton()->frame().offsetBy(
            0, screen->leaveChatButtonContainer()->frame().minY());
        EXPECT_LE(button.maxY(), table->contentOffset().y + table->frame().height())
            << "scrolled to the end, the button is not in sight";
    }
}
