/*
 * Implements a view tree on top of layers: geometry, opacity and background are kept in the Layer,
 * while the links, window, tint, layout mark and recognizers are kept in the view. Moving a view
 * in or out sends the will hooks, relinks it, sets the window over the whole subtree and then
 * sends the did hooks. Layout marks inside a window ask WindowStack for a pass, which runs
 * top-down through layoutIfNeeded. Points convert between views through the space of the topmost
 * superview. Animation calls file a record and apply their changes at once. The animation switch,
 * the waiting responder and the open keyframe list are shared by all views.
 */
#include "Platform/UI/View.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/GestureRecognizer.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/SnapshotView.h"
#include "Platform/UI/ViewDelegate.h"
#include "Platform/UI/VisibilityWatch.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

namespace platform {

namespace {

// Views with an alpha below this take no touches, as on the platform.
constexpr double kMinimumHitAlpha = 0.01;

// Copied into the record by runAnimation. Turning it off does not stop animation blocks or
// completions from running.
bool gAnimationsEnabled = true;

// The view that asked to become first responder before it was in a window; main thread only.
std::weak_ptr<View>& pendingFirstResponder() {
    // Weak, so a waiting view can still be destroyed; lock() then gives null and the request
    // lapses.
    static std::weak_ptr<View> view;
    return view;
}

// The keyframes of the keyframe animation whose block is running; main thread only.
std::vector<AnimationRecord::Keyframe>*& currentKeyframes() {
    // Points into a record on the stack of animateKeyframes, so it is valid only while that block
    // runs. It is null otherwise.
    static std::vector<AnimationRecord::Keyframe>* keyframes = nullptr;
    return keyframes;
}

void runAnimation(AnimationRecord record, const std::function<void()>& animations,
                  std::function<void(bool)> completion) {
    QV_ASSERT_MAIN_THREAD();
    record.animationsEnabled = gAnimationsEnabled;
    // Filed before the block runs, so an animation started inside the block is recorded after the
    // one around it.
    AnimationRecorder::shared().record(std::move(record));
    if (animations) animations();
    // Duration and delay are just recorded; they do not hold the completion back.
    if (completion)
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
}

// Maps all four corners, because under a rotation any of them can become an extreme. A 10 by 20
// rect given a quarter turn yields a box of 20 by 10. A null rect has no corners to map and stays
// null.
Rect boundingBox(const Rect& rect, const std::function<Point(Point)>& map) {
    if (rect.isNull()) return Rect::null();
    const Point corners[] = {map({rect.minX(), rect.minY()}), map({rect.maxX(), rect.minY()}),
                             map({rect.minX(), rect.maxY()}), map({rect.maxX(), rect.maxY()})};
    // Starts at a mapped corner, not at the zero rect, which would pull the origin into the box.
    Rect box{corners[0], Size::zero()};
    for (const Point& p : corners)
        box = box.unionWith({p, Size::zero()});
    return box;
}

} // namespace

View::View() : View(Rect::zero()) {}

View::View(const Rect& frame) : View(frame, std::make_shared<Layer>()) {}

// The layer must not be null. The frame goes straight to it, not through the virtual setFrame; no
// layout mark is needed, as needsLayout_ starts true.
View::View(const Rect& frame, std::shared_ptr<Layer> layer) : layer_(std::move(layer)) {
    layer_->setFrame(frame);
}

// Subviews owned elsewhere can outlive this view, and their plain superview_ pointers would then
// dangle.
View::~View() {
    for (const auto& subview : subviews_)
        subview->superview_ = nullptr;
}

// Uses weak_from_this because shared_from_this would throw for a superview that no shared_ptr owns
// yet, as while its constructor adds subviews. The answer is null in that case.
std::shared_ptr<View> View::superview() const {
    if (!superview_) return nullptr;
    return std::static_pointer_cast<View>(superview_->weak_from_this().lock());
}

Rect View::frame() const {
    return layer_->frame();
}

void View::setFrame(const Rect& frame) {
    const Size oldSize = layer_->bounds().size;
    layer_->setFrame(frame);
    // Compares sizes, so a plain move marks nothing: with no transform, going from {0, 0, 100, 50}
    // to {20, 0, 100, 50} leaves the layout mark as it was.
    if (layer_->bounds().size != oldSize) setNeedsLayout();
    VisibilityWatch::shared().viewsChanged();
}

Rect View::bounds() const {
    return layer_->bounds();
}

void View::setBounds(const Rect& bounds) {
    const Size oldSize = layer_->bounds().size;
    layer_->setBounds(bounds);
    if (bounds.size != oldSize) setNeedsLayout();
    VisibilityWatch::shared().viewsChanged();
}

Point View::center() const {
    return layer_->position();
}

void View::setCenter(Point center) {
    layer_->setPosition(center);
    VisibilityWatch::shared().viewsChanged();
}

AffineTransform View::transform() const {
    return layer_->affineTransform();
}

void View::setTransform(const AffineTransform& transform) {
    layer_->setAffineTransform(transform);
}

double View::alpha() const {
    return layer_->opacity();
}

void View::setAlpha(double alpha) {
    layer_->setOpacity(alpha);
    VisibilityWatch::shared().viewsChanged();
}

bool View::isHidden() const {
    return layer_->isHidden();
}

void View::setHidden(bool hidden) {
    layer_->setHidden(hidden);
    VisibilityWatch::shared().viewsChanged();
}

std::optional<Color> View::backgroundColor() const {
    return layer_->backgroundColor();
}

void View::setBackgroundColor(std::optional<Color> color) {
    layer_->setBackgroundColor(color);
}

// Looks the tint up on each call instead of caching it, so a view moved to another superview picks
// up the new tint without further work.
Color View::tintColor() const {
    for (const View* view = this; view; view = view->superview_) {
        if (view->tintColor_) return *view->tintColor_;
    }
    return Color::fromRGB(0, 122, 255);
}

void View::setTintColor(std::optional<Color> color) {
    tintColor_ = color;
    notifyTintColorDidChange();
}

void View::notifyTintColorDidChange() {
    tintColorDidChange();
    // A copy, because tintColorDidChange overrides may add or remove subviews during the loop.
    const auto subviews = subviews_;
    for (const auto& subview : subviews) {
        // A subview with its own tint shields the views below it, which inherit from it and see no
        // change.
        if (!subview->tintColor_) subview->notifyTintColorDidChange();
    }
}

bool View::clipsToBounds() const {
    return layer_->masksToBounds();
}

void View::setClipsToBounds(bool clips) {
    layer_->setMasksToBounds(clips);
}

void View::addSubview(const std::shared_ptr<View>& view) {
    insertSubview(view, subviews_.size());
}

void View::insertSubviewAtIndex(const std::shared_ptr<View>& view, size_t index) {
    insertSubview(view, index);
}

void View::insertSubviewBelowSubview(const std::shared_ptr<View>& view,
                                     const std::shared_ptr<View>& sibling) {
    // Takes out a view that is already here before the sibling is looked up, so the index fits the
    // shortened list. In [A, B, C], putting A below C leaves [B, C], finds C at 1 and gives [B, A,
    // C]; the old index 2 would give [B, C, A]. A sibling that is not found sends the view to the
    // back.
    if (view->superview_ == this) std::erase(subviews_, view);
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubview(view, it == subviews_.end() ? 0 : static_cast<size_t>(it - subviews_.begin()));
}

void View::insertSubviewAboveSubview(const std::shared_ptr<View>& view,
                                     const std::shared_ptr<View>& sibling) {
    if (view->superview_ == this) std::erase(subviews_, view);
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // One past the sibling: a new X above A in [A, B] goes to index 1, giving [A, X, B]. A sibling
    // that is not found puts the view in front of all others.
    insertSubview(view, it == subviews_.end() ? subviews_.size()
                                              : static_cast<size_t>(it - subviews_.begin()) + 1);
}

void View::insertSubview(const std::shared_ptr<View>& view, size_t index) {
    QV_ASSERT_MAIN_THREAD();
    // Rules out null, this view and its ancestors. A cycle would make the upward walks over
    // superview_ endless.
    QV_ASSERT(view && !isDescendantOfView(view.get()),
              "A view cannot be added to itself or to one of its subviews");
    // Within the same superview this is a plain reorder, with no hooks and no layout mark. The
    // index counts places in the list without the view and is capped at its length, so addSubview
    // on a present view brings it to the front.
    if (view->superview_ == this) {
        std::erase(subviews_, view);
        subviews_.insert(subviews_.begin() +
                             static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())),
                         view);
        return;
    }
    // Both windows are read up front, because moveToWindow overwrites the view's window_ and the
    // later tests must still compare the old one.
    const auto newWindow = window();
    const auto oldWindow = view->window();
    // The will hooks run while the view is still linked to its old superview and window, so
    // overrides can read both.
    if (view->superview_) view->superview_->willRemoveSubview(view);
    view->willMoveToSuperview(this);
    if (oldWindow != newWindow) view->notifyWillMoveToWindow(newWindow);
    view->detachFromSuperview();
    // The index is capped here, after the hooks, since they may have changed the list since the
    // caller worked it out.
    subviews_.insert(
        subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), view);
    view->superview_ = this;
    if (oldWindow != newWindow) {
        // Sets the window over the whole subtree before anyone is told, so a didMoveToWindow
        // override finds its descendants already in the new window.
        view->moveToWindow(newWindow);
        view->notifyDidMoveToWindow();
    }
    view->didMoveToSuperview();
    didAddSubview(view);
    view->setNeedsLayout();
    setNeedsLayout();
    // Comes after the hooks, so a request made while the view had no window, even one from
    // willMoveToSuperview, is honoured. A move within one window skips it.
    if (newWindow && oldWindow != newWindow) view->promotePendingFirstResponder();
    VisibilityWatch::shared().viewsChanged();
}

