#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <memory>

class QVProfileView;
namespace platform {
class Label;
}

// A person card: the photo with the firm's badge, the name, the job title and the link text at
// the bottom, 16 points in from the card's edges.
class QVPeopleCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr double kInset = 16;
    static constexpr double kProfileSize = 88;
    static constexpr double kProfileTop = 12;
    static constexpr double kNameGap = 12;
    static constexpr double kDescriptionGap = 4;
    static constexpr double kBottomGap = 12;

    QVPeopleCollectionViewCell();

    std::shared_ptr<platform::View> containerView;
    std::shared_ptr<QVProfileView> profileView;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> descriptionLabel;
    std::shared_ptr<platform::Label> bottomLabel;

    void layoutSubviews() override;
};
