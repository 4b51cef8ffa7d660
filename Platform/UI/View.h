#pragma once

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/ContentMode.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Responder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GestureRecognizer;
class Layer;
class ViewDelegate;
class Window;

// A rectangle on screen that holds state, lays out its subviews and takes touches. Subviews are
// held strongly, the superview and the window weakly (the superview as a back pointer that it
// clears when it goes, so a view may add subviews in its constructor). Every frame change goes
// through setFrame(). Create views with std::make_shared. Main thread only.
class View : public Responder {
public:
    View();
    explicit View(const Rect& frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    std::shared_ptr<View> sharedView() {
        return std::static_pointer_cast<View>(shared_from_this());
    }
    std::shared_ptr<const View> sharedView() const {
        return std::static_pointer_cast<const View>(shared_from_this());
    }

    // Geometry. The frame is in the superview's coordinates; with a transform it is the bounding
    // box of the transformed bounds, and setting it places the centre and sets the bounds size.
    Rect frame() const;
    virtual void setFrame(const Rect& frame);
    Rect bounds() const;
    virtual void setBounds(const Rect& bounds);
    Point center() const;
    virtual void setCenter(Point center);
    AffineTransform transform() const;
    void setTransform(const AffineTransform& transform);

    // Appearance.
    double alpha() const;
    void setAlpha(double alpha);
    bool isHidden() const;
    virtual void setHidden(bool hidden);
    std::optional<Color> backgroundColor() const;
    virtual void setBackgroundColor(std::optional<Color> color);
    // Inherited from the superview when not set; the system blue at the top.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);
    // Called on the view and its subtree when the tint it inherits changes.
    virtual void tintColorDidChange() {}
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    ContentMode contentMode() const { return contentMode_; }
    void setContentMode(ContentMode mode) { contentMode_ = mode; }
    const std::shared_ptr<Layer>& layer() const { return layer_; }
    // A view kind with drawing code of its own draws here, over its background and under its
    // subviews, into GraphicsContext::current() (Platform/Drawing), in its own coordinates.
    virtual void drawRect([[maybe_unused]] const Rect& rect) const {}

    // Identity and input.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    int64_t tag() const { return tag_; }
    void setTag(int64_t tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }

    // Hierarchy. Subviews are back to front.
    std::shared_ptr<View> superview() const;
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    virtual std::shared_ptr<Window> window() const { return window_.lock(); }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubviewAtIndex(const std::shared_ptr<View>& view, size_t index);
    void insertSubviewBelowSubview(const std::shared_ptr<View>& view,
                                   const std::shared_ptr<View>& sibling);
    void insertSubviewAboveSubview(const std::shared_ptr<View>& view,
                                   const std::shared_ptr<View>& sibling);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    // True for the view itself too.
    bool isDescendantOfView(const View* view) const;
    // The view itself or the first match in a depth-first search of its subtree.
    std::shared_ptr<View> viewWithTag(int64_t tag);
    std::shared_ptr<View> viewWithAccessibilityIdentifier(const std::string& identifier);

    // Hierarchy hooks, in the order of a move: willMoveToSuperview, willMoveToWindow (when the
    // window changes), didMoveToWindow, didMoveToSuperview, then the new superview's
    // didAddSubview. Removal first tells the old superview willRemoveSubview.
    virtual void willMoveToSuperview([[maybe_unused]] View* newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow([[maybe_unused]] const std::shared_ptr<Window>& newWindow) {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview([[maybe_unused]] const std::shared_ptr<View>& subview) {}
    virtual void willRemoveSubview([[maybe_unused]] const std::shared_ptr<View>& subview) {}

    // Layout. A size change or a new subview marks the view; a marked view in a window is laid
    // out on the next main-queue turn, or at once by layoutIfNeeded(). The pass is top-down:
    // a view's layoutSubviews runs before its subviews are laid out.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    // The size the view would like within `size`; a plain view keeps its current size.
    virtual Size sizeThatFits(Size size) const;
    // Sets the size to sizeThatFits(current size); the origin stays.
    virtual void sizeToFit();

    // The controller whose root view this is: told about layout, next in the responder chain.
    void setViewDelegate(std::weak_ptr<ViewDelegate> delegate) {
        viewDelegate_ = std::move(delegate);
    }
    std::shared_ptr<ViewDelegate> viewDelegate() const { return viewDelegate_.lock(); }

    // Coordinate conversion between any two views; an empty target means the window (or, outside
    // a window, the topmost superview).
    Point convertPointToView(Point point, const std::shared_ptr<const View>& view) const;
    Point convertPointFromView(Point point, const std::shared_ptr<const View>& view) const;
    Rect convertRectToView(const Rect& rect, const std::shared_ptr<const View>& view) const;
    Rect convertRectFromView(const Rect& rect, const std::shared_ptr<const View>& view) const;

    // The deepest visible, interactive view under the point (in this view's coordinates), front
    // views first; empty when this view is hidden, nearly transparent, not interactive or the
    // point is outside it.
    virtual std::shared_ptr<View> hitTest(Point point);
    virtual bool pointInside(Point point) const;

    // Responder chain: the controller (when this is its root view), else the superview.
    std::shared_ptr<Responder> nextResponder() const override;
    // Outside a window the request is kept (the latest one wins) and answered false; the view
    // becomes first responder when it enters a window, as a screen that asks for the keyboard in
    // viewDidLoad or viewWillAppear gets it with the push. Resigning drops a kept request.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFirstResponder() const override;
    // Resigns the first responder inside this view's subtree; true when none is left there.
    bool endEditing();

    // Gesture recognizers, in order of adding; the view holds them strongly. Adding one that is
    // on another view moves it; removing one ends its gesture under way.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }
    // Asked, before its delegate, whether a recognizer attached to this view may leave the
    // possible state.
    virtual bool gestureRecognizerShouldBegin(
        [[maybe_unused]] const std::shared_ptr<GestureRecognizer>& gestureRecognizer) {
        return true;
    }

    // A view that shows what this one shows now, sized to its bounds, for transitions that move
    // a picture of a view instead of the view; after updates, pending layout runs first.
    std::shared_ptr<View> snapshotViewAfterScreenUpdates(bool afterUpdates);

    // One line for the screen dump: class name, frame and the state worth seeing.
    virtual std::string describe() const;
    // The subviews the screen dump shows; a view that describes its own parts leaves them out.
    virtual std::vector<std::shared_ptr<View>> dumpedSubviews() const { return subviews_; }

    // Animations apply their final state at once; the completion runs (finished = true) on the
    // next main-queue turn. Each is recorded in the AnimationRecorder.
    static void animate(double duration, std::function<void()> animations,
                        std::function<void(bool)> completion = {});
    static void animate(double duration, double delay, AnimationOptions options,
                        std::function<void()> animations,
                        std::function<void(bool)> completion = {});
    static void animate(double duration, double delay, AnimationSpring spring,
                        AnimationOptions options, std::function<void()> animations,
                        std::function<void(bool)> completion = {});
    // A keyframe animation: the block adds keyframes with addKeyframe, each of which applies its
    // state at once, in the order added; one record carries them all.
    static void animateKeyframes(double duration, double delay, AnimationOptions options,
                                 std::function<void()> animations,
                                 std::function<void(bool)> completion = {});
    static void addKeyframe(double relativeStartTime, double relativeDuration,
                            const std::function<void()>& animations);
    static void transitionWithView(const std::shared_ptr<View>& view, double duration,
                                   AnimationOptions options, std::function<void()> animations,
                                   std::function<void(bool)> completion = {});
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    static void performWithoutAnimation(const std::function<void()>& actions);

protected:
    // For views whose layer is of a special kind (a shape layer).
    View(const Rect& frame, std::shared_ptr<Layer> layer);
    // Keeps a request to become first responder until the view enters a window; false.
    bool becomeFirstResponderInWindow();
    // The class name without namespace, for describe().
    std::string className() const;

private:
    void insertSubview(const std::shared_ptr<View>& view, size_t index);
    void detachFromSuperview();
    void moveToWindow(const std::shared_ptr<Window>& newWindow);
    void notifyWillMoveToWindow(const std::shared_ptr<Window>& newWindow);
    void notifyDidMoveToWindow();
    void notifyTintColorDidChange();
    // Makes the kept first responder request of a view inside this one good, now it has a window.
    void promotePendingFirstResponder();
    Point toSuperviewSpace(Point point) const;
    Point fromSuperviewSpace(Point point) const;
    // Between this view's coordinates and those of the space its topmost superview lies in.
    Point toRootSpace(Point point) const;
    Point fromRootSpace(Point point) const;
    // The window lives as long as the views in it, so a plain pointer serves within one call.
    const View* resolveTarget(const std::shared_ptr<const View>& view) const;

    std::shared_ptr<Layer> layer_;
    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<Window> window_;
    std::weak_ptr<ViewDelegate> viewDelegate_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers_;
    std::optional<Color> tintColor_;
    ContentMode contentMode_ = ContentMode::ScaleToFill;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    int64_t tag_ = 0;
    std::string accessibilityIdentifier_;
};

} // namespace platform
