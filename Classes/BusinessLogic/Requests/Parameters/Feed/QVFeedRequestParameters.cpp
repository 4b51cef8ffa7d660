/*
 * Maps a feed page request to its keys. testMode alone goes through its own reader and writer,
 * because it travels as text while the field is a bool.
 */
#include "Classes/BusinessLogic/Requests/Parameters/Feed/QVFeedRequestParameters.h"

#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"

namespace {

// The outer optional tells whether the value could be read, the inner one is the field's value:
// "true" gives a set true, while "yes" gives an empty outer optional. A value that is not a
// string, such as a JSON true, falls through to the plain reader.
std::optional<std::optional<bool>> readTestMode(std::string_view, const nlohmann::json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "true") return std::optional<bool>(true);
        if (text == "false") return std::optional<bool>(false);
        return std::nullopt;
    }
    return PlainValue<std::optional<bool>>::read(value);
}

// Tests presence before the value, so a set false is written as "false" while an unset field gives
// nothing to write.
std::optional<nlohmann::json> writeTestMode(const std::optional<bool>& testMode) {
    if (!testMode) return std::nullopt;
    return nlohmann::json(*testMode ? "true" : "false");
}

} // namespace

const ObjectMapping& QVFeedRequestParameters::objectMapping() {
    using namespace ObjectMappingKinds;
    static const ObjectMapping& mapping = *new ObjectMapping({
        plain("seq_num", &QVFeedRequestParameters::lastSequenceNumber),
        plain("limit", &QVFeedRequestParameters::limit),
        plain("content", &QVFeedRequestParameters::content),
        plain("default", &QVFeedRequestParameters::defaultStream),
        transform("testData", &QVFeedRequestParameters::testMode, readTestMode, writeTestMode),
    });
    return mapping;
}
