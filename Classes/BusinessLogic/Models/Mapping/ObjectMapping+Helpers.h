#pragma once

// The mapping kinds for URLs, dates and word tables: include in a class's .cpp, where its
// mapping is built.

#include "Classes/BusinessLogic/Models/Mapping/DateMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/EnumerationMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/FieldMappingEntry.h"
#include "Classes/BusinessLogic/Models/Mapping/ServerDateText.h"
#include "Classes/BusinessLogic/Models/Mapping/URLMappingKind.h"

namespace ObjectMappingHelpers {

// A field of type platform::OptionalURL.
template <class Field> std::shared_ptr<const MappingEntry> url(std::string keyPath, Field field) {
    return makeFieldMappingEntry(std::move(keyPath), field, URLMappingKind{});
}

// A field of type std::optional<QVDate>; one formatter per entry, for reading and writing.
template <class Field>
std::shared_ptr<const MappingEntry> date(std::string keyPath, Field field,
                                         std::string_view format) {
    return makeFieldMappingEntry(std::move(keyPath), field, DateMappingKind(format));
}

// Every date of the server: no fraction of a second, a literal Z.
template <class Field>
std::shared_ptr<const MappingEntry> serverDate(std::string keyPath, Field field) {
    return date(std::move(keyPath), field, ServerDateText::kFormat);
}

// An integer field read through a word table.
template <class Field>
std::shared_ptr<const MappingEntry>
enumeration(std::string keyPath, Field field,
            typename EnumerationMappingKind<FieldValue<Field>>::Table table) {
    return makeFieldMappingEntry(
        std::move(keyPath), field,
        EnumerationMappingKind<FieldValue<Field>>{std::move(table), {}, {}});
}

// As above; null reads as `defaultKey`, and a field equal to `defaultValue` writes null.
template <class Field>
std::shared_ptr<const MappingEntry>
enumeration(std::string keyPath, Field field,
            typename EnumerationMappingKind<FieldValue<Field>>::Table table, std::string defaultKey,
            FieldValue<Field> defaultValue) {
    return makeFieldMappingEntry(std::move(keyPath), field,
                                 EnumerationMappingKind<FieldValue<Field>>{
                                     std::move(table), std::move(defaultKey), defaultValue});
}

} // namespace ObjectMappingHelpers
