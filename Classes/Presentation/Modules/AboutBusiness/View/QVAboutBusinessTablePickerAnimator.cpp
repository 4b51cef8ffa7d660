/*
 * Moves the text field itself out of the form into the layer that holds the suggestion list, and
 * slides it up while the form fades. Showing records the field's parent, frame and offset; hiding
 * plays the offset back, and putFieldBack restores the rest from that record. Each show and hide
 * raises generation_, and a completion acts only if its number is still the current one. The
 * animator must be owned by a shared_ptr, or weak_from_this is empty and the completions do
 * nothing.
 */
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessTablePickerAnimator.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextField.h"

namespace {

// A positive value moves the view down, a negative one up.
void liftedMoveTop(platform::View& view, double by) {
    auto frame = view.frame();
    frame.origin.y += by;
    view.setFrame(frame);
}

} // namespace

// The layer is read from the list's parent once, here; without it showTablePickerForTextField
// returns at once.
QVAboutBusinessTablePickerAnimator::QVAboutBusinessTablePickerAnimator(
    const std::shared_ptr<platform::View>& parentView,
    const std::shared_ptr<platform::View>& navigationBar,
    const std::shared_ptr<platform::ScrollView>& scrollView,
    const std::shared_ptr<QVTablePickerView>& tablePickerView)
    : view_(parentView), scrollView_(scrollView),
      tablePickerContainerView_(tablePickerView ? tablePickerView->superview() : nullptr),
      tablePickerView_(tablePickerView), navigationBar_(navigationBar) {}

void QVAboutBusinessTablePickerAnimator::showTablePickerForTextField(
    const std::shared_ptr<platform::TextField>& field) {
    auto layer = tablePickerContainerView_.lock();
    if (!layer || !field) return;
    // A hide still under way ends at once, so the field starts from its place in the form.
    if (field->superview() == layer) putFieldBack();
    auto superview = field->superview();
    if (!superview) return;
    // Raised only after the early returns, so a call that shows nothing doesn't overtake a running
    // animation.
    const uint64_t generation = ++generation_;
    layer->setHidden(false);
    textFieldSuperview_ = superview;
    // Kept in the old parent's coordinates, because putFieldBack sets it there again.
    textFieldRect_ = field->frame();
    textField_ = field;
    // Converted to the layer's coordinates so that the field doesn't jump when it changes parents.
    const platform::Rect lifted = superview->convertRectToView(textFieldRect_, layer);
    const double statusBarHeight = platform::Application::shared()->statusBarFrame().size.height;
    // With the field at y 300 in the layer, a status bar 20 high and a gap of 8, the offset is
    // 272; moving up by 272 puts the field at 28.
    textFieldOffset_ = lifted.origin.y - statusBarHeight - kGapBelowStatusBar;
    field->setFrame(lifted);
    layer->addSubview(field);
    const double offset = textFieldOffset_;
    platform::View::animate(
        kLiftDuration,
        [bar = navigationBar_, form = scrollView_, field, offset] {
            if (auto navigationBar = bar.lock()) navigationBar->setAlpha(0);
            field->layer()->setBorderColor(ApplicationColors::qv_darkGrayBorderColor());
            field->layer()->setBorderWidth(1);
            field->layer()->setCornerRadius(4);
            liftedMoveTop(*field, -offset);
            if (auto scroll = form.lock()) {
                liftedMoveTop(*scroll, -offset);
                scroll->setAlpha(0);
            }
        },
        [weak = weak_from_this(), generation, root = view_, list = tablePickerView_](bool) {
            auto self = weak.lock();
            // After a hide or a newer show, this finished lift must not fade the list in.
            if (!self || self->generation_ != generation) return;
            if (auto parent = root.lock()) {
                // Layout is settled before the fade starts, so changes of place don't become part
                // of it.
                parent->setNeedsLayout();
                parent->layoutIfNeeded();
            }
            platform::View::animate(kListFadeDuration, [list] {
                if (auto shown = list.lock()) shown->setAlpha(1);
            });
        });
}

// Plays the lift backwards: with an offset of 272, a field at 28 returns to 300. The form's y is
// set to 0 and not moved by the offset, so it ends at the top wherever it was.
void QVAboutBusinessTablePickerAnimator::hideTablePicker() {
    const uint64_t generation = ++generation_;
    const double offset = textFieldOffset_;
    platform::View::animate(
        kLiftDuration,
        [bar = navigationBar_, form = scrollView_, field = textField_, list = tablePickerView_,
         offset] {
            if (auto navigationBar = bar.lock()) navigationBar->setAlpha(1);
            if (auto scroll = form.lock()) {
                auto frame = scroll->frame();
                frame.origin.y = 0;
                scroll->setFrame(frame);
                scroll->setAlpha(1);
            }
            if (auto lifted = field.lock()) liftedMoveTop(*lifted, offset);
            if (auto shown = list.lock()) {
                liftedMoveTop(*shown, offset);
                shown->setAlpha(0);
            }
        },
        [weak = weak_from_this(), generation](bool) {
            auto self = weak.lock();
            // A show that came during this hide has already put the field back and lifted it
            // again, and this check keeps the old completion from undoing that.
            if (self && self->generation_ == generation) self->putFieldBack();
        });
}

// If the field or its old parent is gone, the move is skipped, but the layer is still hidden and
// the record cleared.
void QVAboutBusinessTablePickerAnimator::putFieldBack() {
    auto lifted = textField_.lock();
    auto superview = textFieldSuperview_.lock();
    if (lifted && superview) {
        // The parent comes first, since the saved frame is in its coordinates.
        superview->addSubview(lifted);
        lifted->setFrame(textFieldRect_);
        lifted->layer()->setBorderColor(platform::Color::clearColor());
        lifted->layer()->setBorderWidth(0);
        lifted->layer()->setCornerRadius(0);
    }
    if (auto container = tablePickerContainerView_.lock()) container->setHidden(true);
    textField_.reset();
    textFieldSuperview_.reset();
}
