/*
 * Lets the host hear which pair was tapped, and in which information section.
 */
#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVInfo;
class QVInfoModuleInput;

// The base is virtual, so a host that implements several outputs derived this way has a single
// ModuleOutput part, and converting to it stays unambiguous.
class QVInfoModuleOutput : public virtual platform::ModuleOutput {
public:
    // The row is deselected by then.
    virtual void moduleInfoDidSelectCellWithObject(const std::shared_ptr<QVInfoModuleInput>& module,
                                                   const std::shared_ptr<QVInfo>& pair) = 0;
};
