/*
 * Maps a choice setting and finds the name to show for its chosen value among the acceptable
 * values mapped with it.
 */
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"
#include "Classes/Core/Categories/NSArray+Predicate.h"

const ObjectMapping& QVTextSetting::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVSetting::objectMapping(), {
                                        many("acceptable_values", &QVTextSetting::acceptableValues),
                                        plain("value", &QVTextSetting::settingValue),
                                    }));
    return mapping;
}

std::optional<std::string> QVTextSetting::settingValueDisplayName() const {
    if (!acceptableValues) return std::nullopt;
    // With acceptable values "a" named "Low" and "b" named "High", a chosen "b" gives "High".
    auto value = ArrayPredicate::firstObjectWithValueForKeyPath(
        *acceptableValues, settingValue,
        [](const std::shared_ptr<QVTextSettingAcceptableValue>& acceptable) {
            // A null element counts as having no value instead of being dereferenced.
            return acceptable ? acceptable->settingValue : std::nullopt;
        });
    // A match without a display name gives none too, so the caller can't tell it from no match.
    return value ? (*value)->displayName : std::nullopt;
}