// Unlinks both directions but leaves hooks and window_ to the caller. The erase drops the
// superview's strong reference, so the caller must hold one of its own.
void View::detachFromSuperview() {
    View* superview = superview_;
    superview_ = nullptr;
    if (!superview) return;
    std::erase_if(superview->subviews_, [this](const auto& v) { return v.get() == this; });
    superview->setNeedsLayout();
}

void View::removeFromSuperview() {
    QV_ASSERT_MAIN_THREAD();
    if (!superview_) return;
    // Keeps the view alive after detachFromSuperview, which may drop the last other reference; the
    // steps after it still use this object.
    auto self = sharedView();
    const auto oldWindow = window();
    superview_->willRemoveSubview(self);
    willMoveToSuperview(nullptr);
    if (oldWindow) notifyWillMoveToWindow(nullptr);
    detachFromSuperview();
    if (oldWindow) {
        moveToWindow(nullptr);
        notifyDidMoveToWindow();
    }
    didMoveToSuperview();
    VisibilityWatch::shared().viewsChanged();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    QV_ASSERT_MAIN_THREAD();
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    // Shifts the views in front down by one and keeps their order: A in [A, B, C] gives [B, C, A].
    std::rotate(it, it + 1, subviews_.end());
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    QV_ASSERT_MAIN_THREAD();
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    // The mirror case: C in [A, B, C] gives [C, A, B].
    std::rotate(subviews_.begin(), it, it + 1);
}

