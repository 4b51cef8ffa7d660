#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class SearchBar;
} // namespace platform

// The contacts search strip's bar as a row of a list: the same restyled bar inside fixed margins.
// It sets no delegate; the list's owner wires the bar. Main thread only.
class QVChatsContactsSearchTableViewCell final : public QVBaseTableViewCell {
public:
    explicit QVChatsContactsSearchTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::SearchBar>& searchBar() const { return searchBar_; }
    platform::EdgeInsets contentMargins() const { return {15, 8, 15, 18}; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::SearchBar> searchBar_;
};
