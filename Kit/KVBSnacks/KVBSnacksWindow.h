#pragma once

#include "Platform/UI/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Timer;
} // namespace platform

class KVBSnacksWindowDatasource;
class KVBSnacksWindowDelegate;

// The window of the snack bars, above the status bar. One bar is on screen at a time: it springs
// down from the top edge on a background 10 points taller than the bar, stays for the data
// source's duration once it is in place, and springs back up when the time runs out, on a tap or
// an upward swipe on it, or when told. Bars shown meanwhile wait; the most recently shown comes
// next. Only the bar (and 20 points below it) takes touches, save where the data source passes
// them on; everything else reaches the windows below. Each bar's hide block runs once it has left
// the screen. Main thread only.
class KVBSnacksWindow : public platform::Window {
public:
    using HideBlock = std::function<void()>;

    static constexpr double kBackgroundAbove = 10;
    static constexpr double kTouchAreaBelow = 20;
    static constexpr double kShowDuration = 0.4;
    static constexpr double kHideDuration = 0.35;

    // The window and its tap and upward-swipe recognizers.
    static std::shared_ptr<KVBSnacksWindow> create(const platform::Rect& frame);
    // For make_shared only.
    explicit KVBSnacksWindow(const platform::Rect& frame);
    ~KVBSnacksWindow() override;

    std::shared_ptr<KVBSnacksWindowDelegate> snacksDelegate() const {
        return snacksDelegate_.lock();
    }
    void setSnacksDelegate(std::weak_ptr<KVBSnacksWindowDelegate> delegate) {
        snacksDelegate_ = std::move(delegate);
    }
    std::shared_ptr<KVBSnacksWindowDatasource> snacksDatasource() const {
        return snacksDatasource_.lock();
    }
    void setSnacksDatasource(std::weak_ptr<KVBSnacksWindowDatasource> datasource) {
        snacksDatasource_ = std::move(datasource);
    }

    // The bars waiting or on screen, in the order they were first shown.
    std::vector<std::shared_ptr<platform::View>> snackBarContentViews() const;
    std::shared_ptr<platform::View> activeSnackBarContentView() const;
    bool snackBarIsVisible() const { return activeSnackBarContentView() != nullptr; }
    // The background that carries a bar; empty for a bar not on screen.
    std::shared_ptr<platform::View> snackBarBackgroundView(const platform::View& contentView) const;
    bool hasTimer() const { return timer_ != nullptr; }

    // Shows the bar, or lets it wait while another is on screen. Showing a waiting bar again
    // keeps one entry and replaces its hide block.
    void showSnackBarWithContentViewHideBlock(const std::shared_ptr<platform::View>& contentView,
                                              HideBlock hideBlock);
    // Nothing when no bar is on screen.
    void hideActiveSnackBarView();

    void layoutSubviews() override;
    bool pointInside(platform::Point point) const override;

private:
    struct SnackBar {
        std::shared_ptr<platform::View> contentView;
        HideBlock hideBlock;
        // Where the layout puts the bar: on screen, or wholly above the top edge.
        bool visible = false;
        std::weak_ptr<platform::View> backgroundView;
    };

    SnackBar* barFor(const platform::View* contentView);
    const SnackBar* barFor(const platform::View* contentView) const;
    void present(SnackBar& bar);
    void layoutSnackBarContentView(SnackBar& bar);
    void startTimer();
    void stopTimer();
    void tapAction(const std::shared_ptr<platform::GestureRecognizer>& recognizer);
    void swipeAction(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

    std::vector<SnackBar> bars_;
    std::weak_ptr<platform::View> activeSnackBarContentView_;
    std::shared_ptr<platform::Timer> timer_;
    std::weak_ptr<KVBSnacksWindowDelegate> snacksDelegate_;
    std::weak_ptr<KVBSnacksWindowDatasource> snacksDatasource_;
};
