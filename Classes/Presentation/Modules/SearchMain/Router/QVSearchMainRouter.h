/*
 * Declares the search screen's router, which adds two ways of closing and a show-all transition to
 * the navigation of the base router.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVBaseRouter.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouterInput.h"
#include "Classes/Presentation/Routes/QVRouteDestination.h"

#include <vector>

class QVSearchMainRouter final : public QVBaseRouter, public QVSearchMainRouterInput {
public:
    // The transitions and destinations() both use these constants, so an identifier is changed in
    // one place; it has to match the segue in the screen's scene.
    static constexpr const char* QVSearchMainRouterCloseSearchSegueIdentifier = "close_search";
    static constexpr const char* QVSearchMainRouterCloseToChatSegueIdentifier = "close_to_chat";
    static constexpr const char* QVSearchMainShowAllSearchesContentSegueIdentifier =
        "show_all_searches";

    // Its own ways out besides the shared ones, for the route test.
    static std::vector<QVRouteDestination> destinations();

    void close() override;
    void closeToChat() override;
    void showAllSearchesForQuerySearchBlockModuleOutput(
        const std::string& query, const std::shared_ptr<QVSearchBlock>& searchBlock,
        const Output& moduleOutput) override;
};
