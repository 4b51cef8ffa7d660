/*
 * Joins several roles in one settings screen object: a view controller, the receiver of display
 * commands through QVPreferencesViewInput, and the delegate of both the scrolling list and the
 * picker's accessory bar. Commands such as displayObjects, displayPickerForSetting and showLoader
 * come in through the view input, while output is the interface for the member's actions. The
 * list, picker and loader views are held by the controller and lent out through read-only
 * accessors.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryViewDelegate.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class TableView;
} // namespace platform

// These types are held here behind shared_ptr, so a declaration is enough; code that uses their
// members has to include the full headers.
class QVLoaderView;
class QVPickerView;
class QVPreferencesDataDisplayManager;
class QVPreferencesViewOutput;

// The settings list with a loader while it loads, and the value picker sliding up for a choice
// setting. Main thread only.
class QVPreferencesViewController final : public QVBaseViewController,
                                          public platform::ScrollViewDelegate,
                                          public QVPickerAccessoryViewDelegate,
                                          public QVPreferencesViewInput {
public:
    static constexpr double kPickerHeight = 268;

    // An owning reference. An output that also kept an owning pointer back to this controller
    // would form a cycle that neither side could free.
    std::shared_ptr<QVPreferencesViewOutput> output;
    std::shared_ptr<QVPreferencesDataDisplayManager> dataDisplayManager;

    // The accessors return references to the controller's own pointers, so a caller that keeps a
    // view longer has to copy the shared_ptr.
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<QVPickerView>& pickerView() const { return pickerView_; }
    const std::shared_ptr<QVLoaderView>& loaderView() const { return loaderView_; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Preferences"; }
    void didTriggerRetryButton() override;

    // Empty because this screen prepares nothing at this point; the override must exist since the
    // method is pure in QVPreferencesViewInput.
    void setupInitialState() override {}
    void displayObjects(const std::vector<std::shared_ptr<QVSettingsSection>>& sections) override;
    void
    updateBoolSettingsSelectionAnimated(const std::vector<std::shared_ptr<QVBoolSetting>>& settings,
                                        bool animated) override;
    void reloadSettingAnimated(const std::shared_ptr<QVSetting>& setting, bool animated) override;
    void displayPickerForSetting(const std::shared_ptr<QVTextSetting>& setting) override;
    void hidePicker() override;
    void showLoader() override;
    void hideLoader() override;

    void pickerAccessoryViewDidRequestAction(QVPickerAccessoryView& accessoryView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void cancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

private:
    std::shared_ptr<QVPreferencesViewController> self();
    void setBottomInset(double inset);

    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<QVPickerView> pickerView_;
    std::shared_ptr<QVLoaderView> loaderView_;
};
