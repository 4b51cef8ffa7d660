/*
 * Screen controller for choosing an investor type, with traffic in two directions. Commands reach
 * it through the QVInvestorTypeViewInput overrides, covering first setup, loading, the rows and
 * the navigation controls, while QVInvestorTypeViewOutput, held in output, declares the matching
 * lifecycle, selection and button events. The view pointers are private with read-only getters, so
 * other code can use the views but cannot replace them.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewInput.h"

#include <functional>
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

// Declarations are enough here because the class holds these types only through shared_ptr, a raw
// pointer or references; code that calls into them needs their full headers.
class KVBLoaderView;
class QVArrowButton;
class QVInvestorTypeDataDisplayManager;
class QVInvestorTypeViewOutput;
class QVLoginNavigationController;

// The investor type chooser: a heading over the rows of one level of the tree, a loading cover,
// and SKIP with the wizard's toolbar (wizard step) or a cancel button (profile editor) that show
// only at the top level once loaded. Main thread only.
class QVInvestorTypeViewController final : public QVBaseViewController,
                                           public QVInvestorTypeViewInput,
                                           public QVSignUpAnimatedTransitioning {
public:
    static constexpr const char* kTitle = "What's your investor type?";
    static constexpr double kTransformationDuration = 0.15;
    static constexpr double kWizardToolbarInset = 44;

    // Both collaborators start null and no constructor takes them, so they have to be assigned
    // after the controller is created.
    std::shared_ptr<QVInvestorTypeViewOutput> output;
    std::shared_ptr<QVInvestorTypeDataDisplayManager> dataDisplayManager;

    // The getters return a reference to the member itself, which is null until a view is assigned;
    // copy the pointer to keep a view beyond the controller's life.
    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<platform::View>& loadingView() const { return loadingView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<QVArrowButton>& skipButton() const { return skipButton_; }
    const std::shared_ptr<platform::BarButtonItem>& cancelBarButtonItem() const {
        return cancelBarButtonItem_;
    }
    bool wizardNavigation() const { return wizardNavigation_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Investor type"; }

    void setupInitialState() override;
    void beginLoadingAnimated(bool animated) override;
    void endLoadingAnimated(bool animated) override;
    void displayInvestorTypes(
        const std::vector<std::shared_ptr<QVInvestorType>>& investorTypes) override;
    void setupAccountEditNavigation() override;
    void setupWizardNavigation() override;
    void showNavigationAnimated(bool animated) override;
    void hideNavigationAnimated(bool animated) override;
    void didTriggerRetryButton() override;

private:
    // completion defaults to an empty std::function, and calling an empty one throws
    // std::bad_function_call, so it has to be tested before it is invoked.
    void performViewTransformationsAnimated(bool animated, std::function<void()> transformations,
                                            std::function<void()> completion = {});
    // Under another navigation controller there is no wizard container to reach.
    QVLoginNavigationController* wizard();
    void onSkipButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void cancelPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::View> loadingView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<QVArrowButton> skipButton_;
    std::shared_ptr<platform::BarButtonItem> cancelBarButtonItem_;
    std::shared_ptr<platform::View> topSeparatorView_;
    // Starts false, so wizardNavigation() answers false until the class itself changes it; there
    // is no public setter.
    bool wizardNavigation_ = false;
};
