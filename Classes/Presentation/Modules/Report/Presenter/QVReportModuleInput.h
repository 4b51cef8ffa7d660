#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVFeedObject;

// How the report screen is opened: with the object to report.
class QVReportModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
