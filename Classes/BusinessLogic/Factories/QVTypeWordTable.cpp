#include "Classes/BusinessLogic/Factories/QVTypeWordTable.h"

#include "Platform/Foundation/JSON.h"

std::optional<std::string_view> QVTypeWordOf(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return std::nullopt;
    auto type = dictionary.find("type");
    if (type == dictionary.end() || !type->is_string()) return std::nullopt;
    return std::string_view(type->get_ref<const std::string&>());
}
