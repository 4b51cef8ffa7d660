/*
 * Answers country queries from the device's locale and declares no state of its own, so callers
 * get fresh QVCountry objects from each call.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"

class QVCountriesServiceImplementation final : public QVBaseService, public QVCountriesService {
public:
    void fetchCountriesWithCompletion(QVCompletion<Countries> completion) override;
    std::shared_ptr<QVCountry> defaultCountry() override;
    std::shared_ptr<QVCountry> countryWithCode(const std::optional<std::string>& code) override;
};
