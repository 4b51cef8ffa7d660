/*
 * Gets one firm by the id in the path and maps it with the default key of QVModelAnswer, as none
 * is named here.
 */
#pragma once

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVFirmRequest final : public QVRequestRow<QVFirmRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "firm/%@/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVFirm>;
};
