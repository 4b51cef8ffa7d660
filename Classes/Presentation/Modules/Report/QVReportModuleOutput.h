#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVFeedObject;

// Told when a report was sent.
class QVReportModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void didReportObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
