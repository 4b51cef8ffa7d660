/*
 * Declares the card cell that a collection item fills and that reports button taps back by index.
 * The item passes in the title, then the actions, then the loading state, and sets itself as the
 * delegate last. A tap goes from onActionButtonPressed to the delegate, which looks the index up
 * in the notification's own actions, so the cell never needs to know the notification. The views
 * are open for reading, and the strip's display manager uses successView to play the check mark
 * over contentView.
 */
#pragma once

#include "Platform/UI/CollectionViewCell.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Control;
class Label;
} // namespace platform

class KVBLoaderView;
class QVButton;
class QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate;
class QVNotificationAction;
class QVSuccessView;

// A notification card: the text in a white header, a row of action buttons under it, a close
// button for a cancel action, a translucent loading cover and the check mark shown over it.
// Every configuration rebuilds the buttons. Main thread only.
class QVFeedNotificationsSubmoduleBaseCollectionViewCell final
    : public platform::CollectionViewCell {
public:
    static constexpr double kButtonRowHeight = 48;
    static constexpr double kTextInset = 16;
    static constexpr double kCornerRadius = 4;
    static constexpr double kCancelButtonSide = 46;
    static constexpr double kLoaderSide = 24;

    QVFeedNotificationsSubmoduleBaseCollectionViewCell();

    const std::shared_ptr<platform::View>& headerView() const { return headerView_; }
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::View>& buttonContainerView() const {
        return buttonContainerView_;
    }
    const std::vector<std::shared_ptr<QVButton>>& buttons() const { return buttons_; }
    const std::shared_ptr<QVButton>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<platform::View>& loadingOverlayView() const {
        return loadingOverlayView_;
    }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVSuccessView>& successView() const { return successView_; }
    // Weak, because the collection view keeps cards for reuse and a waiting card must not keep the
    // item that last filled it alive. Each configuration points it at the current item.
    std::weak_ptr<QVFeedNotificationsSubmoduleBaseCollectionViewCellDelegate> delegate;

    std::string title() const;
    void setTitle(const std::string& title);
    const std::vector<std::shared_ptr<QVNotificationAction>>& actions() const { return actions_; }
    // Pass the actions in the notification's own order: the delegate is given a position, not an
    // action, and a reordered or filtered list would make a tap run a different action.
    void setActions(std::vector<std::shared_ptr<QVNotificationAction>> actions);
    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool isLoading);

    void prepareForReuse() override;
    void layoutSubviews() override;
    void onActionButtonPressed(const std::shared_ptr<platform::Control>& button);

private:
    std::shared_ptr<QVButton> makeActionButton(int64_t index);

    std::shared_ptr<platform::View> headerView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::View> buttonContainerView_;
    std::vector<std::shared_ptr<QVButton>> buttons_;
    std::shared_ptr<QVButton> cancelButton_;
    std::shared_ptr<platform::View> loadingOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<QVSuccessView> successView_;
    std::vector<std::shared_ptr<QVNotificationAction>> actions_;
    bool isLoading_ = false;
};
