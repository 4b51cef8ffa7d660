#pragma once

#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

// Builds the analytics interactor that module assemblies inject as a screen's analytics output;
// one per resolution, so a module's view and presenter share it.
class QVAnalyticsAssembly final : public platform::Assembly,
                                  public platform::InitialAssembly,
                                  public QVAnalytics {
public:
    std::shared_ptr<QVAnalyticsModuleInput> analyticsModuleInput() override;

protected:
    void declare() override;
};
