#pragma once

#include "Platform/UI/View.h"

#include <memory>

class QVDropDownButton;

// The bookmarks tab's navigation title: the filter in force with a drop arrow, as one button.
class QVBookmarksTitleView final : public platform::View {
public:
    explicit QVBookmarksTitleView(const platform::Rect& frame = platform::Rect::zero());

    std::shared_ptr<QVDropDownButton> dropDownButton;

    void sizeToFit() override;
    platform::Size sizeThatFits(platform::Size size) const override;
    void layoutSubviews() override;
};