void View::notifyWillMoveToWindow(const std::shared_ptr<Window>& newWindow) {
    willMoveToWindow(newWindow);
    if (auto delegate = viewDelegate()) delegate->viewWillMoveToWindow(newWindow);
    // Copied after this view's own hooks, so subviews they add are told too, and changes made
    // during the loop do not disturb it.
    const auto subviews = subviews_;
    for (const auto& subview : subviews)
        subview->notifyWillMoveToWindow(newWindow);
}

void View::moveToWindow(const std::shared_ptr<Window>& newWindow) {
    // Must come before window_ changes, as isFirstResponder() asks the current window. A refusal
    // to resign does not hold here: the old window's responder is cleared anyway, so it keeps no
    // view that has left.
    if (isFirstResponder() && !resignFirstResponder()) window()->setFirstResponder(nullptr);
    window_ = newWindow;
    for (const auto& subview : subviews_)
        subview->moveToWindow(newWindow);
    // Views marked while outside a window could not ask for a pass, so entering one asks for it
    // now.
    if (newWindow) WindowStack::shared().setNeedsLayoutPass();
}

void View::notifyDidMoveToWindow() {
    didMoveToWindow();
    if (auto delegate = viewDelegate()) delegate->viewDidMoveToWindow();
    const auto subviews = subviews_;
    for (const auto& subview : subviews)
        subview->notifyDidMoveToWindow();
}

bool View::isDescendantOfView(const View* view) const {
    if (!view) return false;
    for (const View* current = this; current; current = current->superview_) {
        if (current == view) return true;
    }
    return false;
}

