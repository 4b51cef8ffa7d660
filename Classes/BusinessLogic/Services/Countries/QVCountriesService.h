#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVCountry;

// The countries of the world as the device's locale names them; never asks the server.
class QVCountriesService {
public:
    using Countries = std::vector<std::shared_ptr<QVCountry>>;

    virtual ~QVCountriesService() = default;

    // Every region once, sorted by name (plain byte order); runs the completion before returning.
    virtual void fetchCountriesWithCompletion(QVCompletion<Countries> completion) = 0;
    // The locale's own country; none when the locale names none.
    virtual std::shared_ptr<QVCountry> defaultCountry() = 0;
    // A new country keeping the code as given; none for none or an empty code.
    virtual std::shared_ptr<QVCountry> countryWithCode(const std::optional<std::string>& code) = 0;
};
