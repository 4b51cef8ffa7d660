#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The storyboards of the application, as a designer would have drawn them: "Main", whose initial
// scene the window shows at launch (the root navigation with landing at its root), with the tab
// bar shell and its tab screens, and the storyboards the screens lead to; and the assemblies of
// the screens those storyboards make. Main thread only.
class QVApplicationStoryboards {
public:
    static constexpr const char* kMainNavigationScene = "QVMainNavigationViewController";
    // The feed's tab: the scene the tab bar looks for first.
    static constexpr const char* kFeedMainScene = "FeedMain";
    static constexpr const char* kBookmarksMainScene = "BookmarksMain";
    static constexpr const char* kNotificationsScene = "Notifications";
    static constexpr const char* kChatsContactsScene = "ChatsContacts";
    // The contacts tab in a navigation of its own, opened to share an item into a chat.
    static constexpr const char* kChatsContactsModalScene = "ChatsContactsModal";
    // The report screen, pushed over the screen whose item is reported.
    static constexpr const char* kReportScene = "Report";
    // The accreditation questionnaire, the initial scene of its own storyboard.
    static constexpr const char* kSyndicateQuestionnaireScene = "SyndicateQuestionnaire";
    // Search, pushed over the feed, and the show-all screen of one of its result blocks.
    static constexpr const char* kSearchMainScene = "SearchMain";
    static constexpr const char* kSearchDetailsScene = "SearchDetails";
    // The storyboard of search opened over the tab bar by a link, and its initial scene.
    static constexpr const char* kSearchStoryboardName = "Search";
    static constexpr const char* kSearchNavigationScene = "SearchNavigation";
    static constexpr const char* kWebViewContentScene = "QVWebViewContentViewController";
    // A conversation of "Chats" in a navigation of its own, opened over a profile page.
    static constexpr const char* kConversationNavigationScene = "ConversationNavigation";

    // Registers every storyboard; call before the application's delegate is set.
    static void registerStoryboards();
    // Activated with the application's own assemblies, so the scenes come out injected.
    static std::vector<platform::AssemblyClass> screenAssemblies();

private:
    static void addSearchScenes(platform::StoryboardDefinition& main);
    static void addPageChatScenes(platform::StoryboardDefinition& storyboard);
    static void addReportSegue(platform::StoryboardDefinition& storyboard, const char* source);
    // The report screen, for a storyboard whose screens other than `source` report nothing.
    static void addReportScene(platform::StoryboardDefinition& storyboard, const char* source);
};
