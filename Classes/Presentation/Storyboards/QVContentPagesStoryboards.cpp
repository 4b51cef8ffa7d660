/*
 * Defines the pager and its eight page scenes once, in addPagerScenes, and puts that set into each
 * storyboard that needs it. addMainScenes adds it to an existing definition and links further
 * scenes to the pager, while contentPagesStoryboard builds a separate storyboard that starts at
 * the pager. Within the set, the pager and every page can push another pager, with pageScenes
 * supplying the sources of those pushes. The web view that three of the pages open is not in the
 * set and has to be added to the storyboard separately.
 */
#include "Classes/Presentation/Storyboards/QVContentPagesStoryboards.h"

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/ContentPages/Assembly/QVContentPagesAssembly.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Assembly/QVContentPagesPagingPlaceholderModuleAssembly.h"
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewController.h"
#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/Event/Assembly/QVEventModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/Assembly/QVFeedNewsContentModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/FeedNewsContent/View/QVFeedNewsContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Assembly/QVFirmContentModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/Router/QVFirmContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Assembly/QVJobContentModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Router/QVJobContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/QVJobContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Assembly/QVProfileContentModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Assembly/QVRankingModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/QVRankingViewController.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Assembly/QVRankingListAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Assembly/QVSyndicateContentModuleAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Router/QVSyndicateContentRouter.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentViewController.h"
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Assembly/QVTagCloudSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/WebViewContent/View/QVWebViewContentViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Storyboards/QVApplicationStoryboards.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"

namespace {

// The controller is made when the factory runs, not when the storyboard is defined. Each run makes
// a new one, so the same page scene can be open more than once in a chain of pagers.
template <class Controller> platform::StoryboardDefinition::SceneFactory contentScene() {
    return [](platform::Storyboard&) {
        return std::static_pointer_cast<platform::ViewController>(std::make_shared<Controller>());
    };
}

// Adds nine scenes and twelve segues: three pushes to the web view and nine to the pager.
// kWebViewContentScene is only named as a destination here, so a storyboard that takes this set
// without that scene leaves three pushes with no target.
void addPagerScenes(platform::StoryboardDefinition& storyboard) {
    using Scenes = QVContentPagesStoryboards;
    storyboard.addScene(Scenes::kContentPagesScene, contentScene<QVContentPagesViewController>())
        .addScene(Scenes::kPagingPlaceholderScene,
                  contentScene<QVContentPagesPagingPlaceholderViewController>())
        .addScene(Scenes::kFeedNewsContentScene, contentScene<QVFeedNewsContentViewController>())
        .addScene(Scenes::kEventScene, contentScene<QVEventViewController>())
        .addScene(Scenes::kJobContentScene, contentScene<QVJobContentViewController>())
        .addScene(Scenes::kProfileContentScene, contentScene<QVProfileContentViewController>())
        .addScene(Scenes::kFirmContentScene, contentScene<QVFirmContentViewController>())
        .addScene(Scenes::kRankingScene, contentScene<QVRankingViewController>())
        .addScene(Scenes::kSyndicateContentScene, contentScene<QVSyndicateContentViewController>())
        .addSegue(Scenes::kJobContentScene, QVJobContentRouter::kShowWebViewSegueIdentifier,
                  QVApplicationStoryboards::kWebViewContentScene,
                  platform::StoryboardSegueKind::Push)
        .addSegue(Scenes::kFirmContentScene,
                  QVFirmContentRouter::QVFirmContentRouterShowWebviewSegueIdentifier,
                  QVApplicationStoryboards::kWebViewContentScene,
                  platform::StoryboardSegueKind::Push)
        .addSegue(Scenes::kSyndicateContentScene,
                  QVSyndicateContentRouter::QVSyndicateContentRouterShowWebViewSegueIdentifier,
                  QVApplicationStoryboards::kWebViewContentScene,
                  platform::StoryboardSegueKind::Push);
    // pageScenes returns a new vector, so appending the pager changes only this copy. The pager is
    // not a page but needs the same push, which makes 8 + 1 = 9 sources.
    std::vector<std::string> sources = Scenes::pageScenes();
    sources.push_back(Scenes::kContentPagesScene);
    for (const auto& source : sources)
        storyboard.addSegue(source, QVBaseRouter::kShowContentSegueIdentifier,
                            Scenes::kContentPagesScene, platform::StoryboardSegueKind::Push);
}

} // namespace

