#pragma once

#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVAboutBusinessInteractorOutput;
class QVBusinessInfoValidating;
class QVCatalogueService;
class QVCountriesService;

// Checks and sends the about-your-business step, lists the countries and searches the catalogue
// for what the member types. Keeps nothing between calls. Main thread only.
class QVAboutBusinessInteractor final : public QVSignupBaseInteractor,
                                        public QVAboutBusinessInteractorInput {
public:
    std::weak_ptr<QVAboutBusinessInteractorOutput> output;
    std::shared_ptr<QVBusinessInfoValidating> businessInfoValidator;
    std::shared_ptr<QVCountriesService> countriesService;
    std::shared_ptr<QVCatalogueService> catalogueService;

    std::optional<std::string> skipStep(const std::string& step) override;
    void setBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo) override;
    void validateBusinessInfo(const std::shared_ptr<QVBusinessInfo>& businessInfo) override;
    void fetchCountriesList() override;
    std::shared_ptr<QVCountry> defaultCountry() override;
    void loadFirmsForTitle(const std::string& title) override;
    void loadJobsForTitle(const std::string& title) override;
};
