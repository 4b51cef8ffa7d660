#pragma once

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatKindContentTableViewCell.h"
#include "Platform/UI/ShapeLayer.h"

#include <cstdint>

// A card bubble on one side: grey on the left for other members' cards, blue on the right for the
// member's own.
template <class CardView, int32_t Alignment>
class QVChatDirectedContentTableViewCell final : public QVChatKindContentTableViewCell<CardView> {
public:
    explicit QVChatDirectedContentTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {})
        : QVChatKindContentTableViewCell<CardView>(style, std::move(reuseIdentifier)) {
        if constexpr (Alignment == QVChatContentAlignmentRight) {
            this->bubbleLayer()->setFillColor(ApplicationColors::qv_darkSkyBlueColor());
            this->setContentAlignment(QVChatContentAlignmentRight);
        } else {
            this->bubbleLayer()->setFillColor(ApplicationColors::qv_imagePlaceholderColor());
        }
    }
};
