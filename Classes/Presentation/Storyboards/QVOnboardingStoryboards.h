#pragma once

namespace platform {
class StoryboardDefinition;
}

// The onboarding screens' scenes and segues. Landing lives in "Main", under the root navigation;
// the login and wizard pages live in "Login", reached from "Main" through a scene that opens the
// login storyboard's initial controller.
class QVOnboardingStoryboards {
public:
    static constexpr const char* kMainStoryboardName = "Main";
    static constexpr const char* kLoginStoryboardName = "Login";
    static constexpr const char* kLandingScene = "QVLandingViewController";
    static constexpr const char* kLoginScene = "QVLoginNavigationController";
    static constexpr const char* kLoginEmailScene = "QVLoginEmailViewController";
    static constexpr const char* kLoginPasswordScene = "QVLoginPasswordViewController";
    // Wizard pages carry their step identifier.
    static constexpr const char* kSignUpNameScene = "QVSUW_STEP0200_NAME";
    // Scenes of other modules that landing's segues lead to when "Main" holds them.
    static constexpr const char* kTabBarScene = "QVTabBarViewController";
    static constexpr const char* kWebViewContentScene = "QVWebViewContentViewController";

    // Adds landing and the scenes that open the login storyboard to "Main", with landing's segues
    // to them and to those of the tab bar and the web page that "Main" already holds: add it after
    // those scenes.
    static void addMainScenes(platform::StoryboardDefinition& main);
    // "Login": the login container with the e-mail page at its root, the password page and the
    // wizard's name step.
    static platform::StoryboardDefinition loginStoryboard();
};
