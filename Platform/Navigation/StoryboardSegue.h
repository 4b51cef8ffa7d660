#pragma once

#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardSegueKind.h"

#include <memory>
#include <string>

namespace platform {

class ViewController;

// One run of a storyboard segue: the source, the destination and how the destination is shown.
// Storyboard transitions animate.
class StoryboardSegue {
public:
    StoryboardSegue(std::string identifier, StoryboardSegueKind kind,
                    std::shared_ptr<ViewController> source,
                    std::shared_ptr<ViewController> destination,
                    StoryboardDefinition::PerformBlock perform = {});

    const std::string& identifier() const { return identifier_; }
    StoryboardSegueKind kind() const { return kind_; }
    const std::shared_ptr<ViewController>& sourceViewController() const { return source_; }
    // Empty for an unwind segue that found nothing to return to.
    const std::shared_ptr<ViewController>& destinationViewController() const {
        return destination_;
    }

    // Shows the destination. An unwind dismisses what was presented above the destination and
    // pops (or selects) the containers down to it; with both, only the dismissal animates.
    void perform() const;

    // The nearest controller of the scene that the source was reached from: up through its
    // containers (the controllers below it in a navigation stack, the other tabs of a tab bar),
    // then through the controllers that presented them. Empty when there is none.
    static std::shared_ptr<ViewController>
    unwindTarget(const std::shared_ptr<ViewController>& source, const std::string& targetScene);

private:
    void unwind() const;

    std::string identifier_;
    StoryboardSegueKind kind_;
    std::shared_ptr<ViewController> source_;
    std::shared_ptr<ViewController> destination_;
    StoryboardDefinition::PerformBlock perform_;
};

} // namespace platform
