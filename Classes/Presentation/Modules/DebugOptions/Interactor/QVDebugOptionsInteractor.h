#pragma once

#include "Classes/Presentation/Modules/DebugOptions/Interactor/QVDebugOptionsInteractorInput.h"

#include <memory>

class QVFeedService;
class QVSessionStorageAppVersionTest;

// Hands the chosen settings to the shared feed service and session storage. Main thread only.
class QVDebugOptionsInteractor final : public QVDebugOptionsInteractorInput {
public:
    std::shared_ptr<QVFeedService> feedService;
    std::shared_ptr<QVSessionStorageAppVersionTest> sessionStorage;

    void setFeedDataTestMode(bool testMode) override;
    void setAppVersion(const std::optional<std::string>& appVersion) override;
};
