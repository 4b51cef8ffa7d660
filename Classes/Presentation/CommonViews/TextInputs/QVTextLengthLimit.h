#pragma once

#include "Platform/UI/TextRange.h"

#include <cstddef>
#include <string>

// The bounds of the texts a member types that the server bounds too, counted as the server counts
// them: e-mail addresses and passwords in UTF-8 bytes, other texts in characters. An edit that
// would take a text past its bound is refused whole; one that does not lengthen it always goes
// through. So a field never grows without end, nor costs more to lay out and check than its bound.
class QVTextLengthLimit {
public:
    enum class Unit { Bytes, Characters };

    static constexpr size_t kEmailBytes = 254;
    static constexpr size_t kPasswordBytes = 128;
    static constexpr size_t kNameCharacters = 200;
    // A member's first or last name as the profile editor changes it.
    static constexpr size_t kProfileNameCharacters = 100;
    static constexpr size_t kBiographyCharacters = 4000;

    // Whether replacing `range` (UTF-16 units) of `text` with `replacement` keeps the text within
    // `bound`, or makes it no longer.
    static bool allowsEdit(const std::string& text, platform::TextRange range,
                           const std::string& replacement, size_t bound, Unit unit);
    // The length of `text` in `unit`.
    static size_t length(const std::string& text, Unit unit);
};
