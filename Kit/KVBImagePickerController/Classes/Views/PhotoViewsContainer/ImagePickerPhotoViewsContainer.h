#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class GestureRecognizer;
class PanGestureRecognizer;
class ScrollView;
} // namespace platform

class ImagePickerPhotoViewsContainerDelegate;

// The picker's pages side by side, moved by a pan of its own: released, they go to the nearest
// page, or on a flick (faster than 100 points per second) to the next page that way, in 0.2 s; a
// pan past either end holds at that end. A new page is reported when the finger lifts. Choosing a
// page in code moves at once and reports nothing. Main thread only.
class ImagePickerPhotoViewsContainer : public platform::View {
public:
    static constexpr double kFlickVelocity = 100;
    static constexpr double kSettleDuration = 0.2;

    ImagePickerPhotoViewsContainer();

    std::shared_ptr<ImagePickerPhotoViewsContainerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<ImagePickerPhotoViewsContainerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::vector<std::shared_ptr<platform::View>>& views() const { return views_; }
    void setViews(std::vector<std::shared_ptr<platform::View>> views);
    uint64_t selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(uint64_t index);
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<platform::PanGestureRecognizer>& panGestureRecognizer() const {
        return pan_;
    }

    void updateSelectedIndex();
    void panGestureAction(const platform::GestureRecognizer& recognizer);
    void layoutSubviews() override;

private:
    std::weak_ptr<ImagePickerPhotoViewsContainerDelegate> delegate_;
    std::vector<std::shared_ptr<platform::View>> views_;
    uint64_t selectedIndex_ = 0;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::PanGestureRecognizer> pan_;
    platform::Point initialScrollViewContentOffset_;
};
