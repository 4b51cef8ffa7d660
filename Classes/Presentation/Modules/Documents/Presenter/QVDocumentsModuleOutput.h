/*
 * Declares what the host of a documents section implements to learn of taps; the module passes
 * itself along, so a host can tell several sections apart.
 */
#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVDocument;
class QVDocumentsModuleInput;

class QVDocumentsModuleOutput : public virtual platform::ModuleOutput {
public:
    // The row is deselected by then.
    virtual void
    moduleDocumentsDidSelectCellWithObject(const std::shared_ptr<QVDocumentsModuleInput>& module,
                                           const std::shared_ptr<QVDocument>& document) = 0;
};
