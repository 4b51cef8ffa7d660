/*
 * Builds a list row whose sole content is a search bar styled by the same helper as the tab's
 * floating search strip. The constructor nests the bar in a container inside the content view, and
 * each layout pass insets the container by the fixed margins and stretches the bar over it.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatsContactsSearchTableViewCell.h"

#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVChatsContactsSearchView.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVChatsContactsSearchTableViewCell::QVChatsContactsSearchTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView_(std::make_shared<platform::View>()),
      searchBar_(std::make_shared<platform::SearchBar>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView_);
    searchBar_->setPlaceholder(QVLocalizedString("Search"));
    QVChatsContactsSearchView::restyleSearchBar(*searchBar_);
    containerView_->addSubview(searchBar_);
}

// The base class lays out first, so that the content view has its final bounds when they are read.
// A content area 320 wide and 56 high gives a bar of 294 by 26; one smaller than the margins gives
// 0, not a negative size.
void QVChatsContactsSearchTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size content = contentView()->bounds().size;
    const platform::EdgeInsets margins = contentMargins();
    containerView_->setFrame({margins.left, margins.top,
                              std::max(0.0, content.width - margins.left - margins.right),
                              std::max(0.0, content.height - margins.top - margins.bottom)});
    searchBar_->setFrame(containerView_->bounds());
}
