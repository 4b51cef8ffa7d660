/*
 * Gives the title and term rows their shared look and keeps their label in the middle.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCell.h"

#include "Platform/UI/Label.h"

QVSearchLastSearchesBaseTableViewCell::QVSearchLastSearchesBaseTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {
    textLabel()->setTextAlignment(platform::TextAlignment::Center);
    setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

void QVSearchLastSearchesBaseTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto size = bounds().size;
    // Runs after the base layout because it moves the label without resizing it; in a 320 by 32
    // row the centre is (160, 16).
    textLabel()->setCenter({size.width / 2, size.height / 2});
}
