#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <memory>

class QVArrowButton;
namespace platform {
class ShapeLayer;
}

// The "ALL" card: the word and an arrow inside a 64-point outlined circle in the card's middle.
class QVShowMoreCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr double kCircleSize = 64;

    QVShowMoreCollectionViewCell();

    std::shared_ptr<QVArrowButton> arrowButton;
    std::shared_ptr<platform::ShapeLayer> shapeLayer;

    void layoutSubviews() override;
};
