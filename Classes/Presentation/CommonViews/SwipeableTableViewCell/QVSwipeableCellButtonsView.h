#pragma once

#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
}

enum QVSwipeableCellButtonsViewType : int64_t {
    QVSwipeableCellButtonsViewTypeHorizontal = 0,
    QVSwipeableCellButtonsViewTypeVertical = 1,
};

// One side's column of swipe buttons: side by side at buttonsWidth each, or stacked in one
// column; the view shrinks to its buttons.
class QVSwipeableCellButtonsView final : public platform::View {
public:
    int64_t type() const { return type_; }
    // Lays the buttons out at once.
    void setType(int64_t type);
    double buttonsWidth = 0;
    const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
    // Replaces every subview by the buttons, without laying them out.
    void setButtons(std::vector<std::shared_ptr<platform::Button>> buttons);

    void layoutSubviews() override;

private:
    void layoutButtons();

    int64_t type_ = QVSwipeableCellButtonsViewTypeHorizontal;
    std::vector<std::shared_ptr<platform::Button>> buttons_;
};
