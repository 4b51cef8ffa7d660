/*
 * Splits a dotted key path into components once, at construction.
 */
#include "Classes/BusinessLogic/Models/Mapping/MappingEntry.h"

#include <string_view>

MappingEntry::MappingEntry(std::string keyPath, bool relationship)
    : keyPath_(std::move(keyPath)), relationship_(relationship) {
    // Views the member, because the parameter has been moved from.
    std::string_view rest = keyPath_;
    for (;;) {
        auto dot = rest.find('.');
        components_.emplace_back(rest.substr(0, dot));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
}
