#include "Classes/BusinessLogic/Requests/PathComponents/Settings/QVChangeSettingsRequestPathComponents.h"

namespace {

std::string valueText(const QVChangeSettingsRequestPathComponents::Value& value) {
    if (const bool* on = std::get_if<bool>(&value)) return *on ? "1" : "0";
    return std::get<std::string>(value);
}

} // namespace

std::vector<std::string> QVChangeSettingsRequestPathComponents::placeholderValues() const {
    std::vector<std::string> values{settingCode.value_or("")};
    // One value short of the path's placeholders, which the request refuses.
    if (settingValue) values.push_back(valueText(*settingValue));
    return values;
}
