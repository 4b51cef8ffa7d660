#pragma once

#include "Platform/Navigation/StoryboardSegueKind.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Storyboard;
class StoryboardSegue;
class ViewController;

// A storyboard written in code: scenes by identifier (the restoration identifier of the
// controllers they make), the initial scene, and the segues that leave each scene. A scene's
// factory gets the storyboard, so a container scene can instantiate the scenes it holds.
class StoryboardDefinition {
public:
    using SceneFactory = std::function<std::shared_ptr<ViewController>(Storyboard& storyboard)>;
    using PerformBlock = std::function<void(const StoryboardSegue& segue)>;

    struct Segue {
        // The destination scene, or for an unwind segue the scene it returns to.
        std::string destination;
        StoryboardSegueKind kind = StoryboardSegueKind::Push;
        // Custom segues only.
        PerformBlock perform;
    };

    explicit StoryboardDefinition(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    StoryboardDefinition& addScene(std::string identifier, SceneFactory factory);
    StoryboardDefinition& setInitialScene(std::string identifier);
    StoryboardDefinition& addSegue(std::string sourceScene, std::string identifier,
                                   std::string destinationScene, StoryboardSegueKind kind);
    StoryboardDefinition& addCustomSegue(std::string sourceScene, std::string identifier,
                                         std::string destinationScene, PerformBlock perform);
    // Returns to the nearest controller of the target scene that the source was opened from; the
    // target may be a scene of another storyboard.
    StoryboardDefinition& addUnwindSegue(std::string sourceScene, std::string identifier,
                                         std::string targetScene);

    const SceneFactory* scene(const std::string& identifier) const;
    std::vector<std::string> sceneIdentifiers() const;
    const std::optional<std::string>& initialScene() const { return initialScene_; }
    const Segue* segue(const std::string& sourceScene, const std::string& identifier) const;

    // Throws InvalidArgumentException naming the first initial scene, segue source or
    // destination that is not a scene of this storyboard.
    void validate() const;

private:
    std::string name_;
    std::map<std::string, SceneFactory> scenes_;
    std::optional<std::string> initialScene_;
    std::map<std::pair<std::string, std::string>, Segue> segues_;
};

} // namespace platform
