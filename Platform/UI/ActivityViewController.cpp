/*
 * Shows a share sheet over the current screen: a panel with the shared text, the link and a grid
 * of activity tiles, and a cancel button below it. viewDidLoad() builds the views once and
 * viewDidLayoutSubviews() places them. A tap on a tile leads to performActivityType(), which
 * gathers the items, adds them to a record shared by all sheets and calls finish(); cancel() goes
 * straight to finish(). The finished_ flag lets only the first choice count, and the completion
 * handler runs after the sheet is dismissed.
 */
#include "Platform/UI/ActivityViewController.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/Pasteboard.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kSheetMargin = 8;
constexpr double kSheetCornerRadius = 13;
constexpr double kCancelHeight = 57;
constexpr double kTileSize = 72;
constexpr double kCaptionGap = 6;
constexpr int kTilesPerRow = 4;
constexpr Color kSheetTint = Color::fromRGB(0, 122, 255);

// Created on first use and kept across sheets, so entries pile up until clearPerformedActivities()
// is called.
std::vector<ActivityViewController::PerformedActivity>& performedRecord() {
    static std::vector<ActivityViewController::PerformedActivity> shared;
    return shared;
}

// The order here is the order of the tiles on the sheet.
const std::vector<std::string>& systemActivityTypes() {
    static const std::vector<std::string> types{
        UIActivityTypeMessage,       UIActivityTypeMail,          UIActivityTypePostToFacebook,
        UIActivityTypePostToTwitter, kActivityTypeNotesExtension, UIActivityTypeCopyToPasteboard,
        UIActivityTypeAirDrop};
    return types;
}

// A link is turned into its absolute address, so both kinds can be shown in a label or copied as
// text.
std::string activityItemText(const ActivityItem& item) {
    if (const auto* text = std::get_if<std::string>(&item)) return *text;
    return std::get<URL>(item).absoluteString();
}

// Puts the icon at the top of the tile and its name centred under it, the whole width of the
// tile. A button sets its image and title side by side in its content rectangle, each in the
// area its insets leave: widening that rectangle by the icon's width gives the title the tile's
// width, and the insets then move each to its place.
void stackImageAboveTitle(Button& tile) {
    const Size tileSize = tile.bounds().size;
    const Size icon = tile.currentImage() ? tile.currentImage()->size() : Size::zero();
    const double titleWidth = tile.titleLabel()->sizeThatFits({tileSize.width, 0}).width;
    // With a 72-point tile, a 40-point icon and a 30-point title, the content runs from -20 to 92,
    // the image's area from 10 to 92 and the title's from -20 to 52. If the 70-point pair is
    // centred in each area, the icon lands at 16 to 56 and the title at 21 to 51, both centred on
    // 36.
    tile.setContentEdgeInsets({0, -icon.width / 2, 0, -icon.width / 2});
    // The bottom inset leaves a strip exactly as high as the icon at the top of the tile.
    tile.setImageEdgeInsets({0, titleWidth, tileSize.height - icon.height, 0});
    tile.setTitleEdgeInsets({icon.height + kCaptionGap, 0, 0, icon.width});
}

} // namespace

