#pragma once

#include "Platform/Container/AssemblyClass.h"

#include <string>
#include <vector>

namespace platform {
class StoryboardDefinition;
}

// The content pager and its pages: their scenes in "Main", the push "show_content" from the feed
// and from every page, and the storyboard "ContentPages" whose initial scene is the pager (deep
// links and links inside content open it).
class QVContentPagesStoryboards {
public:
    static constexpr const char* kContentPagesStoryboardName = "ContentPages";
    static constexpr const char* kContentPagesScene = "QVContentPagesViewController";
    static constexpr const char* kPagingPlaceholderScene =
        "QVContentPagesPagingPlaceholderViewController";
    static constexpr const char* kFeedNewsContentScene = "QVFeedNewsContentViewController";
    static constexpr const char* kEventScene = "QVEventViewController";
    static constexpr const char* kJobContentScene = "QVJobContentViewController";
    static constexpr const char* kProfileContentScene = "QVProfileContentViewController";
    static constexpr const char* kFirmContentScene = "QVFirmContentViewController";
    static constexpr const char* kRankingScene = "QVRankingViewController";
    static constexpr const char* kSyndicateContentScene = "QVSyndicateContentViewController";

    // The scenes of the pages, each of which may open a further pager.
    static std::vector<std::string> pageScenes();
    // `sources` are the scenes of "Main" that open the pager by "show_content".
    static void addMainScenes(platform::StoryboardDefinition& main,
                              const std::vector<std::string>& sources);
    static platform::StoryboardDefinition contentPagesStoryboard();
    static std::vector<platform::AssemblyClass> screenAssemblies();
};
