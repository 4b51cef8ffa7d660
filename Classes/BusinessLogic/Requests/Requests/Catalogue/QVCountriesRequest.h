#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVStatusAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// The country list is built on the device; no caller sends this.
class QVCountriesRequest final : public QVRequestRow<QVCountriesRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "countries"};
    using Answer = QVStatusAnswer;
};
