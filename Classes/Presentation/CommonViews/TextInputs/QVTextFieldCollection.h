#pragma once

#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldDelegate.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QVTextField;
class QVTextFieldCollectionDelegate;

// A bordered block of text fields separated by one-point lines. Return walks from row to row and
// ends editing on the last; the delegate hears the block begin (once, when the keyboard comes
// from outside the block) and end, and every row callback.
// Create with create().
class QVTextFieldCollection final : public platform::View, public QVTextFieldDelegate {
public:
    static std::shared_ptr<QVTextFieldCollection> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    std::vector<std::shared_ptr<QVTextField>> textFields() const { return textFields_; }
    std::shared_ptr<QVTextField> currentTextField() const { return currentTextField_.lock(); }
    std::weak_ptr<QVTextFieldCollectionDelegate> delegate;

    std::shared_ptr<QVTextField> addNewTextField();
    void insertTextFieldAtIndex(const std::shared_ptr<QVTextField>& textField, size_t index);
    void removeTextField(const std::shared_ptr<QVTextField>& textField);
    // Every row's text in display order.
    std::vector<std::string> allValues() const;
    void focusNextTextField();

    bool canBecomeFirstResponder() const override { return false; }
    bool becomeFirstResponder() override;
    bool canResignFirstResponder() const override { return true; }
    bool resignFirstResponder() override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;

    bool
    textFieldShouldBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldEndEditing(const std::shared_ptr<platform::TextField>& textField) override;
    void textFieldDidEndEditing(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    bool textFieldShouldClear(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;

private:
    std::shared_ptr<platform::View> contentView_;
    std::vector<std::shared_ptr<QVTextField>> textFields_;
    std::weak_ptr<QVTextField> currentTextField_;
    bool keyboardMovesWithinBlock_ = false;
};
