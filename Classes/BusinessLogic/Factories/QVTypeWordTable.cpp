/*
 * Reads the word that picks a table row, treating a missing, null or non-text type alike as none.
 */
#include "Classes/BusinessLogic/Factories/QVTypeWordTable.h"

#include "Platform/Foundation/JSON.h"

std::optional<std::string_view> QVTypeWordOf(platform::JSONView dictionary) {
    if (!dictionary.isObject()) return std::nullopt;
    auto type = dictionary.find("type");
    if (!type || !type->isString()) return std::nullopt;
    return type->string();
}