// Tags start at 0, so a search for 0 finds the first untagged view, often the receiver itself.
std::shared_ptr<View> View::viewWithTag(int64_t tag) {
    if (tag_ == tag) return sharedView();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithTag(tag)) return found;
    }
    return nullptr;
}

std::shared_ptr<View> View::viewWithAccessibilityIdentifier(const std::string& identifier) {
    if (accessibilityIdentifier_ == identifier) return sharedView();
    for (const auto& subview : subviews_) {
        if (auto found = subview->viewWithAccessibilityIdentifier(identifier)) return found;
    }
    return nullptr;
}

void View::setNeedsLayout() {
    needsLayout_ = true;
    // Outside a window just the mark is kept; moveToWindow asks for the pass later.
    if (window()) WindowStack::shared().setNeedsLayoutPass();
}

void View::layoutIfNeeded() {
    QV_ASSERT_MAIN_THREAD();
    // Holds the view through the pass, since a callback may drop the last other reference.
    // weak_from_this gives null, where shared_from_this would throw, for a view no shared_ptr
    // owns.
    auto self = weak_from_this().lock();
    if (needsLayout_) {
        // Cleared before the callbacks, so a setNeedsLayout made during them survives for a later
        // pass.
        needsLayout_ = false;
        auto delegate = viewDelegate();
        if (delegate) delegate->viewWillLayoutSubviews();
        layoutSubviews();
        if (delegate) delegate->viewDidLayoutSubviews();
    }
    // Descends even when this view was not marked, because marks do not travel up to the
    // superview. The copy is taken after layoutSubviews, so subviews added there are laid out in
    // this pass.
    const auto subviews = subviews_;
    for (const auto& subview : subviews)
        subview->layoutIfNeeded();
}

Size View::sizeThatFits(Size) const {
    return bounds().size;
}

void View::sizeToFit() {
    const Size size = sizeThatFits(bounds().size);
    setFrame({frame().origin, size});
}

// The transform acts about the centre of the bounds, which lands on the layer's position. With
// bounds {0, 0, 100, 50}, position (200, 100) and no transform, (10, 10) becomes (-40, -15) and
// then (160, 85).
Point View::toSuperviewSpace(Point point) const {
    const Rect b = layer_->bounds();
    const Point local{point.x - b.midX(), point.y - b.midY()};
    return layer_->affineTransform().apply(local) + layer_->position();
}

Point View::fromSuperviewSpace(Point point) const {
    const Rect b = layer_->bounds();
    const auto inverse = layer_->affineTransform().inverted();
    // A transform such as a scale of zero has no inverse. Infinity lies outside finite bounds, so
    // hitTest then misses the view.
    if (!inverse) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {inf, inf};
    }
    const Point local = inverse->apply(point - layer_->position());
    return {local.x + b.midX(), local.y + b.midY()};
}

// Includes the topmost view's own mapping, so the result is in the space around that view, not
// inside it.
Point View::toRootSpace(Point point) const {
    for (const View* view = this; view; view = view->superview_)
        point = view->toSuperviewSpace(point);
    return point;
}

Point View::fromRootSpace(Point point) const {
    std::vector<const View*> chain;
    for (const View* view = this; view; view = view->superview_)
        chain.push_back(view);
    // The chain was gathered from this view upward and is walked backward, because the outermost
    // mapping has to be undone first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        point = (*it)->fromSuperviewSpace(point);
    return point;
}

const View* View::resolveTarget(const std::shared_ptr<const View>& view) const {
    if (view) return view.get();
    if (auto w = window()) return w.get();
    const View* root = this;
    while (root->superview_)
        root = root->superview_;
    return root;
}

Point View::convertPointToView(Point point, const std::shared_ptr<const View>& view) const {
    const View* target = resolveTarget(view);
    // Returned untouched: the round trip could add rounding, and would give infinity under a
    // transform without an inverse.
    if (target == this) return point;
    return target->fromRootSpace(toRootSpace(point));
}

Point View::convertPointFromView(Point point, const std::shared_ptr<const View>& view) const {
    const View* source = resolveTarget(view);
    if (source == this) return point;
    return fromRootSpace(source->toRootSpace(point));
}

