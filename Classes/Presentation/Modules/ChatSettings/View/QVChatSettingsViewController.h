/*
 * Declares the settings screen with its measures, its two collaborators and the views it creates.
 * It is at once the view that the output drives and the scroll delegate of its own table. Set
 * output and dataDisplayManager before the view loads, since viewDidLoad already notifies the
 * output and rows are shown only through the manager.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class Button;
class Control;
class TableView;
} // namespace platform

class KVBLoaderView;
class QVChatSettingsDataDisplayManager;
class QVChatSettingsViewOutput;

// Group settings: the name and "Add person", the members, Edit or Done, and the red "Leave group"
// button resting at the bottom of the screen or right below the last row. Main thread only.
class QVChatSettingsViewController final : public QVBaseViewController,
                                           public QVChatSettingsViewInput,
                                           public platform::ScrollViewDelegate {
public:
    // Serves as both the table's bottom inset and the height of the leave area. The two must match
    // for the area to end exactly at the bottom edge when the table is scrolled to its end.
    static constexpr double kLeaveAreaHeight = 120;
    static constexpr double kLeaveButtonHeight = 48;
    static constexpr double kLeaveButtonBottomGap = 24;
    static constexpr double kLoaderSide = 24;
    // Below 1, so the rows still show faintly through the white overlay.
    static constexpr double kOverlayAlpha = 0.75;
    static constexpr double kOverlayDuration = 0.25;
    // Fading the button takes slightly longer than moving it, and both start in the same call when
    // the mode changes.
    static constexpr double kLeaveAlphaDuration = 0.3;
    static constexpr double kLeaveMoveDuration = 0.25;

    // Without an output the screen still works, but taps go nowhere and no Edit button is shown.
    std::shared_ptr<QVChatSettingsViewOutput> output;
    std::shared_ptr<QVChatSettingsDataDisplayManager> dataDisplayManager;

    // Null until setupInitialState has run, like the other view accessors.
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<platform::View>& loadingOverlayView() const {
        return loadingOverlayView_;
    }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<platform::View>& leaveChatButtonContainer() const {
        return leaveChatButtonContainer_;
    }
    const std::shared_ptr<platform::Button>& leaveChatButton() const { return leaveChatButton_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // A fixed name, not localized, unlike the title the user sees.
    std::string screenName() override { return "Chat settings"; }

    void setupInitialState() override;
    void displayChatMembersFromChatCurrentUserIDCanEdit(const Members& members,
                                                        const std::shared_ptr<QVChat>& chat,
                                                        const std::string& currentUserID,
                                                        bool canEdit) override;
    void displayChatMembersFromChatCurrentUserIDEditedMode(const Members& members,
                                                           const std::shared_ptr<QVChat>& chat,
                                                           const std::string& currentUserID,
                                                           bool editedMode) override;
    void showLoading() override;
    void hideLoading() override;
    // Shows the button only if the output allows it; showDoneButton does not ask.
    void showEditButton() override;
    void showDoneButton() override;
    void enableEditMode() override;
    void disableEditMode() override;

    // Arrives only after rows have been displayed, since the delegate is attached at that point.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    void editButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void doneButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void leaveButtonPressed(const std::shared_ptr<platform::Control>& sender);

private:
    std::shared_ptr<QVChatSettingsViewController> self();
    // Ends both display methods: attaches the delegate, lays out the table, then moves the button.
    void afterRowsChanged();
    // contentHeight is the bottom of the rows in the table's content coordinates, either the
    // content size or the last visible row's edge.
    void updateLeaveButtonPositionForContentHeight(double contentHeight);
    void updateLeaveButtonPositionAccordingToCells();

    // Also the sign that the views exist: layout and both display methods return early while it is
    // null.
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::View> loadingOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::View> leaveChatButtonContainer_;
    std::shared_ptr<platform::Button> leaveChatButton_;
};
