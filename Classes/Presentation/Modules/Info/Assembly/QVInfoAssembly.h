/*
 * Declares one accessor for each object of the information section. The accessors call each other
 * to fill in the links, so they describe one connected graph rather than separate objects.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVInfoCellItemsFactory;
class QVInfoDataDisplayManager;
class QVInfoInteractor;
class QVInfoPresenter;
class QVInfoSectionItemsFactory;

// Every resolution of the presenter builds one new information section module.
class QVInfoAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVInfoDataDisplayManager> viewInfoModule();
    std::shared_ptr<QVInfoInteractor> interactorInfoModule();
    // The entry point for callers, since the presenter holds the rest of the module through strong
    // pointers.
    std::shared_ptr<QVInfoPresenter> presenterInfoModule();
    std::shared_ptr<QVInfoSectionItemsFactory> sectionItemsFactoryInfoModule();
    std::shared_ptr<QVInfoCellItemsFactory> cellItemsFactoryInfoModule();

protected:
    void declare() override;
};
