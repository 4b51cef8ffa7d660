#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatMessagesStorageServiceAssembly.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/CommonViews/NavigationController/QVNavigationController.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVTableViewCellScrollView.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Classes/Presentation/Storyboards/QVOnboardingStoryboards.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Device/Application.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"

namespace liststest {

namespace {

// As the application's delegate loads them: the screens and the chats' message storages.
std::vector<platform::AssemblyClass> listsTabAssemblies() {
    auto assemblies = QVApplicationStoryboards::screenAssemblies();
    assemblies.push_back(platform::AssemblyClass::of<QVChatMessagesStorageServiceAssembly>());
    return assemblies;
}

} // namespace

ListsTabFixture::ListsTabFixture() : ContentServicesTest(listsTabAssemblies()) {
    KVBSnacks::setSnackBarsQueueEnabled(false);
    // The contacts tab asks for the chats with the tab bar; unanswered, its connection bar would
    // land over whatever screen is on top, at a moment that depends on the machine's load. A test
    // that needs chats serves its own.
    server.route("GET", "/api/v1/messenger/list2/", 200,
                 ok({{"chats", nlohmann::json::array()}, {"newMessages", 0}}));
    auto& registry = platform::StoryboardRegistry::shared();
    registry.removeAll();
    QVApplicationStoryboards::registerStoryboards();
    registry.setContainer(std::shared_ptr<platform::Container>(container.get(), [](auto*) {}));
}

ListsTabFixture::~ListsTabFixture() {
    drain();
    for (const auto& alert : platform::AlertController::presentedAlerts())
        AlertWindow::hide(alert);
    presentationtest::closeSnackBars();
    while (platform::Application::shared()->isIgnoringInteractionEvents())
        platform::Application::shared()->endIgnoringInteractionEvents();
    window.reset();
    tabBar.reset();
    drain();
    platform::StoryboardRegistry::shared().removeAll();
}

void ListsTabFixture::showTabBar(bool applicationNavigation) {
    server.route("GET", "/api/v1/stream/summary/", feedAnswer ? 200 : 500,
                 feedAnswer.value_or(envelope(false)));
    // The member answered the push prompt at an earlier sign-in.
    services->persistentStorage()->setObjectForKey(
        true, QVTabBarInteractor::kPushNotificationsPermissionsKey);
    auto storyboard =
        platform::Storyboard::storyboardWithName(QVOnboardingStoryboards::kMainStoryboardName);
    tabBar = std::dynamic_pointer_cast<QVTabBarViewController>(
        storyboard->instantiateViewControllerWithIdentifier(QVOnboardingStoryboards::kTabBarScene));
    ASSERT_TRUE(tabBar);
    window = applicationNavigation ? std::make_unique<presentationtest::NavigationWindow>(
                                         tabBar, std::make_shared<QVNavigationController>())
                                   : std::make_unique<presentationtest::NavigationWindow>(tabBar);
    // As landing opens it after sign-in.
    if (auto input = std::dynamic_pointer_cast<QVTabBarModuleInput>(tabBar->moduleInput))
        input->configureModule();
    drain();
}

void ListsTabFixture::tapTab(size_t index) {
    const auto& buttons = tabBar->tabBar()->itemViews();
    ASSERT_LT(index, buttons.size());
    ASSERT_TRUE(tap(buttons[index]));
    drain();
}

bool ListsTabFixture::tap(const std::shared_ptr<platform::View>& view) {
    // Bars place their items at layout: the finger aims at where the member sees the view.
    if (window) window->window->layoutIfNeeded();
    const platform::Rect bounds = view->bounds();
    // A finger of its own for each tap, lifted after the screen had a turn to answer its touch.
    platform::TouchSynthesizer finger;
    const bool tapped = finger.touchDown(view->convertPointToView(
        {bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2},
        nullptr));
    drain();
    if (tapped) finger.touchUp();
    drain();
    return tapped;
}

std::shared_ptr<platform::AlertController> ListsTabFixture::shownSheet() const {
    auto alerts = platform::AlertController::presentedAlerts();
    return alerts.empty() ? nullptr : alerts.back();
}

std::vector<std::string> ListsTabFixture::sheetTitles() const {
    qvtest::runMainLoopUntil([&] { return shownSheet() != nullptr; });
    std::vector<std::string> titles;
    if (auto sheet = shownSheet()) {
        for (const auto& action : sheet->actions())
            titles.push_back(action->title().value_or(""));
    }
    return titles;
}

bool ListsTabFixture::tapSheetAction(const std::string& title) {
    qvtest::runMainLoopUntil([&] {
        auto sheet = shownSheet();
        return sheet && !sheet->isBeingPresented();
    });
    auto sheet = shownSheet();
    const bool tapped = sheet && sheet->tapActionWithTitle(title);
    drain();
    return tapped;
}

std::shared_ptr<platform::ViewController> ListsTabFixture::topController() const {
    return window ? window->navigation->topViewController() : nullptr;
}

std::string ListsTabFixture::topScene() const {
    auto top = topController();
    return top ? top->restorationIdentifier() : "";
}

bool ListsTabFixture::tapSwipeButton(const std::shared_ptr<platform::TableView>& table, int64_t row,
                                     int64_t tag) {
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(
        table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(row, 0)));
    if (!cell) return false;
    // The finger drags the row's content sideways; the row's own scroller takes the drag. A row
    // left open on the other side (an earlier action keeps it open until the list is reloaded)
    // only closes under the first drag, so the member drags again.
    const bool right = tag < 200;
    const int64_t wanted = right ? QVSwipeableCellStateRight : QVSwipeableCellStateLeft;
    for (int drag = 0; drag < 3 && cell->state() != wanted; ++drag) {
        if (!presentationtest::dragRowSideways(*cell->scrollView(), cell->bounds().center(), right))
            return false;
        drain();
    }
    if (cell->state() != wanted) return false;
    const auto& buttons = right ? cell->rightButtons() : cell->leftButtons();
    for (const auto& button : buttons) {
        if (button->tag() == tag) return tap(button);
    }
    return false;
}

} // namespace liststest
