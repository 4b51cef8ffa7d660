/*
 * Drives a recognizer through its states and settles conflicts with the others in the same touch
 * sequence. Touches enter through deliver, which runs the overridable touches calls and then
 * passes the last requested state to applyState; from there attemptToRecognize handles a first
 * recognition and changeState the other moves. Both tell the observers, run the actions where the
 * state calls for them, wake the recognizers waiting on this one and reset it once no sequence is
 * live. The object must be owned by a shared_ptr, because these steps hold shared_from_this across
 * their callbacks.
 */
#include "Platform/UI/GestureRecognizer.h"

#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/TouchSequence.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"

#include <algorithm>

namespace platform {

namespace {

bool isFinal(GestureRecognizerState state) {
    return state == GestureRecognizerState::Ended || state == GestureRecognizerState::Cancelled ||
           state == GestureRecognizerState::Failed;
}

bool isActive(GestureRecognizerState state) {
    return state == GestureRecognizerState::Began || state == GestureRecognizerState::Changed;
}

// Cancelled is left out although such a gesture had begun, so it neither blocks its peers nor
// fails the recognizers that wait for it.
bool hasRecognized(GestureRecognizerState state) {
    return isActive(state) || state == GestureRecognizerState::Ended;
}

} // namespace

GestureRecognizer::GestureRecognizer() = default;

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::setEnabled(bool enabled) {
    QV_ASSERT_MAIN_THREAD();
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // enabled_ is already false here, so callbacks run by abandon see a disabled recognizer, and
    // requirementsOutcome of a dependent no longer waits for it.
    if (!enabled) abandon();
}

void GestureRecognizer::addTarget(const std::shared_ptr<void>& target, std::string action,
                                  Action block) {
    QV_ASSERT_MAIN_THREAD();
    for (const Registration& existing : registrations_) {
        // A matching address alone does not prove a duplicate: a new object can be allocated where
        // an expired target stood, and it needs a registration of its own. Empty targets share the
        // null address and are told apart by the action name only.
        if (existing.targetAddress == target.get() && existing.action == action &&
            (!target || !existing.target.expired()))
            return;
    }
    registrations_.push_back({target, target.get(), std::move(action), std::move(block)});
}

void GestureRecognizer::removeTarget(const std::shared_ptr<void>& target,
                                     const std::string& action) {
    QV_ASSERT_MAIN_THREAD();
    // Matching goes by address, so the pairs of an expired target that stood at the same address
    // are removed as well.
    std::erase_if(registrations_, [&](const Registration& registration) {
        if (target && registration.targetAddress != target.get()) return false;
        return action.empty() || registration.action == action;
    });
}

void GestureRecognizer::requireGestureRecognizerToFail(
    const std::shared_ptr<GestureRecognizer>& other) {
    QV_ASSERT_MAIN_THREAD();
    if (!other || other.get() == this) return;
    for (const auto& required : requiredToFail_) {
        if (required.lock() == other) return;
    }
    requiredToFail_.push_back(other);
    // The link is kept in both directions: requiredToFail_ is polled by requirementsOutcome, while
    // dependents_ lets the other recognizer wake this one through notifyDependents.
    other->dependents_.push_back(weak_from_this());
}

Point GestureRecognizer::locationInView(const std::shared_ptr<const View>& view) const {
    return windowPointToView(touches_.empty() ? lastCentroid_ : centroidInWindow(), view);
}

GestureRecognizer::ObserverToken GestureRecognizer::addStateObserver(StateObserver observer) {
    const ObserverToken token = nextObserverToken_++;
    // Held by shared_ptr so that announce can copy the pointers and an observer may remove itself
    // while it is running.
    observers_.emplace(token, std::make_shared<const StateObserver>(std::move(observer)));
    return token;
}

void GestureRecognizer::removeStateObserver(ObserverToken token) {
    observers_.erase(token);
}

void GestureRecognizer::touchesBegan(const Touches&) {}

void GestureRecognizer::touchesMoved(const Touches&) {}

void GestureRecognizer::touchesEnded(const Touches&) {}

void GestureRecognizer::touchesCancelled(const Touches&) {
    setState(isActive(state_) ? GestureRecognizerState::Cancelled : GestureRecognizerState::Failed);
}

void GestureRecognizer::setState(GestureRecognizerState state) {
    QV_ASSERT_MAIN_THREAD();
    // Inside a touches call the request is only stored, and a later one overwrites it. Subclass
    // code therefore never has actions or resets run in the middle of its own handler; outside a
    // call the state applies at once.
    if (delivering_) {
        requestedState_ = state;
        return;
    }
    applyState(state);
}

// The plain mean of the touch positions: touches at (10, 20) and (30, 40) give (20, 30). With no
// touch down the last delivered centre is used, which also avoids dividing by zero.
Point GestureRecognizer::centroidInWindow() const {
    if (touches_.empty()) return lastCentroid_;
    Point sum;
    for (const auto& touch : touches_)
        sum = sum + touch->locationInWindow();
    const double count = static_cast<double>(touches_.size());
    return {sum.x / count, sum.y / count};
}

Point GestureRecognizer::windowPointToView(Point point,
                                           const std::shared_ptr<const View>& view) const {
    auto window = window_.lock();
    if (!view || !window) return point;
    return view->convertPointFromView(point, window);
}

Point GestureRecognizer::windowPointFromView(Point point,
                                             const std::shared_ptr<const View>& view) const {
    auto window = window_.lock();
    if (!view || !window) return point;
    return view->convertPointToView(point, window);
}

void GestureRecognizer::attachToView(const std::shared_ptr<View>& view) {
    view_ = view;
}

void GestureRecognizer::detachFromView() {
    // Runs while view_ is still set, so actions and observers told of the cancellation can still
    // read the view.
    abandon();
    view_.reset();
}

// A recognizer with a pending state takes no more touches: its gesture is already complete and
// only the outcome of its requirements is open.
bool GestureRecognizer::acceptsTouches() const {
    return enabled_ && !view_.expired() && !isFinal(state_) && !pendingState_;
}

void GestureRecognizer::joinSequence(const std::shared_ptr<TouchSequence>& sequence) {
    sequence_ = sequence;
    // The number is stored beside the weak pointer so that requirementsOutcome can still compare
    // sequences after the sequence object is gone.
    sequenceIdentifier_ = sequence->identifier();
}

void GestureRecognizer::deliver(TouchPhase phase, const Touches& touches) {
    if (!acceptsTouches()) return;
    auto self = shared_from_this();
    Touches mine;
    if (phase == TouchPhase::Began) {
        touches_.insert(touches_.end(), touches.begin(), touches.end());
        if (!touches.empty()) window_ = touches.front()->window();
        mine = touches;
    } else {
        for (const auto& touch : touches) {
            // Touches this recognizer did not receive at touch-down are dropped, so a subclass
            // sees moves and ends only for touches it knows.
            if (std::find(touches_.begin(), touches_.end(), touch) != touches_.end())
                mine.push_back(touch);
        }
        if (mine.empty()) return;
    }
    // Taken before ended touches are removed, so an action run for the last lifted finger still
    // gets a location.
    lastCentroid_ = centroidInWindow();

    delivering_ = true;
    requestedState_.reset();
    switch (phase) {
    case TouchPhase::Began:
        touchesBegan(mine);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        touchesMoved(mine);
        break;
    case TouchPhase::Ended:
        touchesEnded(mine);
        break;
    case TouchPhase::Cancelled:
        touchesCancelled(mine);
        break;
    }
    delivering_ = false;

    // Removal waits until the handler has returned, since activeTouches() must include the ending
    // touches during it, yet precedes applyState, so actions count only the touches still down.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        std::erase_if(touches_, [&](const auto& touch) {
            return std::find(mine.begin(), mine.end(), touch) != mine.end();
        });
    }
    if (auto requested = requestedState_) {
        // Cleared before applying, because applyState runs callbacks that may set a state of their
        // own.
        requestedState_.reset();
        applyState(*requested);
    }
}

