#pragma once

#include <memory>
#include <string>

namespace platform {
class ViewController;
class Window;
} // namespace platform

// What the screen shows at a moment: the controller in front and the screen's text dump. Main
// thread only.
class ScreenState {
public:
    static ScreenState capture();

    // The controller the member looks at: the screen window's presented controllers, selected tabs
    // and navigation tops followed to the front.
    static std::shared_ptr<platform::ViewController> frontController();
    // The window the client's screens are in: the hindmost visible window with a controller
    // (snack bars, banners and alerts come in windows of their own above it).
    static std::shared_ptr<platform::Window> screenWindow();
    // The class of the controller in front, with the classes of the children it shows in the
    // middle of the screen ("QVContentPagesViewController/QVNewsContentViewController").
    static std::string nameOf(const std::shared_ptr<platform::ViewController>& controller);
    // The class of what the content page in the middle of the controller shows ("QVSearchAndHire"
    // on a job's page class); empty elsewhere, or before the page has its content.
    static std::string contentOf(const std::shared_ptr<platform::ViewController>& controller);

    std::shared_ptr<platform::ViewController> controller;
    std::string name;
    std::string content;
    std::string dump;
    bool alertShown = false;
    bool keyboardShown = false;
    // The front alert's title, else its actions' titles.
    std::string alertTitle;
    // The bar items a finger reaches, which tell screens of one class apart (a group's
    // conversation has its settings there).
    std::string barItems;
};
