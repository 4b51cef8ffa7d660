#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

#include <memory>

namespace webtest {

// A screen whose button turns a blue panel green and says so in a label, with a text field and a
// short list to scroll: the world of the browser front end's tests. Points worth a click are
// given in screen points.
class TestScreen : public platform::ViewController {
public:
    static constexpr platform::Rect kPanel{20, 420, 335, 100};
    static constexpr platform::Rect kButton{20, 300, 335, 60};
    static constexpr platform::Rect kField{20, 200, 335, 40};
    static constexpr platform::Rect kList{20, 540, 335, 100};

    std::shared_ptr<platform::Label> label;
    std::shared_ptr<platform::Button> button;
    std::shared_ptr<platform::TextField> field;
    std::shared_ptr<platform::View> panel;
    std::shared_ptr<platform::ScrollView> list;
    int taps = 0;

    void viewDidLoad() override {
        setTitle("Test screen");
        view()->setBackgroundColor(platform::Color::whiteColor());
        label = std::make_shared<platform::Label>(platform::Rect{20, 100, 335, 40});
        label->setText("Not tapped");
        view()->addSubview(label);
        field = std::make_shared<platform::TextField>(kField);
        field->setPlaceholder("Name");
        view()->addSubview(field);
        button = std::make_shared<platform::Button>(platform::Button::Type::System, kButton);
        button->setTitle("Tap me", platform::ControlState::Normal);
        button->addTarget(
            nullptr, "tap",
            [this](const auto&) {
                ++taps;
                label->setText("Tapped");
                panel->setBackgroundColor(platform::Color::fromFractions(0, 1, 0, 1));
            },
            platform::ControlEvents::TouchUpInside);
        view()->addSubview(button);
        panel = std::make_shared<platform::View>(kPanel);
        panel->setBackgroundColor(platform::Color::fromFractions(0, 0, 1, 1));
        view()->addSubview(panel);
        list = std::make_shared<platform::ScrollView>(kList);
        list->setContentSize({kList.width(), 2000});
        list->setBackgroundColor(platform::Color::fromFractions(1, 1, 0, 1));
        view()->addSubview(list);
    }
};

// The test screen in a navigation controller on a key window, for the life of a test.
struct TestWindow {
    std::shared_ptr<TestScreen> screen = std::make_shared<TestScreen>();
    std::shared_ptr<platform::NavigationController> navigation =
        std::make_shared<platform::NavigationController>();
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});

    TestWindow() {
        navigation->setViewControllers({screen}, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    ~TestWindow() { window->setHidden(true); }
};

} // namespace webtest
