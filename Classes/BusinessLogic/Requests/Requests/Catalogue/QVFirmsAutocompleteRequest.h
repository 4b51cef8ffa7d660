#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/Search/QVAutocompleteRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The typed text travels as the query parameter "q", encoded like every other value.
class QVFirmsAutocompleteRequest final : public QVRequestRow<QVFirmsAutocompleteRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "catalogue/firms/"};
    using Parameters = QVAutocompleteRequestParameters;
};
