#pragma once

#include "Platform/UI/TextRange.h"

#include <memory>
#include <string>

namespace platform {

class TextField;

// Asked and told about a text field's editing. Every answer defaults to yes, as when the
// delegate does not implement the question.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool
    textFieldShouldBeginEditing([[maybe_unused]] const std::shared_ptr<TextField>& textField) {
        return true;
    }
    virtual void
    textFieldDidBeginEditing([[maybe_unused]] const std::shared_ptr<TextField>& textField) {}
    virtual bool
    textFieldShouldEndEditing([[maybe_unused]] const std::shared_ptr<TextField>& textField) {
        return true;
    }
    virtual void
    textFieldDidEndEditing([[maybe_unused]] const std::shared_ptr<TextField>& textField) {}
    // `range` counts UTF-16 units of the current text; `string` is what would replace it.
    virtual bool textFieldShouldChangeCharactersInRangeReplacementString(
        [[maybe_unused]] const std::shared_ptr<TextField>& textField,
        [[maybe_unused]] TextRange range, [[maybe_unused]] const std::string& string) {
        return true;
    }
    virtual bool
    textFieldShouldClear([[maybe_unused]] const std::shared_ptr<TextField>& textField) {
        return true;
    }
    virtual bool
    textFieldShouldReturn([[maybe_unused]] const std::shared_ptr<TextField>& textField) {
        return true;
    }
};

} // namespace platform
