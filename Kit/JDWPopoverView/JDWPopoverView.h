#pragma once

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ShapeLayer;
} // namespace platform

class JDWPopoverViewDelegate;

// A speech bubble: a rounded rectangle holding a content view, with a pointer on one edge aimed at
// an anchor (a view, or a point) in a container. Shown, it places itself inside the container's
// inset area, starting from the preferred side and moving, shrinking or flipping to fit; the
// fitting takes a bounded number of steps and never gives the content a negative size. Its shape
// is its layer's path (fill, border, shadow). Touches on its body pass through to the views below,
// touches on its content reach the content, and the delegate hears every touch test. The owner
// removes it to dismiss it. Main thread only.
class JDWPopoverView : public platform::View {
public:
    enum class TriangleSide : uint64_t { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };
    enum class TriangleType : uint64_t { Straight = 0, Rounded = 1 };

    JDWPopoverView();

    std::shared_ptr<JDWPopoverViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<JDWPopoverViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }
    void setContentView(std::shared_ptr<platform::View> contentView);
    // Taken on the next show.
    platform::Size preferedContentSize;
    platform::EdgeInsets containerInsets{10, 10, 10, 10};
    const platform::EdgeInsets& contentInsets() const { return contentInsets_; }
    void setContentInsets(const platform::EdgeInsets& insets);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    // Width along the edge, height away from the bubble.
    platform::Size triangleSize() const { return triangleSize_; }
    void setTriangleSize(platform::Size size);
    TriangleSide preferedTriangleSide() const { return preferedTriangleSide_; }
    void setPreferedTriangleSide(TriangleSide side);
    // Where the pointer's centre sits along its edge: 0 at its left or top end, 1 at the other.
    double preferedTriangleOffset() const { return preferedTriangleOffset_; }
    void setPreferedTriangleOffset(double offset);
    // Any value but straight or rounded draws no pointer.
    uint64_t triangleType() const { return triangleType_; }
    void setTriangleType(uint64_t type);
    const platform::Color& popoverColor() const { return popoverColor_; }
    // The bubble's fill; the view itself stays clear.
    void setBackgroundColor(std::optional<platform::Color> color) override;
    void setBorderWidth(double width);
    void setBorderColor(std::optional<platform::Color> color);
    void setShadowOpacity(double opacity);
    // Also the margin kept around the bubble inside the frame.
    double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius);
    void setShadowOffset(platform::Size offset);
    void setShadowColor(const platform::Color& color);

    void showFromViewInContainer(const std::shared_ptr<platform::View>& anchorView,
                                 const std::shared_ptr<platform::View>& containerView);
    // An anchor view set earlier still takes precedence over the point.
    void showFromPointInContainer(platform::Point point,
                                  const std::shared_ptr<platform::View>& containerView);
    // The anchor point in the container's coordinates.
    platform::Point point() const;
    platform::Size contentSize() const { return contentSize_; }
    TriangleSide triangleSide() const { return triangleSide_; }
    const platform::Rect& triangleRect() const { return triangleRect_; }

    std::shared_ptr<platform::View> hitTest(platform::Point point) override;
    void layoutSubviews() override;

    // The pieces of the shape, for the layout and for tests.
    platform::Rect calculatePopoverRect() const;
    platform::Rect calculateContentRect() const;
    platform::Rect calculateTriangleRect() const;
    platform::BezierPath calculatePopoverPath() const;

private:
    std::shared_ptr<platform::ShapeLayer> shapeLayer() const;
    platform::EdgeInsets calculatePopoverInsets() const;
    platform::Size fullSize() const;
    void updateFrame();
    platform::Rect calculateFrame();
    void shrinkWidthTo(double width);
    void shrinkHeightTo(double height);
    void addTrianglePointsToPath(const std::vector<platform::Point>& points,
                                 platform::BezierPath& path) const;

    std::weak_ptr<JDWPopoverViewDelegate> delegate_;
    std::shared_ptr<platform::View> contentView_;
    platform::EdgeInsets contentInsets_{20, 20, 20, 20};
    double cornerRadius_ = 10;
    platform::Size triangleSize_{20, 10};
    TriangleSide preferedTriangleSide_ = TriangleSide::Bottom;
    double preferedTriangleOffset_ = 0;
    uint64_t triangleType_ = 0;
    platform::Color popoverColor_ = platform::Color::whiteColor();
    double shadowRadius_ = 5;
    std::weak_ptr<platform::View> containerView_;
    std::weak_ptr<platform::View> anchorView_;
    platform::Point point_;
    platform::Size contentSize_;
    TriangleSide triangleSide_ = TriangleSide::Bottom;
    platform::Rect triangleRect_;
};