Rect View::convertRectToView(const Rect& rect, const std::shared_ptr<const View>& view) const {
    // With a rotation between the views the result is the enclosing upright box, so converting
    // there and back can give a larger rect.
    return boundingBox(rect, [&](Point p) { return convertPointToView(p, view); });
}

Rect View::convertRectFromView(const Rect& rect, const std::shared_ptr<const View>& view) const {
    return boundingBox(rect, [&](Point p) { return convertPointFromView(p, view); });
}

std::shared_ptr<View> View::hitTest(Point point) {
    // Tested before the subviews, so a hidden, faint or non-interactive view takes its whole
    // subtree out of reach.
    if (isHidden() || !userInteractionEnabled_ || alpha() < kMinimumHitAlpha) return nullptr;
    // The part of a subview that sticks out of this view gets no touches unless pointInside is
    // overridden.
    if (!pointInside(point)) return nullptr;
    const auto subviews = subviews_;
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (auto hit = (*it)->hitTest((*it)->fromSuperviewSpace(point))) return hit;
    }
    return sharedView();
}

bool View::pointInside(Point point) const {
    return bounds().contains(point);
}

std::shared_ptr<Responder> View::nextResponder() const {
    // The delegate counts here if it is also a Responder. For an expired delegate or one of
    // another kind the cast gives null and the chain goes on to the superview.
    if (auto controller = std::dynamic_pointer_cast<Responder>(viewDelegate_.lock()))
        return controller;
    return superview();
}

bool View::becomeFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    auto w = window();
    if (!w) return becomeFirstResponderInWindow();
    // The current responder has to agree first; if it refuses, the window's responder and any kept
    // request stay as they are.
    if (auto current = w->firstResponder()) {
        if (!current->resignFirstResponder()) return false;
    }
    // Drops a request kept for any view, so an older one cannot take the focus away later.
    pendingFirstResponder().reset();
    w->setFirstResponder(sharedView());
    return true;
}

bool View::becomeFirstResponderInWindow() {
    // Asks canBecomeFirstResponder itself, because subclasses can call this directly. There is one
    // slot for all views.
    if (canBecomeFirstResponder()) pendingFirstResponder() = sharedView();
    return false;
}

void View::promotePendingFirstResponder() {
    auto pending = pendingFirstResponder().lock();
    // The request stays kept unless the waiting view now has a window and lies in the subtree just
    // inserted. Past this point the slot is emptied first, so a refusal by
    // View::becomeFirstResponder is not retried.
    if (!pending || !pending->window() || !pending->isDescendantOfView(this)) return;
    pendingFirstResponder().reset();
    pending->becomeFirstResponder();
}

bool View::resignFirstResponder() {
    QV_ASSERT_MAIN_THREAD();
    if (pendingFirstResponder().lock().get() == this) pendingFirstResponder().reset();
    // Not being first responder counts as success, so callers can resign without asking first.
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    window()->setFirstResponder(nullptr);
    return true;
}

bool View::isFirstResponder() const {
    auto w = window();
    // The window holds the one record of the first responder, so views keep no flag that could
    // fall out of step.
    return w && w->firstResponder().get() == this;
}

bool View::endEditing() {
    auto w = window();
    if (!w) return true;
    // A first responder that is not a View gives null here; it is left in place and the answer is
    // true.
    auto current = std::dynamic_pointer_cast<View>(w->firstResponder());
    if (!current || !current->isDescendantOfView(this)) return true;
    return current->resignFirstResponder();
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    QV_ASSERT_MAIN_THREAD();
    if (!recognizer) return;
    auto self = sharedView();
    auto previous = recognizer->view();
    // Adding a recognizer again to the same view does nothing, so it is not listed twice.
    if (previous == self) return;
    // The old view lets go before the new one attaches, because removal ends in detachFromView,
    // which would otherwise undo the new link.
    if (previous) previous->removeGestureRecognizer(recognizer);
    gestureRecognizers_.push_back(recognizer);
    recognizer->attachToView(self);
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    QV_ASSERT_MAIN_THREAD();
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) return;
    gestureRecognizers_.erase(it);
    recognizer->detachFromView();
}

std::string View::className() const {
    // typeid on the object gives its dynamic type, so subclasses are named without an override.
    return DumpText::className(typeid(*this));
}

