#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBPickerViewComponentItemProtocol;

class QVAttachPhoneNumberViewInput : public virtual QVBaseViewInput {
public:
    using ComponentItems = std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void displayComponentItems(const ComponentItems& componentItems) = 0;
    // None when the selected country is not among the rows: the wheel stays where it is.
    virtual void setCurrentCountryIndex(std::optional<size_t> index) = 0;
    // None titles the field "Your phone" alone.
    virtual void
    updatePhoneNumberTextFieldTitleWithCountryCode(const std::optional<std::string>& code) = 0;
    virtual void updateCountryName(const std::optional<std::string>& name) = 0;
    virtual void reformatEnteredPhoneNumber() = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
};