void GestureRecognizer::sequenceDidFinish() {
    touches_.clear();
    // Only a final state is reset here. A recognizer still Possible keeps its sequence identifier
    // and any pending state, so it can go on waiting after the fingers are up.
    if (isFinal(state_)) performReset();
}

void GestureRecognizer::applyState(GestureRecognizerState requested) {
    if (isFinal(state_)) return;
    if (pendingState_) {
        // Waiting for a requirement: only giving up changes anything.
        if (requested == GestureRecognizerState::Failed ||
            requested == GestureRecognizerState::Cancelled)
            changeState(GestureRecognizerState::Failed);
        return;
    }
    // Began counts only from Possible and Changed only once active. Ended from Possible is a
    // discrete gesture and has to pass the same checks as Began; from an active state those checks
    // are already behind it.
    switch (requested) {
    case GestureRecognizerState::Possible:
        return;
    case GestureRecognizerState::Began:
        if (state_ == GestureRecognizerState::Possible) attemptToRecognize(requested);
        return;
    case GestureRecognizerState::Changed:
        if (isActive(state_)) changeState(requested);
        return;
    case GestureRecognizerState::Ended:
        if (isActive(state_))
            changeState(requested);
        else
            attemptToRecognize(requested);
        return;
    case GestureRecognizerState::Cancelled:
    case GestureRecognizerState::Failed:
        changeState(isActive(state_) ? GestureRecognizerState::Cancelled
                                     : GestureRecognizerState::Failed);
        return;
    }
}

