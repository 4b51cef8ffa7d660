#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <cstdint>
#include <memory>

class QVCountView;

// The last slot of a crowded avatar stack: a blue circle counting the people not shown.
class QVChatProfileMoreCollectionViewCell final : public platform::CollectionViewCell {
public:
    static constexpr double kInset = 2;

    QVChatProfileMoreCollectionViewCell();

    int64_t peopleCount() const { return peopleCount_; }
    void setPeopleCount(int64_t count);
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<QVCountView>& countView() const { return countView_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<QVCountView> countView_;
    int64_t peopleCount_ = 0;
};
