/*
 * Collects a storyboard's scenes and segues through chainable calls and answers lookups from two
 * maps. The adding methods accept names in any order, without checking that they exist, so a segue
 * may be added before its scenes. The check is left to validate, to be run once everything is in.
 * Adding the same key twice keeps the later entry.
 */
#include "Platform/Navigation/StoryboardDefinition.h"

#include "Platform/UI/InvalidArgumentException.h"

namespace platform {

StoryboardDefinition& StoryboardDefinition::addScene(std::string identifier, SceneFactory factory) {
    scenes_[std::move(identifier)] = std::move(factory);
    return *this;
}

StoryboardDefinition& StoryboardDefinition::setInitialScene(std::string identifier) {
    initialScene_ = std::move(identifier);
    return *this;
}

StoryboardDefinition& StoryboardDefinition::addSegue(std::string sourceScene,
                                                     std::string identifier,
                                                     std::string destinationScene,
                                                     StoryboardSegueKind kind) {
    // The perform block stays empty here, so a Custom kind passed to this method is rejected by
    // validate; addCustomSegue is the way to add one.
    segues_[{std::move(sourceScene), std::move(identifier)}] =
        Segue{std::move(destinationScene), kind, {}};
    return *this;
}

StoryboardDefinition& StoryboardDefinition::addCustomSegue(std::string sourceScene,
                                                           std::string identifier,
                                                           std::string destinationScene,
                                                           PerformBlock perform) {
    segues_[{std::move(sourceScene), std::move(identifier)}] =
        Segue{std::move(destinationScene), StoryboardSegueKind::Custom, std::move(perform)};
    return *this;
}

StoryboardDefinition& StoryboardDefinition::addUnwindSegue(std::string sourceScene,
                                                           std::string identifier,
                                                           std::string targetScene) {
    segues_[{std::move(sourceScene), std::move(identifier)}] =
        Segue{std::move(targetScene), StoryboardSegueKind::Unwind, {}};
    return *this;
}

const StoryboardDefinition::SceneFactory*
StoryboardDefinition::scene(const std::string& identifier) const {
    auto it = scenes_.find(identifier);
    // Points into the map, whose entries are not erased, so it stays valid as long as the
    // definition. Adding the same identifier again changes the factory behind it.
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> StoryboardDefinition::sceneIdentifiers() const {
    std::vector<std::string> identifiers;
    // The map is ordered, so identifiers come out sorted and not in the order they were added.
    for (const auto& [identifier, factory] : scenes_)
        identifiers.push_back(identifier);
    return identifiers;
}

const StoryboardDefinition::Segue*
StoryboardDefinition::segue(const std::string& sourceScene, const std::string& identifier) const {
    // The key is the pair of scene and identifier, so two scenes can use the same segue name:
    // {"list", "open"} and {"detail", "open"} are separate entries.
    auto it = segues_.find({sourceScene, identifier});
    return it == segues_.end() ? nullptr : &it->second;
}

void StoryboardDefinition::validate() const {
    auto require = [this](const std::string& scene, const std::string& role) {
        if (!scenes_.contains(scene))
            throw InvalidArgumentException("Storyboard (" + name_ + ") names " + role + " '" +
                                           scene + "', which is not one of its scenes");
    };
    // Having no initial scene is valid; it matters when instantiateInitialViewController is
    // called, which then throws.
    if (initialScene_) require(*initialScene_, "the initial scene");
    // Segues are checked in key order, by source scene and then by identifier, and the first
    // problem ends the check.
    for (const auto& [key, segue] : segues_) {
        require(key.first, "the source of segue '" + key.second + "'");
        // An unwind target is found at run time among the controllers the source was reached
        // from, which may come from another storyboard.
        if (segue.kind != StoryboardSegueKind::Unwind)
            require(segue.destination, "the destination of segue '" + key.second + "'");
        // Catches the empty block here, before StoryboardSegue::perform would call it.
        if (segue.kind == StoryboardSegueKind::Custom && !segue.perform)
            throw InvalidArgumentException("Storyboard (" + name_ + ") has custom segue '" +
                                           key.second + "' without a perform block");
    }
}

} // namespace platform
