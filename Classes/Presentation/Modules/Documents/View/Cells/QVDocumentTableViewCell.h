#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A document: the document icon as high as the row's inner room, then the title beside it.
class QVDocumentTableViewCell : public QVBaseTableViewCell {
public:
    static constexpr const char* kIconImageName = "iconDocument";
    static constexpr double kIconToTitleGap = 16;

    explicit QVDocumentTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<platform::ImageView> mainImageView;

    static platform::EdgeInsets containerViewMargins() { return {12, 16, 12, 16}; }

    void layoutSubviews() override;
};
