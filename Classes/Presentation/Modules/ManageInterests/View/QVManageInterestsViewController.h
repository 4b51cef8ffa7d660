/*
 * Declares a screen that is driven through QVManageInterestsViewInput and reports user actions to
 * its output. The same object is the wizard container's delegate, for requests to go on, and the
 * table's scroll delegate, for fading the navigation bar. The views are made in viewDidLoad, so
 * their accessors give null before it, and calls that touch the table or the overlay must wait for
 * it.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationControllerDelegate.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class Control;
class ImageView;
class Label;
class TableView;
class View;
} // namespace platform

class KVBLoaderView;
class QVLoginNavigationController;
class QVManageInterestsDataDisplayManager;
class QVManageInterestsViewOutput;

// "What's your interests?" over the tag groups, with a fading overlay while tags load or a save
// runs; a wizard step (SKIP and the container's forward button) or an account screen (Cancel and
// Done). Calls meant for the wizard's container do nothing under any other navigation. Main thread
// only.
class QVManageInterestsViewController final : public QVBaseViewController,
                                              public QVLoginNavigationControllerDelegate,
                                              public platform::ScrollViewDelegate,
                                              public QVManageInterestsViewInput,
                                              public QVSignUpAnimatedTransitioning {
public:
    static constexpr const char* kTitle = "What's your interests?";
    // Below 1, so the tags show faintly through. It must stay above 0, which finishTagsLoading
    // reads as a loading started again.
    static constexpr double kOverlayLoadingAlpha = 0.75;
    // One length for the overlay's fades and the navigation bar's.
    static constexpr double kFadeDuration = 0.25;
    static constexpr double kWizardBottomInset = 44;
    // The wizard's page dot of this step.
    static constexpr uint64_t kPageIndex = 3;

    // Owned here, while the presenter holds its view weakly, so the two don't keep each other
    // alive. When null, events are dropped.
    std::shared_ptr<QVManageInterestsViewOutput> output;
    // When null, displaySectionItems shows nothing.
    std::shared_ptr<QVManageInterestsDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<platform::View>& loadingOverlayView() const {
        return loadingOverlayView_;
    }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Manage Interests"; }

    void setupInitialState() override;
    void displaySectionItems(
        std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) override;
    void updateCellSizes() override;
    void reloadTable() override;
    void setupAccountEditNavigation() override;
    void setupWizardNavigation() override;
    // Sets the button as well as the bar, so a setNextStepEnabled meant to differ has to come
    // after it.
    void setNavigationProgress(double progress) override;
    void setNextStepEnabled(bool enabled) override;
    void showTagsLoading() override;
    void finishTagsLoading() override;
    // This pair needs the wizard's container, while the tags' loading pair works under any
    // navigation.
    void showNextStepLoading() override;
    void finishNextStepLoading() override;
    void didTriggerRetryButton() override;

    void loginNavigationControllerDidRequestNextStep(
        QVLoginNavigationController& navigationController) override;
    // Starts being called with the first display, when the table manager is given this delegate.
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

private:
    void buildViews();
    // Null without a navigation controller or under one of another type, so test the result at
    // each use.
    std::shared_ptr<QVLoginNavigationController> wizard();
    void onSkipButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void onCancelButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);
    void onDoneButtonPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

    std::shared_ptr<platform::ImageView> logoImageView_;
    // A subview of the table, so its frame is in the scrolling content's coordinates.
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::TableView> tableView_;
    // Parent of the spinner, so its alpha fades both.
    std::shared_ptr<platform::View> loadingOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
};
