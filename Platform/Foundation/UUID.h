#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// A universally unique identifier.
class UUID {
public:
    // A random (version 4) identifier from the system's secure random source.
    static UUID random();

    // Upper-case hex in groups 8-4-4-4-12, as the platform writes it.
    std::string UUIDString() const;
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }

    bool operator==(const UUID&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

} // namespace platform
