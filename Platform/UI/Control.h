#pragma once

#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/ControlState.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A view that turns touches into events for its targets. A target is held weakly, and an action
// is known by its name: adding the same target and action for an event twice registers it once,
// and removal goes by target (and name). Touches arrive through the tracking calls, in the
// control's coordinates, from the touch synthesizer.
class Control : public View {
public:
    using Action = std::function<void(const std::shared_ptr<Control>& sender)>;

    Control();
    explicit Control(const Rect& frame);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    ControlState state() const;
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }

    // An empty target: the action runs for as long as the control lives.
    void addTarget(const std::shared_ptr<void>& target, std::string action, Action block,
                   ControlEvents events);
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, std::string action,
                   void (T::*method)(const std::shared_ptr<Control>&), ControlEvents events) {
        std::weak_ptr<T> weak = target;
        addTarget(
            target, std::move(action),
            [weak, method](const std::shared_ptr<Control>& sender) {
                if (auto strong = weak.lock()) ((*strong).*method)(sender);
            },
            events);
    }
    // An empty target removes every target; an empty action every action of the target.
    void removeTarget(const std::shared_ptr<void>& target, const std::string& action,
                      ControlEvents events);
    // The action names registered for the target and any of the events, in order of adding.
    std::vector<std::string> actionsForTarget(const std::shared_ptr<void>& target,
                                              ControlEvents events) const;
    // Runs, in order of adding, every action registered for any of the events.
    void sendActionsForControlEvents(ControlEvents events);

    // Touch tracking. A disabled control ignores touches.
    virtual void beginTracking(Point point);
    virtual void continueTracking(Point point);
    virtual void endTracking(Point point);
    virtual void cancelTracking();

    std::string describe() const override;

protected:
    // The state words for describe(): "highlighted", "selected", "disabled".
    std::string stateDescription() const;

private:
    // A registration whose target is gone matches nothing and sends nothing.
    struct Registration {
        std::weak_ptr<void> target;
        const void* targetAddress;
        std::string action;
        Action block;
        ControlEvents events;
    };

    static bool isFor(const Registration& registration, const std::shared_ptr<void>& target);

    std::vector<Registration> registrations_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};

} // namespace platform
