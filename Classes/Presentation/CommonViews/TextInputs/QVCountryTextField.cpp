/*
 * Adds a row to a collection and dresses it as a selector. The prompt is the field's real text,
 * not a placeholder, so the collection's allValues() returns it until other text is set.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVCountryTextField.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/ImageView.h"

std::shared_ptr<QVTextField>
QVCountryTextField::addToCollection(QVTextFieldCollection& collection) {
    auto field = collection.addNewTextField();
    field->setText(QVLocalizedString("Select country"));
    field->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    field->setAutocorrectionType(platform::TextAutocorrectionType::No);
    auto select =
        std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconInputSelect"));
    select->setContentMode(platform::ContentMode::Center);
    field->setRightView(select);
    field->setRightViewMode(platform::TextFieldViewMode::Always);
    // Neither flag keeps the field from taking focus: one empties the caret rectangle, the other
    // refuses edit-menu actions.
    field->shouldHideCaret = true;
    field->disableActions = true;
    return field;
}
