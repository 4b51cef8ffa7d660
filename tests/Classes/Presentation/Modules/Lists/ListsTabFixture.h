#pragma once

#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AlertController;
class TableView;
class View;
class ViewController;
} // namespace platform

namespace liststest {

// The application's own storyboards and screen assemblies on the registry's services against the
// loopback server: the tab bar as sign-in shows it, in the root navigation of a window.
class ListsTabFixture : public qvtest::ContentServicesTest {
protected:
    ListsTabFixture();
    ~ListsTabFixture() override;

    // Shows the tab bar; the feed's requests answer `feedAnswer` when set and fail quietly
    // otherwise. A screen that dresses the application's navigation (its fake bar) asks for the
    // application's navigation class.
    void showTabBar(bool applicationNavigation = false);
    // Taps the tab bar's button of the tab.
    void tapTab(size_t index);
    void drain() { presentationtest::drainMainQueue(); }
    // Taps the centre of the view.
    bool tap(const std::shared_ptr<platform::View>& view);
    // The sheet or alert on top, when one is up.
    std::shared_ptr<platform::AlertController> shownSheet() const;
    std::vector<std::string> sheetTitles() const;
    // Taps the action of that title on the sheet on top.
    bool tapSheetAction(const std::string& title);
    // The screen on top of the root navigation.
    std::shared_ptr<platform::ViewController> topController() const;
    // The restoration identifier of the screen a road opened (the stand-in for those not built).
    std::string topScene() const;
    // Opens the row's swipe buttons by a finger's drag and taps the button with the tag.
    bool tapSwipeButton(const std::shared_ptr<platform::TableView>& table, int64_t row,
                        int64_t tag);

    std::optional<std::string> feedAnswer;
    std::shared_ptr<QVTabBarViewController> tabBar;
    std::unique_ptr<presentationtest::NavigationWindow> window;
};

} // namespace liststest
