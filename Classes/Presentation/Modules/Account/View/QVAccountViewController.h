/*
 * Puts three roles on one controller: the screen life cycle from the base class, scroll events as
 * a delegate, and the commands of QVAccountViewInput. Data comes in through displayObjects and
 * setAppVersion, and showLoading is paired with hideLoading around a wait. The collaborators
 * output and dataDisplayManager are open fields to be set from outside, while the views are
 * private and are read through getters.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewInput.h"
#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <string>

namespace platform {
class Label;
class StoryboardSegue;
class TableView;
} // namespace platform

class KVBLoaderView;
class QVAccountDataDisplayManager;
class QVAccountViewOutput;

// The Settings tab: the member's header and the account rows, the version under them, and an
// overlay while logging out. Main thread only.
class QVAccountViewController final : public QVBaseViewController,
                                      public platform::ScrollViewDelegate,
                                      public QVAccountViewInput {
public:
    static constexpr double kLoaderSide = 24;
    static constexpr double kOverlayAlpha = 0.75;
    static constexpr double kOverlayFadeDuration = 0.25;

    QVAccountViewController();

    std::shared_ptr<QVAccountViewOutput> output;
    std::shared_ptr<QVAccountDataDisplayManager> dataDisplayManager;

    // Hands out a reference to the controller's own pointer, so a caller that may outlive the
    // controller has to copy it.
    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<platform::View>& loadingOverlayView() const {
        return loadingOverlayView_;
    }
    const std::shared_ptr<platform::Label>& appVersionLabel() const { return appVersionLabel_; }
    bool didAdjustContentOffset() const { return didAdjustContentOffset_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Settings"; }
    void didTriggerRetryButton() override;
    void scrollContentToTopAnimated(bool animated) override;
    void unwindToAccountViewController(const std::shared_ptr<platform::StoryboardSegue>& segue);
    void updateAppVersionLabelPosition();

    // Nothing to do here, but the override has to exist because the interface declares it pure
    // virtual.
    void setupInitialState() override {}
    void displayObjects(const std::vector<std::shared_ptr<QVUser>>& objects) override;
    void setAppVersion(const std::string& version) override;
    void showLoading() override;
    void hideLoading() override;
    void showPhoneNumberChangeConfirmation() override;

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;

private:
    std::shared_ptr<QVAccountViewController> self();
    void buildViews();

    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::View> loadingOverlayView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::Label> appVersionLabel_;
    // False until the controller changes it; outside code can read it through
    // didAdjustContentOffset() but has no way to set it.
    bool didAdjustContentOffset_ = false;
};
