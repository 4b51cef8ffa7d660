/*
 * Opens profile pages through the feed's router and checks what they show, how their buttons
 * respond and what they forget when reused. Expected names and ids come from the sample directory,
 * so the tests hold no copies of them. A page object appears before its content does, so tests
 * that read cells first wait for the fresh content to be rendered. Others go on to drive the
 * page's presenter directly with slugs, ids or an altered user. The last test needs no page: it
 * fills users from JSON and looks at the rows the factory makes for them.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/ProfileActions/QVProfileAction.h"
#include "Classes/BusinessLogic/Models/States/ProfileContent/QVProfileContentState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Cache/QVCacheService.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Presenter/QVFeedMainPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouterInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentDataDisplayManager.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentPlaceholderView.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Server/Content/SampleDirectory.h"
#include "tests/Classes/Presentation/Modules/ContentPages/ContentPagesFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Adds to the content pages fixture the way to a single profile and the lookups the tests share.
// The lookups report failure as null or false, so the tests assert on them before going on.
class ProfilePage : public contentpagestest::ContentPagesFixture {
protected:
    // Presented alerts are reached through a static call and not through the fixture, so one left
    // open could make alertShown() true in a later test.
    ~ProfilePage() override {
        for (const auto& alert : platform::AlertController::presentedAlerts())
            AlertWindow::hide(alert);
    }

    // The sample member at `index` of the directory (1 signs in here; 2 to 4 sign in elsewhere).
    static const server::MemberRecord& member(size_t index) {
        return server::SampleDirectory::shared().people()[index].record;
    }
    // The first such member in directory order, or an empty string when every member has an
    // account.
    static std::string memberWithoutAccount() {
        for (const auto& person : server::SampleDirectory::shared().people())
            if (!person.record.hasAccount) return person.record.profileID;
        return {};
    }

    // Opens the pager on one profile reference, as a tapped member does, and waits for its page.
    std::shared_ptr<QVProfileContentViewController> openProfile(const std::string& uniqueID) {
        openFeed();
        // Only the id and the type are filled in, so the name and the other details cannot come
        // from this reference.
        auto reference = std::make_shared<QVFeedPeople>();
        reference->uniqueID = uniqueID;
        reference->type = "PROFILE";
        // The feed's output is cast to the concrete presenter because the router is reached
        // through it.
        auto presenter = std::dynamic_pointer_cast<QVFeedMainPresenter>(feed->output);
        if (!presenter) return nullptr;
        presenter->router->showContentWithObjectAtIndexWithType(reference, 0, 0);
        std::shared_ptr<QVProfileContentViewController> page;
        // The result is not needed: if no profile page turns up, the last cast leaves the page
        // null, and that is what callers assert on. This waits for the page only; its content
        // takes waitForSections().
        waitFor([&] {
            page = std::dynamic_pointer_cast<QVProfileContentViewController>(currentPage());
            return page != nullptr;
        });
        return page;
    }

    static std::shared_ptr<QVProfileContentPresenter>
    presenterOf(const std::shared_ptr<QVProfileContentViewController>& page) {
        return std::dynamic_pointer_cast<QVProfileContentPresenter>(page->output);
    }

    // Neither condition ends the wait alone: the table must be visible and the state must be the
    // one for fresh content, so rows shown from the cache are not enough.
    bool waitForSections(const std::shared_ptr<QVProfileContentViewController>& page) {
        return waitFor([&] {
            return !page->tableView()->isHidden() &&
                   page->module()->moduleState() == QVFeedContentModuleStateFreshContentRendered;
        });
    }

    // Returns the first cell of the wanted class among those on screen; a row scrolled out of view
    // is not found. The layout pass comes first so that the visible cells match the latest
    // sections.
    template <class Cell>
    std::shared_ptr<Cell> visibleCell(const std::shared_ptr<QVProfileContentViewController>& page) {
        page->tableView()->layoutIfNeeded();
        for (const auto& cell : page->tableView()->visibleCells())
            if (auto found = std::dynamic_pointer_cast<Cell>(cell)) return found;
        return nullptr;
    }

    // The conversation presented over the window's stack, once it is there.
    std::shared_ptr<QVChatViewController> presentedConversation() const {
        // Follows the chain of presented controllers to its end, since one may present another.
        // The chat must be the top controller of a navigation controller there; anything else at
        // the end, such as an alert, gives null.
        auto presented = window->navigation->presentedViewController();
        while (presented && presented->presentedViewController())
            presented = presented->presentedViewController();
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(presented);
        return navigation ? std::dynamic_pointer_cast<QVChatViewController>(
                                navigation->topViewController())
                          : nullptr;
    }
    static bool alertShown() { return !platform::AlertController::presentedAlerts().empty(); }
    // Looks only for the snack window and not at its content, so any snack counts as a connection
    // error here.
    static bool connectionErrorShown() {
        return KVBSnacks::sharedInstance()->snacksWindow() != nullptr;
    }
};

TEST_F(ProfilePage, AMemberShowsNameHeadlineActionAndTheContactsInCommon) {
    const auto& caspian = member(2);
    auto page = openProfile(caspian.profileID);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForSections(page));
    auto info = visibleCell<QVProfileContentUserInfoTableViewCell>(page);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->nameLabel()->text(), caspian.firstName + " " + caspian.lastName);
    EXPECT_FALSE(info->jobTitleLabel()->text().empty());
    auto action = visibleCell<QVProfileContentActionTableViewCell>(page);
    ASSERT_TRUE(action) << "a member with an account offers a chat";
    auto user = presenterOf(page)->state()->user;
    // Guards the dereference in the next check: the contacts may be absent as well as empty.
    ASSERT_TRUE(user && user->mutualContacts);
    EXPECT_FALSE(user->mutualContacts->empty()) << "the sign-in members share contacts";
    const auto& sections = page->dataDisplayManager->tableViewManager()->sectionItems();
    EXPECT_GE(sections.size(), 2u) << "the contacts in common follow the member's rows";
    EXPECT_TRUE(page->loadingOverlayView()->isHidden());
}

// The action types: a chat for USER_CHAT and for CONCIERGE_CHAT through its link (the concierge;
// the member without an account has no chat of their own, so a chat with them is refused). The
// chat the server answers with opens over the page.
class ProfilePageAction : public ProfilePage, public testing::WithParamInterface<bool> {};

// True opens a member with an account, false the one without. Both must end in a conversation
// through the same button.
TEST_P(ProfilePageAction, TheActionButtonAsksForTheChatAndOpensIt) {
    auto page = openProfile(GetParam() ? member(2).profileID : memberWithoutAccount());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForSections(page));
    // Work already queued on the main queue is done before the button is looked up and tapped.
    presentationtest::drainMainQueue();
    auto action = visibleCell<QVProfileContentActionTableViewCell>(page);
    ASSERT_TRUE(action);
    ASSERT_TRUE(touches.tapView(action->button()));
    std::shared_ptr<QVChatViewController> conversation;
    // A failure sign ends the wait too, so a refused chat is reported at once and not after the
    // full waiting time. The assertions after it tell the outcomes apart.
    EXPECT_TRUE(waitFor([&] {
        conversation = presentedConversation();
        return conversation || alertShown() || connectionErrorShown();
    }));
    ASSERT_TRUE(conversation) << "the conversation does not open";
    EXPECT_FALSE(alertShown());
    EXPECT_FALSE(conversation->navigationItem()->leftBarButtonItem() == nullptr)
        << "a conversation opened over the page closes by its own button";
    // Closed without animation and then drained, so that the conversation is not left over the
    // window when the fixture is torn down.
    conversation->navigationController()->dismissViewControllerAnimated(false);
    presentationtest::drainMainQueue();
}

// Bool() gives false and then true, so the member without an account runs first.
INSTANTIATE_TEST_SUITE_P(MemberAndConcierge, ProfilePageAction, testing::Bool());

// A server refusal used to show "Connection error" with a retry that could never succeed.
TEST_F(ProfilePage, AMemberTheServerRefusesShowsItsMessageWithoutRetry) {
    auto page = openProfile("prof_nobody_by_that_name");
    ASSERT_TRUE(page);
    // Either sign ends the wait, and the next line then demands the alert, so the wrong one fails
    // straight away.
    ASSERT_TRUE(waitFor([&] { return alertShown() || connectionErrorShown(); }));
    ASSERT_TRUE(alertShown());
    auto alert = platform::AlertController::presentedAlerts().front();
    // A missing message is turned into an empty one, so both fail here.
    EXPECT_FALSE(alert->message().value_or("").empty());
    EXPECT_FALSE(connectionErrorShown());
    EXPECT_EQ(page->module()->moduleState(), QVFeedContentModuleStateFreshContentFailed);
}

// A firm typed in by the member has no id: the link used to open a page on nothing.
TEST_F(ProfilePage, AFirmWithoutAnIdOpensNoPage) {
    auto page = openProfile(member(2).profileID);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForSections(page));
    // The user held by the presenter's state is edited in place below, so the tap meets a firm
    // with a name and no id, without another load.
    auto user = presenterOf(page)->state()->user;
    ASSERT_TRUE(user);
    user->companyName = "A firm of their own";
    user->companyUniqueID.reset();
    auto info = visibleCell<QVProfileContentUserInfoTableViewCell>(page);
    ASSERT_TRUE(info);
    const auto top = window->navigation->topViewController();
    // Editing the user does not redraw the cell, so the link's text is set by hand. The layout
    // pass then gives the button a frame the tap can hit.
    info->firmButton()->titleLabel()->setText("A firm of their own");
    info->setNeedsLayout();
    info->layoutIfNeeded();
    ASSERT_TRUE(touches.tapView(info->firmButton()));
    // A push still waiting on the main queue would be missed without this, and the comparison
    // would pass too early.
    presentationtest::drainMainQueue();
    EXPECT_EQ(window->navigation->topViewController(), top);
}

// A reused page kept the other way of finding its member: an id after a slug fetched the old
// slug, a slug after an id kept the old reference and dropped every answer.
TEST_F(ProfilePage, AReusedPageForgetsTheOtherWayItWasFound) {
    auto page = openProfile(member(2).profileID);
    ASSERT_TRUE(page);
    auto presenter = presenterOf(page);
    auto bySlug = std::make_shared<QVFeedPeople>();
    bySlug->slug = "investment-professional/someone";
    presenter->configureWithObject(bySlug);
    EXPECT_EQ(presenter->slug, std::optional<std::string>("investment-professional/someone"));
    // Passes if there is no state at all or if the state holds no reference.
    EXPECT_FALSE(presenter->state() && presenter->state()->feedUser);
    auto byID = std::make_shared<QVFeedPeople>();
    // Another member than the one the page was opened on, so an id left over from the opening
    // cannot satisfy the last check.
    byID->uniqueID = member(3).profileID;
    presenter->configureWithObject(byID);
    EXPECT_FALSE(presenter->slug.has_value());
    ASSERT_TRUE(presenter->state());
    EXPECT_EQ(presenter->state()->uniqueID, member(3).profileID);
}

// Read without an id, the cache answers with its entry for the bare class: another member.
TEST_F(ProfilePage, ASlugOpenedPageDoesNotReadTheCache) {
    auto page = openProfile(member(2).profileID);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForSections(page));
    // Made without an id, so it can be cached only under its class, which is the entry a read
    // without an id would meet.
    auto stranger = std::make_shared<QVUser>();
    stranger->firstName = "Cached";
    stranger->lastName = "Stranger";
    // No completion block is passed; the drain that follows runs whatever the write has put on the
    // main queue.
    services->cacheService()->cacheObjectWithCompletionBlock(stranger, {});
    presentationtest::drainMainQueue();
    auto presenter = presenterOf(page);
    auto bySlug = std::make_shared<QVFeedPeople>();
    bySlug->slug = "investment-professional/someone";
    // The page is cleared before it is configured, so the title checked below can come only from
    // the slug reference or from the cache.
    page->prepareForReuse();
    presenter->configureWithObject(bySlug);
    presenter->fetchCachedContent();
    presentationtest::drainMainQueue();
    // An entry read from the cache would show up here, as the title over the loading page. The
    // reference itself has no name, so the title must stay empty.
    EXPECT_NE(page->loadingOverlayView()->title(), "Cached Stranger");
    EXPECT_EQ(page->loadingOverlayView()->title(), "");
}

// "%@ %@" used to show "(null)" for a missing part of the name.
TEST_F(ProfilePage, ANameWithAMissingPartShowsOnlyThePartThere) {
    auto page = openProfile(member(2).profileID);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForSections(page));
    // A copy, so that the user in the presenter's state keeps its last name until the new one is
    // rendered.
    auto user = std::make_shared<QVUser>(*presenterOf(page)->state()->user);
    user->lastName.reset();
    // Called directly in place of a server answer, since the sample member has both names.
    presenterOf(page)->renderFreshContent(user);
    presentationtest::drainMainQueue();
    auto info = visibleCell<QVProfileContentUserInfoTableViewCell>(page);
    ASSERT_TRUE(info);
    // The text must equal the first name exactly, so a trailing space would fail as well.
    EXPECT_EQ(info->nameLabel()->text(), member(2).firstName);
}

} // namespace

namespace {

// A member whose action is NONE, another word or missing offers no button; the chats do.
TEST(ProfilePageRows, OnlyAChatActionMakesAnActionRow) {
    // Every action here has a title, even where no row is expected, so a title alone must not
    // bring up the button.
    const std::pair<const char*, bool> cases[] = {
        {R"({"unique_id": "p", "action": {"type": "NONE", "title": "None"}})", false},
        {R"({"unique_id": "p", "action": {"type": "SOMETHING_NEW", "title": "New"}})", false},
        {R"({"unique_id": "p", "action": {"title": "No type"}})", false},
        {R"({"unique_id": "p"})", false},
        {R"({"unique_id": "p", "action": {"type": "USER_CHAT", "title": "Message"}})", true},
        {R"({"unique_id": "p", "action": {"type": "CONCIERGE_CHAT", "title": "Ask"}})", true},
    };
    QVProfileContentCellItemsFactory factory;
    for (const auto& [text, hasButton] : cases) {
        SCOPED_TRACE(text);
        // Each case starts from a new user, so no action carries over from the case before; the
        // factory is shared by all of them.
        QVUser user;
        // Filling the user from JSON puts the reading of the action's type under test together
        // with the factory.
        user.fillWithProperties(nlohmann::json::parse(text));
        bool found = false;
        // One matching row anywhere is enough; its position and the number of such rows are not
        // checked.
        for (const auto& row : factory.cellItemsForUser(user))
            found = found || std::dynamic_pointer_cast<QVProfileContentActionTableViewCellItem>(
                                 row) != nullptr;
        EXPECT_EQ(found, hasButton);
    }
}

} // namespace
