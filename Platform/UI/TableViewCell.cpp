/*
 * Builds the view tree of one table row and places its parts. The setters and the accessors that
 * make views on first use store state, attach or detach subviews and ask for layout;
 * layoutSubviews later derives the frames from that state. It works from the outside in: the
 * accessory and delete control narrow the content view, whose bounds then go to layoutBuiltInViews
 * for the labels and image. A tap on the delete control travels the other way, up to the table
 * that holds the cell.
 */
#include "Platform/UI/TableViewCell.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace platform {

namespace {

// The inset of the accessory from the right edge, and of the labels and image from both sides of
// the content.
constexpr double kCellMargin = 15;
// Between the content and the accessory.
constexpr double kAccessoryGap = 10;
// The fixed text column of Value2, which keeps the detail texts of different rows aligned whatever
// their titles.
constexpr double kValue2TextWidth = 76;
constexpr double kValue2Gap = 6;

// Gives the name used both as the accessory view's accessibility identifier and in describe, so a
// change shows in both. Both callers rule out None beforehand.
const char* accessoryName(TableViewCellAccessoryType type) {
    switch (type) {
    case TableViewCellAccessoryType::DisclosureIndicator:
        return "disclosure";
    case TableViewCellAccessoryType::DetailDisclosureButton:
        return "detail-disclosure";
    case TableViewCellAccessoryType::Checkmark:
        return "checkmark";
    case TableViewCellAccessoryType::DetailButton:
        return "detail";
    case TableViewCellAccessoryType::None:
        break;
    }
    return "none";
}

} // namespace

// Starts at 320 by 44 with the content view filling it; the first layout fits the content view to
// the real bounds.
TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, 44}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<View>(Rect{0, 0, 320, 44})) {
    addSubview(contentView_);
}

TableViewCell::~TableViewCell() = default;

// Code in this class that must not create the label reads textLabel_ directly, since calling this
// accessor adds one. A new label has no frame until the layout requested here.
std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>();
        if (style_ == TableViewCellStyle::Value2) {
            textLabel_->setFont(Font::systemFontOfSize(12, FontWeight::Bold));
            textLabel_->setTextAlignment(TextAlignment::Right);
            textLabel_->setTextColor(Color::fromRGB(0, 122, 255));
        }
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    if (style_ == TableViewCellStyle::Default) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<Label>();
        switch (style_) {
        case TableViewCellStyle::Subtitle:
            detailTextLabel_->setFont(Font::systemFontOfSize(12));
            break;
        case TableViewCellStyle::Value1:
            detailTextLabel_->setTextAlignment(TextAlignment::Right);
            detailTextLabel_->setTextColor(Color::fromRGB(142, 142, 147));
            break;
        // Only Value2 gets here, as Default has already returned empty.
        default:
            detailTextLabel_->setFont(Font::systemFontOfSize(15));
            break;
        }
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

std::shared_ptr<ImageView> TableViewCell::imageView() {
    if (style_ == TableViewCellStyle::Value2) return nullptr;
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        // Index 0 keeps the image behind the labels, whichever was made first.
        contentView_->insertSubviewAtIndex(imageView_, 0);
        setNeedsLayout();
    }
    return imageView_;
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
    accessoryType_ = type;
    installAccessory();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    // Setting the same view again skips the removal, so it stays in place; an empty view brings
    // back the one for the accessory type.
    if (accessoryView_ && accessoryView_ != view) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    installAccessory();
}

// A custom view keeps its own size, because layout writes this same size back and changes only the
// origin. Types have fixed sizes, and no accessory gives zero.
Size TableViewCell::accessorySize() const {
    if (accessoryView_) return accessoryView_->frame().size;
    switch (accessoryType_) {
    case TableViewCellAccessoryType::DisclosureIndicator:
        return {8, 13};
    case TableViewCellAccessoryType::Checkmark:
        return {14, 11};
    case TableViewCellAccessoryType::DetailButton:
        return {22, 22};
    case TableViewCellAccessoryType::DetailDisclosureButton:
        return {35, 22};
    case TableViewCellAccessoryType::None:
        break;
    }
    return Size::zero();
}

