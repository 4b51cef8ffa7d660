/*
 * Walks through sharing content in a conversation by driving the real screens: tab bar, chat,
 * search and content pager. openCaspianChat has to run first, since it leaves the navigation
 * controller and chat screen in the fixture's fields; pickFirstResultFor works on those and leaves
 * the chosen object in `picked` for the test to compare. Screens and data arrive asynchronously,
 * so steps wait on a condition before the next touch. A fatal assertion inside a helper returns
 * from that helper only, which is why the tests ask HasFatalFailure after each one.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Classes/QVApplicationContainer.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Goes depth first, adding a label's own text before those of its subviews, so labels nested at
// any depth are found. The view must not be null.
void collectLabelTexts(const std::shared_ptr<platform::View>& view,
                       std::vector<std::string>& texts) {
    if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
        texts.push_back(label->text());
    for (const auto& subview : view->subviews())
        collectLabelTexts(subview, texts);
}

// The conversation's add-content button on the sample server: search, a typed text and the search
// key, a result in the pager, its chat button, and the card back in the conversation's bar.
class ChatContentSearchTest : public contentpagestest::ContentPagesFixture {
protected:
    // Caspian's chat as the new-message banner opens it (storyboard "Chats"), or pushed from the
    // contacts tab's scene of "Main".
    void openCaspianChat(bool fromBanner) {
        // Stored before the tab bar is created and configured, so whatever reads this key on the
        // way up already finds true.
        services->persistentStorage()->setObjectForKey(
            nlohmann::json(true), QVTabBarInteractor::kPushNotificationsPermissionsKey);
        auto main =
            platform::Storyboard::storyboardWithName(QVApplicationContainer::kMainStoryboardName);
        auto tabs = std::dynamic_pointer_cast<QVTabBarViewController>(
            main->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
        ASSERT_TRUE(tabs);
        window = std::make_unique<presentationtest::NavigationWindow>(
            tabs, std::make_shared<QVNavigationController>());
        if (auto input = std::dynamic_pointer_cast<QVTabBarModuleInput>(tabs->moduleInput))
            input->configureModule();
        // Lets work that the configuration queued on the main queue finish before the chats are
        // fetched.
        presentationtest::drainMainQueue();

        std::shared_ptr<QVChat> caspian;
        // The completion may come later, so the match is put in a local and waited for. The loop
        // doesn't stop at a match: if two chats bore this name, the last one would be used.
        services->chatStorageService()->fetchAllChatsCachedCompletion(
            false, [&caspian](const QVChatStorageService::Chats& chats, std::optional<QVError>) {
                for (const auto& one : chats)
                    if (one->displayName == "Caspian Aldermere") caspian = one;
            });
        ASSERT_TRUE(waitFor([&] { return caspian != nullptr; })) << "no chat with Caspian";

        if (fromBanner) {
            auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabs->output);
            ASSERT_TRUE(presenter);
            // Calls the router directly in place of a tap on a banner, without animation. This way
            // in presents the conversation modally, so the navigation controller to follow is the
            // presented one and not the window's.
            presenter->router->showChatAnimatedCompletion(caspian, false, {});
            ASSERT_TRUE(waitFor([&] {
                navigation = std::dynamic_pointer_cast<platform::NavigationController>(
                    tabs->presentedViewController());
                return navigation != nullptr;
            }));
        } else {
            // This way in builds the chat scene by hand. It is configured, as not modal, before it
            // is pushed, so it has its chat by the time it appears, and the window's own
            // navigation controller carries it.
            auto scene =
                main->instantiateViewControllerWithIdentifier(QVBaseRouter::kChatRestorationId);
            auto input = std::dynamic_pointer_cast<QVChatModuleInput>(
                std::dynamic_pointer_cast<QVChatViewController>(scene)->moduleInput);
            ASSERT_TRUE(input);
            input->configureModuleWithChatModally(caspian, false);
            navigation = window->navigation;
            navigation->pushViewController(scene, false);
        }
        ASSERT_TRUE(waitFor([&] {
            // The order inside this condition matters: bubbles() reads `chat`, so the field is
            // assigned and checked for null first.
            chat = std::dynamic_pointer_cast<QVChatViewController>(navigation->topViewController());
            return chat && !bubbles().empty();
        })) << "the conversation shows no history";
    }

    // Returns the visible message rows from top to bottom; cells of other kinds are dropped. It
    // needs `chat` to be set, and rows scrolled out of view are missing, so back() is the lowest
    // visible message rather than necessarily the last of the conversation.
    std::vector<std::shared_ptr<QVChatBaseTableViewCell>> bubbles() const {
        std::vector<std::shared_ptr<QVChatBaseTableViewCell>> rows;
        // Lays out first, so that the cells match the table's latest contents.
        chat->tableView->layoutIfNeeded();
        for (const auto& cell : chat->tableView->visibleCells())
            if (auto bubble = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell))
                rows.push_back(bubble);
        // Sorted by position so that callers needn't rely on the order in which the table hands
        // out its cells.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a->frame().origin.y < b->frame().origin.y;
        });
        return rows;
    }

    // Opens search from the bar, types the text, presses the search key, taps the first result
    // and, once its page shows, the page's chat button; `picked` is the result's object.
    void pickFirstResultFor(const std::string& text) {
        ASSERT_TRUE(presentationtest::tapVisiblePartOf(chat->chatInputView->addContentButton()));
        std::shared_ptr<QVSearchMainViewController> search;
        ASSERT_TRUE(waitFor([&] {
            search = std::dynamic_pointer_cast<QVSearchMainViewController>(
                navigation->topViewController());
            // The conversation's own text view may still hold the focus while search opens.
            // Waiting until another input has it keeps the typed text out of the chat bar.
            auto typing = platform::TextInput::firstResponderInput();
            return search && typing &&
                   typing != std::dynamic_pointer_cast<platform::TextInput>(
                                 chat->chatInputView->textView());
        })) << "search did not open with its keyboard";
        // Types one char at a time and lets the queued work of each run before the next. The text
        // must be plain ASCII, since a character of several bytes would be split into separate
        // insertions.
        for (char c : text) {
            platform::TextInput::firstResponderInput()->insertText(std::string(1, c));
            presentationtest::drainMainQueue();
        }
        platform::TextInput::firstResponderInput()->pressReturn();
        std::optional<platform::IndexPath> first;
        ASSERT_TRUE(waitFor([&] {
            // Scans the sections in order and stops at the first search row; rows of other kinds
            // are passed over. If section 0 held none and row 2 of section 1 were the first, the
            // path would be section 1, row 2. The items are read anew on each poll, as results may
            // arrive at any time.
            const auto sections = search->dataDisplayManager->tableViewManager()->sectionItems();
            for (size_t s = 0; s < sections.size() && !first; ++s) {
                const auto& cells = sections[s]->cellItems();
                for (size_t r = 0; r < cells.size() && !first; ++r)
                    if (auto row =
                            std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cells[r])) {
                        first =
                            platform::IndexPath::indexPathForRowInSection(int64_t(r), int64_t(s));
                        // Taken together with the path, so the object compared later is the one
                        // whose row gets tapped.
                        picked = row->searchObject;
                    }
            }
            return first.has_value();
        })) << "the search found nothing";
        // Brings the row to the middle without animation and lays the table out, so the cell
        // exists and is in its final place when it is tapped.
        auto& table = *search->tableView;
        table.scrollToRowAtIndexPathAtScrollPositionAnimated(
            *first, platform::TableViewScrollPosition::Middle, false);
        table.layoutIfNeeded();
        auto cell = table.cellForRowAtIndexPath(*first);
        ASSERT_TRUE(cell && touches.tapView(cell));
        std::shared_ptr<QVFeedContentBaseViewController> page;
        ASSERT_TRUE(waitFor([&] {
            // Polling begins before the pager is on screen, so the casts may give null at first
            // and are checked. The page alone isn't enough: its chat button may become visible
            // later.
            auto pager = std::dynamic_pointer_cast<QVContentPagesViewController>(
                navigation->topViewController());
            auto pages = pager ? pager->pageViewController() : nullptr;
            page = pages ? std::dynamic_pointer_cast<QVFeedContentBaseViewController>(
                               pages->currentState()->viewController)
                         : nullptr;
            return page && page->chatButtonVisible;
        })) << "the result's page shows no chat button";
        // The pager lays its pages out a bar's height too low, which leaves the page's chat
        // button below the window's edge, out of a finger's reach: its control is pressed.
        presentationtest::drainMainQueue();
        page->chatButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    }

    // Null until pickFirstResultFor has found a row.
    std::shared_ptr<QVFeedObject> picked;
    // The presented controller when the chat came from the banner, otherwise the window's own;
    // search and the pager are looked for on top of it.
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<QVChatViewController> chat;
};

// The parameter is openCaspianChat's `fromBanner`: true for the banner, false for the contacts
// tab.
class ChatContentSearchByEntry : public ChatContentSearchTest,
                                 public testing::WithParamInterface<bool> {};

// Either storyboard's conversation: search closes back to it with the card in the bar, the card
// goes out and shows as the newest row, and a tap on it opens its page.
TEST_P(ChatContentSearchByEntry, APickedResultGoesOutAsACardInTheConversation) {
    openCaspianChat(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    pickFirstResultFor("infrastructure");
    ASSERT_FALSE(HasFatalFailure());
    // Compares instances, so it must be the same conversation that comes back, not a fresh one for
    // the same chat.
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == chat; }))
        << "search did not close back to the conversation";
    // Waited for separately, because the card may reach the bar after search has closed.
    ASSERT_TRUE(waitFor([&] { return chat->chatInputView->messageContentView() != nullptr; }))
        << "the bar shows no card";
    ASSERT_TRUE(waitFor([&] { return chat->chatInputView->sendButton()->isEnabled(); }));
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(chat->chatInputView->sendButton()));
    ASSERT_TRUE(waitFor([&] {
        const auto rows = bubbles();
        if (rows.empty()) return false;
        auto card = rows.back()->messageContentView();
        // A plain text bubble is a content view as well, so it is ruled out by its class. Until
        // the sent card arrives, the lowest row is an older message and the wait goes on.
        if (!card || std::dynamic_pointer_cast<QVChatMessageContentView>(card)) return false;
        std::vector<std::string> texts;
        collectLabelTexts(card, texts);
        // The title must equal a label's whole text; a picked object without a title is looked for
        // as "?".
        return std::find(texts.begin(), texts.end(), picked->title.value_or("?")) != texts.end();
    })) << "the newest row is not the picked card";
    EXPECT_EQ(chat->chatInputView->messageContentView(), nullptr) << "the bar keeps the card";

    // The sent card opens its page.
    chat->endEditing();
    presentationtest::drainMainQueue();
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(bubbles().back()->messageContentView()));
    EXPECT_TRUE(waitFor([&] {
        return std::dynamic_pointer_cast<QVContentPagesViewController>(
                   navigation->topViewController()) != nullptr;
    })) << "the card opened no page";
}

// Bool() supplies false and then true, so the test runs once for each way into the conversation.
INSTANTIATE_TEST_SUITE_P(BannerAndContactsTab, ChatContentSearchByEntry, testing::Bool());

// Search's cancel button returns to the conversation, which keeps its bar as it was.
TEST_F(ChatContentSearchTest, ClosingSearchReturnsToTheConversation) {
    openCaspianChat(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(presentationtest::tapVisiblePartOf(chat->chatInputView->addContentButton()));
    std::shared_ptr<QVSearchMainViewController> search;
    ASSERT_TRUE(waitFor([&] {
        search =
            std::dynamic_pointer_cast<QVSearchMainViewController>(navigation->topViewController());
        return search != nullptr;
    }));
    // The tap itself is the condition: it is tried again until the button can be reached and stops
    // at the first success, so cancel is pressed once.
    ASSERT_TRUE(waitFor([&] { return presentationtest::tapVisiblePartOf(search->cancelButton); }));
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == chat; }));
    // Nothing was picked, so no card may have appeared in the bar.
    EXPECT_EQ(chat->chatInputView->messageContentView(), nullptr);
    // Its bar, with the way out of the conversation, shows again.
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

} // namespace
