#pragma once

#include "Kit/KVBSnacks/KVBSnacksWindowDatasource.h"
#include "Kit/KVBSnacks/KVBSnacksWindowDelegate.h"

#include <functional>
#include <memory>

namespace platform {
class View;
} // namespace platform

class KVBSnacksWindow;

// The snack-bar presenter: shows a caller's content view as a bar from the top of the screen in
// a window of its own, made for the first bar and dropped after the last has gone. While a bar is
// on screen, further bars wait (queue on) or are dropped (queue off); a dropped bar's hide block
// runs at once, so its caller can stop what waits on it. One shared presenter. Main thread only.
class KVBSnacks : public KVBSnacksWindowDelegate,
                  public KVBSnacksWindowDatasource,
                  public std::enable_shared_from_this<KVBSnacks> {
public:
    using HideBlock = std::function<void()>;

    static constexpr double kDefaultVisibilityDuration = 2.5;

    static std::shared_ptr<KVBSnacks> sharedInstance();

    static void showSnackBarWithContentView(const std::shared_ptr<platform::View>& contentView);
    static void
    showSnackBarWithContentViewHideBlock(const std::shared_ptr<platform::View>& contentView,
                                         HideBlock hideBlock);
    // Nothing without a window.
    static void hideActiveSnackBar();
    static bool snackBarsQueueEnabled();
    static void setSnackBarsQueueEnabled(bool enabled);
    static double snackBarVisibilityDuration();
    static void setSnackBarVisibilityDuration(double duration);
    // Stored only; the window's level does not depend on it.
    static double maxSupportedWindowLevel();
    static void setMaxSupportedWindowLevel(double level);

    // The window while bars are shown; empty otherwise.
    const std::shared_ptr<KVBSnacksWindow>& snacksWindow() const { return snacksWindow_; }

    double snacksWindowSnackBarVisibilityDuration(KVBSnacksWindow& window) override;
    // Under the lowest navigation bar with a way back (a back button or items on its left) shown
    // at the top of the screen, so that a bar never covers the way back.
    double snacksWindowSnackBarTopInset(KVBSnacksWindow& window) override;
    // On a way back of a screen beneath (a back button or an item on the left of its navigation
    // bar), so a bar lying over it never keeps the member on a screen.
    bool snacksWindowPassesTouchAtPoint(const KVBSnacksWindow& window,
                                        platform::Point point) override;
    void snacksWindowDidHideLastSnackBar(KVBSnacksWindow& window) override;

private:
    void show(const std::shared_ptr<platform::View>& contentView, HideBlock hideBlock);
    void hide();

    std::shared_ptr<KVBSnacksWindow> snacksWindow_;
    bool snackBarsQueueEnabled_ = false;
    double snackBarVisibilityDuration_ = kDefaultVisibilityDuration;
    double maxSupportedWindowLevel_ = 0;
};
