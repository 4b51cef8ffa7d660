#pragma once

#include "Server/Content/SampleRandom.h"

#include <string>
#include <string_view>

namespace server {

// Invented names for the sample world, built from syllables so that they name no real person,
// firm or place.
class SampleNames {
public:
    static std::string firstName(SampleRandom& random);
    static std::string lastName(SampleRandom& random);
    static std::string place(SampleRandom& random);
    static std::string firmName(SampleRandom& random);
    // Lower-case words joined by "-", for slugs.
    static std::string slugOf(std::string_view text);
    // "Ada Lind" -> "ada.lind"
    static std::string emailLocalPart(std::string_view firstName, std::string_view lastName);
};

} // namespace server
