/*
 * Turns an object into a content page module in two steps: the type word selects a page assembly
 * and its module factory, then the factory makes a controller whose module input is returned. The
 * question whether a page can be built stops after the first step, so both public methods share
 * one choice of kind. Null stands for "no page" throughout, whether the kind is unknown, its
 * assembly is absent or the input has the wrong type.
 */
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVEventAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVJobContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVProfileContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVRankingAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVSyndicateContentAssembly.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Navigation/ModuleFactory.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

#include <initializer_list>
#include <iostream>
#include <string_view>
#include <typeindex>

namespace {

// The comparison is exact and case-sensitive: "NEWS" matches, "news" does not. An object without a
// type matches no list.
bool isOneOf(const std::optional<std::string>& type,
             std::initializer_list<std::string_view> words) {
    if (!type) return false;
    for (auto word : words) {
        if (*type == word) return true;
    }
    return false;
}

} // namespace

std::shared_ptr<platform::ModuleFactory>
QVPageModulesFactoryServiceImplementation::factoryForObject(
    const std::shared_ptr<QVBaseObject>& object) const {
    // A missing object is a pager position to be filled, so it gets the placeholder. An object
    // that is there but has no type falls through to the last line and gets null.
    if (!object)
        return pagingPlaceholderAssembly
                   ? pagingPlaceholderAssembly->factoryContentPagesPagingPlaceholderModule()
                   : nullptr;
    const auto& type = object->type;
    // Four words share the news page; "VIDEO_NEWS", for instance, ends at the same factory as
    // "NEWS".
    if (isOneOf(type, {"NEWS", "SIMPLE_NEWS", "FEATURED_NEWS", "VIDEO_NEWS"}))
        return newsAssembly ? newsAssembly->factoryFeedNewsContentModule() : nullptr;
    if (isOneOf(type, {"RANKING"}))
        return rankingAssembly ? rankingAssembly->factoryRankingModule() : nullptr;
    if (isOneOf(type, {"EVENT"}))
        return eventAssembly ? eventAssembly->factoryEventModule() : nullptr;
    if (isOneOf(type, {"PROFILE"}))
        return profileAssembly ? profileAssembly->factoryProfileContentModule() : nullptr;
    if (isOneOf(type, {"JOB", "SNH"}))
        return jobAssembly ? jobAssembly->factoryJobContentModule() : nullptr;
    if (isOneOf(type, {"SYNDICATE"}))
        return syndicateAssembly ? syndicateAssembly->factorySyndicateContentModule() : nullptr;
    if (isOneOf(type, {"FIRM"}))
        return firmAssembly ? firmAssembly->factoryFirmContentModule() : nullptr;
    // Reached by a missing type or a word in none of the lists above.
    return nullptr;
}

std::shared_ptr<QVFeedContentModule> QVPageModulesFactoryServiceImplementation::moduleForObject(
    const std::shared_ptr<QVBaseObject>& object) {
    return moduleFromFactory(factoryForObject(object));
}

bool QVPageModulesFactoryServiceImplementation::canBuildModuleForObject(
    const std::shared_ptr<QVBaseObject>& object) {
    // A factory is obtained but no controller is instantiated, which keeps the question cheaper
    // than building the page.
    return factoryForObject(object) != nullptr;
}

std::shared_ptr<QVFeedContentModule> QVPageModulesFactoryServiceImplementation::moduleFromFactory(
    const std::shared_ptr<platform::ModuleFactory>& factory) {
    if (!factory) return nullptr;
    auto controller = factory->instantiateModuleTransitionHandler();
    auto input = platform::ViewControllerTransitionHandler::moduleInputOf(controller);
    // The module holds its page weakly: the page lives until the caller's turn ends, for the
    // caller to take it from the module.
    platform::DispatchQueue::main()->async([controller] {});
    // The cast gives null both for a missing input and for one of another type; the message below
    // tells them apart, with "(none)" for the first.
    auto module = std::dynamic_pointer_cast<QVFeedContentModule>(input);
    if (!module) {
        std::string name = "(none)";
        if (input) {
            // Applied to a reference, typeid names the object's runtime class rather than the
            // declared input type.
            const auto& given = *input;
            name = platform::demangledName(std::type_index(typeid(given)));
        }
        std::cerr << "[CONTENT MODULES FACTORY ERROR] module input " << name
                  << " does not conform to protocol QVFeedContentModule\n";
    }
    return module;
}
