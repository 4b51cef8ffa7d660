/*
 * Keeps one process-wide map from storyboard name to shared, read-only definition, filled by
 * registration and read by Storyboard.
 */
#include "Platform/Navigation/StoryboardRegistry.h"

#include "Platform/Foundation/QVAssert.h"
#include "Platform/Navigation/StoryboardDefinition.h"

namespace platform {

StoryboardRegistry& StoryboardRegistry::shared() {
    static StoryboardRegistry registry;
    return registry;
}

void StoryboardRegistry::registerStoryboard(StoryboardDefinition definition) {
    QV_ASSERT_MAIN_THREAD();
    // Runs before the map is touched, so a rejected definition leaves an earlier one of that name
    // in place.
    definition.validate();
    // Copied first, because the right side of the assignment below runs before the key and moves
    // the definition away.
    auto name = definition.name();
    definitions_[std::move(name)] =
        std::make_shared<const StoryboardDefinition>(std::move(definition));
}

std::shared_ptr<const StoryboardDefinition>
StoryboardRegistry::definitionNamed(const std::string& name) const {
    auto it = definitions_.find(name);
    return it == definitions_.end() ? nullptr : it->second;
}

std::vector<std::string> StoryboardRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions_)
        names.push_back(name);
    return names;
}

void StoryboardRegistry::removeAll() {
    // Storyboards already made keep their own definition and container.
    definitions_.clear();
    container_.reset();
}

} // namespace platform
