#pragma once

#include "Classes/BusinessLogic/Requests/QVRequest.h"
#include "Classes/BusinessLogic/Requests/QVRequestEndpoint.h"
#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"

// A request class that is one row of an endpoint table. The row only names its endpoint:
//
//   class QVNewsRequest final : public QVRequestRow<QVNewsRequest> {
//   public:
//       static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "news/%@/"};
//   };
template <class Row> class QVRequestRow : public QVRequest, public QVRequestProtocol {
public:
    void performWithCompletionBlock(QVRequestCompletion completion) override {
        performEndpoint(Row::kEndpoint, std::move(completion));
    }
};
