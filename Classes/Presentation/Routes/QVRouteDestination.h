#pragma once

#include <optional>
#include <string>
#include <utility>

// A way out that a router may take: a segue leaving its screen's scene, or a scene of a storyboard
// opened through a module factory (the storyboard's initial scene when none is named). Routers
// declare theirs so that a test can walk them over the application's storyboards.
struct QVRouteDestination {
    std::string segue;
    std::string storyboard;
    std::optional<std::string> scene;

    static QVRouteDestination bySegue(std::string identifier) {
        return {std::move(identifier), {}, std::nullopt};
    }
    static QVRouteDestination byScene(std::string storyboardName,
                                      std::optional<std::string> sceneIdentifier = std::nullopt) {
        return {{}, std::move(storyboardName), std::move(sceneIdentifier)};
    }
    bool isSegue() const { return !segue.empty(); }
};
