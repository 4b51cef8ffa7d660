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
    definition.validate();
    auto name = definition.name();
    definitions_[std::move(name)] =
        std::make_shared<const StoryboardDefinition>(std::move(definition));
}

std::shared_ptr<const StoryboardDefinition>
StoryboardRegistry::definitionNamed(const std::string& name) const {
    auto it = definitions_.find(name);
    return it == definitions_.end() ? nullptr : it->second;
}

void StoryboardRegistry::removeAll() {
    definitions_.clear();
    container_.reset();
}

} // namespace platform