// Keeps at most one accessory attached. A custom view wins and drops the type's view, but
// accessoryType_ is kept, so clearing the custom view can build the type's view again.
void TableViewCell::installAccessory() {
    if (accessoryView_) {
        if (typeAccessoryView_) typeAccessoryView_->removeFromSuperview();
        typeAccessoryView_.reset();
        addSubview(accessoryView_);
    } else if (accessoryType_ == TableViewCellAccessoryType::None) {
        if (typeAccessoryView_) typeAccessoryView_->removeFromSuperview();
        typeAccessoryView_.reset();
    } else {
        if (!typeAccessoryView_) typeAccessoryView_ = std::make_shared<View>();
        typeAccessoryView_->setAccessibilityIdentifier(accessoryName(accessoryType_));
        addSubview(typeAccessoryView_);
    }
    setNeedsLayout();
}

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
    if (backgroundView_) backgroundView_->removeFromSuperview();
    backgroundView_ = std::move(view);
    if (backgroundView_) insertSubviewAtIndex(backgroundView_, 0);
    setNeedsLayout();
}

// The new view is only stored here; layoutSubviews attaches it while the row is selected or
// highlighted.
void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
    if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
    selectedBackgroundView_ = std::move(view);
    setNeedsLayout();
}

void TableViewCell::setSelectedAnimated(bool selected, bool) {
    selected_ = selected;
    setNeedsLayout();
}

// Goes through the fields rather than the accessors, so highlighting a row never creates labels or
// an image view it doesn't use.
void TableViewCell::setHighlightedAnimated(bool highlighted, bool) {
    highlighted_ = highlighted;
    if (textLabel_) textLabel_->setHighlighted(highlighted);
    if (detailTextLabel_) detailTextLabel_->setHighlighted(highlighted);
    if (imageView_) imageView_->setHighlighted(highlighted);
    setNeedsLayout();
}

// Repeating the current state does nothing, so the two hooks run once per real change. An override
// of willTransitionToState still sees the old isEditing, and didTransitionToState sees the new
// one, with layout requested but not yet done by this method.
void TableViewCell::setEditingAnimated(bool editing, bool) {
    if (editing == editing_) return;
    const uint32_t state =
        editing ? TableViewCellStateShowingEditControlMask : TableViewCellStateDefaultMask;
    willTransitionToState(state);
    editing_ = editing;
    setNeedsLayout();
    didTransitionToState(state);
}

void TableViewCell::setShowsDeleteControl(bool shows) {
    if (shows == showsDeleteControl_) return;
    showsDeleteControl_ = shows;
    // The button is made and wired once, then kept while hidden, so showing it again doesn't add a
    // second target.
    if (shows && !deleteControl_) {
        deleteControl_ = std::make_shared<Button>();
        deleteControl_->setAccessibilityIdentifier(kDeleteControlIdentifier);
        deleteControl_->addTarget(std::static_pointer_cast<TableViewCell>(sharedView()),
                                  "deleteControlTapped", &TableViewCell::deleteControlTapped,
                                  ControlEvents::TouchUpInside);
    }
    if (shows)
        addSubview(deleteControl_);
    else if (deleteControl_)
        deleteControl_->removeFromSuperview();
    setNeedsLayout();
}

// Works only when the table is the cell's direct superview; in any other parent the cast gives
// empty and the tap does nothing.
void TableViewCell::deleteControlTapped(const std::shared_ptr<Control>&) {
    if (auto table = std::dynamic_pointer_cast<TableView>(superview()))
        table->showDeleteConfirmationForCell(std::static_pointer_cast<TableViewCell>(sharedView()));
}

