#pragma once

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/TextAttributes.h"

#include <cstdint>
#include <memory>

class QVFakeNavigationBarView;

// Where the fake bar's content view goes.
enum QVFakeNavigationBarContentViewPosition : uint64_t {
    QVFakeNavigationBarContentViewPositionBelow = 0,
    QVFakeNavigationBarContentViewPositionInside = 1,
    QVFakeNavigationBarContentViewPositionCentered = 2,
};

// The navigation controller of every stack: the application's tint and background, the bar's
// alpha and tint as each shown screen asks (QVNavigationBarPreferences), the content pages' title
// style for screens adopting QVContentPageTitleStyle, untitled back buttons, and a fake bar behind
// the real one with an optional content view. Its orientations are its top screen's. It is its own
// delegate. Main thread only.
class QVNavigationController : public platform::NavigationController,
                               public platform::NavigationControllerDelegate {
public:
    static constexpr double kContentPageTitleFontSize = 14;
    static constexpr double kContentPageTitleGrey = 182.0 / 255;

    QVNavigationController();

    double navigationBarAlpha() const { return navigationBarAlpha_; }
    void setNavigationBarAlpha(double alpha);
    double navigationBarBackgroundAlpha() const { return navigationBarBackgroundAlpha_; }
    void setNavigationBarBackgroundAlpha(double alpha);
    const std::shared_ptr<platform::View>& fakeNavigationBarContentView() const {
        return fakeNavigationBarContentView_;
    }
    void setFakeNavigationBarContentView(std::shared_ptr<platform::View> view);
    uint64_t fakeNavigationBarContentViewPosition = QVFakeNavigationBarContentViewPositionInside;
    const platform::TextAttributes& defaultTitleTextAttributes() const {
        return defaultTitleTextAttributes_;
    }
    // Made on first request, below the navigation bar, invisible until a screen raises it.
    std::shared_ptr<QVFakeNavigationBarView> fakeNavigationBarView();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;

    void navigationControllerWillShowViewControllerAnimated(
        const std::shared_ptr<platform::NavigationController>& navigationController,
        const std::shared_ptr<platform::ViewController>& viewController, bool animated) override;

private:
    double navigationBarAlpha_ = 1;
    double navigationBarBackgroundAlpha_ = 1;
    std::shared_ptr<platform::View> fakeNavigationBarContentView_;
    platform::TextAttributes defaultTitleTextAttributes_;
    std::shared_ptr<QVFakeNavigationBarView> fakeNavigationBarView_;
};
