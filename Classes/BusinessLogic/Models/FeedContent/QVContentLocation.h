#pragma once

#include <optional>
#include <string>

// A place as a firm or a job shows it: the non-empty ones of city and country, in that order,
// joined by ", "; empty when both are empty or missing.
std::string QVContentLocation(const std::optional<std::string>& city,
                              const std::optional<std::string>& country);
