#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TouchResponder.h"

// The inner scroll view of a swipeable row: its pan begins only for a mostly sideways movement,
// and goes along with the table's only while the finger barely moves vertically. Like a scroll
// view on a device it keeps the row's touches, so the table never selects the row itself; the
// cell does, from its own recognizers.
class QVTableViewCellScrollView final : public platform::ScrollView,
                                        public platform::GestureRecognizerDelegate,
                                        public platform::TouchResponder {
public:
    void touchesBegan(const Touches&) override {}
    void touchesMoved(const Touches&) override {}
    void touchesEnded(const Touches&) override {}
    void touchesCancelled(const Touches&) override {}

    static constexpr double kMaxSimultaneousVerticalVelocity = 0.25;

    bool gestureRecognizerShouldBegin(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer) override;
    bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
        const std::shared_ptr<platform::GestureRecognizer>& otherGestureRecognizer) override;
};
