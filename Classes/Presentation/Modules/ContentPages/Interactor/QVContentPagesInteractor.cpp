/*
 * Serves the content pager from two sources: a factory that builds a page module for an object,
 * and a storage coordinator that supplies chunks of objects by type. The current chunk is returned
 * directly and the next one through a completion, yet both reach the output by the same callback.
 */
#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractor.h"

#include "Classes/BusinessLogic/Services/ContentStorageCoordinator/QVContentStorageCoordinatorService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractorOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryService.h"

std::shared_ptr<QVFeedContentModule> QVContentPagesInteractor::moduleForObjectWithOutput(
    const std::shared_ptr<QVBaseObject>& object,
    const std::shared_ptr<platform::ModuleOutput>& moduleOutput) {
    auto module =
        QVRequired(*this, pageModulesFactory, "pageModulesFactory").moduleForObject(object);
    // A null result means the factory gave no module for this object, so callers must check for
    // it.
    if (!module) return nullptr;
    // The object is set before the output is attached, so configuration runs without this output
    // in place.
    module->configureWithObject(object);
    module->setModuleOutput(moduleOutput);
    return module;
}

bool QVContentPagesInteractor::hasPageForObject(const std::shared_ptr<QVBaseObject>& object) {
    // A null object gives false without the factory being asked.
    return object && QVRequired(*this, pageModulesFactory, "pageModulesFactory")
                         .canBuildModuleForObject(object);
}

void QVContentPagesInteractor::fetchCurrentObjectsChunkWithType(int32_t type) {
    auto chunk = QVRequired(*this, contentStorageCoordinator, "contentStorageCoordinator")
                     .currentContentChunkWithType(type);
    // Runs before this method returns, so the caller must be ready to receive the chunk during the
    // call.
    if (auto out = output.lock()) out->didReceiveObjectsChunk(chunk);
}

void QVContentPagesInteractor::fetchNextObjectsChunkWithType(int32_t type) {
    // Weak, so a pending fetch does not keep the interactor alive. shared_from_this needs the
    // interactor to be owned by a shared_ptr already.
    std::weak_ptr<QVContentPagesInteractor> weak = shared_from_this();
    QVRequired(*this, contentStorageCoordinator, "contentStorageCoordinator")
        .fetchNextContentChunkFromStorageWithTypeWithCompletion(
            type, [weak](std::optional<QVContentPagesInteractorOutput::Objects> objects,
                         std::optional<QVError> error) {
                auto self = weak.lock();
                // The output is looked up when the answer arrives; the answer is dropped if either
                // the interactor or its output has gone.
                auto out = self ? self->output.lock() : nullptr;
                if (!out) return;
                // An error takes precedence over any objects. Without one the optional is passed
                // on as it is, even when it holds nothing.
                if (error)
                    out->didFailToReceiveObjectsChunkWithError(*error);
                else
                    out->didReceiveObjectsChunk(objects);
            });
}

bool QVContentPagesInteractor::canFetchNextContentChunkWithType(int32_t type) {
    return QVRequired(*this, contentStorageCoordinator, "contentStorageCoordinator")
        .canFetchNextContentChunkFromStorageWithType(type);
}
