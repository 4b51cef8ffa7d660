/*
 * Puts a sideways scrolling collection view inside a table row, which makes the row a carousel.
 * The constructor creates and styles it, and each layout pass fits it to the row.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCell.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

QVPeopleBaseTableViewCell::QVPeopleBaseTableViewCell(platform::TableViewCellStyle style,
                                                     std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)) {
    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setScrollDirection(platform::CollectionViewScrollDirection::Horizontal);
    // Starts with an empty frame; layoutSubviews gives it its size.
    collectionView = std::make_shared<platform::CollectionView>(platform::Rect{}, layout);
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setShowsVerticalScrollIndicator(false);
    // A tap on the status bar scrolls to the top only when a single scroll view on screen allows
    // it, so the carousel must not compete with the table.
    collectionView->setScrollsToTop(false);
    collectionView->setBackgroundColor(platform::Color::clearColor());
    contentView()->addSubview(collectionView);
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
}

void QVPeopleBaseTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    collectionView->setFrame(bounds());
}