ActivityViewController::ActivityViewController(std::vector<std::any> activityItems,
                                               std::vector<std::string> applicationActivities)
    : activityItems_(std::move(activityItems)),
      applicationActivities_(std::move(applicationActivities)) {
    // The screen beneath has to stay in view, since viewDidLoad() gives this view a translucent
    // background.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

const std::vector<ActivityViewController::PerformedActivity>&
ActivityViewController::performedActivities() {
    return performedRecord();
}

void ActivityViewController::clearPerformedActivities() {
    performedRecord().clear();
}

bool ActivityViewController::offersActivityType(const std::string& type) const {
    return std::find(excludedActivityTypes_.begin(), excludedActivityTypes_.end(), type) ==
           excludedActivityTypes_.end();
}

// viewDidLoad() reads this once to make the tiles, so types excluded after that do not remove a
// tile.
std::vector<std::string> ActivityViewController::offeredActivityTypes() const {
    std::vector<std::string> offered;
    for (const auto& type : systemActivityTypes())
        if (offersActivityType(type)) offered.push_back(type);
    return offered;
}

// An unknown type is its own title, so a tile never lacks a caption.
std::string ActivityViewController::titleOfActivityType(const std::string& type) {
    if (type == UIActivityTypeMessage) return "Message";
    if (type == UIActivityTypeMail) return "Mail";
    if (type == UIActivityTypePostToFacebook) return "Facebook";
    if (type == UIActivityTypePostToTwitter) return "Twitter";
    if (type == kActivityTypeNotesExtension) return "Notes";
    if (type == UIActivityTypeCopyToPasteboard) return "Copy";
    if (type == UIActivityTypeAirDrop) return "AirDrop";
    return type;
}

// A type without an icon gives nothing; its tile then shows the title alone, and the layout counts
// the icon as zero high.
std::optional<std::string>
ActivityViewController::imageNameOfActivityType(const std::string& type) {
    if (type == UIActivityTypeMessage) return "iconActivityMessage";
    if (type == UIActivityTypeMail) return "iconActivityMail";
    if (type == UIActivityTypePostToFacebook) return "iconActivityFacebook";
    if (type == UIActivityTypePostToTwitter) return "iconActivityTwitter";
    if (type == kActivityTypeNotesExtension) return "iconActivityNotes";
    if (type == UIActivityTypeCopyToPasteboard) return "iconActivityCopy";
    if (type == UIActivityTypeAirDrop) return "iconActivityAirDrop";
    return std::nullopt;
}

// Null for a type that is not offered, and for every type before viewDidLoad() has made the tiles.
std::shared_ptr<Button>
ActivityViewController::buttonForActivityType(const std::string& type) const {
    for (const auto& [activity, button] : activityButtons_)
        if (activity == type) return button;
    return nullptr;
}

std::shared_ptr<ActivityItemProvider>
ActivityViewController::providerOf(const std::any& item) const {
    // any_cast matches the exact stored type only: a shared_ptr to a derived provider class does
    // not match here and is left to itemProviderOf_, if that is set. Null means the item is not a
    // provider.
    if (const auto* provider = std::any_cast<std::shared_ptr<ActivityItemProvider>>(&item))
        return *provider;
    return itemProviderOf_ ? itemProviderOf_(item) : nullptr;
}

// Finds the first item of the wanted kind, a link or a text, for the preview in the panel. A
// provider is represented by its placeholder, because its real item is asked for only once an
// activity is picked; one without a placeholder is passed over.
std::optional<ActivityItem> ActivityViewController::shownItem(bool link) const {
    for (const auto& item : activityItems_) {
        std::optional<ActivityItem> shown;
        if (auto provider = providerOf(item))
            shown = provider->placeholderItem();
        else if (const auto* text = std::any_cast<std::string>(&item))
            shown = *text;
        else if (const auto* url = std::any_cast<URL>(&item))
            shown = *url;
        if (shown && std::holds_alternative<URL>(*shown) == link) return shown;
    }
    return std::nullopt;
}

void ActivityViewController::performActivityType(const std::string& type) {
    // The tiles can still be tapped while the sheet is being dismissed; a second tap must not
    // record or copy again.
    if (finished_) return;
    PerformedActivity activity{type, {}, std::nullopt};
    // Items keep the order in which they were handed to the sheet. An item that is neither a
    // provider, a string nor a URL is left out.
    for (const auto& item : activityItems_) {
        if (auto provider = providerOf(item)) {
            if (auto given = provider->itemForActivityType(type))
                activity.items.push_back(std::move(*given));
            // The first provider with a subject wins and later ones are not asked. A provider that
            // gives no item can still supply the subject.
            if (!activity.subject) activity.subject = provider->subjectForActivityType(type);
        } else if (const auto* text = std::any_cast<std::string>(&item)) {
            activity.items.push_back(*text);
        } else if (const auto* url = std::any_cast<URL>(&item)) {
            activity.items.push_back(*url);
        }
    }
    if (type == UIActivityTypeCopyToPasteboard) {
        std::string copied;
        // One item per line: "a" and "b" become "a\nb". The line break is added only when
        // something is already there, so the text never starts with one.
        for (const auto& item : activity.items)
            copied += (copied.empty() ? "" : "\n") + activityItemText(item);
        Pasteboard::generalPasteboard().setString(copied);
    }
    // Recorded before finish(), so the entry is already there when the completion handler runs.
    performedRecord().push_back(std::move(activity));
    finish(type);
}

void ActivityViewController::cancel() {
    if (!finished_) finish(std::nullopt);
}

// Ends the sheet for both outcomes: a type means an activity was performed, nothing means it was
// cancelled, and the handler's second argument says which. The sheet must be owned by a
// shared_ptr, as shared_from_this() requires.
void ActivityViewController::finish(std::optional<std::string> activityType) {
    finished_ = true;
    std::weak_ptr<ActivityViewController> weak =
        std::static_pointer_cast<ActivityViewController>(shared_from_this());
    // The callback holds the sheet weakly, so it does not keep it alive; if the sheet is gone by
    // then, the handler is not called.
    dismissViewControllerAnimated(true, [weak, activityType] {
        auto sheet = weak.lock();
        if (sheet && sheet->completionWithItemsHandler)
            sheet->completionWithItemsHandler(activityType, activityType.has_value());
    });
}

void ActivityViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::fromWhite(0, 0.4));
    panel_ = std::make_shared<View>();
    panel_->setBackgroundColor(Color::whiteColor());
    panel_->layer()->setCornerRadius(kSheetCornerRadius);
    panel_->layer()->setMasksToBounds(true);
    textLabel_ = std::make_shared<Label>();
    textLabel_->setFont(Font::systemFontOfSize(15));
    textLabel_->setNumberOfLines(3);
    linkLabel_ = std::make_shared<Label>();
    linkLabel_->setFont(Font::systemFontOfSize(13));
    linkLabel_->setTextColor(Color::grayColor());
    // Without a text or a link to show, the label concerned stays empty.
    if (auto text = shownItem(false)) textLabel_->setText(activityItemText(*text));
    if (auto link = shownItem(true)) linkLabel_->setText(activityItemText(*link));
    separator_ = std::make_shared<View>();
    separator_->setBackgroundColor(Color::fromWhite(0.8));
    for (const auto& subview :
         std::vector<std::shared_ptr<View>>{textLabel_, linkLabel_, separator_})
        panel_->addSubview(subview);

    // The sheet owns its buttons and they own these actions, so a strong pointer here would form a
    // cycle and the sheet would never be freed.
    std::weak_ptr<ActivityViewController> weak =
        std::static_pointer_cast<ActivityViewController>(shared_from_this());
    for (const auto& type : offeredActivityTypes()) {
        auto button = std::make_shared<Button>(Button::Type::Custom);
        button->setTitle(titleOfActivityType(type), ControlState::Normal);
        button->setTitleColor(Color::blackColor(), ControlState::Normal);
        button->titleLabel()->setFont(Font::systemFontOfSize(12));
        if (auto name = imageNameOfActivityType(type))
            button->setImage(Image::imageNamed(*name), ControlState::Normal);
        button->addTarget(
            nullptr, "performActivity:",
            [weak, type](const std::shared_ptr<Control>&) {
                if (auto sheet = weak.lock()) sheet->performActivityType(type);
            },
            ControlEvents::TouchUpInside);
        panel_->addSubview(button);
        // Kept in the order offered; viewDidLayoutSubviews() derives each tile's row and column
        // from its position in this list.
        activityButtons_.emplace_back(type, button);
    }
    cancelButton_ = std::make_shared<Button>(Button::Type::Custom);
    cancelButton_->setTitle("Cancel", ControlState::Normal);
    cancelButton_->setTitleColor(kSheetTint, ControlState::Normal);
    cancelButton_->titleLabel()->setFont(Font::boldSystemFontOfSize(20));
    cancelButton_->setBackgroundColor(Color::whiteColor());
    cancelButton_->layer()->setCornerRadius(kSheetCornerRadius);
    cancelButton_->addTarget(
        nullptr, "cancel:",
        [weak](const std::shared_ptr<Control>&) {
            if (auto sheet = weak.lock()) sheet->cancel();
        },
        ControlEvents::TouchUpInside);
    view()->addSubview(panel_);
    view()->addSubview(cancelButton_);
}

