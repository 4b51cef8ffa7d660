#pragma once

#include "Classes/Presentation/Modules/Account/Presenter/QVAccountModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/ViewController.h"
#include "tests/Classes/BusinessLogic/Services/Authorization/AuthorizationTestFixture.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVLandingViewController;

namespace platform {
class Label;
class View;
} // namespace platform

namespace onboardingtest {

// A screen of a module this branch does not build: records how it was shown.
class StandInScreen : public platform::ViewController,
                      public platform::ViewControllerTransitionHandler {
public:
    void viewWillAppear(bool animated) override;

    std::vector<bool> appearances;
};

class RecordingTabBarInput final : public QVTabBarModuleInput {
public:
    void configureModule() override { ++configured; }
    int configured = 0;
};

class RecordingAccountInput final : public QVAccountModuleInput {
public:
    void configureModule() override {}
};

class RecordingWebPageInput final : public QVWebViewContentModuleInput {
public:
    void configureModuleWithSourceURL(const platform::URL& url) override {
        pages.emplace_back(url.absoluteString(), std::string(url.host()));
    }
    void configureModuleWithSourceURLTitle(const platform::URL& url,
                                           const std::string& title) override {
        pages.emplace_back(url.absoluteString(), title);
    }
    std::vector<std::pair<std::string, std::string>> pages;
};

// The onboarding modules on the real services against the loopback server, in the real "Login"
// storyboard and a "Main" storyboard whose tab bar, web page and account screen are stand-ins;
// landing shows in a navigation window.
class OnboardingFixture : public qvtest::AuthorizationTestFixture {
protected:
    OnboardingFixture();
    ~OnboardingFixture() override;

    // Shows landing as the root of the root navigation and lets it decide.
    void launch();
    // Keeps a session on the device as a earlier sign-in would have.
    void keepSession(const std::string& token);
    // Taps the link whose text covers `url` in the label.
    bool tapLink(const std::shared_ptr<platform::Label>& label, const platform::URL& url);
    bool tap(const std::shared_ptr<platform::View>& view) { return touches.tapView(view); }
    std::shared_ptr<platform::ViewController> topController() const;
    // The page on top of the login container landing presents, when it does.
    std::shared_ptr<platform::ViewController> loginPage() const;
    // The stand-in on top of the root navigation, when one is.
    std::shared_ptr<StandInScreen> topStandIn() const;
    template <class Input> std::shared_ptr<Input> inputOf(const std::shared_ptr<StandInScreen>& s) {
        return s ? std::dynamic_pointer_cast<Input>(s->moduleInput) : nullptr;
    }
    std::vector<std::string> alertTexts() const;
    void drain() { presentationtest::drainMainQueue(); }

    std::shared_ptr<QVLandingViewController> landing;
    std::unique_ptr<presentationtest::NavigationWindow> window;
    platform::TouchSynthesizer touches;
};

} // namespace onboardingtest
