/*
 * Joins three roles in one controller: a base page, the view the presenter commands, and a page
 * that offers its logo and title label to the sign-up transition. Events go out through output,
 * and rows are shown through dataDisplayManager. The view members are created in viewDidLoad, so
 * the getters return null before that.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVSignUpAnimatedTransitioning.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewInput.h"

#include <memory>
#include <string>

namespace platform {
class BarButtonItem;
class ImageView;
class Label;
class TableView;
} // namespace platform

class QVInvestorLevelDataDisplayManager;
class QVInvestorLevelViewOutput;

// The level cards under "What's your investor level?", as a wizard page or in the profile editor.
// Main thread only.
class QVInvestorLevelViewController final : public QVBaseViewController,
                                            public QVInvestorLevelViewInput,
                                            public QVSignUpAnimatedTransitioning {
public:
    // Both titles are also the keys for the localized text, so changing the wording here changes
    // the lookup too. They differ only in the line break.
    static constexpr const char* kTallTitle = "What's your\ninvestor level?";
    static constexpr const char* kWideTitle = "What's your investor level?";

    // Has to be set before the view loads; otherwise the ready event is skipped and no levels are
    // displayed.
    std::shared_ptr<QVInvestorLevelViewOutput> output;
    std::shared_ptr<QVInvestorLevelDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::ImageView>& logoImageView() const override {
        return logoImageView_;
    }
    const std::shared_ptr<platform::Label>& titleLabel() const override { return titleLabel_; }
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Investor level"; }

    // Nothing is left to do, as viewDidLoad builds the views before the presenter makes this call.
    void setupInitialState() override {}
    void setupWizardNavigation() override;
    void setupAccountEditNavigation() override;
    void deselectAllItems() override;
    void displaySectionItems(
        std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) override;
    void setUserInteractionEnabled(bool enabled) override;

private:
    void buildViews();
    void cancelPressed(const std::shared_ptr<platform::BarButtonItem>& sender);

    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::TableView> tableView_;
};