// Works from the top down inside the panel to find its height, then places the cancel button and
// the panel from the bottom of the screen up.
void ActivityViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const Size size = view()->bounds().size;
    const double width = size.width - 2 * kSheetMargin;
    // Leaves 16 points on each side of the text.
    const double inner = width - 32;
    const Size text = textLabel_->sizeThatFits({inner, size.height});
    textLabel_->setFrame({16, 16, inner, text.height});
    const double linkTop = 16 + text.height + 4;
    const Size link = linkLabel_->sizeThatFits({inner, size.height});
    linkLabel_->setFrame({16, linkTop, inner, link.height});
    const double separatorTop = linkTop + link.height + 16;
    separator_->setFrame({0, separatorTop, width, 0.5});
    // Four tiles have five equal gaps around them: on a 375-point screen the panel is 359 wide,
    // the tiles take 288, and each gap is 71 / 5 = 14.2.
    const double gap = (width - kTilesPerRow * kTileSize) / (kTilesPerRow + 1);
    double tileHeight = 0;
    // The tallest tile sets the height of all, so that the rows line up when captions or icons
    // differ.
    for (const auto& [type, tile] : activityButtons_) {
        const double icon = tile->currentImage() ? tile->currentImage()->size().height : 0;
        const double caption = tile->titleLabel()->sizeThatFits({kTileSize, 0}).height;
        tileHeight = std::max(tileHeight, icon + kCaptionGap + caption);
    }
    // Without tiles the panel ends just below the separator.
    double bottom = separatorTop + 0.5;
    for (size_t index = 0; index < activityButtons_.size(); ++index) {
        // The sixth tile, index 5, falls in column 1 of row 1: its left edge is at 14.2 + 86.2 =
        // 100.4 on that screen, and it starts one tile height plus 12 below the first row.
        const auto column = static_cast<double>(index % kTilesPerRow);
        const auto row = static_cast<double>(index / kTilesPerRow);
        const Rect frame{gap + column * (kTileSize + gap),
                         separatorTop + 16 + row * (tileHeight + 12), kTileSize, tileHeight};
        auto& tile = *activityButtons_[index].second;
        tile.setFrame(frame);
        // Needs the frame set just before, since the insets are worked out from the tile's bounds.
        stackImageAboveTitle(tile);
        // The last tile is in the lowest row, so its bottom edge is the one that remains.
        bottom = frame.maxY();
    }
    const double panelHeight = bottom + 16;
    const double cancelTop = size.height - kSheetMargin - kCancelHeight;
    cancelButton_->setFrame({kSheetMargin, cancelTop, width, kCancelHeight});
    // The panel grows upwards from the cancel button: on a 667-point-high screen the button starts
    // at 602, and the panel ends at 594 whatever its height.
    panel_->setFrame({kSheetMargin, cancelTop - kSheetMargin - panelHeight, width, panelHeight});
}

} // namespace platform
