#pragma once

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Platform/UI/EdgeInsets.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Control;
class GestureRecognizer;
class ImageView;
class Label;
class ShapeLayer;
class View;
} // namespace platform
class KVBLoaderView;
class QVArrowButton;
class QVChatBaseContentView;
class QVChatBaseTableViewCellDelegate;

enum QVChatMessageCellStatus : int32_t {
    QVChatMessageCellStatusNone = 0,
    QVChatMessageCellStatusSending = 1,
    QVChatMessageCellStatusSent = 2,
    QVChatMessageCellStatusError = 3,
};

enum QVChatContentAlignment : int32_t {
    // Inbound: at the left edge, tail bottom-left.
    QVChatContentAlignmentLeft = 0,
    // Outbound: at the right edge, tail bottom-right.
    QVChatContentAlignmentRight = 1,
};

// A message row: a speech bubble with a tail at a bottom corner around a content view, the time
// and delivery mark under it and, in groups, the sender's round avatar beside the tail and name
// above. Subclasses install the content view, colour the bubble and pick the side; row heights
// come from the class (QVChatBaseTableViewCellSizing), never from an instance. Setters only ask
// for layout. Main thread only.
class QVChatBaseTableViewCell : public QVBaseTableViewCell {
public:
    // The bubble's content is at most the table's width less this.
    static constexpr double kBubbleWidthMargin = 80;

    static double statusContainerHeight() { return 16; }
    static double senderContainerHeight() { return 16; }
    static double padding() { return 16; }
    static double arrowPadding() { return 7; }
    static platform::EdgeInsets contentInsets() { return {12, 16, 12, 16}; }
    static double expectedHeightWithContentConstrainedToWidth(const std::string& text,
                                                              double width);

    explicit QVChatBaseTableViewCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});

    bool shouldShowStatus() const { return shouldShowStatus_; }
    void setShouldShowStatus(bool show);
    bool shouldShowSender() const { return shouldShowSender_; }
    void setShouldShowSender(bool show);
    bool shouldShowAvatar() const { return shouldShowAvatar_; }
    void setShouldShowAvatar(bool show);
    bool shouldShowBubble() const { return shouldShowBubble_; }
    void setShouldShowBubble(bool show) { shouldShowBubble_ = show; }
    bool isUnread() const { return isUnread_; }
    void setIsUnread(bool unread);
    int32_t status() const { return status_; }
    void setStatus(int32_t status);
    int32_t contentAlignment() const { return contentAlignment_; }
    void setContentAlignment(int32_t alignment);
    double contentPadding() const { return contentPadding_; }
    void setContentPadding(double padding);
    double avatarPadding() const { return avatarPadding_; }
    void setAvatarPadding(double padding) { avatarPadding_ = padding; }
    std::string date() const;
    void setDate(const std::string& date);
    const std::shared_ptr<QVChatBaseContentView>& messageContentView() const {
        return messageContentView_;
    }
    void setMessageContentView(std::shared_ptr<QVChatBaseContentView> view);
    std::shared_ptr<QVChatBaseTableViewCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<QVChatBaseTableViewCellDelegate> delegate);

    const std::shared_ptr<platform::ShapeLayer>& bubbleLayer() const { return bubbleLayer_; }
    const std::shared_ptr<platform::View>& messageStatusContainer() const {
        return messageStatusContainer_;
    }
    const std::shared_ptr<platform::ImageView>& avatarImageView() const { return avatarImageView_; }
    const std::shared_ptr<QVArrowButton>& profileButton() const { return profileButton_; }
    const std::shared_ptr<platform::ShapeLayer>& avatarMaskLayer() const {
        return avatarMaskLayer_;
    }
    const std::shared_ptr<platform::Label>& dateLabel() const { return dateLabel_; }
    const std::shared_ptr<platform::ImageView>& statusImageView() const { return statusImageView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void setBackgroundColor(std::optional<platform::Color> color) override;
    void layoutSubviews() override;

    void profileButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void avatarTapped(const std::shared_ptr<platform::GestureRecognizer>& sender);

protected:
    // The insets of the cell's class, for the layout.
    virtual platform::EdgeInsets classContentInsets() const { return contentInsets(); }

private:
    void updateContentInteraction();
    void installTargets();
    void layoutBubblePath(double width, double height);
    void layoutAvatar(double topOffset);

    bool shouldShowStatus_ = true;
    bool shouldShowSender_ = false;
    bool shouldShowAvatar_ = false;
    bool shouldShowBubble_ = true;
    bool isUnread_ = false;
    int32_t status_ = QVChatMessageCellStatusNone;
    int32_t contentAlignment_ = QVChatContentAlignmentLeft;
    std::shared_ptr<QVChatBaseContentView> messageContentView_;
    std::shared_ptr<platform::ShapeLayer> bubbleLayer_;
    std::shared_ptr<platform::View> messageStatusContainer_;
    std::shared_ptr<platform::ImageView> avatarImageView_;
    std::shared_ptr<QVArrowButton> profileButton_;
    double contentPadding_ = 10;
    double avatarPadding_ = 17;
    std::weak_ptr<QVChatBaseTableViewCellDelegate> delegate_;
    std::shared_ptr<platform::ShapeLayer> avatarMaskLayer_;
    std::shared_ptr<platform::Label> dateLabel_;
    std::shared_ptr<platform::ImageView> statusImageView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    bool targetsInstalled_ = false;
};