std::shared_ptr<View> View::snapshotViewAfterScreenUpdates(bool afterUpdates) {
    QV_ASSERT_MAIN_THREAD();
    if (afterUpdates) layoutIfNeeded();
    // Carries the description text as it is now, so later changes to this view do not reach the
    // snapshot.
    return std::make_shared<SnapshotView>(Rect{Point::zero(), bounds().size}, describe());
}

// Optional parts are added just when they differ from the default, so a plain view yields its
// class name and frame, while a tag of 7 adds " tag=7".
std::string View::describe() const {
    std::string text = className() + " " + DumpText::rect(frame());
    if (!accessibilityIdentifier_.empty()) text += " id=" + accessibilityIdentifier_;
    if (tag_ != 0) text += " tag=" + std::to_string(tag_);
    if (alpha() != 1) text += " alpha=" + DumpText::number(alpha());
    if (auto scale = layer()->presentedValueForKeyPath("transform.scale"))
        text += " scale=" + DumpText::number(*scale);
    if (auto color = backgroundColor()) text += " bg=" + color->hexString();
    if (auto delegate = viewDelegate()) {
        if (auto owner = delegate->viewOwnerDescription(); !owner.empty()) text += " " + owner;
    }
    return text;
}

void View::animate(double duration, std::function<void()> animations,
                   std::function<void(bool)> completion) {
    animate(duration, 0, AnimationOptions::None, std::move(animations), std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options,
                   std::function<void()> animations, std::function<void(bool)> completion) {
    AnimationRecord record;
    record.duration = duration;
    record.delay = delay;
    record.options = options;
    runAnimation(std::move(record), animations, std::move(completion));
}

void View::animate(double duration, double delay, AnimationSpring spring, AnimationOptions options,
                   std::function<void()> animations, std::function<void(bool)> completion) {
    AnimationRecord record;
    record.duration = duration;
    record.delay = delay;
    record.options = options;
    record.spring = spring;
    runAnimation(std::move(record), animations, std::move(completion));
}

void View::animateKeyframes(double duration, double delay, AnimationOptions options,
                            std::function<void()> animations,
                            std::function<void(bool)> completion) {
    QV_ASSERT_MAIN_THREAD();
    AnimationRecord record;
    record.kind = AnimationRecord::Kind::Keyframes;
    record.duration = duration;
    record.delay = delay;
    record.options = options;
    // Saves the outer list, so an animateKeyframes call nested in the block collects into its own
    // record and the outer one then resumes.
    auto* outer = std::exchange(currentKeyframes(), &record.keyframes);
    if (animations) animations();
    // Must precede the next line, which moves the record away and would leave the pointer on
    // emptied storage.
    currentKeyframes() = outer;
    // The block has already run to collect the keyframes, so an empty one is passed to avoid
    // applying it twice. The record is therefore filed after the block, unlike those of the other
    // animation calls.
    runAnimation(std::move(record), {}, std::move(completion));
}

void View::addKeyframe(double relativeStartTime, double relativeDuration,
                       const std::function<void()>& animations) {
    QV_ASSERT_MAIN_THREAD();
    // Outside a keyframe block nothing is recorded, but the changes below still apply.
    if (auto* keyframes = currentKeyframes())
        keyframes->push_back({relativeStartTime, relativeDuration});
    if (animations) animations();
}

void View::transitionWithView(const std::shared_ptr<View>& view, double duration,
                              AnimationOptions options, std::function<void()> animations,
                              std::function<void(bool)> completion) {
    AnimationRecord record;
    record.kind = AnimationRecord::Kind::Transition;
    record.duration = duration;
    record.options = options;
    // The view is just noted in the record; the block makes the actual change.
    record.view = view;
    runAnimation(std::move(record), animations, std::move(completion));
}

void View::setAnimationsEnabled(bool enabled) {
    QV_ASSERT_MAIN_THREAD();
    gAnimationsEnabled = enabled;
}

bool View::areAnimationsEnabled() {
    return gAnimationsEnabled;
}

void View::performWithoutAnimation(const std::function<void()>& actions) {
    // Puts back the former value instead of true, so calls nest: an inner call leaves animations
    // off for the rest of the outer one. Animations started inside are still recorded, marked as
    // disabled. The actions must not be empty, as calling an empty std::function throws.
    const bool was = gAnimationsEnabled;
    setAnimationsEnabled(false);
    actions();
    setAnimationsEnabled(was);
}

} // namespace platform
