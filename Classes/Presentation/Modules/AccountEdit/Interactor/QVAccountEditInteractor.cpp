/*
 * Serves the profile editor with the country list, suggestions for firm and job title, and the
 * update of the member. The methods return nothing and report through output, a weak pointer that
 * is locked before use, so an answer arriving after its receiver is gone is dropped. Service
 * callbacks hold the interactor weakly too, which lets it be destroyed during a request.
 * Validation and the refusal for a missing field answer before the call returns; the rest answer
 * when the service calls back.
 */
#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractor.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Catalogue/QVCatalogueService.h"
#include "Classes/BusinessLogic/Services/Countries/QVCountriesService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractorOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Net/URLError.h"

namespace {

// Missing and empty both count as not filled, while a single space counts as filled because
// nothing is trimmed.
bool accountEditFilled(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// Matches the domain and the code together, so an error from another domain with the same number
// is still reported.
bool accountEditCancelled(const QVError& error) {
    return error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled);
}

} // namespace

void QVAccountEditInteractor::loadCountriesForUser(const std::shared_ptr<QVUser>& user) {
    auto& countries = QVRequired(*this, countriesService, "countriesService");
    std::weak_ptr<QVAccountEditInteractor> weak = weak_from_this();
    // Copied now, so the lookup uses the code held when the list was asked for, even if the user
    // is edited meanwhile.
    const auto code = user ? user->countryCode : std::nullopt;
    countries.fetchCountriesWithCompletion([weak, code](auto list, auto error) {
        auto self = weak.lock();
        if (!self) return;
        auto out = self->output.lock();
        if (!out) return;
        if (error) {
            out->didFailLoadCountriesWithError(*error);
            return;
        }
        // Looked up only after the fetch has succeeded. A user with no code, or with one the
        // service does not find, gets the service's default country, and whatever that returns is
        // passed on as it is.
        auto fallback = self->countriesService->countryWithCode(code);
        if (!fallback) fallback = self->countriesService->defaultCountry();
        out->didLoadCountriesDefaultCountry(list, fallback);
    });
}

void QVAccountEditInteractor::updateUser(const std::shared_ptr<QVUser>& user) {
    auto out = output.lock();
    // All five fields are checked in one test before any request, so the message is the same
    // whichever is missing: a user complete but for an empty companyName gets the full list of
    // fields. No error goes with it, because nothing was sent.
    if (!user || !accountEditFilled(user->firstName) || !accountEditFilled(user->lastName) ||
        !accountEditFilled(user->companyName) || !user->investorType || !user->investorLevel) {
        if (out)
            out->didFailToUpdateUserWithErrorMessage(user, std::nullopt,
                                                     QVLocalizedString(kRequiredFieldsMessage));
        return;
    }
    std::weak_ptr<QVAccountEditInteractor> weak = weak_from_this();
    // The callback captures user by shared pointer, which keeps it alive until the answer and lets
    // it be handed back on failure.
    QVRequired(*this, accountService, "accountService")
        .updateUserWithCompletion(user, [weak, user](auto updated, auto status, auto error) {
            auto self = weak.lock();
            if (!self) return;
            auto receiver = self->output.lock();
            if (!receiver) return;
            // An error decides the outcome even if a status came with it; the status only adds its
            // message.
            if (error) {
                receiver->didFailToUpdateUserWithErrorMessage(
                    user, error, status ? status->message : std::nullopt);
                return;
            }
            // A success that brings no user reports the one that was sent, so the receiver gets a
            // non-null user.
            receiver->didUpdateUser(updated ? updated : user);
        });
}

void QVAccountEditInteractor::validateUser(const std::shared_ptr<QVUser>& user) {
    if (auto out = output.lock()) out->didValidateUser(user);
}

void QVAccountEditInteractor::loadFirmsForTitle(const std::string& title) {
    std::weak_ptr<QVAccountEditInteractor> weak = weak_from_this();
    QVRequired(*this, catalogueService, "catalogueService")
        .fetchFirmsWithQueryCompletion(title, [weak, title](auto firms, auto error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            // A cancelled fetch reports nothing at all, so the presenter leaves the firms picker
            // as it is instead of hiding it.
            if (!error) {
                out->didLoadFirmsForTitle(firms, title);
            } else if (!accountEditCancelled(*error)) {
                out->didFailLoadFirmsForTitleWithError(title, *error);
            }
        });
}

void QVAccountEditInteractor::loadJobsForTitle(const std::string& title) {
    std::weak_ptr<QVAccountEditInteractor> weak = weak_from_this();
    // Takes the same path as firms, cancelled fetches included, but the results go to the jobs
    // picker.
    QVRequired(*this, catalogueService, "catalogueService")
        .fetchJobsWithQueryCompletion(title, [weak, title](auto jobs, auto error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (!error) {
                out->didLoadJobsForJobTitle(jobs, title);
            } else if (!accountEditCancelled(*error)) {
                out->didFailLoadJobsForTitleWithError(title, *error);
            }
        });
}
