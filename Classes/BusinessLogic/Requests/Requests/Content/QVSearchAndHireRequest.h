/*
 * Gets one search-and-hire item by the id in the path, which the server shortens to snh, and maps
 * it to QVSearchAndHire with the default key.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSearchAndHireRequest final : public QVRequestRow<QVSearchAndHireRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "snh/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVSearchAndHire>;
};
