/*
 * Turns the events of the profile editor into changes to state->editedUser, then has the copy
 * validated and, where the value came from another screen, shown again. Typed text arrives from
 * the view, countries from the interactor, and picked values from the image and investor modules;
 * their writes go through edited(), which makes sure the copy exists. The weak view is locked for
 * each use, so an event that comes after the view is gone can still update the state. Done sends
 * the copy to the interactor: success closes the editor, and failure leaves it open with the edits
 * kept.
 */
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditPresenter.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/Interactor/QVAccountEditInteractorInput.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditState.h"
#include "Classes/Presentation/Modules/AccountEdit/Router/QVAccountEditRouterInput.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewInput.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

// The server names a field it refused by its parameter ("last_name"); the member knows it by the
// title of its row.
const struct {
    // Searched for together with its quotes, so "firm" does not match inside "firm_name".
    const char* parameter;
    // Key for QVLocalizedString. The localized text has to differ from the parameter, because the
    // search starts again from the beginning after each replacement; "Country" and "country"
    // differ enough, as the match is case-sensitive.
    const char* title;
} kAccountEditFieldTitles[] = {
    {"first_name", "First name"},
    {"last_name", "Last name"},
    {"firm", "Company"},
    {"professional_headline", "Title / Position"},
    {"country", "Country"},
    {"summary", "Short Bio"},
    {"investor_type", "Investor type"},
    {"investor_level", "Investor level"},
};

// Works on its own copy of the message and replaces each quoted parameter, repeated ones included.
// With English titles, Field "last_name" is required becomes Field "Last name" is required, while
// an unquoted last_name stays as it is.
std::string namingFieldsAsShown(std::string message) {
    for (const auto& field : kAccountEditFieldTitles) {
        const std::string quoted = "\"" + std::string(field.parameter) + "\"";
        for (auto at = message.find(quoted); at != std::string::npos; at = message.find(quoted))
            message.replace(at, quoted.size(), "\"" + QVLocalizedString(field.title) + "\"");
    }
    return message;
}

} // namespace

// Gives the copy to write into, and makes an empty user if the module was configured with null or
// not at all. Methods that read state->editedUser directly rely on this having run before.
QVUser& QVAccountEditPresenter::edited() {
    auto& held = QVRequired(*this, state, "state");
    if (!held.editedUser) held.editedUser = std::make_shared<QVUser>();
    return *held.editedUser;
}

// The choosers find their own output in it by a cast.
std::shared_ptr<platform::ModuleOutput> QVAccountEditPresenter::asOutput() {
    // Needs the presenter to be owned by a shared_ptr already, as shared_from_this() depends on
    // it. The cast picks one base through which to reach ModuleOutput.
    return std::static_pointer_cast<QVImagePickerModuleOutput>(shared_from_this());
}

void QVAccountEditPresenter::configureModuleWithUser(const std::shared_ptr<QVUser>& user) {
    auto& held = QVRequired(*this, state, "state");
    held.currentUser = user;
    // Edits go to a copy, so cancelling needs no undo: the editor just closes and the member is as
    // before. A null user leaves no copy yet, and edited() makes a blank one later.
    held.editedUser = user ? std::static_pointer_cast<QVUser>(user->copy()) : nullptr;
    // The image is set by hand, so the copy points at the same picture as the member. A new photo
    // replaces this pointer and does not write into the shared image.
    if (held.editedUser) held.editedUser->image = user->image;
}

// Reads the state's copy directly, so callers go through edited() first. The answer comes back
// through didValidateUser before this call returns.
void QVAccountEditPresenter::validate() {
    QVRequired(*this, interactor, "interactor").validateUser(state->editedUser);
}

// For values picked on another screen, whose rows have to be shown again. Typed text uses
// validate() alone, as its field already holds it.
void QVAccountEditPresenter::redisplayAndValidate() {
    if (auto shown = view.lock()) shown->displayUser(state->editedUser);
    validate();
}

