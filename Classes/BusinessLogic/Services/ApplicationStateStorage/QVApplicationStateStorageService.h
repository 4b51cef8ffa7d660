#pragma once

#include <memory>

class QVApplicationState;

// Hands out the one shared application state.
class QVApplicationStateStorageService {
public:
    virtual ~QVApplicationStateStorageService() = default;

    virtual std::shared_ptr<QVApplicationState> applicationState() const = 0;
    virtual void setApplicationState(std::shared_ptr<QVApplicationState> applicationState) = 0;
};
