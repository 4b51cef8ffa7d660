#pragma once

#include <optional>
#include <string>

// The name and value texts that any object can carry for an information row. They belong to the
// object in memory only: never mapped, so a copy or an archive does not keep them.
class QVInfo {
public:
    virtual ~QVInfo() = default;

    std::optional<std::string> nameString;
    std::optional<std::string> valueString;
};
