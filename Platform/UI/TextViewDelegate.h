#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/TextRange.h"

#include <memory>
#include <string>

namespace platform {

class TextView;

// Asked and told about a text view's editing, selection and links. Every answer defaults to yes,
// as when the delegate does not implement the question.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    virtual bool
    textViewShouldBeginEditing([[maybe_unused]] const std::shared_ptr<TextView>& textView) {
        return true;
    }
    virtual bool
    textViewShouldEndEditing([[maybe_unused]] const std::shared_ptr<TextView>& textView) {
        return true;
    }
    virtual void
    textViewDidBeginEditing([[maybe_unused]] const std::shared_ptr<TextView>& textView) {}
    virtual void textViewDidEndEditing([[maybe_unused]] const std::shared_ptr<TextView>& textView) {
    }
    // `range` counts UTF-16 units of the current text; "\n" is the return key.
    virtual bool textViewShouldChangeTextInRangeReplacementText(
        [[maybe_unused]] const std::shared_ptr<TextView>& textView,
        [[maybe_unused]] TextRange range, [[maybe_unused]] const std::string& text) {
        return true;
    }
    virtual void textViewDidChange([[maybe_unused]] const std::shared_ptr<TextView>& textView) {}
    virtual void
    textViewDidChangeSelection([[maybe_unused]] const std::shared_ptr<TextView>& textView) {}
    // A tapped link; yes lets the link opener have the URL.
    virtual bool
    textViewShouldInteractWithURLInRange([[maybe_unused]] const std::shared_ptr<TextView>& textView,
                                         [[maybe_unused]] const URL& url,
                                         [[maybe_unused]] TextRange characterRange) {
        return true;
    }
};

} // namespace platform
