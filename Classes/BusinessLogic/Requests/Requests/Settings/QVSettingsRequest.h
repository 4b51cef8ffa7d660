/*
 * Reads the settings screen's content: the entries under "settings" are decoded into a collection
 * of QVSettingsSection models.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Requests/Answers/QVModelsAnswer.h"
#include "Classes/BusinessLogic/Requests/QVRequestRow.h"

class QVSettingsRequest final : public QVRequestRow<QVSettingsRequest> {
public:
    static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "settings/"};
    using Answer = QVModelsAnswer<QVSettingsSection, "settings">;
};
