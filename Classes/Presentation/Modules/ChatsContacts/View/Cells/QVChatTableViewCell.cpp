/*
 * Builds and lays out the cell of a chat row: an optional check box at the left, then avatars with
 * title and subtitle, and the date above the unread count at the right. The constructor sets up
 * fixed styling and the view tree, while the row's item supplies the contents and checkBoxHidden.
 * Layout works from the outside in: the main container first takes the full width, the info column
 * is measured from its labels, the container is narrowed to make room, and only then are the
 * titles fitted into what remains.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

QVChatTableViewCell::QVChatTableViewCell(platform::TableViewCellStyle style,
                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      checkBoxButton_(std::make_shared<platform::Button>()),
      containerView_(std::make_shared<platform::View>()),
      infoLabelsContainerView_(std::make_shared<platform::View>()),
      profilesView_(std::make_shared<QVChatProfilesView>()),
      titleLabelsContainerView_(std::make_shared<platform::View>()),
      titleLabel_(std::make_shared<platform::Label>()),
      subtitleLabel_(std::make_shared<platform::Label>()),
      dateLabel_(std::make_shared<platform::Label>()), countView_(std::make_shared<QVCountView>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // The box only mirrors the row's selection; with its own touches off, a tap on it selects the
    // row.
    checkBoxButton_->setUserInteractionEnabled(false);
    checkBoxButton_->setImage(platform::Image::imageNamed("iconCheckboxEmpty"),
                              platform::ControlState::Normal);
    checkBoxButton_->setImage(platform::Image::imageNamed("iconCheckboxFilled"),
                              platform::ControlState::Selected);
    // Sized after the images are set, because layoutSubviews moves the box without ever sizing it.
    checkBoxButton_->sizeToFit();
    titleLabel_->setFont(platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    titleLabel_->setTextColor(platform::Color::blackColor());
    titleLabel_->setNumberOfLines(1);
    subtitleLabel_->setFont(platform::Font::systemFontOfSize(16));
    subtitleLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    subtitleLabel_->setNumberOfLines(1);
    dateLabel_->setFont(platform::Font::systemFontOfSize(14));
    dateLabel_->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    countView_->setContentMargins({5, 7, 5, 7});
    countView_->layer()->setCornerRadius(4);
    countView_->label()->setFont(
        platform::Font::systemFontOfSize(12, platform::FontWeight::Semibold));
    // The main container and the info column are siblings, so their edges can be compared directly
    // in layout; avatars and titles use the container's own coordinates.
    contentView()->addSubview(checkBoxButton_);
    contentView()->addSubview(containerView_);
    contentView()->addSubview(infoLabelsContainerView_);
    containerView_->addSubview(profilesView_);
    containerView_->addSubview(titleLabelsContainerView_);
    titleLabelsContainerView_->addSubview(titleLabel_);
    titleLabelsContainerView_->addSubview(subtitleLabel_);
    infoLabelsContainerView_->addSubview(dateLabel_);
    infoLabelsContainerView_->addSubview(countView_);
}

void QVChatTableViewCell::setSelectedAnimated(bool selected, bool animated) {
    QVBaseTableViewCell::setSelectedAnimated(selected, animated);
    // Keeps the box's filled or empty image in step with the row's selection, however that was
    // changed.
    checkBoxButton_->setSelected(selected);
}

void QVChatTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    const double width = content.width;
    const double height = content.height;
    // The width is a placeholder until the left edge is known. The clamp keeps the height from
    // going negative while the cell is still smaller than its margins.
    containerView_->setFrame({0, kMargin, 0, std::max(0.0, height - 2 * kMargin)});
    if (checkBoxHidden) {
        // Puts the right edge at -16, which moves the box out past the left edge instead of hiding
        // it; a box 24 wide would start at -40.
        Frame::setRightForFixedWidth(*checkBoxButton_, -16);
        Frame::setLeft(*containerView_, kMargin);
    } else {
        Frame::setLeft(*checkBoxButton_, 16);
        // Reads the box's right edge, so the box has to be placed first.
        Frame::setLeft(*containerView_, Frame::right(*checkBoxButton_) + 16);
    }
    Frame::setWidth(*containerView_, std::max(0.0, width - kMargin - Frame::left(*containerView_)));
    Frame::setCenterY(*checkBoxButton_, height / 2);
    // The avatar area is a square as tall as the container.
    const double side = Frame::height(*containerView_);
    profilesView_->setFrame({0, 0, side, side});

    dateLabel_->sizeToFit();
    countView_->sizeToFit();
    // The wider label sets the column's width and both are aligned to its right edge: with a date
    // 60 wide and a count 24 wide, the column is 60, the date starts at 0 and the count at 36.
    const double infoWidth = std::max(Frame::width(*dateLabel_), Frame::width(*countView_));
    // Starts 10 below the top and ends kMargin above the bottom; the date sits at its top and the
    // count at its bottom.
    infoLabelsContainerView_->setFrame(
        {width - kMargin - infoWidth, 10, infoWidth, std::max(0.0, height - kMargin - 10)});
    Frame::setOrigin(*dateLabel_, {infoWidth - Frame::width(*dateLabel_), 0});
    Frame::setOrigin(*countView_,
                     {infoWidth - Frame::width(*countView_),
                      Frame::height(*infoLabelsContainerView_) - Frame::height(*countView_)});
    // The 16 gap is only kept when the column takes up space. With zero width its left edge is
    // width - kMargin, so the container keeps the right edge it was given above.
    const bool infoShown = !infoLabelsContainerView_->isHidden() && infoWidth > 0 &&
                           Frame::height(*infoLabelsContainerView_) > 0;
    const double gap = infoShown ? 16 : 0;
    Frame::setRightForFixedLeft(*containerView_, Frame::left(*infoLabelsContainerView_) - gap);

    // The avatars start at 0 in the container, so this is also the width they use up, and
    // subtracting it from the container's width leaves the room for the titles. It relies on the
    // narrowing just done.
    const double titlesLeft = Frame::right(*profilesView_) + 16;
    titleLabelsContainerView_->setFrame({titlesLeft, 0,
                                         std::max(0.0, Frame::width(*containerView_) - titlesLeft),
                                         Frame::height(*containerView_)});
    // Both labels are fitted to the same area, so a long title or preview stops before the info
    // column.
    const platform::Size available = Frame::size(*titleLabelsContainerView_);
    Frame::sizeToFitSize(*titleLabel_, available);
    Frame::setOrigin(*titleLabel_, {0, 0});
    Frame::sizeToFitSize(*subtitleLabel_, available);
    Frame::setOrigin(*subtitleLabel_,
                     {0, Frame::bottom(*titleLabel_) + Frame::dynamicOffsetFromViewWithConstant(
                                                           *subtitleLabel_, *titleLabel_, 6)});
    // The title block shrinks to its labels before being centred; at full container height,
    // centring would not move it. For example, labels ending at 44 in a container 60 high put the
    // block at 8.
    Frame::setHeight(*titleLabelsContainerView_, Frame::bottom(*subtitleLabel_));
    Frame::centerVerticaly(*titleLabelsContainerView_);
}