void QVAccountEditPresenter::didTriggerViewReadyEvent() {
    auto shown = view.lock();
    if (!shown) return;
    // Has to come before displayUser, so that the view gets a user, if only an empty one.
    edited();
    shown->setupInitialState();
    shown->displayUser(state->editedUser);
}

void QVAccountEditPresenter::didChangeFirstName(const std::string& text) {
    edited().firstName = text;
    validate();
}

void QVAccountEditPresenter::didChangeLastName(const std::string& text) {
    edited().lastName = text;
    validate();
}

void QVAccountEditPresenter::didChangeCompany(const std::string& text) {
    edited().companyName = text;
    validate();
    // Only typing asks for suggestions; a pick from the table stores the name without a new
    // request.
    QVRequired(*this, interactor, "interactor").loadFirmsForTitle(text);
}

void QVAccountEditPresenter::didSelectCompanyFromTablePicker(const std::string& name) {
    edited().companyName = name;
    validate();
}

// Ending the edit hides the suggestions and leaves the stored name as it was last typed or picked.
void QVAccountEditPresenter::didEndEditingCompany() {
    if (auto shown = view.lock()) shown->hideFirmsPicker();
}

void QVAccountEditPresenter::didChangeTitlePosition(const std::string& text) {
    edited().professionalHeadline = text;
    validate();
    QVRequired(*this, interactor, "interactor").loadJobsForTitle(text);
}

void QVAccountEditPresenter::didSelectJobFromTablePicker(const std::string& title) {
    edited().professionalHeadline = title;
    validate();
}

void QVAccountEditPresenter::didEndEditingJob() {
    if (auto shown = view.lock()) shown->hideJobsPicker();
}

void QVAccountEditPresenter::didChangeBio(const std::string& text) {
    edited().summary = text;
    validate();
}

void QVAccountEditPresenter::didTriggerChangeCountry() {
    // Makes sure there is a user to pass, since the interactor takes the country code from it.
    edited();
    QVRequired(*this, interactor, "interactor").loadCountriesForUser(state->editedUser);
}

void QVAccountEditPresenter::didTriggerChangePhoto() {
    QVRequired(*this, router, "router")
        .openImagePickerModuleWithOutput(
            std::static_pointer_cast<QVImagePickerModuleOutput>(shared_from_this()));
    // Raised here and lowered when an image arrives in moduleImagePickerDidSelectImage.
    QVRequired(*this, state, "state").showingImagePicker = true;
}

void QVAccountEditPresenter::didTriggerChangeInvestorType() {
    QVRequired(*this, router, "router").openInvestorTypeModuleWithOutput(asOutput());
}

void QVAccountEditPresenter::didTriggerChangeInvestorLevel() {
    QVRequired(*this, router, "router").openInvestorLevelModuleWithOutput(asOutput());
}

// Name and code are set together, so the text shown and the code used for the next country lookup
// agree. A null country changes nothing.
void QVAccountEditPresenter::didSelectCountry(const std::shared_ptr<QVCountry>& country) {
    if (!country) return;
    edited().country = country->name;
    edited().countryCode = country->uniqueID;
    redisplayAndValidate();
}

void QVAccountEditPresenter::didTriggerCancelEvent() {
    QVRequired(*this, router, "router").closeModule();
}

void QVAccountEditPresenter::didTriggerDoneEvent() {
    // Loading is shown before the request because a missing field is answered inside updateUser.
    // The other way round, finishLoading would run first and the loading state would stay on.
    if (auto shown = view.lock()) shown->showLoading();
    edited();
    QVRequired(*this, interactor, "interactor").updateUser(state->editedUser);
}