// One recognized requirement settles the answer even when others are undecided. Requirements that
// are gone, disabled, failed or part of another sequence do not hold this one back; identifier 0
// means no sequence, so two idle recognizers do not count as sharing one.
std::optional<bool> GestureRecognizer::requirementsOutcome() const {
    bool undecided = false;
    for (const auto& weak : requiredToFail_) {
        auto required = weak.lock();
        if (!required) continue;
        if (hasRecognized(required->state_)) return true;
        if (required->state_ == GestureRecognizerState::Possible && required->enabled_ &&
            sequenceIdentifier_ != 0 && required->sequenceIdentifier_ == sequenceIdentifier_)
            undecided = true;
    }
    if (undecided) return std::nullopt;
    return false;
}

// Checks run from requirements to vetoes by view and delegate to peers that have already
// recognized, and the first refusal fails the gesture. An undecided requirement only parks the
// target, Began or Ended, in pendingState_; requirementDidChange then starts the attempt again
// from the top.
void GestureRecognizer::attemptToRecognize(GestureRecognizerState target) {
    auto self = shared_from_this();
    const auto outcome = requirementsOutcome();
    if (!outcome) {
        pendingState_ = target;
        return;
    }
    pendingState_.reset();
    if (*outcome) {
        changeState(GestureRecognizerState::Failed);
        return;
    }
    auto view = this->view();
    auto delegate = this->delegate();
    if ((view && !view->gestureRecognizerShouldBegin(self)) ||
        (delegate && !delegate->gestureRecognizerShouldBegin(self))) {
        changeState(GestureRecognizerState::Failed);
        return;
    }
    auto sequence = sequence_.lock();
    const bool live = sequence && sequence->isLive();
    if (live) {
        for (const auto& peer : sequence->recognizers()) {
            if (peer != self && hasRecognized(peer->state_) &&
                !canRecognizeSimultaneouslyWith(peer)) {
                changeState(GestureRecognizerState::Failed);
                return;
            }
        }
    }

    state_ = target;
    announce();
    if (live) {
        // Copied because failing a peer runs its observers, which may alter the sequence's list. A
        // peer that is waiting on a requirement is also in state Possible, so it fails here too.
        const auto peers = sequence->recognizers();
        for (const auto& peer : peers) {
            if (peer != self && peer->state_ == GestureRecognizerState::Possible &&
                !canRecognizeSimultaneouslyWith(peer))
                peer->changeState(GestureRecognizerState::Failed);
        }
        if (cancelsTouchesInView_) sequence->cancelTouchView();
    }
    sendActions();
    notifyDependents();
    if (isFinal(state_)) resetIfIdle();
}

