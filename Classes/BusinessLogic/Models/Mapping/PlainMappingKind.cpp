/*
 * Compiles the plain kind's members once for each type the header declares extern; a type declared
 * there but not listed here would fail at link time.
 */
#include "Classes/BusinessLogic/Models/Mapping/PlainMappingKind.h"

template struct PlainMappingKind<bool>;
template struct PlainMappingKind<int>;
template struct PlainMappingKind<int64_t>;
template struct PlainMappingKind<double>;
template struct PlainMappingKind<std::string>;
template struct PlainMappingKind<std::optional<std::string>>;
template struct PlainMappingKind<std::optional<int64_t>>;
template struct PlainMappingKind<std::vector<std::string>>;
template struct PlainMappingKind<std::optional<std::vector<std::string>>>;
