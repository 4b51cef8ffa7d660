/*
 * Walks the running application from the tab bar through a group conversation to its settings
 * screen, then lets tests read and operate what is shown there. openDealTeamSettings has to
 * succeed first: it fills the controller and chat fields, and the helpers that use those fields do
 * not check them for null. Each step polls with waitFor until the next controller or button is
 * there. The row helpers read the live table view, so they report the cells a user would see and
 * not the data behind them.
 */
#include "tests/Classes/Presentation/Modules/ChatSettings/ChatSettingsFixture.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsMemberTableViewCell.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <algorithm>

namespace chatsettingstest {

// Each step takes its controller from the step before, so the order is fixed. On a fresh fixture a
// false return leaves the fields of the later steps null, and a test has to stop there.
bool ChatSettingsFixture::openDealTeamSettings() {
    if (!openSettingsTab()) {
        ADD_FAILURE() << "no tab bar";
        return false;
    }
    tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(topController());
    bool fetched = false;
    // The completion looks through the whole list without stopping, so the last chat with this
    // display name would win if there were several.
    services->chatStorageService()->fetchAllChatsCachedCompletion(
        false, [&](const QVChatStorageService::Chats& chats, std::optional<QVError>) {
            for (const auto& listed : chats)
                if (listed && listed->displayName == "Deal team") chat = listed;
            fetched = true;
        });
    // The flag is separate from the chat so that an answer without the group ends the wait and
    // fails here.
    if (!waitFor([&] { return fetched; }) || !chat) {
        ADD_FAILURE() << "Deal team is not among the chats";
        return false;
    }
    auto tabs = std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->output);
    tabs->router->showChatAnimatedCompletion(chat, false, {});
    // The condition stores its result in the field at every poll, so chatNavigation is set as soon
    // as the wait succeeds. A presented controller of another type casts to null and keeps the
    // wait going.
    if (!waitFor([&] {
            chatNavigation = std::dynamic_pointer_cast<platform::NavigationController>(
                tabBar->presentedViewController());
            return chatNavigation != nullptr;
        })) {
        ADD_FAILURE() << "the conversation did not open";
        return false;
    }
    conversation =
        std::dynamic_pointer_cast<QVChatViewController>(chatNavigation->topViewController());
    std::shared_ptr<platform::BarButtonItem> settings;
    // The null check comes first because the polled condition dereferences conversation.
    if (!conversation || !waitFor([&] {
            settings = conversation->navigationItem()->rightBarButtonItem();
            return settings != nullptr;
        })) {
        ADD_FAILURE() << "the conversation shows no settings button";
        return false;
    }
    // The settings go onto the same navigation stack as the conversation, so the next wait watches
    // for the top controller to change its type.
    settings->sendAction();
    if (!waitFor([&] {
            screen = std::dynamic_pointer_cast<QVChatSettingsViewController>(
                chatNavigation->topViewController());
            return screen != nullptr;
        })) {
        ADD_FAILURE() << "the settings button opened nothing";
        return false;
    }
    // The messenger configuration allows editing once it came.
    if (!waitFor([&] { return screen->navigationItem()->rightBarButtonItem() != nullptr; })) {
        ADD_FAILURE() << "no Edit button";
        return false;
    }
    // Work still queued when the Edit button appeared runs now, before the test starts to read the
    // screen.
    presentationtest::drainMainQueue();
    return true;
}

std::shared_ptr<QVChatSettingsPresenter> ChatSettingsFixture::presenter() const {
    return std::dynamic_pointer_cast<QVChatSettingsPresenter>(screen->output);
}

// Goes through section 1 row by row and collects the titles of member cells; a row with another
// kind of cell is skipped. The table is left scrolled to where the last row was reached, which
// matters to memberRow and nameField, as they look at visible cells only.
std::vector<std::string> ChatSettingsFixture::memberNames() {
    presentationtest::drainMainQueue();
    auto table = screen->tableView();
    std::vector<std::string> names;
    // Section 1 holds the members, so with fewer than two sections there is nothing to read and
    // the list is empty.
    if (table->numberOfSections() < 2) return names;
    for (int64_t row = 0; row < table->numberOfRowsInSection(1); ++row) {
        const auto path = platform::IndexPath::indexPathForRowInSection(row, 1);
        // Each row is brought into view and laid out before its cell is asked for, so that a list
        // longer than the screen is read to its end.
        table->scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::None, false);
        table->layoutIfNeeded();
        if (auto cell = std::dynamic_pointer_cast<QVChatSettingsMemberTableViewCell>(
                table->cellForRowAtIndexPath(path)))
            names.push_back(cell->titleLabel()->text());
    }
    return names;
}

// Null means that no visible row has this name. A member scrolled out of sight gives null too, so
// null alone does not show that the member is gone. Of two equal names the first visible one is
// returned.
std::shared_ptr<platform::TableViewCell> ChatSettingsFixture::memberRow(const std::string& name) {
    auto table = screen->tableView();
    table->layoutIfNeeded();
    for (const auto& cell : table->visibleCells()) {
        auto member = std::dynamic_pointer_cast<QVChatSettingsMemberTableViewCell>(cell);
        if (member && member->titleLabel()->text() == name) return member;
    }
    return nullptr;
}

// Null when no text field row is in view, be it scrolled away or not part of the list in the
// current mode.
std::shared_ptr<platform::TextField> ChatSettingsFixture::nameField() {
    auto table = screen->tableView();
    table->layoutIfNeeded();
    for (const auto& cell : table->visibleCells())
        if (auto row = std::dynamic_pointer_cast<QVAccountEditTextFieldTableViewCell>(cell))
            return row->textField();
    return nullptr;
}

// The overlay's opacity is the signal, so a half-faded overlay still counts as loading.
bool ChatSettingsFixture::loading() const {
    return screen->loadingOverlayView()->alpha() > 0;
}

// An overlay that is not up yet also counts as settled, so call this after the action that starts
// the loading. The queue is drained even when the wait failed.
bool ChatSettingsFixture::waitUntilLoaded() {
    const bool settled = waitFor([&] { return !loading(); });
    presentationtest::drainMainQueue();
    return settled;
}

// The last entry of the presented alerts is returned, or null when there is none.
std::shared_ptr<platform::AlertController> ChatSettingsFixture::alert() const {
    auto alerts = platform::AlertController::presentedAlerts();
    return alerts.empty() ? nullptr : alerts.back();
}

// Comparing pointers demands the very controller that was there before the settings were pushed,
// not merely one of the same type.
bool ChatSettingsFixture::backToConversation() {
    chatNavigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();
    return chatNavigation->topViewController() == conversation;
}

// Reads the fetched chat, not the screen. An unknown name and a member without an id both give an
// empty string, and so does a chat without a member list.
std::string ChatSettingsFixture::memberID(const std::string& name) const {
    for (const auto& member : chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>{}))
        if (member->name == name) return member->uniqueID.value_or("");
    return {};
}

} // namespace chatsettingstest