void QVAccountEditPresenter::didLoadCountriesDefaultCountry(
    const std::vector<std::shared_ptr<QVCountry>>& countries,
    const std::shared_ptr<QVCountry>& defaultCountry) {
    // The default goes into the copy before a country is picked: a user without a code who only
    // opens the chooser gets the service's default, and Done would send it. This happens even when
    // the view is gone.
    if (defaultCountry) {
        edited().country = defaultCountry->name;
        edited().countryCode = defaultCountry->uniqueID;
    }
    auto shown = view.lock();
    if (!shown) return;
    shown->displayUser(state->editedUser);
    shown->displayCountriesWithDefaultCountry(countries, defaultCountry);
}

void QVAccountEditPresenter::didFailLoadCountriesWithError(const QVError& error) {
    if (auto shown = view.lock())
        shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}

// The returned user is not used here. The close does not depend on the view, so it is requested
// even when the weak pointer is empty.
void QVAccountEditPresenter::didUpdateUser(const std::shared_ptr<QVUser>&) {
    if (auto shown = view.lock()) shown->finishLoading();
    QVRequired(*this, router, "router").closeModule();
}

void QVAccountEditPresenter::didFailToUpdateUserWithErrorMessage(
    const std::shared_ptr<QVUser>&, const std::optional<QVError>& error,
    const std::optional<std::string>& message) {
    auto shown = view.lock();
    if (!shown) return;
    // Loading ends before the alert, and the copy is left alone so the member can correct it and
    // press Done again.
    shown->finishLoading();
    // The message, if there is one, wins over the error's own description, and with neither the
    // text is empty. The English required-fields message passes through unchanged, since it puts
    // names in single quotes and the table is matched with double ones.
    shown->showInfoAlertWithTitleMessage(
        "", namingFieldsAsShown(message ? *message
                                        : (error ? error->localizedDescription() : std::string())));
}

void QVAccountEditPresenter::didValidateUser(const std::shared_ptr<QVUser>&) {
    if (auto shown = view.lock()) shown->setupEditedValidState();
}

void QVAccountEditPresenter::didFailUserValidationWithError(const std::shared_ptr<QVUser>&,
                                                            const QVError&) {
    if (auto shown = view.lock()) shown->setupEditedInvalidState();
}

void QVAccountEditPresenter::didLoadFirmsForTitle(
    const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms, const std::string&) {
    if (auto shown = view.lock()) shown->showFirmsPickerWith(firms);
}

void QVAccountEditPresenter::didFailLoadFirmsForTitleWithError(const std::string&, const QVError&) {
    // Suggestions are only a help to typing, so a failed fetch hides the picker and shows no
    // alert.
    if (auto shown = view.lock()) shown->hideFirmsPicker();
}

void QVAccountEditPresenter::didLoadJobsForJobTitle(const std::vector<std::string>& jobs,
                                                    const std::string&) {
    if (auto shown = view.lock()) shown->showJobsPickerWith(jobs);
}

void QVAccountEditPresenter::didFailLoadJobsForTitleWithError(const std::string&, const QVError&) {
    if (auto shown = view.lock()) shown->hideJobsPicker();
}

void QVAccountEditPresenter::moduleImagePickerDidSelectImage(
    const std::shared_ptr<platform::ModuleInput>&, const platform::Image& image) {
    // Stores a new Image made from the argument, so the copy does not depend on how long the
    // caller keeps its own.
    edited().image = std::make_shared<platform::Image>(image);
    state->showingImagePicker = false;
    redisplayAndValidate();
}

void QVAccountEditPresenter::moduleInvestorLevel(QVInvestorLevelModuleInput&,
                                                 const std::shared_ptr<QVInvestorLevel>& level) {
    // A null level is stored too and clears the value; Done is then refused until a level is
    // chosen, as it is a required field.
    edited().investorLevel = level;
    redisplayAndValidate();
}

void QVAccountEditPresenter::moduleInvestorTypeDidSelectInvestorLevel(
    QVInvestorTypeModuleInput&, const std::shared_ptr<QVInvestorType>& type) {
    // What arrives here is the investor type, despite the level in the method's name.
    edited().investorType = type;
    redisplayAndValidate();
}
