#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The Settings tab's screens in "Main": the account screen (the tab itself, added before the
// onboarding scenes, which add the phone number's ways from it), the profile editor with the
// investor choosers it opens, the password change, and the preferences and the interests, which the
// feed opens too.
class QVSettingsStoryboards {
public:
    static constexpr const char* kAccountEditScene = "AccountEdit";
    static constexpr const char* kInvestorLevelChooserScene = "AccountEditInvestorLevel";
    static constexpr const char* kInvestorTypeChooserScene = "AccountEditInvestorType";
    static constexpr const char* kChangePasswordScene = "ChangePassword";
    static constexpr const char* kPreferencesScene = "Preferences";
    static constexpr const char* kChangePasswordNavigationScene = "ChangePasswordNavigation";
    static constexpr const char* kManageInterestsScene = "ManageInterests";

    static void addMainScenes(platform::StoryboardDefinition& main);
    // The interests in another storyboard, pushed from its scene `source`.
    static void addInterestsScene(platform::StoryboardDefinition& storyboard, const char* source);
    // The preferences in another storyboard, pushed from its scene `source`.
    static void addPreferencesScene(platform::StoryboardDefinition& storyboard, const char* source);
    static std::vector<platform::AssemblyClass> screenAssemblies();
};
