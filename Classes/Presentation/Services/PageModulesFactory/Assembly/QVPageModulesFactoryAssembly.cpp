#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"

#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

void QVPageModulesFactoryAssembly::declare() {
    collaborator(newsAssembly);
    collaborator(firmAssembly);
    collaborator(pagingPlaceholderAssembly);
    accessors(&QVPageModulesFactoryAssembly::pageModulesFactory);
}

std::shared_ptr<QVPageModulesFactoryServiceImplementation>
QVPageModulesFactoryAssembly::pageModulesFactory() {
    return define<QVPageModulesFactoryServiceImplementation>(
        "pageModulesFactory",
        {{"newsAssembly", [this](auto& factory) { factory.newsAssembly = newsAssembly; }},
         {"firmAssembly", [this](auto& factory) { factory.firmAssembly = firmAssembly; }},
         {"pagingPlaceholderAssembly", [this](auto& factory) {
              factory.pagingPlaceholderAssembly = pagingPlaceholderAssembly;
          }}});
}
