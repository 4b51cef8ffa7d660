/*
 * Supplies the list of assembly classes that make up the home feed module. The entries are
 * descriptors made from types, so building the list creates no assembly object here. Block
 * submodules come first, then the notifications group, then the submodules factory, and the feed's
 * own assembly closes the list. Every call returns a fresh vector, so a caller can extend or
 * reorder its own copy without touching anyone else's.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainModuleAssemblies.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Assembly/QVFeedEventsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Assembly/QVFeedNewsBigAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Assembly/QVFeedNotificationsSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Assembly/QVFeedRankingsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Assembly/QVFeedSyndicateBannerAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"

std::vector<platform::AssemblyClass> QVFeedMainModuleAssemblies::all() {
    // The order follows the dependencies. The eight assemblies that QVFeedMainSubmodulesFactory
    // declares as collaborators stand before the factory, and the factory and
    // QVFeedNotificationsAssembly, which are both fields of QVFeedMainAssembly, stand before that
    // last entry. A new block kind therefore needs its assembly added above the factory, as well
    // as the field, the collaborator line and the case in the factory itself. Assemblies for
    // nested parts, such as the carousel's collection and the table view cell items, are listed
    // too although the factory never refers to them.
    return {platform::AssemblyClass::of<QVFeedNewsSimpleAssembly>(),
            platform::AssemblyClass::of<QVFeedNewsBigAssembly>(),
            platform::AssemblyClass::of<QVFeedEventsAssembly>(),
            platform::AssemblyClass::of<QVFeedRankingsAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateBannerAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselCollectionAssembly>(),
            platform::AssemblyClass::of<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVPeopleAssembly>(),
            platform::AssemblyClass::of<QVPeopleSubmoduleAssembly>(),
            platform::AssemblyClass::of<QVPeopleBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVJobsSearchAndHiresAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsSubmoduleAssembly>(),
            platform::AssemblyClass::of<QVFeedNotificationsBaseTableViewCellItemAssembly>(),
            platform::AssemblyClass::of<QVFeedMainSubmodulesFactory>(),
            platform::AssemblyClass::of<QVFeedMainAssembly>()};
}
