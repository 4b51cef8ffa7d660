#pragma once

#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"

// Each holder gets a storage of its own; all of them share the registry's one state object.
class QVApplicationStateStorageServiceImplementation final
    : public QVApplicationStateStorageService {
public:
    std::shared_ptr<QVApplicationState> applicationState() const override {
        return applicationState_;
    }
    void setApplicationState(std::shared_ptr<QVApplicationState> applicationState) override {
        applicationState_ = std::move(applicationState);
    }

private:
    std::shared_ptr<QVApplicationState> applicationState_;
};
