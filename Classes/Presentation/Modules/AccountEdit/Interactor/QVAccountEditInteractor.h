#pragma once

#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractorInput.h"

#include <memory>

class QVAccountEditInteractorOutput;
class QVAccountService;
class QVCatalogueService;
class QVCountriesService;

// The country list with the member's own country, suggestions for the firm and title fields, and
// the update: the required fields first, then one request. Main thread only.
class QVAccountEditInteractor final : public QVAccountEditInteractorInput,
                                      public std::enable_shared_from_this<QVAccountEditInteractor> {
public:
    static constexpr const char* kRequiredFieldsMessage =
        "Please make sure you filled 'First name', 'Last name', 'Company', 'Investor type' and "
        "'Investor level' fields.";

    std::weak_ptr<QVAccountEditInteractorOutput> output;
    std::shared_ptr<QVCountriesService> countriesService;
    std::shared_ptr<QVAccountService> accountService;
    std::shared_ptr<QVCatalogueService> catalogueService;

    void loadCountriesForUser(const std::shared_ptr<QVUser>& user) override;
    void updateUser(const std::shared_ptr<QVUser>& user) override;
    void validateUser(const std::shared_ptr<QVUser>& user) override;
    void loadFirmsForTitle(const std::string& title) override;
    void loadJobsForTitle(const std::string& title) override;
};
