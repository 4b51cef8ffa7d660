#pragma once

#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryService.h"

#include <memory>

class QVContentPagesPagingPlaceholderAssembly;
class QVEventAssembly;
class QVFeedNewsContentAssembly;
class QVFirmContentAssembly;
class QVJobContentAssembly;
class QVProfileContentAssembly;
class QVRankingAssembly;
class QVSyndicateContentAssembly;
namespace platform {
class ModuleFactory;
}

// Chooses the page assembly by the object's type word, matched exactly. A kind whose assembly is
// not there (its pages are not built yet) has no page.
class QVPageModulesFactoryServiceImplementation final : public QVPageModulesFactoryService {
public:
    std::shared_ptr<QVEventAssembly> eventAssembly;
    std::shared_ptr<QVFeedNewsContentAssembly> newsAssembly;
    std::shared_ptr<QVFirmContentAssembly> firmAssembly;
    std::shared_ptr<QVJobContentAssembly> jobAssembly;
    std::shared_ptr<QVProfileContentAssembly> profileAssembly;
    std::shared_ptr<QVRankingAssembly> rankingAssembly;
    std::shared_ptr<QVSyndicateContentAssembly> syndicateAssembly;
    std::shared_ptr<QVContentPagesPagingPlaceholderAssembly> pagingPlaceholderAssembly;

    std::shared_ptr<QVFeedContentModule>
    moduleForObject(const std::shared_ptr<QVBaseObject>& object) override;
    bool canBuildModuleForObject(const std::shared_ptr<QVBaseObject>& object) override;

private:
    // The factory of the object's page, none when no page shows it.
    std::shared_ptr<platform::ModuleFactory>
    factoryForObject(const std::shared_ptr<QVBaseObject>& object) const;
    // A module input that is no content page is reported on the console and gives none.
    static std::shared_ptr<QVFeedContentModule>
    moduleFromFactory(const std::shared_ptr<platform::ModuleFactory>& factory);
};
