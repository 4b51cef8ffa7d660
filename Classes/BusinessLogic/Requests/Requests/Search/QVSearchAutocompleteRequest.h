/*
 * Fetches typeahead suggestions for the text parameters of a search; the answer is the list under
 * "result", decoded as plain strings and not as models.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVValueAnswer.h"
#include "Classes/BusinessLogic/Requests/Parameters/Search/QVAutocompleteRequestParameters.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSearchAutocompleteRequest final : public QVRequestRow<QVSearchAutocompleteRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "search/typeahead/"};
    using Parameters = QVAutocompleteRequestParameters;
    using Answer = QVValueAnswer<std::vector<std::string>, "result">;
};
