/*
 * Combines a text field, a background view and a cancel button into one bar and relays the user's
 * editing to the bar's delegate. The field's callbacks and the control events arrive at a private
 * adapter, which looks up the weakly held delegate on each call and passes the bar along as a
 * shared pointer. Text, placeholder and first responder state live in the field alone. Showing or
 * hiding the cancel button marks the layout stale, and the next layout pass divides the width
 * between button and field.
 */
#include "Platform/UI/SearchBar.h"

#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/SearchBarDelegate.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextFieldDelegate.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kMargin = 8;
constexpr double kFieldHeight = 28;

} // namespace

// Answers the field's questions with the bar's delegate. Owned by the bar, so the bar outlives it.
class SearchBar::FieldDelegate : public TextFieldDelegate {
public:
    explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}

    bool textFieldShouldBeginEditing(const std::shared_ptr<TextField>&) override {
        auto delegate = bar_.delegate();
        // With no delegate the answer is yes, and sharedBar() is not evaluated.
        return !delegate || delegate->searchBarShouldBeginEditing(bar_.sharedBar());
    }
    void textFieldDidBeginEditing(const std::shared_ptr<TextField>&) override {
        if (auto delegate = bar_.delegate())
            delegate->searchBarTextDidBeginEditing(bar_.sharedBar());
    }
    bool textFieldShouldEndEditing(const std::shared_ptr<TextField>&) override {
        auto delegate = bar_.delegate();
        return !delegate || delegate->searchBarShouldEndEditing(bar_.sharedBar());
    }
    void textFieldDidEndEditing(const std::shared_ptr<TextField>&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidEndEditing(bar_.sharedBar());
    }
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<TextField>&, TextRange range, const std::string& string) override {
        auto delegate = bar_.delegate();
        return !delegate || delegate->searchBarShouldChangeTextInRangeReplacementText(
                                bar_.sharedBar(), range, string);
    }
    bool textFieldShouldReturn(const std::shared_ptr<TextField>&) override {
        if (auto delegate = bar_.delegate())
            delegate->searchBarSearchButtonClicked(bar_.sharedBar());
        // The delegate hears about the key but has no say: the answer is the same with or without
        // one.
        return true;
    }

    void textDidChange() {
        if (auto delegate = bar_.delegate())
            delegate->searchBarTextDidChange(bar_.sharedBar(), bar_.text());
    }
    void cancelButtonPressed() {
        if (auto delegate = bar_.delegate())
            delegate->searchBarCancelButtonClicked(bar_.sharedBar());
    }

private:
    SearchBar& bar_;
};

SearchBar::SearchBar() : SearchBar(Rect::zero()) {}

// The adapter only stores the reference to the half-built bar. Nothing in here may reach
// sharedBar(), because shared_from_this() has no owner to share until construction is over.
SearchBar::SearchBar(const Rect& frame)
    : View(frame), backgroundView_(std::make_shared<View>()),
      searchTextField_(std::make_shared<TextField>()),
      cancelButton_(std::make_shared<Button>(Button::Type::System)),
      fieldDelegate_(std::make_shared<FieldDelegate>(*this)) {
    // Added before the field and the button so that it comes first in the subview order, behind
    // them.
    addSubview(backgroundView_);
    searchTextField_->setBorderStyle(TextFieldBorderStyle::RoundedRect);
    searchTextField_->setClearButtonMode(TextFieldViewMode::WhileEditing);
    searchTextField_->setReturnKeyType(ReturnKeyType::Search);
    searchTextField_->setFont(Font::systemFontOfSize(14));
    searchTextField_->setDelegate(fieldDelegate_);
    // Both handlers below hold the adapter weakly. A strong capture would let a field or button
    // kept by someone else keep the adapter too, beyond the life of the bar it refers to.
    std::weak_ptr<FieldDelegate> weakDelegate = fieldDelegate_;
    searchTextField_->addTarget(
        fieldDelegate_, "textDidChange",
        [weakDelegate](const auto&) {
            if (auto delegate = weakDelegate.lock()) delegate->textDidChange();
        },
        ControlEvents::EditingChanged);
    addSubview(searchTextField_);
    cancelButton_->setTitle(QVLocalizedString("Cancel"), ControlState::Normal);
    cancelButton_->addTarget(
        fieldDelegate_, "cancelButtonPressed",
        [weakDelegate](const auto&) {
            if (auto delegate = weakDelegate.lock()) delegate->cancelButtonPressed();
        },
        ControlEvents::TouchUpInside);
    cancelButton_->setHidden(true);
    addSubview(cancelButton_);
}