void TableViewCell::layoutSubviews() {
    const Rect b = bounds();
    const auto accessory = accessoryView_ ? accessoryView_ : typeAccessoryView_;
    const Size accessoryFrameSize = accessorySize();
    double contentWidth = b.size.width;
    // The accessory steps aside while editing.
    if (accessory) accessory->setHidden(editing_);
    if (accessory && !editing_) {
        // For a disclosure mark in a 320 by 44 cell, the content is 320 - 8 - 15 - 10 = 287 wide
        // and the mark sits at x 297, y 15.5, which leaves the 10 point gap.
        contentWidth =
            std::max(0.0, b.size.width - accessoryFrameSize.width - kCellMargin - kAccessoryGap);
        accessory->setFrame({b.size.width - kCellMargin - accessoryFrameSize.width,
                             (b.size.height - accessoryFrameSize.height) / 2,
                             accessoryFrameSize.width, accessoryFrameSize.height});
        bringSubviewToFront(accessory);
    }
    const double editInset = showsDeleteControl_ ? kDeleteControlWidth : 0;
    // The delete control takes its width from the left, so a 320 wide editing row has content from
    // 38 that is 282 wide. The clamp keeps a very narrow cell from getting a negative width.
    contentView_->setFrame({editInset, 0, std::max(0.0, contentWidth - editInset), b.size.height});
    if (showsDeleteControl_) {
        deleteControl_->setFrame({0, 0, kDeleteControlWidth, b.size.height});
        bringSubviewToFront(deleteControl_);
    }
    if (backgroundView_) backgroundView_->setFrame(b);
    const bool showsSelected = (selected_ || highlighted_) &&
                               selectionStyle_ != TableViewCellSelectionStyle::None &&
                               selectedBackgroundView_;
    if (showsSelected) {
        selectedBackgroundView_->setFrame(b);
        // Placed just above the background view when there is one, else at the very back, so it
        // never covers the content.
        insertSubviewAtIndex(selectedBackgroundView_, backgroundView_ ? 1 : 0);
    } else if (selectedBackgroundView_) {
        selectedBackgroundView_->removeFromSuperview();
    }
    layoutBuiltInViews(contentView_->bounds());
}

// Works in the content view's coordinates, so the accessory and delete control are already
// accounted for.
void TableViewCell::layoutBuiltInViews(const Rect& content) {
    const double height = content.size.height;
    double x = kCellMargin;
    // An image view without an image takes no room. With an image 30 wide, the text starts at 15 +
    // 30 + 15 = 60.
    if (imageView_ && imageView_->image()) {
        const Size size = imageView_->image()->size();
        imageView_->setFrame({kCellMargin, (height - size.height) / 2, size.width, size.height});
        x = kCellMargin + size.width + kCellMargin;
    }
    const double width = std::max(0.0, content.size.width - x - kCellMargin);
    switch (style_) {
    case TableViewCellStyle::Default:
        if (textLabel_) textLabel_->setFrame({x, 0, width, height});
        break;
    case TableViewCellStyle::Subtitle: {
        // An empty or missing label counts as no height, so the other one is centred alone. In a
        // 44 high row, heights of 20 and 15 give a top of 4.5 and a detail label at 24.5.
        const double textHeight = textLabel_ && !textLabel_->text().empty()
                                      ? textLabel_->sizeThatFits({width, 0}).height
                                      : 0;
        const double detailHeight = detailTextLabel_ && !detailTextLabel_->text().empty()
                                        ? detailTextLabel_->sizeThatFits({width, 0}).height
                                        : 0;
        const double top = (height - textHeight - detailHeight) / 2;
        if (textLabel_) textLabel_->setFrame({x, top, width, textHeight});
        if (detailTextLabel_)
            detailTextLabel_->setFrame({x, top + textHeight, width, detailHeight});
        break;
    }
    case TableViewCellStyle::Value1:
        // Both labels share one frame; the detail's right alignment is what sets them apart.
        if (textLabel_) textLabel_->setFrame({x, 0, width, height});
        if (detailTextLabel_) detailTextLabel_->setFrame({x, 0, width, height});
        break;
    case TableViewCellStyle::Value2: {
        if (textLabel_) textLabel_->setFrame({kCellMargin, 0, kValue2TextWidth, height});
        // The detail starts at 15 + 76 + 6 = 97, so 320 wide content leaves it 208.
        const double detailX = kCellMargin + kValue2TextWidth + kValue2Gap;
        if (detailTextLabel_)
            detailTextLabel_->setFrame(
                {detailX, 0, std::max(0.0, content.size.width - detailX - kCellMargin), height});
        break;
    }
    }
}

std::string TableViewCell::describe() const {
    std::string text = View::describe();
    if (!reuseIdentifier_.empty()) text += " reuse=" + reuseIdentifier_;
    if (selected_) text += " selected";
    if (highlighted_) text += " highlighted";
    if (editing_) text += " editing";
    // A type hidden by a custom accessory view is left out, matching what the row shows.
    if (accessoryType_ != TableViewCellAccessoryType::None && !accessoryView_)
        text += std::string(" accessory=") + accessoryName(accessoryType_);
    return text;
}

} // namespace platform
