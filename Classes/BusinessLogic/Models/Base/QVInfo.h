#pragma once

#include <optional>
#include <string>

// The name and value texts of an information row, an object of their own: a model does not carry
// them, as a long list of models would pay for two empty texts each.
class QVInfo {
public:
    virtual ~QVInfo() = default;

    std::optional<std::string> nameString;
    std::optional<std::string> valueString;
};
