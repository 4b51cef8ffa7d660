/*
 * Declares the accessors for the parts of the last searches section, together with the link to the
 * search screen's assembly.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVSearchMainAssembly;
class QVSearchLastSearchesCellItemsFactory;
class QVSearchLastSearchesDataDisplayManager;
class QVSearchLastSearchesPresenter;
class QVSearchLastSearchesSectionItemsFactory;

// The search screen's section module of its kind: presenter, view and factories.
class QVSearchLastSearchesAssembly final : public QVScreenAssembly {
public:
    // Dereferenced when the presenter's output is filled in, so it must be set before that; the
    // other three definitions don't read it.
    std::shared_ptr<QVSearchMainAssembly> parentAssembly;

    std::shared_ptr<QVSearchLastSearchesDataDisplayManager> viewSearchLastSearchesModule();
    std::shared_ptr<QVSearchLastSearchesPresenter> presenterSearchLastSearchesModule();
    std::shared_ptr<QVSearchLastSearchesSectionItemsFactory>
    sectionItemsFactorySearchLastSearchesModule();
    std::shared_ptr<QVSearchLastSearchesCellItemsFactory>
    cellItemsFactorySearchLastSearchesModule();

protected:
    void declare() override;
};
