/*
 * Draws a filled circle with a count centred in it. A new count asks for another layout pass,
 * because the count view is sized to its content and has to be centred again. The circle relies on
 * the cell being square, as the radius comes from the width alone.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileMoreCollectionViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

QVChatProfileMoreCollectionViewCell::QVChatProfileMoreCollectionViewCell()
    : containerView_(std::make_shared<platform::View>()),
      countView_(std::make_shared<QVCountView>()) {
    containerView_->setClipsToBounds(true);
    containerView_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    contentView()->addSubview(containerView_);
    countView_->setBackgroundColor(platform::Color::clearColor());
    containerView_->addSubview(countView_);
}

void QVChatProfileMoreCollectionViewCell::setPeopleCount(int64_t count) {
    peopleCount_ = count;
    countView_->setCount(count);
    setNeedsLayout();
}

void QVChatProfileMoreCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // Clamped so that a cell narrower than both margins yields zero and not a negative width.
    const double width = std::max(0.0, size.width - 2 * kInset);
    const double height = std::max(0.0, size.height - 2 * kInset);
    containerView_->setFrame({kInset, kInset, width, height});
    containerView_->layer()->setCornerRadius(width / 2);
    // The count is measured within the circle's box and the spare room is split evenly. In a 36 by
    // 36 circle, a fitted size of 20 by 16 lands at (8, 10).
    const auto fitted = countView_->sizeThatFits({width, height});
    countView_->setFrame(
        {(width - fitted.width) / 2, (height - fitted.height) / 2, fitted.width, fitted.height});
}
