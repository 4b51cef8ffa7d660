#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"

#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

void QVPageModulesFactoryAssembly::declare() {
    collaborator(pagingPlaceholderAssembly);
    accessors(&QVPageModulesFactoryAssembly::pageModulesFactory);
}

std::shared_ptr<QVPageModulesFactoryServiceImplementation>
QVPageModulesFactoryAssembly::pageModulesFactory() {
    return define<QVPageModulesFactoryServiceImplementation>(
        "pageModulesFactory", {{"pagingPlaceholderAssembly", [this](auto& factory) {
                                    factory.pagingPlaceholderAssembly = pagingPlaceholderAssembly;
                                }}});
}
