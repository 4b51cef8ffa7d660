/*
 * Holds the one explicit instantiation that the header's extern declaration relies on.
 */
#include "Platform/Foundation/JSON.h"

template class nlohmann::basic_json<>;
