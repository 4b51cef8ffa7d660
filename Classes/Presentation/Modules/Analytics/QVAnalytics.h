#pragma once

#include <memory>

class QVAnalyticsModuleInput;

// What module assemblies ask of the analytics assembly.
class QVAnalytics {
public:
    virtual ~QVAnalytics() = default;

    virtual std::shared_ptr<QVAnalyticsModuleInput> analyticsModuleInput() = 0;
};
