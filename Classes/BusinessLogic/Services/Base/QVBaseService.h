#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

#include <memory>

class QVAnalyticsService;

// The base of every service that calls the REST server.
class QVBaseService {
public:
    virtual ~QVBaseService() = default;

    std::shared_ptr<QVRequestCreator> requestCreator;
    // Where the services report request durations.
    std::shared_ptr<QVAnalyticsService> analyticsService;

protected:
    // A new request of a row, wired by the injected request creator.
    template <class Row> std::shared_ptr<Row> request() const {
        return QVRequired(*this, requestCreator, "requestCreator").template requestWithClass<Row>();
    }
};
