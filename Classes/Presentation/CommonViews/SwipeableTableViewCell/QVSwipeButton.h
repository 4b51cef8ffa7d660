#pragma once

#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeActionable.h"
#include "Platform/UI/Button.h"

#include <memory>

namespace platform {
class GestureRecognizer;
class TapGestureRecognizer;
class View;
} // namespace platform

class KVBLoaderView;

// A swipe action's button: the image over the title, centred, and a loader in their place while
// the action runs. A tap anywhere on it runs the action handler, except while it loads, so a
// second tap cannot start the action twice. Create with create().
class QVSwipeButton : public platform::Button, public QVSwipeActionable {
public:
    static constexpr double kLoaderSize = 24;
    static constexpr double kSideMargin = 8;
    static constexpr double kTitleGap = 2;

    static std::shared_ptr<QVSwipeButton> create();
    ~QVSwipeButton() override;

    const ActionHandler& actionHandler() const override { return actionHandler_; }
    void setActionHandler(ActionHandler handler) override { actionHandler_ = std::move(handler); }

    void startLoading();
    void stopLoading();
    bool isLoading() const { return loading_; }

    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<platform::TapGestureRecognizer>& tapRecognizer() const {
        return tapRecognizer_;
    }

    void layoutSubviews() override;
    void tapped(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

protected:
    QVSwipeButton();

private:
    void setup();

    ActionHandler actionHandler_;
    std::shared_ptr<platform::TapGestureRecognizer> tapRecognizer_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<KVBLoaderView> loaderView_;
    bool loading_ = false;
};
