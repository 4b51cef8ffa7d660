/*
 * Gives the profile editor its screen. The input interface carries commands to it, the base class
 * brings lifecycle and keyboard events, and the bar buttons and accessory bar call back into it.
 * setupInitialState must run before the commands that touch views, since most use them unchecked.
 * Three flags steer the rest: whether Back asks first, whether a suggestion call opens the table
 * or only refreshes it, and where that table ends.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/View/PickerAccessoryView/QVPickerAccessoryViewDelegate.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewInput.h"
#include "Platform/UI/IndexPath.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class BarButtonItem;
class TableView;
} // namespace platform

class KVBLoaderView;
class QVAccountEditDataDisplayManager;
class QVAccountEditTablePickerAnimator;
class QVAccountEditViewOutput;
class QVPickerView;
class QVTablePickerView;
class QVTablePickerViewItem;

// The profile editor: the form, suggestions under the firm and title rows, the country wheel and
// a loading overlay. Back asks first once something changed. Main thread only.
class QVAccountEditViewController final : public QVBaseViewController,
                                          public QVPickerAccessoryViewDelegate,
                                          public QVAccountEditViewInput {
public:
    // Space between the text field and the suggestions, and between the suggestions and the
    // keyboard or view edge.
    static constexpr double kTablePickerGap = 4;
    static constexpr double kPickerHeight = 268;
    static constexpr double kLoaderSide = 24;
    // Length of the scroll that brings a row without a cell into view before its suggestions open.
    static constexpr double kScrollToRowDuration = 0.1;

    // Checked before each use, so without an output user actions are simply not reported.
    std::shared_ptr<QVAccountEditViewOutput> output;
    // Without it, displayUser shows nothing and the suggestions have no row to open under.
    std::shared_ptr<QVAccountEditDataDisplayManager> dataDisplayManager;

    // Creates the animator on first call from the current views, so call it only after
    // setupInitialState.
    const std::shared_ptr<QVAccountEditTablePickerAnimator>& tablePickerAnimator();
    bool isEdited() const { return isEdited_; }
    bool isTablePickerShowing() const { return isTablePickerShowing_; }
    bool isKeyboardVisible() const { return isKeyboardVisible_; }
    // Null until setupInitialState, as are the other view getters below.
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<QVTablePickerView>& tablePickerView() const { return tablePickerView_; }
    const std::shared_ptr<QVPickerView>& pickerView() const { return pickerView_; }
    const std::shared_ptr<platform::View>& loadingOverlayView() const {
        return loadingOverlayView_;
    }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyboardWillShowWithFrame(const platform::Rect& frame) override;
    void keyboardWillHide() override;
    std::string screenName() override { return "Edit profile"; }

    void setupInitialState() override;
    // Both edited states mark the screen as changed; they differ in whether a Done button is
    // offered.
    void setupEditedValidState() override;
    void setupEditedInvalidState() override;
    void displayUser(const std::shared_ptr<QVUser>& user) override;
    void
    displayCountriesWithDefaultCountry(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                       const std::shared_ptr<QVCountry>& defaultCountry) override;
    // Pairs with finishLoading, which enables the bar buttons again and removes the overlay. Calls
    // aren't counted, so a single finish ends several starts.
    void showLoading() override;
    void finishLoading() override;
    void showFirmsPickerWith(
        const std::vector<std::shared_ptr<QVFirmAutocompleteObject>>& firms) override;
    void hideFirmsPicker() override;
    void showJobsPickerWith(const std::vector<std::string>& jobs) override;
    void hideJobsPicker() override;

    void pickerAccessoryViewDidRequestAction(QVPickerAccessoryView& accessoryView) override;
    void onBackButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onDoneButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

    // Builds a row whose selection fills the text field, closes the suggestions and only then runs
    // didSelectBlock. The item is held weakly by its own block, so the caller has to keep it.
    std::shared_ptr<QVTablePickerViewItem> tablePickerItemWithTitleImageURLDidSelectBlock(
        const std::string& title, const std::optional<platform::URL>& imageURL,
        std::function<void(const QVTablePickerViewItem& item)> didSelectBlock);
    // If the suggestions are already open the path is ignored and only the items change; otherwise
    // an empty path does nothing.
    void showTablePickerWithItemsFromCellWithIndexPath(
        std::vector<std::shared_ptr<QVTablePickerViewItem>> items,
        const std::optional<platform::IndexPath>& indexPath);
    // Does nothing when the suggestions are closed.
    void hideTablePicker();

private:
    std::shared_ptr<QVAccountEditViewController> self();
    void setBackButton();

    std::shared_ptr<QVAccountEditTablePickerAnimator> tablePickerAnimator_;
    // Goes from false to true once and is not reset.
    bool isEdited_ = false;
    // One flag for firms and jobs alike, since both use the same table.
    bool isTablePickerShowing_ = false;
    bool isKeyboardVisible_ = false;
    // Valid only while isKeyboardVisible_ is true. Its top edge is compared directly with
    // positions in this view.
    platform::Rect keyboardRect_;
    // This and the views below are created together in setupInitialState, so a null table means
    // none of them exists yet.
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<QVTablePickerView> tablePickerView_;
    std::shared_ptr<QVPickerView> pickerView_;
    std::shared_ptr<platform::View> loadingOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
};
