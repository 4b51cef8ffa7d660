#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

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
    static constexpr const char* kSignUpSeniorityScene = "QVSUW_STEP_0300_SENIORITY";
    static constexpr const char* kSignUpTitleScene = "QVSUW_STEP_0400_TITLE";
    static constexpr const char* kSignUpEducationScene = "QVSUW_STEP_0400_EDUCATION";
    static constexpr const char* kSignUpInvestorTypeScene = "QVSUW_STEP_0500_INVESTORTYPE";
    static constexpr const char* kSignUpTagsScene = "QVSUW_STEP_0600_TAGS";
    static constexpr const char* kSignUpPictureScene = "QVSUW_STEP_0700_PICTURE";
    // The wizard of a member who joined by Google, from the level step on.
    static constexpr const char* kGoogleSignUpWizardScene = "GoogleSignUpWizard";
    // The recovery phone screens, in "Main": the attach screen alone (links open it in a
    // navigation of their own) or at the root of a navigation (the account screen's segue), and
    // the confirm screen pushed over it.
    static constexpr const char* kAttachPhoneNumberScene = "AttachPhoneNumber";
    static constexpr const char* kAttachPhoneNumberNavigationScene = "AttachPhoneNumberNavigation";
    static constexpr const char* kConfirmPhoneNumberScene = "ConfirmPhoneNumber";
    // Scenes of other modules that landing's segues lead to when "Main" holds them.
    static constexpr const char* kTabBarScene = "QVTabBarViewController";
    static constexpr const char* kWebViewContentScene = "QVWebViewContentViewController";
    // The account tab, which opens the phone screens and which they return to.
    static constexpr const char* kAccountScene = "Account";
    static constexpr const char* kShowAttachPhoneNumberSegueIdentifier =
        "show_attach_phone_number_module";

    // Adds landing, the photo picker, the phone screens and the scenes that open the login
    // storyboard to "Main", with landing's segues to them and to those of the tab bar and the web
    // page, and the account screen's segue to the phone screens, where "Main" already holds those:
    // add it after those scenes.
    static void addMainScenes(platform::StoryboardDefinition& main);
    // "Login": the login container with the e-mail page at its root, the password page and the
    // wizard's steps.
    static platform::StoryboardDefinition loginStoryboard();
    // The assemblies of the wizard's later pages and of the photo picker, which "Main" holds for
    // the wizard and the profile editor.
    static std::vector<platform::AssemblyClass> screenAssemblies();

private:
    static void addPhoneNumberScenes(platform::StoryboardDefinition& main);
};
