/*
 * Declares the landing screen, which shows what its output tells it to and reports taps back. The
 * subviews are created when the view loads, so the accessors return null pointers and links() is
 * empty until then. The setup methods dereference those subviews and must not be called earlier.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Landing/View/QVLandingViewInput.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Control;
class ImageView;
class Label;
class StoryboardSegue;
class View;
} // namespace platform

class KVBLoaderView;
class QVButton;
class QVLandingViewOutput;

// The first screen: the logo, then either the way to a cached session or the welcome state with
// the e-mail and Google buttons and the terms line. Main thread only.
class QVLandingViewController final : public QVBaseViewController, public QVLandingViewInput {
public:
    // Also the value bottomButtonContainerOffset_ takes in the welcome state, so changing it
    // alters both the container's size and how far it rises.
    static constexpr double kButtonContainerHeight = 180;
    static constexpr double kLoaderSize = 32;
    // The line break matches the label's limit of two lines. Both titles below must occur in this
    // text exactly, since their link ranges are found by searching for them.
    static constexpr const char* kTermsText =
        "By creating an account you agree to our\nTerms of use and Privacy policy";
    static constexpr const char* kTermsOfUseTitle = "Terms of use";
    static constexpr const char* kPrivacyPolicyTitle = "Privacy policy";

    // The terms and privacy pages on the service's web host.
    static std::string termsOfServiceURLString();
    static std::string privacyPolicyURLString();

    // Held strongly, so the output lives at least as long as the screen; anything the output keeps
    // pointing back here should be weak. Events are dropped while it is null.
    std::shared_ptr<QVLandingViewOutput> output;

    const std::shared_ptr<platform::ImageView>& logoImageView() const { return logoImageView_; }
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<platform::Label>& welcomeLabel() const { return welcomeLabel_; }
    const std::shared_ptr<platform::View>& bottomButtonContainerView() const {
        return bottomButtonContainerView_;
    }
    // 0 while the buttons are hidden below the edge, kButtonContainerHeight once they are raised.
    double bottomButtonContainerOffset() const { return bottomButtonContainerOffset_; }
    const std::shared_ptr<QVButton>& emailButton() const { return emailButton_; }
    const std::shared_ptr<QVButton>& googleButton() const { return googleButton_; }
    const std::shared_ptr<platform::Label>& termsOfServiceAttributedLabel() const {
        return termsOfServiceAttributedLabel_;
    }
    // From URL to title, in the order the links appear.
    const std::vector<std::pair<platform::URL, std::string>>& links() const { return links_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Landing"; }

    void unwindToLandingViewController(const platform::StoryboardSegue& segue);

    void setupInitialState() override;
    void setupLoadingState() override;
    void setupWelcomeStateAnimated(bool animated) override;
    void
    needPresentViewController(const std::shared_ptr<platform::ViewController>& controller) override;
    void
    needDismissViewController(const std::shared_ptr<platform::ViewController>& controller) override;

private:
    void buildViews();
    void buildTermsLabel();
    void onEmailButton(const std::shared_ptr<platform::Control>& sender);
    void onGoogleButton(const std::shared_ptr<platform::Control>& sender);
    // Acts only on a recognized tap that lands on one of the links; a tap elsewhere on the line
    // does nothing.
    void onTermsTap(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

    std::shared_ptr<platform::ImageView> logoImageView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    std::shared_ptr<platform::Label> welcomeLabel_;
    std::shared_ptr<platform::View> bottomButtonContainerView_;
    // Read at each layout pass, so a new value shows only after the next one.
    double bottomButtonContainerOffset_ = 0;
    std::shared_ptr<QVButton> emailButton_;
    std::shared_ptr<QVButton> googleButton_;
    std::shared_ptr<platform::Label> termsOfServiceAttributedLabel_;
    // Filled by buildTermsLabel with the URLs that parsed, and searched by onTermsTap.
    std::vector<std::pair<platform::URL, std::string>> links_;
};
