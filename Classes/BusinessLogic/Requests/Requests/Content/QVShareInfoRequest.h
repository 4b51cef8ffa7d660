/*
 * Gets the sharing details of an object by its id and maps them from "shareInfo", a key given
 * explicitly because the details are not under the default one.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Share/QVShareInfo.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelAnswer.h"
#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

// uniqueID: the object's unique id.
class QVShareInfoRequest final : public QVRequestRow<QVShareInfoRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "data/%@/shareinfo/"};
    using PathComponents = QVBasePathComponents;
    using Answer = QVModelAnswer<QVShareInfo, "shareInfo">;
};
