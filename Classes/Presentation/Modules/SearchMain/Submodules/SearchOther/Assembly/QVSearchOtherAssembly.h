/*
 * Declares the definitions that make up one results-section module and the link to the assembly it
 * hangs under.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVSearchMainAssembly;
class QVSearchOtherDataDisplayManager;
class QVSearchOtherPresenter;
class QVSearchOtherSectionItemsFactory;

// The search screen's section module of its kind: presenter, view and factories.
class QVSearchOtherAssembly final : public QVScreenAssembly {
public:
    // Must be set before the presenter's moduleOutput is filled in, since that object comes from
    // here.
    std::shared_ptr<QVSearchMainAssembly> parentAssembly;

    std::shared_ptr<QVSearchOtherDataDisplayManager> viewSearchOtherModule();
    std::shared_ptr<QVSearchOtherPresenter> presenterSearchOtherModule();
    std::shared_ptr<QVSearchOtherSectionItemsFactory> sectionItemsFactorySearchOtherModule();

protected:
    void declare() override;
};
