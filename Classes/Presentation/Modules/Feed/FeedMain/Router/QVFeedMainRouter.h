#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Router/QVFeedMainRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

// The feed's router: the shared destinations, the search screen, and leaving back to the feed.
class QVFeedMainRouter final : public QVBaseRouter, public QVFeedMainRouterInput {
public:
    static constexpr const char* kShowSearchSegueIdentifier = "show_search";
    static constexpr const char* kCloseFeedSegueIdentifier = "close_feed";

    // Its own ways out besides the shared ones, for the route test.
    static std::vector<QVRouteDestination> destinations();

    void closeModule() override;
    void showSearch() override;
};
