#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <string>

namespace platform {

class Button;
class SearchBarDelegate;
class TextField;

// A search field on a bar, with a cancel button shown on request. The bar's own text field does
// the editing (its return key is the search key, its clear button shows while editing); the bar
// turns the field's questions and events into its delegate's. Text set in code tells nobody.
// Becoming and resigning first responder go to the field.
class SearchBar : public View {
public:
    static constexpr double kHeight = 44;

    SearchBar();
    explicit SearchBar(const Rect& frame);
    ~SearchBar() override;

    const std::string& text() const;
    void setText(std::string text);
    const std::string& placeholder() const;
    void setPlaceholder(std::string placeholder);
    bool showsCancelButton() const { return showsCancelButton_; }
    void setShowsCancelButton(bool shows, bool animated = false);

    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

    // The parts, for the screens that restyle them.
    const std::shared_ptr<TextField>& searchTextField() const { return searchTextField_; }
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFirstResponder() const override;

    void layoutSubviews() override;
    // The given width (0: the field's) and kHeight.
    Size sizeThatFits(Size size) const override;
    std::string describe() const override;
    std::vector<std::shared_ptr<View>> dumpedSubviews() const override { return {}; }

private:
    class FieldDelegate;

    std::shared_ptr<SearchBar> sharedBar();

    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<TextField> searchTextField_;
    std::shared_ptr<Button> cancelButton_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancelButton_ = false;
};

} // namespace platform
