#pragma once

#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/Point.h"
#include "Platform/UI/TouchPhase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GestureRecognizerDelegate;
class Touch;
class TouchSequence;
class View;
class Window;

// Turns the touches of its view (and of the view's subviews) into a gesture, through the
// platform's state machine; see Platform/UI/README.md for the order of every step. Subclasses
// recognize by overriding the touches calls and setting the state; within one touches call the
// last state set wins, and it is applied when the call returns. A view holds its recognizers
// strongly; a recognizer holds its view, targets and delegate weakly. Main thread only.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    using Action = std::function<void(const std::shared_ptr<GestureRecognizer>& sender)>;
    using StateObserver = std::function<void(const std::shared_ptr<GestureRecognizer>& sender)>;
    using ObserverToken = uint64_t;
    using Touches = std::vector<std::shared_ptr<Touch>>;

    GestureRecognizer();
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureRecognizerState state() const { return state_; }
    std::shared_ptr<View> view() const { return view_.lock(); }

    // Disabling ends a gesture under way (cancelled, or failed when not begun) and keeps every
    // later touch away until enabled again.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // When the gesture is recognized, the view that had the touches hears them cancelled.
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<GestureRecognizerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // Actions run on every state change to began, changed, ended (recognized) and cancelled.
    // A target is held weakly and an action is known by its name: adding a pair twice keeps one.
    // An empty target: the action runs for as long as the recognizer lives.
    void addTarget(const std::shared_ptr<void>& target, std::string action, Action block);
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, std::string action,
                   void (T::*method)(const std::shared_ptr<GestureRecognizer>&)) {
        std::weak_ptr<T> weak = target;
        addTarget(target, std::move(action),
                  [weak, method](const std::shared_ptr<GestureRecognizer>& sender) {
                      if (auto strong = weak.lock()) ((*strong).*method)(sender);
                  });
    }
    // An empty target removes every pair; an empty action every action of the target.
    void removeTarget(const std::shared_ptr<void>& target, const std::string& action);

    // This recognizer waits, once it would recognize, until `other` has failed; it fails when
    // `other` recognizes. `other` counts only when it takes part in the same touches.
    void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);

    // The centre of the touches (the last ones, once lifted), in `view`; empty view: the window.
    Point locationInView(const std::shared_ptr<const View>& view) const;
    size_t numberOfTouches() const { return touches_.size(); }

    // Told of every state set, reset to possible included, before any action runs.
    ObserverToken addStateObserver(StateObserver observer);
    void removeStateObserver(ObserverToken token);

    // Overridables. `touches` are those of the call's phase; activeTouches() holds every touch
    // down, the ending ones included during touchesEnded/touchesCancelled. The base ends a begun
    // gesture as cancelled, or fails, when its touches are cancelled.
    virtual void touchesBegan(const Touches& touches);
    virtual void touchesMoved(const Touches& touches);
    virtual void touchesEnded(const Touches& touches);
    virtual void touchesCancelled(const Touches& touches);
    // Back to the start after a final state; subclasses clear what they tracked.
    virtual void reset() {}

protected:
    // Failed from began or changed counts as cancelled; a final state holds until the reset.
    void setState(GestureRecognizerState state);
    const Touches& activeTouches() const { return touches_; }
    // The centre of activeTouches() in window coordinates.
    Point centroidInWindow() const;
    // Between window coordinates and `view`'s (empty view: unchanged).
    Point windowPointToView(Point point, const std::shared_ptr<const View>& view) const;
    Point windowPointFromView(Point point, const std::shared_ptr<const View>& view) const;

private:
    friend class View;
    friend class TouchSequence;

    struct Registration {
        std::weak_ptr<void> target;
        const void* targetAddress;
        std::string action;
        Action block;
    };

    // Called by View when the recognizer is added to it or removed from it.
    void attachToView(const std::shared_ptr<View>& view);
    void detachFromView();
    // Called by TouchSequence.
    bool acceptsTouches() const;
    void joinSequence(const std::shared_ptr<TouchSequence>& sequence);
    void deliver(TouchPhase phase, const Touches& touches);
    void sequenceDidFinish();

    void applyState(GestureRecognizerState requested);
    void attemptToRecognize(GestureRecognizerState target);
    void changeState(GestureRecognizerState state);
    void announce();
    void sendActions();
    void requirementDidChange();
    void notifyDependents();
    void resetIfIdle();
    void performReset();
    void abandon();
    bool isInLiveSequence() const;
    bool canRecognizeSimultaneouslyWith(const std::shared_ptr<GestureRecognizer>& other);
    // Some requirement has recognized (true), or is still undecided in this gesture (nullopt).
    std::optional<bool> requirementsOutcome() const;

    GestureRecognizerState state_ = GestureRecognizerState::Possible;
    std::weak_ptr<View> view_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    std::vector<Registration> registrations_;
    std::vector<std::weak_ptr<GestureRecognizer>> requiredToFail_;
    std::vector<std::weak_ptr<GestureRecognizer>> dependents_;
    std::map<ObserverToken, std::shared_ptr<const StateObserver>> observers_;
    ObserverToken nextObserverToken_ = 1;

    std::weak_ptr<TouchSequence> sequence_;
    uint64_t sequenceIdentifier_ = 0;
    Touches touches_;
    Point lastCentroid_;
    std::weak_ptr<Window> window_;
    bool delivering_ = false;
    std::optional<GestureRecognizerState> requestedState_;
    // The state it would have reached, were it not waiting for a requirement to fail.
    std::optional<GestureRecognizerState> pendingState_;
};

} // namespace platform
