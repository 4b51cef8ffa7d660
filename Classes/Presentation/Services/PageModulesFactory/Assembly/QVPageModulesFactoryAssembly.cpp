/*
 * Wires the content pager's page factory to the assemblies that make its pages. The declaration
 * names the page assemblies as collaborators and publishes one accessor; the accessor then
 * describes a factory whose properties are copied from those members. A page assembly thus travels
 * from a member here to the property of the same name in the service.
 */
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"

#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVEventAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVJobContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVProfileContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVRankingAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVSyndicateContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

// A new page assembly needs its line here, a member in the header and an initialiser in
// pageModulesFactory.
void QVPageModulesFactoryAssembly::declare() {
    collaborator(newsAssembly);
    collaborator(firmAssembly);
    collaborator(pagingPlaceholderAssembly);
    collaborator(eventAssembly);
    collaborator(jobAssembly);
    collaborator(profileAssembly);
    collaborator(rankingAssembly);
    collaborator(syndicateAssembly);
    accessors(&QVPageModulesFactoryAssembly::pageModulesFactory);
}

// The initialisers capture this and read the members when they run, not when the list is written.
// A member that is null at that moment leaves a null property, which the service treats as a kind
// without a page.
std::shared_ptr<QVPageModulesFactoryServiceImplementation>
QVPageModulesFactoryAssembly::pageModulesFactory() {
    return define<QVPageModulesFactoryServiceImplementation>(
        "pageModulesFactory",
        {{"newsAssembly", [this](auto& factory) { factory.newsAssembly = newsAssembly; }},
         {"pagingPlaceholderAssembly",
          [this](auto& factory) { factory.pagingPlaceholderAssembly = pagingPlaceholderAssembly; }},
         {"eventAssembly", [this](auto& factory) { factory.eventAssembly = eventAssembly; }},
         {"jobAssembly", [this](auto& factory) { factory.jobAssembly = jobAssembly; }},
         {"profileAssembly", [this](auto& factory) { factory.profileAssembly = profileAssembly; }},
         {"firmAssembly", [this](auto& factory) { factory.firmAssembly = firmAssembly; }},
         {"rankingAssembly", [this](auto& factory) { factory.rankingAssembly = rankingAssembly; }},
         {"syndicateAssembly",
          [this](auto& factory) { factory.syndicateAssembly = syndicateAssembly; }}});
}
