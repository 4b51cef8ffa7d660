/*
 * Stands between the pager's presenter and two services, one for page modules and one for the
 * stored lists. The presenter calls it, and fetched chunks come back through the output, not as
 * return values.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractorInput.h"

#include <memory>

class QVContentPagesInteractorOutput;
class QVContentStorageCoordinatorService;
class QVPageModulesFactoryService;

// Reads the pager's list from the storage of its type and builds its pages. Main thread only.
class QVContentPagesInteractor final
    : public QVContentPagesInteractorInput,
      public std::enable_shared_from_this<QVContentPagesInteractor> {
public:
    // Weak because the presenter owns this interactor through a shared pointer; a strong pointer
    // back to it would keep both alive.
    std::weak_ptr<QVContentPagesInteractorOutput> output;
    std::shared_ptr<QVPageModulesFactoryService> pageModulesFactory;
    std::shared_ptr<QVContentStorageCoordinatorService> contentStorageCoordinator;

    std::shared_ptr<QVFeedContentModule>
    moduleForObjectWithOutput(const std::shared_ptr<QVBaseObject>& object,
                              const std::shared_ptr<platform::ModuleOutput>& moduleOutput) override;
    bool hasPageForObject(const std::shared_ptr<QVBaseObject>& object) override;
    void fetchCurrentObjectsChunkWithType(int32_t type) override;
    void fetchNextObjectsChunkWithType(int32_t type) override;
    bool canFetchNextContentChunkWithType(int32_t type) override;
};
