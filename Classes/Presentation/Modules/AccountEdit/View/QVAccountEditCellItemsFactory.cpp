/*
 * Turns a user into the ordered rows of the profile form and wires their events to the screen's
 * receiver. The two helper methods fill in titles and fallback values, while reporter makes the
 * callbacks, which hold the factory weakly and find its output when they fire. The factory must
 * therefore be owned by a shared pointer and stay alive as long as the rows should report. The
 * company and job rows are also kept as members, and building the list again replaces them.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextLengthLimit.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditPhotoTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditSelectTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextViewTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManagerInput.h"
#include "Platform/Foundation/LocalizedString.h"

namespace {

constexpr double kAccountEditLastNameGap = 8;

} // namespace

template <class... Args>
std::function<void(Args...)> QVAccountEditCellItemsFactory::reporter(
    void (QVAccountEditDataDisplayManagerInput::*event)(Args...)) {
    // Captured weakly so that the callbacks, which the factory's own company and job rows hold
    // too, do not keep the factory alive in a cycle. If no shared pointer owns the factory, this
    // stays empty and the callbacks do nothing.
    std::weak_ptr<QVAccountEditCellItemsFactory> weak = weak_from_this();
    return [weak, event](Args... args) {
        auto self = weak.lock();
        // The output is looked up when the event fires, so it may be assigned after the rows are
        // built. If the factory or the output is gone, the event is dropped.
        auto receiver = self ? self->output.lock() : nullptr;
        if (receiver) ((*receiver).*event)(args...);
    };
}

std::shared_ptr<QVAccountEditTextFieldTableViewCellItem>
QVAccountEditCellItemsFactory::textFieldItemWithTitleAndValue(
    const std::string& title, const std::optional<std::string>& value) {
    auto item = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    item->title = title;
    // A missing value becomes an empty field, not a placeholder word the user would have to
    // delete.
    item->value = value.value_or("");
    return item;
}

std::shared_ptr<QVAccountEditSelectTableViewCellItem>
QVAccountEditCellItemsFactory::selectItemWithTitleAndValueEnabled(
    const std::string& title, const std::optional<std::string>& value, bool enabled) {
    auto item = std::make_shared<QVAccountEditSelectTableViewCellItem>();
    item->title = title;
    // The fallback replaces an absent value but not an empty one; a present empty string is kept
    // as it is.
    item->value = value.value_or(QVLocalizedString("N/A"));
    item->editable = enabled;
    return item;
}

QVAccountEditCellItemsFactory::CellItems
QVAccountEditCellItemsFactory::cellItemsFromObjects(const std::shared_ptr<QVUser>& user) {
    // Stands in for a null user, so the code below needs no null checks and yields the same rows
    // with their fallback values. It must live as long as member, which may refer to it.
    const QVUser empty;
    const QVUser& member = user ? *user : empty;
    using Input = QVAccountEditDataDisplayManagerInput;

    auto photo = std::make_shared<QVAccountEditPhotoTableViewCellItem>();
    // Without a stored image the row's image is left at its default, and the URL is passed on
    // separately.
    if (member.image) photo->image = *member.image;
    photo->imageURL = member.imageURL.optional();
    photo->photoSelectedBlock = reporter(&Input::didTriggerChangePhoto);

    auto firstName =
        textFieldItemWithTitleAndValue(QVLocalizedString("First name"), member.firstName);
    firstName->maximumCharacters = QVTextLengthLimit::kProfileNameCharacters;
    firstName->valueChangedBlock = reporter<const std::string&>(&Input::didChangeFirstName);
    auto lastName = textFieldItemWithTitleAndValue(QVLocalizedString("Last name"), member.lastName);
    lastName->maximumCharacters = QVTextLengthLimit::kProfileNameCharacters;
    lastName->valueChangedBlock = reporter<const std::string&>(&Input::didChangeLastName);
    lastName->additionalBottomGap = kAccountEditLastNameGap;

    // Kept as a member as well as returned, so the very row on display can still be reached after
    // the list is handed out.
    firmCellItem = textFieldItemWithTitleAndValue(QVLocalizedString("Company"), member.companyName);
    firmCellItem->maximumCharacters = QVTextLengthLimit::kNameCharacters;
    firmCellItem->didBeginEditingBlock = reporter(&Input::didBeginEditingCompany);
    firmCellItem->valueChangedBlock = reporter<const std::string&>(&Input::didChangeCompany);
    firmCellItem->didEndEditingBlock = reporter(&Input::didEndEditingCompany);

    jobCellItem = textFieldItemWithTitleAndValue(QVLocalizedString("Title / Position"),
                                                 member.professionalHeadline);
    jobCellItem->maximumCharacters = QVTextLengthLimit::kNameCharacters;
    jobCellItem->didBeginEditingBlock = reporter(&Input::didBeginEditingJob);
    jobCellItem->valueChangedBlock = reporter<const std::string&>(&Input::didChangeTitlePosition);
    jobCellItem->didEndEditingBlock = reporter(&Input::didEndEditingJob);

    // An empty country counts as none. Passed on unchanged it would show a blank row, and an
    // absent one would show the generic "N/A" and not the prompt to select.
    const bool hasCountry = member.country && !member.country->empty();
    auto country = selectItemWithTitleAndValueEnabled(
        QVLocalizedString("Country"),
        hasCountry ? member.country : QVLocalizedString("Select Country..."), true);
    country->didTriggerSelectBlock = reporter(&Input::didTriggerChangeCountry);

    auto bio = std::make_shared<QVAccountEditTextViewTableViewCellItem>();
    bio->title = QVLocalizedString("Short Bio");
    bio->value = member.summary.value_or("");
    bio->maximumCharacters = QVTextLengthLimit::kBiographyCharacters;
    bio->valueChangedBlock = reporter<const std::string&>(&Input::didChangeBio);

    const auto& type = member.investorType;
    auto investorType =
        selectItemWithTitleAndValueEnabled(QVLocalizedString("Investor type"),
                                           type ? type->title : std::nullopt, !type || !type->code);
    investorType->didTriggerSelectBlock = reporter(&Input::didSelectInvestorType);
    const auto& level = member.investorLevel;
    // The same rule as for the investor type, with uniqueID deciding: a level that has one locks
    // the row, and a missing level or title shows "N/A".
    auto investorLevel = selectItemWithTitleAndValueEnabled(QVLocalizedString("Investor level"),
                                                            level ? level->title : std::nullopt,
                                                            !level || !level->uniqueID);
    investorLevel->didTriggerSelectBlock = reporter(&Input::didSelectInvestorLevel);

    // The list has nine rows whatever the user lacks, and their order here is the order the caller
    // receives.
    return {photo,   firstName, lastName,     firmCellItem, jobCellItem,
            country, bio,       investorType, investorLevel};
}
