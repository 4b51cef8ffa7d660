#pragma once

// The client's one JSON value type, compiled once: its members are instantiated in JSON.cpp, not
// again in every file that reads or writes JSON. Include this in place of <nlohmann/json.hpp>.
#include <nlohmann/json.hpp>

extern template class nlohmann::basic_json<>;
