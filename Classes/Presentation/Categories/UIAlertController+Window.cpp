#include "Classes/Presentation/Categories/UIAlertController+Window.h"

#include "Classes/Presentation/Categories/QVDummyController.h"
#include "Platform/Device/Screen.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/ViewControllerAppearanceObserver.h"
#include "Platform/UI/Window.h"

#include <map>

namespace AlertWindow {
namespace {

// Keeps each alert's window while the alert is up and drops it when the alert has gone.
class AlertWindowKeeper final : public platform::ViewControllerAppearanceObserver {
public:
    static std::shared_ptr<AlertWindowKeeper> shared() {
        static const auto keeper = [] {
            auto made = std::make_shared<AlertWindowKeeper>();
            platform::ViewController::addAppearanceObserver(made);
            return made;
        }();
        return keeper;
    }

    void keep(const platform::ViewController* alert, std::shared_ptr<platform::Window> window) {
        windows_[alert] = std::move(window);
    }

    void viewControllerDidAppear(const std::shared_ptr<platform::ViewController>&) override {}
    void viewControllerDidDisappear(
        const std::shared_ptr<platform::ViewController>& controller) override {
        auto found = windows_.find(controller.get());
        if (found == windows_.end()) return;
        auto window = std::move(found->second);
        windows_.erase(found);
        window->setHidden(true);
    }

private:
    std::map<const platform::ViewController*, std::shared_ptr<platform::Window>> windows_;
};

} // namespace

void show(const std::shared_ptr<platform::AlertController>& alert) {
    auto window = std::make_shared<platform::Window>(platform::Screen::mainScreen()->bounds());
    window->setWindowLevel(platform::Window::kLevelAlert);
    auto root = std::make_shared<QVDummyController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    AlertWindowKeeper::shared()->keep(alert.get(), window);
    root->presentViewController(alert, true);
}

} // namespace AlertWindow
