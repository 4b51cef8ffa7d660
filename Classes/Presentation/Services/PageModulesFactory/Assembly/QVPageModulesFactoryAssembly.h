/*
 * Holds the page assemblies as shared pointers and hands them to the page factory it defines. The
 * members are the only state, and they must be set before the factory's initialisers read them.
 */
#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

// Forward declarations are enough for shared pointer members; the source file includes the full
// types.
class QVContentPagesPagingPlaceholderAssembly;
class QVEventAssembly;
class QVJobContentAssembly;
class QVFeedNewsContentAssembly;
class QVProfileContentAssembly;
class QVFirmContentAssembly;
class QVRankingAssembly;
class QVSyndicateContentAssembly;
class QVPageModulesFactoryServiceImplementation;

// The page-module factory on the page assemblies that are built; a kind whose assembly is not
// among them has no page.
class QVPageModulesFactoryAssembly final : public platform::Assembly,
                                           public platform::InitialAssembly {
public:
    // Any of these may be null: the service tests each one before calling it.
    std::shared_ptr<QVFeedNewsContentAssembly> newsAssembly;
    std::shared_ptr<QVFirmContentAssembly> firmAssembly;
    std::shared_ptr<QVContentPagesPagingPlaceholderAssembly> pagingPlaceholderAssembly;
    std::shared_ptr<QVEventAssembly> eventAssembly;
    std::shared_ptr<QVJobContentAssembly> jobAssembly;
    std::shared_ptr<QVProfileContentAssembly> profileAssembly;
    std::shared_ptr<QVRankingAssembly> rankingAssembly;
    std::shared_ptr<QVSyndicateContentAssembly> syndicateAssembly;

    // Returns the implementation type, because the initialisers set properties that the service
    // interface does not have.
    std::shared_ptr<QVPageModulesFactoryServiceImplementation> pageModulesFactory();

protected:
    void declare() override;
};
