#pragma once

#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>

namespace server {
class SampleServer;
}
namespace platform {
class NavigationController;
class TableView;
class TableViewCell;
class TextField;
class ViewController;
class WebView;
class Window;
} // namespace platform
class QVAppDelegate;
class QVServicesAssembly;
class QVUser;
class QVWebViewContentViewController;

namespace settingstest {

// The client as `quovana` builds it (its storyboards and screen assemblies) against the sample
// server in this process, signed in as the first sample member.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture();
    ~SettingsFixture() override;

    // Signs the first sample member in; false when the server refused.
    bool signInAgain();
    // The signed-in member as the session holds it.
    std::shared_ptr<QVUser> member();
    // A scene of "Main" pushed over a plain screen in a navigation window, its module input
    // configured by `configure` before it shows.
    std::shared_ptr<platform::ViewController>
    pushMainScene(const std::string& scene,
                  const std::function<void(const std::shared_ptr<void>& moduleInput)>& configure);
    // The application's main window: landing, then the tab bar pushed over it as after sign-in,
    // with the Settings tab tapped.
    std::shared_ptr<platform::ViewController> openSettingsTab();
    // The same, with the tab of this title tapped.
    std::shared_ptr<platform::ViewController> openTab(const std::string& title);
    std::shared_ptr<platform::ViewController> topController() const;
    // The web page module on top of the pushed scenes, or of the main window; waits for it.
    std::shared_ptr<QVWebViewContentViewController> webPageOnTop();
    static std::shared_ptr<platform::WebView>
    webViewOf(const std::shared_ptr<QVWebViewContentViewController>& page);
    // Taps the row of the table whose title label reads `title`, scrolled into view first.
    bool tapRowTitled(const std::shared_ptr<platform::TableView>& table, const std::string& title);
    std::shared_ptr<platform::TableViewCell>
    rowTitled(const std::shared_ptr<platform::TableView>& table, const std::string& title);
    // One that runs out says where it waited and what the screen showed.
    qvtest::WaitOutcome waitFor(const std::function<bool()>& condition,
                                std::source_location where = std::source_location::current());
    bool tap(const std::shared_ptr<platform::View>& view);
    // Typing into the first responder, one key at a time ("\n" is Return).
    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text);

    std::filesystem::path folder;
    std::unique_ptr<server::SampleServer> sampleServer;
    std::shared_ptr<QVAppDelegate> delegate;
    std::shared_ptr<QVServicesAssembly> services;
    std::unique_ptr<presentationtest::NavigationWindow> window;
    std::shared_ptr<platform::Window> mainWindow;
    std::shared_ptr<platform::NavigationController> mainNavigation;
    platform::TouchSynthesizer touches;
};

} // namespace settingstest
