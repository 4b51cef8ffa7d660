#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <string>

namespace platform {
class Control;
class Label;
} // namespace platform

class QVArrowButton;
class QVPickerAccessoryViewDelegate;

// The white bar over a picker: a title at the left and DONE at the right, which tells the
// delegate. Create with create(). Main thread only.
class QVPickerAccessoryView final : public platform::View {
public:
    static constexpr double kMargin = 16;

    static std::shared_ptr<QVPickerAccessoryView> create(const platform::Rect& frame = {});

    std::weak_ptr<QVPickerAccessoryViewDelegate> delegate;

    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<QVArrowButton>& button() const { return button_; }
    std::string title() const;
    void setTitle(const std::string& title);

    void layoutSubviews() override;
    void onActionButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVArrowButton> button_;
};
