#pragma once

#include "Classes/BusinessLogic/Models/Profile/QVFirmAutocompleteObject.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVAutocompleteRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The typed text travels as the query parameter "q", encoded like every other value.
class QVFirmsAutocompleteRequest final : public QVRequestRow<QVFirmsAutocompleteRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "catalogue/firms/"};
    using Parameters = QVAutocompleteRequestParameters;
    using Answer = QVModelsAnswer<QVFirmAutocompleteObject, "firms">;
};
