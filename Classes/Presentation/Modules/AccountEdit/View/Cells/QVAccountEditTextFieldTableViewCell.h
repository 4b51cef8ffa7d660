#pragma once

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"
#include "Platform/UI/TextFieldDelegate.h"

#include <cstddef>
#include <memory>
#include <string>

class QVAccountEditTextFieldTableViewCellDelegate;
class QVEditAccountTextField;

namespace platform {
class Control;
}

// A titled row with a bordered one-line field; Return ends the editing before it is reported.
class QVAccountEditTextFieldTableViewCell final : public QVAccountEditBaseTableViewCell,
                                                  public platform::TextFieldDelegate {
public:
    static constexpr double kFieldHeight = 44;

    explicit QVAccountEditTextFieldTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<QVEditAccountTextField>& textField() const { return textField_; }
    std::shared_ptr<QVAccountEditTextFieldTableViewCellDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<QVAccountEditTextFieldTableViewCellDelegate> delegate);
    // The most characters the field takes; 0 bounds it not.
    void setMaximumCharacters(size_t maximum) { maximumCharacters_ = maximum; }

    double cellHeight() const override;
    void layoutSubviews() override;

    void valueChanged(const std::shared_ptr<platform::Control>& sender);
    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>& textField) override;
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<platform::TextField>& textField, platform::TextRange range,
        const std::string& string) override;
    void textFieldDidEndEditing(const std::shared_ptr<platform::TextField>& textField) override;

private:
    // The field reports to the cell only once the cell is owned by a shared pointer.
    void connectField();

    std::shared_ptr<QVEditAccountTextField> textField_;
    std::weak_ptr<QVAccountEditTextFieldTableViewCellDelegate> delegate_;
    bool connected_ = false;
    size_t maximumCharacters_ = 0;
};
