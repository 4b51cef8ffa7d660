#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestCreator.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

#include <functional>
#include <memory>

// The base of every service that calls the REST server.
class QVBaseService {
public:
    virtual ~QVBaseService() = default;

    std::shared_ptr<QVRequestCreator> requestCreator;
    // Request durations go here when it is set.
    std::shared_ptr<QVAnalyticsService> analyticsService;

protected:
    // A new request of a row, wired by the injected request creator.
    template <class Row> std::shared_ptr<Row> request() const {
        return QVRequired(*this, requestCreator, "requestCreator").template requestWithClass<Row>();
    }
    // For a request's completion: reports how long the request took, from its sending to now.
    // It holds the analytics service, not this service, which may be gone by then.
    std::function<void(const QVRequest&)>
    networkRequestActionReporter(QVNetworkRequestActionType type) const {
        return [analytics = analyticsService, type](const QVRequest& request) {
            if (analytics)
                analytics->sendNetworkRequestActionWithTypeDuration(
                    type, request.timeIntervalSincePerformDate());
        };
    }
};
