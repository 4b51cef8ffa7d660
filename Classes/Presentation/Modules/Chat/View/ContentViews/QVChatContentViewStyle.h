#pragma once

#include "Platform/UI/Rect.h"

#include <cstdint>
#include <memory>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform
class QVFeedImageView;

// The look shared by the content cards: their labels, arrow and remote image.
namespace QVChatContentViewStyle {

constexpr double kTextLeft = 12;
constexpr double kTitleTop = 6;
constexpr double kTitleHeight = 19;
constexpr double kLineGap = 2;
constexpr double kLineHeight = 14;
// Where the text of the cards with a small picture on the left starts.
constexpr double kIconTextLeft = 56;
constexpr double kIconSize = 32;

// System 16 medium, black.
std::shared_ptr<platform::Label> titleLabel(int64_t lines);
// System 12, black at half opacity.
std::shared_ptr<platform::Label> lineLabel();
std::shared_ptr<platform::ImageView> arrowImageView();
std::shared_ptr<QVFeedImageView> imageView();
// Takes the arrow's natural size and centres it 18 points in from the card's right edge.
void layoutArrow(platform::ImageView& arrow, const platform::Rect& cardBounds);
// The title at the card's top left, as high as it needs within the width and its line limit.
void layoutFittedTitle(platform::Label& title, double width);

} // namespace QVChatContentViewStyle
