#pragma once

#include "Platform/UI/View.h"

#include <memory>
#include <string>

class QVButton;
class QVContactsPermissionsViewDelegate;
namespace platform {
class ImageView;
class Label;
} // namespace platform

// The panel that invites the member to let the client read his address book: an illustration,
// a line of text and one action button, whose title shows in capitals and which can spin a
// loader. Create with create(). Main thread only.
class QVContactsPermissionsView final : public platform::View {
public:
    static constexpr double kButtonHeight = 32;
    static constexpr double kMinimumContainerWidth = 223;

    static std::shared_ptr<QVContactsPermissionsView> create(const platform::Rect& frame = {});

    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<platform::Label>& label() const { return label_; }
    const std::shared_ptr<QVButton>& button() const { return button_; }
    std::weak_ptr<QVContactsPermissionsViewDelegate> delegate;

    const std::string& actionTitle() const { return actionTitle_; }
    void setActionTitle(const std::string& title);
    void showButtonLoader();
    void hideButtonLoader();

    void layoutSubviews() override;

private:
    explicit QVContactsPermissionsView(const platform::Rect& frame);
    void contactsButtonPressed();

    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<QVButton> button_;
    std::string actionTitle_;
};
