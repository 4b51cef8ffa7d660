/*
 * Adds a play button to the picture's own superview rather than to the cell, so that both share
 * one coordinate space and the picture's centre can be used as it is.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksNewsVideoTableViewCell.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Button.h"

QVBookmarksNewsVideoTableViewCell::QVBookmarksNewsVideoTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVFeedNewsTableViewCell(style, std::move(reuseIdentifier)),
      playButton(std::make_shared<platform::Button>()) {
    playButton->setImage(platform::Image::imageNamed("iconNewsPlay"),
                         platform::ControlState::Normal);
    playButton->sizeToFit();
    if (auto holder = newsImageView->superview()) holder->addSubview(playButton);
}

void QVBookmarksNewsVideoTableViewCell::layoutSubviews() {
    // The base layout goes first, so the centre is read from the picture's new frame.
    QVFeedNewsTableViewCell::layoutSubviews();
    playButton->setCenter(newsImageView->center());
}
