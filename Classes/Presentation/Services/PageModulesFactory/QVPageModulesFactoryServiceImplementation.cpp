#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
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
#include "Platform/Navigation/ModuleFactory.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

#include <initializer_list>
#include <iostream>
#include <string_view>
#include <typeindex>

namespace {

bool isOneOf(const std::optional<std::string>& type,
             std::initializer_list<std::string_view> words) {
    if (!type) return false;
    for (auto word : words) {
        if (*type == word) return true;
    }
    return false;
}

} // namespace

std::shared_ptr<QVFeedContentModule> QVPageModulesFactoryServiceImplementation::moduleForObject(
    const std::shared_ptr<QVBaseObject>& object) {
    if (!object) {
        return moduleFromFactory(
            QVRequired(*this, pagingPlaceholderAssembly, "pagingPlaceholderAssembly")
                .factoryContentPagesPagingPlaceholderModule());
    }
    const auto& type = object->type;
    if (isOneOf(type, {"NEWS", "SIMPLE_NEWS", "FEATURED_NEWS", "VIDEO_NEWS"}))
        return moduleFromFactory(
            QVRequired(*this, newsAssembly, "newsAssembly").factoryFeedNewsContentModule());
    if (isOneOf(type, {"RANKING"}))
        return moduleFromFactory(
            QVRequired(*this, rankingAssembly, "rankingAssembly").factoryRankingModule());
    if (isOneOf(type, {"EVENT"}))
        return moduleFromFactory(
            QVRequired(*this, eventAssembly, "eventAssembly").factoryEventModule());
    if (isOneOf(type, {"PROFILE"}))
        return moduleFromFactory(
            QVRequired(*this, profileAssembly, "profileAssembly").factoryProfileContentModule());
    if (isOneOf(type, {"JOB", "SNH"}))
        return moduleFromFactory(
            QVRequired(*this, jobAssembly, "jobAssembly").factoryJobContentModule());
    if (isOneOf(type, {"SYNDICATE"}))
        return moduleFromFactory(QVRequired(*this, syndicateAssembly, "syndicateAssembly")
                                     .factorySyndicateContentModule());
    if (isOneOf(type, {"FIRM"}))
        return moduleFromFactory(
            QVRequired(*this, firmAssembly, "firmAssembly").factoryFirmContentModule());
    return nullptr;
}

std::shared_ptr<QVFeedContentModule> QVPageModulesFactoryServiceImplementation::moduleFromFactory(
    const std::shared_ptr<platform::ModuleFactory>& factory) {
    if (!factory) return nullptr;
    auto input = platform::ViewControllerTransitionHandler::moduleInputOf(
        factory->instantiateModuleTransitionHandler());
    auto module = std::dynamic_pointer_cast<QVFeedContentModule>(input);
    if (!module) {
        std::string name = "(none)";
        if (input) {
            const auto& given = *input;
            name = platform::demangledName(std::type_index(typeid(given)));
        }
        std::cerr << "[CONTENT MODULES FACTORY ERROR] module input " << name
                  << " does not conform to protocol QVFeedContentModule\n";
    }
    return module;
}