// Keep this in step with the pages addPagerScenes registers. A page left out here gets no
// show_content push and cannot open a further pager by it; a name found only here becomes the
// source of a segue without a scene behind it. The pager itself is left out, as addPagerScenes
// appends it.
std::vector<std::string> QVContentPagesStoryboards::pageScenes() {
    return {kPagingPlaceholderScene, kFeedNewsContentScene, kEventScene,   kJobContentScene,
            kProfileContentScene,    kFirmContentScene,     kRankingScene, kSyndicateContentScene};
}

// Works on any definition, not just "Main": QVChatsStoryboards passes "Chats". Call it once for
// each definition, since every call adds the whole pager set again.
void QVContentPagesStoryboards::addMainScenes(platform::StoryboardDefinition& main,
                                              const std::vector<std::string>& sources) {
    addPagerScenes(main);
    // The sources must lie outside the pager set, whose members already have this push. With the
    // two search scenes of "Chats", this method adds 9 + 2 = 11 show_content pushes in all; with
    // an empty list, only the nine inside the set.
    for (const auto& source : sources)
        main.addSegue(source, QVBaseRouter::kShowContentSegueIdentifier, kContentPagesScene,
                      platform::StoryboardSegueKind::Push);
}

// This storyboard is complete in itself with ten scenes: every segue in it leads to the pager or
// to the web view, and both are added here.
platform::StoryboardDefinition QVContentPagesStoryboards::contentPagesStoryboard() {
    platform::StoryboardDefinition pages(kContentPagesStoryboardName);
    pages.addScene(QVApplicationStoryboards::kWebViewContentScene,
                   contentScene<QVWebViewContentViewController>());
    addPagerScenes(pages);
    // Opening the storyboard without naming a scene gives the pager, which addPagerScenes has
    // added by this point.
    pages.setInitialScene(kContentPagesScene);
    return pages;
}

// There are 16 entries for nine scenes because some pages use parts that have an assembly but no
// scene, such as the tag cloud. A new page needs its assembly here besides its scene in
// addPagerScenes and its name in pageScenes; without the assembly its controller comes out
// uninjected.
std::vector<platform::AssemblyClass> QVContentPagesStoryboards::screenAssemblies() {
    return {platform::AssemblyClass::of<QVContentPagesPagingPlaceholderModuleAssembly>(),
            platform::AssemblyClass::of<QVFeedNewsContentModuleAssembly>(),
            platform::AssemblyClass::of<QVEventModuleAssembly>(),
            platform::AssemblyClass::of<QVJobContentModuleAssembly>(),
            platform::AssemblyClass::of<QVProfileContentModuleAssembly>(),
            platform::AssemblyClass::of<QVFirmContentModuleAssembly>(),
            platform::AssemblyClass::of<QVRankingModuleAssembly>(),
            platform::AssemblyClass::of<QVRankingListAssembly>(),
            platform::AssemblyClass::of<QVSyndicateContentModuleAssembly>(),
            // The syndicate page's information and documents.
            platform::AssemblyClass::of<QVInfoAssembly>(),
            platform::AssemblyClass::of<QVDocumentsAssembly>(),
            // The attributes of the firm and profile pages; the feed has no tag cloud.
            platform::AssemblyClass::of<QVTagCloudAssembly>(),
            platform::AssemblyClass::of<QVTagCloudSubmoduleAssembly>(),
            platform::AssemblyClass::of<QVTagCloudBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVPageModulesFactoryAssembly>(),
            platform::AssemblyClass::of<QVContentPagesAssembly>()};
}
