/*
 * Declares the accessors through which the documents module is resolved, each returning the
 * concrete type.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVDocumentsCellItemsFactory;
class QVDocumentsDataDisplayManager;
class QVDocumentsInteractor;
class QVDocumentsPresenter;
class QVDocumentsSectionItemsFactory;

// Every resolution of the presenter builds one new documents section module.
class QVDocumentsAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVDocumentsDataDisplayManager> viewDocumentsModule();
    std::shared_ptr<QVDocumentsInteractor> interactorDocumentsModule();
    // The one to resolve from outside: it owns the view, the interactor and the section factory,
    // which do not keep it alive in return.
    std::shared_ptr<QVDocumentsPresenter> presenterDocumentsModule();
    std::shared_ptr<QVDocumentsSectionItemsFactory> sectionItemsFactoryDocumentsModule();
    std::shared_ptr<QVDocumentsCellItemsFactory> cellItemsFactoryDocumentsModule();

protected:
    void declare() override;
};