void GestureRecognizer::changeState(GestureRecognizerState state) {
    auto self = shared_from_this();
    state_ = state;
    if (state == GestureRecognizerState::Failed || state == GestureRecognizerState::Cancelled)
        pendingState_.reset();
    announce();
    if (state != GestureRecognizerState::Failed) sendActions();
    // Changed leaves a requirement's outcome as it was, so dependents are not woken. They must be
    // told before the reset below, which would put state_ back to Possible and hide that the
    // gesture recognized.
    if (state != GestureRecognizerState::Changed) notifyDependents();
    if (isFinal(state_)) resetIfIdle();
}

void GestureRecognizer::announce() {
    auto self = shared_from_this();
    // A snapshot, since observers may add or remove others; one removed during the round is still
    // called in it.
    std::vector<std::shared_ptr<const StateObserver>> observers;
    for (const auto& [token, observer] : observers_)
        observers.push_back(observer);
    for (const auto& observer : observers)
        (*observer)(self);
}

void GestureRecognizer::sendActions() {
    auto self = shared_from_this();
    const auto registrations = registrations_;
    for (const Registration& registration : registrations) {
        // A null address marks an action without a target, which runs unconditionally. Otherwise
        // an expired target is skipped, and its registration stays in the list.
        if (registration.targetAddress && registration.target.expired()) continue;
        registration.block(self);
    }
}

void GestureRecognizer::requirementDidChange() {
    if (!pendingState_) return;
    const auto outcome = requirementsOutcome();
    if (!outcome) return;
    const auto target = *pendingState_;
    pendingState_.reset();
    if (*outcome)
        changeState(GestureRecognizerState::Failed);
    else
        attemptToRecognize(target);
}

void GestureRecognizer::notifyDependents() {
    std::erase_if(dependents_, [](const auto& weak) { return weak.expired(); });
    const auto dependents = dependents_;
    for (const auto& weak : dependents) {
        if (auto dependent = weak.lock()) dependent->requirementDidChange();
    }
}

void GestureRecognizer::resetIfIdle() {
    // While the sequence is live a final state is kept, so later touches of it are refused;
    // sequenceDidFinish does the reset then.
    if (!isInLiveSequence()) performReset();
}

void GestureRecognizer::performReset() {
    pendingState_.reset();
    requestedState_.reset();
    touches_.clear();
    sequenceIdentifier_ = 0;
    const bool changed = state_ != GestureRecognizerState::Possible;
    // Set before reset() so that overrides see Possible. Observers are told last, and only if the
    // state really moved.
    state_ = GestureRecognizerState::Possible;
    reset();
    if (changed) announce();
}

void GestureRecognizer::abandon() {
    auto self = shared_from_this();
    if (isActive(state_))
        changeState(GestureRecognizerState::Cancelled);
    else if (state_ == GestureRecognizerState::Possible && (pendingState_ || !touches_.empty()))
        changeState(GestureRecognizerState::Failed);
    // Forced even inside a live sequence. Zeroing the sequence identifier is what makes
    // requirementsOutcome of the dependents stop counting this one as undecided, so it has to come
    // before they are notified.
    performReset();
    // Those waiting for this one to fail stop waiting: it takes no part any more.
    notifyDependents();
}

bool GestureRecognizer::isInLiveSequence() const {
    auto sequence = sequence_.lock();
    return sequence && sequence->isLive();
}

// One yes is enough. Each delegate gets its own recognizer as the first argument, hence the
// swapped order in the second call.
bool GestureRecognizer::canRecognizeSimultaneouslyWith(
    const std::shared_ptr<GestureRecognizer>& other) {
    auto self = shared_from_this();
    if (auto delegate = this->delegate();
        delegate &&
        delegate->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(self, other))
        return true;
    auto otherDelegate = other->delegate();
    return otherDelegate &&
           otherDelegate->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(other,
                                                                                              self);
}

} // namespace platform
