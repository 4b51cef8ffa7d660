#pragma once

// The mapping kinds of every model: include in a class's .cpp, where its mapping is built.

#include "Classes/BusinessLogic/Models/Mapping/FieldMappingEntry.h"
#include "Classes/BusinessLogic/Models/Mapping/ManyMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/OneMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/PlainMappingKind.h"
#include "Classes/BusinessLogic/Models/Mapping/TransformMappingKind.h"

namespace ObjectMappingKinds {

// The value as it is. Also the form of a same-name row: plain("slug", &QVBaseObject::slug).
template <class Field> std::shared_ptr<const MappingEntry> plain(std::string keyPath, Field field) {
    return makeFieldMappingEntry(std::move(keyPath), field, PlainMappingKind<FieldValue<Field>>{});
}

template <class Field>
std::shared_ptr<const MappingEntry>
transform(std::string keyPath, Field field,
          typename TransformMappingKind<FieldValue<Field>>::Reader reader,
          typename TransformMappingKind<FieldValue<Field>>::Writer writer = {}) {
    return makeFieldMappingEntry(
        std::move(keyPath), field,
        TransformMappingKind<FieldValue<Field>>{std::move(reader), std::move(writer)});
}

// A field of type std::shared_ptr<C>.
template <class Field> std::shared_ptr<const MappingEntry> one(std::string keyPath, Field field) {
    using C = typename FieldValue<Field>::element_type;
    return makeFieldMappingEntry(std::move(keyPath), field, OneMappingKind<C>{});
}

// A field of type std::optional<std::vector<std::shared_ptr<C>>>.
template <class Field> std::shared_ptr<const MappingEntry> many(std::string keyPath, Field field) {
    using C = typename FieldValue<Field>::value_type::value_type::element_type;
    return makeFieldMappingEntry(std::move(keyPath), field, ManyMappingKind<C>{});
}

} // namespace ObjectMappingKinds