SearchBar::~SearchBar() {
    // The field is handed out as a shared pointer and can outlive the bar, while its delegate
    // holds a plain reference to the bar. Detaching it here stops later field callbacks from going
    // through that reference.
    searchTextField_->setDelegate({});
}

const std::string& SearchBar::text() const {
    return searchTextField_->text();
}

void SearchBar::setText(std::string text) {
    searchTextField_->setText(std::move(text));
}

const std::string& SearchBar::placeholder() const {
    return searchTextField_->placeholder();
}

void SearchBar::setPlaceholder(std::string placeholder) {
    searchTextField_->setPlaceholder(std::move(placeholder));
}

void SearchBar::setShowsCancelButton(bool shows, bool animated) {
    // An unchanged value returns before any layout or animation is started.
    if (showsCancelButton_ == shows) return;
    showsCancelButton_ = shows;
    cancelButton_->setHidden(!shows);
    setNeedsLayout();
    // The hidden flag has already switched, so what animates is the layout. It has to run inside
    // the block for the new frames to be part of the animation, and after setNeedsLayout(), or
    // there would be nothing pending to lay out.
    if (animated) View::animate(0.25, [this] { layoutIfNeeded(); });
}

bool SearchBar::canBecomeFirstResponder() const {
    return searchTextField_->canBecomeFirstResponder();
}

bool SearchBar::becomeFirstResponder() {
    return searchTextField_->becomeFirstResponder();
}

bool SearchBar::resignFirstResponder() {
    return searchTextField_->resignFirstResponder();
}

bool SearchBar::isFirstResponder() const {
    return searchTextField_->isFirstResponder();
}

// Works from the right edge inwards. In a 320 by 44 bar at the origin, a button fitted to 50 wide
// starts at 262, and the field runs from 8 to 254, 246 wide; without the button it is 304 wide.
// The field is centred vertically, here at y 8.
void SearchBar::layoutSubviews() {
    const Rect area = bounds();
    backgroundView_->setFrame(area);
    double right = area.maxX() - kMargin;
    if (showsCancelButton_) {
        const Size fitted = cancelButton_->sizeThatFits({0, 0});
        cancelButton_->setFrame({right - fitted.width, area.minY(), fitted.width, area.height()});
        right -= fitted.width + kMargin;
    }
    const double left = area.minX() + kMargin;
    // A bar too narrow for its margins and button gives the field zero width rather than a
    // negative one.
    searchTextField_->setFrame(
        {left, area.midY() - kFieldHeight / 2, std::max(0.0, right - left), kFieldHeight});
}

// The proposed height is ignored.
Size SearchBar::sizeThatFits(Size size) const {
    return {size.width > 0 ? size.width : bounds().width(), kHeight};
}

// dumpedSubviews() answers an empty list, so this one line speaks for the parts as well. The
// placeholder is listed only while the text is empty.
std::string SearchBar::describe() const {
    std::string description = View::describe() + " text=" + DumpText::quoted(text());
    if (text().empty() && !placeholder().empty())
        description += " placeholder=" + DumpText::quoted(placeholder());
    if (showsCancelButton_) description += " cancel";
    if (isFirstResponder()) description += " editing";
    return description;
}

// The bar must be owned by a shared pointer when this runs; otherwise shared_from_this() throws.
std::shared_ptr<SearchBar> SearchBar::sharedBar() {
    return std::static_pointer_cast<SearchBar>(shared_from_this());
}

} // namespace platform
