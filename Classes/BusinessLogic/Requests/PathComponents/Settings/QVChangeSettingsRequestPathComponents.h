#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"

#include <variant>

// A setting's code as a path segment and its new value as the query value "value".
class QVChangeSettingsRequestPathComponents final : public QVBasePathComponents {
public:
    // An on/off setting's state, or a choice's value.
    using Value = std::variant<bool, std::string>;

    std::optional<std::string> settingCode;
    // On travels as "1", off as "0". Without a value the call is refused, never sent as "off".
    std::optional<Value> settingValue;

    std::vector<std::string> placeholderValues() const override;
};
