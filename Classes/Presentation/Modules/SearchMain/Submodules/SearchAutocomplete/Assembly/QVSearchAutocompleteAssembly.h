/*
 * Declares the four accessors that hand out the parts of the autocomplete section as shared
 * pointers, so forward declarations of those parts are enough here.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVSearchAutocompleteCellItemsFactory;
class QVSearchAutocompleteDataDisplayManager;
class QVSearchAutocompletePresenter;
class QVSearchAutocompleteSectionItemsFactory;

// The search screen's section module of its kind: presenter, view and factories.
class QVSearchAutocompleteAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVSearchAutocompleteDataDisplayManager> viewSearchAutocompleteModule();
    std::shared_ptr<QVSearchAutocompletePresenter> presenterSearchAutocompleteModule();
    std::shared_ptr<QVSearchAutocompleteSectionItemsFactory>
    sectionItemsFactorySearchAutocompleteModule();
    std::shared_ptr<QVSearchAutocompleteCellItemsFactory>
    cellItemsFactorySearchAutocompleteModule();

protected:
    // Overrides the protected hook of the base assembly; code outside the class hierarchy works
    // through the four accessors above.
    void declare() override;
};
