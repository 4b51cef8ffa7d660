#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeButton.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

namespace {

struct ActionableButtonLook {
    int64_t tag;
    const char* title;
    const char* image;
    const char* selectedImage;
    platform::Color background;
    bool loader;
};

std::shared_ptr<QVSwipeButton> actionableButton(const ActionableButtonLook& look) {
    auto button = QVSwipeButton::create();
    button->setTag(look.tag);
    button->setTitle(QVLocalizedString(look.title), platform::ControlState::Normal);
    button->titleLabel()->setFont(platform::Font::systemFontOfSize(
        QVActionableTableViewCellItem::kButtonTitleFontSize, platform::FontWeight::Regular));
    button->setImage(platform::Image::imageNamed(look.image), platform::ControlState::Normal);
    if (look.selectedImage)
        button->setImage(platform::Image::imageNamed(look.selectedImage),
                         platform::ControlState::Selected);
    button->setBackgroundColor(look.background);
    if (look.loader) button->loaderView()->fillColor = platform::Color::whiteColor();
    return button;
}

std::vector<std::shared_ptr<platform::Button>>
actionableButtons(std::initializer_list<ActionableButtonLook> looks) {
    std::vector<std::shared_ptr<platform::Button>> buttons;
    for (const auto& look : looks)
        buttons.push_back(actionableButton(look));
    return buttons;
}

void actionableApplyLoader(QVSwipeButton& button, bool enabled) {
    if (enabled)
        button.startLoading();
    else
        button.stopLoading();
}

} // namespace

QVActionableTableViewCellItem::ActionHandler
QVActionableTableViewCellItem::runner(ActionHandler QVActionableTableViewCellItem::*handler) {
    return [self = shared_from_this(), handler] {
        if (const auto& run = (*self).*handler) run();
    };
}

void QVActionableTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    KVBTableViewCellItem::configureCell(cell);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto swipeable = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(cell);
    if (!swipeable) return;
    swipeable->scrollDelegate =
        std::static_pointer_cast<platform::ScrollViewDelegate>(shared_from_this());
    installRightButtonsForCell(swipeable);
    installLeftButtonsForCell(swipeable);
}

void QVActionableTableViewCellItem::installRightButtonsForCell(
    const std::shared_ptr<QVSwipeableTableViewCell>& cell) {
    if (cell->rightButtons().empty()) {
        cell->setRightButtons(actionableButtons({
            {kShareTag, "Share", "iconFeedShare", nullptr, ApplicationColors::qv_aquaMarineColor(),
             true},
            {kDiscussTag, "Discuss", "iconFeedChat", nullptr, ApplicationColors::qv_squashColor(),
             false},
            {kBookmarkTag, "Bookmark", "iconFeedBookmark", "iconFeedBookmarkP",
             ApplicationColors::qv_darkSkyBlueColor(), false},
        }));
    }
    for (const auto& base : cell->rightButtons()) {
        auto button = std::dynamic_pointer_cast<QVSwipeButton>(base);
        if (!button) continue;
        switch (button->tag()) {
        case kShareTag:
            actionableApplyLoader(*button, shareLoaderEnabled);
            button->setActionHandler(runner(&QVActionableTableViewCellItem::shareActionHandler));
            break;
        case kDiscussTag: {
            std::weak_ptr<QVSwipeableTableViewCell> weakCell = cell;
            button->setActionHandler(
                [chat = runner(&QVActionableTableViewCellItem::chatActionHandler), weakCell] {
                    chat();
                    if (auto strong = weakCell.lock()) strong->hideButtonsAnimated(true);
                });
            break;
        }
        case kBookmarkTag: {
            auto object = bookmarkObject();
            button->setSelected(object && object->bookmarkInfo &&
                                object->bookmarkInfo->isBookmarked);
            std::weak_ptr<QVSwipeButton> weakButton = button;
            button->setActionHandler(
                [bookmark = runner(&QVActionableTableViewCellItem::bookmarkActionHandler),
                 weakButton] {
                    if (auto strong = weakButton.lock()) strong->setSelected(!strong->isSelected());
                    bookmark();
                });
            break;
        }
        default:
            break;
        }
    }
}

void QVActionableTableViewCellItem::installLeftButtonsForCell(
    const std::shared_ptr<QVSwipeableTableViewCell>& cell) {
    if (cell->leftButtons().empty()) {
        cell->setLeftButtons(actionableButtons({
            {kReportTag, "Report", "iconSwipeReport", nullptr,
             ApplicationColors::qv_nitishRedColor(), false},
            {kDownvoteTag, "Downvote", "iconSwipeDownvote", nullptr,
             ApplicationColors::qv_squashColor(), true},
            {kMoreTag, "More", "iconSwipeMore", nullptr,
             platform::Color::blackColor().withAlpha(0.2), false},
        }));
    }
    for (const auto& base : cell->leftButtons()) {
        auto button = std::dynamic_pointer_cast<QVSwipeButton>(base);
        if (!button) continue;
        switch (button->tag()) {
        case kReportTag:
            button->setActionHandler(runner(&QVActionableTableViewCellItem::reportActionHandler));
            break;
        case kDownvoteTag:
            actionableApplyLoader(*button, downvoteLoaderEnabled);
            button->setActionHandler(runner(&QVActionableTableViewCellItem::downvoteActionHandler));
            break;
        case kMoreTag:
            button->setActionHandler(runner(&QVActionableTableViewCellItem::moreActionHandler));
            break;
        default:
            break;
        }
    }
}

void QVActionableTableViewCellItem::scrollViewWillBeginDragging(platform::ScrollView& scrollView) {
    const auto& handler = ScrollDirection::horizontalScrollDirection(scrollView) == 0
                              ? swipeLeftActionHandler
                              : swipeRightActionHandler;
    if (handler) handler();
}
