/*
 * Holds the text sent with a report; what is being reported is not among these parameters.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Parameters/QVBaseRequestParameters.h"

#include <optional>
#include <string>

class QVReportRequestParameters final : public QVBaseRequestParameters {
public:
    // The reason the member gave.
    std::optional<std::string> comment;

    static const ObjectMapping& objectMapping();
    const ObjectMapping& mapping() const override { return objectMapping(); }
};
