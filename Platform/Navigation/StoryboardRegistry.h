#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Container;
class StoryboardDefinition;

// The storyboards of the application by name, registered at start, and the container through
// which the scenes of storyboards looked up by name are injected. Main thread only.
class StoryboardRegistry {
public:
    static StoryboardRegistry& shared();

    // Checks the definition (StoryboardDefinition::validate) and replaces any of the same name.
    void registerStoryboard(StoryboardDefinition definition);
    // Empty for a name never registered.
    std::shared_ptr<const StoryboardDefinition> definitionNamed(const std::string& name) const;
    std::vector<std::string> names() const;
    void setContainer(std::shared_ptr<Container> container) { container_ = std::move(container); }
    const std::shared_ptr<Container>& container() const { return container_; }
    // Forgets every storyboard and the container (for tests).
    void removeAll();

private:
    StoryboardRegistry() = default;

    std::map<std::string, std::shared_ptr<const StoryboardDefinition>> definitions_;
    std::shared_ptr<Container> container_;
};

} // namespace platform
