/*
 * Runs two animations that mirror each other over one set of saved fields. Showing stores the
 * row's title and field, their former superviews and frames, and the distance moved; hiding
 * applies that distance with the opposite sign and then uses the rest to put both views back.
 * Views are held weakly between the two calls, so each one is checked again before use. The saved
 * state is cleared only when the hiding animation completes.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/Animator/QVAccountEditTablePickerAnimator.h"

#include "Classes/Presentation/Categories/UIScrollView+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/TableView.h"

namespace {

// Moves `subview` into `stage` without moving it on screen; answers its former frame.
platform::Rect liftIntoView(const std::shared_ptr<platform::View>& subview,
                            std::weak_ptr<platform::View>& formerSuperview,
                            const std::shared_ptr<platform::View>& stage) {
    // Frame and superview are read before addSubview, which replaces the superview and with it the
    // coordinates the frame is measured in.
    const platform::Rect frame = subview->frame();
    auto superview = subview->superview();
    formerSuperview = superview;
    const platform::Rect onStage = superview ? superview->convertRectToView(frame, stage) : frame;
    stage->addSubview(subview);
    subview->setFrame(onStage);
    return frame;
}

} // namespace

std::shared_ptr<QVAccountEditTablePickerAnimator>
QVAccountEditTablePickerAnimator::createWithParentViewNavigationBarTableViewTablePickerView(
    const std::shared_ptr<platform::View>& parentView,
    const std::shared_ptr<platform::NavigationBar>& bar,
    const std::shared_ptr<platform::TableView>& table,
    const std::shared_ptr<QVTablePickerView>& picker) {
    auto animator = std::make_shared<QVAccountEditTablePickerAnimator>();
    animator->view = parentView;
    animator->navigationBar = bar;
    animator->tableView = table;
    animator->tablePickerView = picker;
    return animator;
}

void QVAccountEditTablePickerAnimator::showTablePickerForCell(
    const std::shared_ptr<QVAccountEditTextFieldTableViewCell>& cell) {
    auto stage = view.lock();
    auto table = tableView.lock();
    // The bar is optional, but without a cell, stage or table nothing can be lifted. Both early
    // returns come before any view or saved field is changed.
    if (!cell || !stage || !table) return;
    const auto indexPath = table->indexPathForCell(cell);
    if (!indexPath) return;
    const platform::Rect row = table->rectForRowAtIndexPath(*indexPath);
    auto bar = navigationBar.lock();
    const double barHeight = bar ? bar->frame().size.height : 0;
    // The distance that brings the row's top to the top inset less the bar's height, negative when
    // the row moves up. With content offset 100, top inset 64, row at 300 and bar 44 it is 100 +
    // 64 - 300 - 44 = -180: the row, seen at 200, ends at 20.
    cellOffset =
        Frame::contentOffsetY(*table) + Frame::contentInsetTop(*table) - row.origin.y - barHeight;

    auto label = cell->titleLabel();
    cellLabel = label;
    cellLabelRect = liftIntoView(label, cellLabelSuperview, stage);
    auto field = std::static_pointer_cast<platform::TextField>(cell->textField());
    cellTextField = field;
    cellTextFieldRect = liftIntoView(field, cellTextFieldSuperview, stage);
    // Stays off until hiding has completed, so the form cannot be scrolled or tapped while two of
    // its views are out of their cell.
    table->setUserInteractionEnabled(false);

    const double offset = cellOffset;
    std::weak_ptr<QVAccountEditTablePickerAnimator> weak = weak_from_this();
    platform::View::animate(
        kLiftDuration,
        [bar, label, field, table, offset] {
            if (bar) bar->setAlpha(0);
            Frame::setTop(*label, Frame::top(*label) + offset);
            Frame::setTop(*field, Frame::top(*field) + offset);
            table->setAlpha(0);
            // The content scrolls along with the lifted views: offset 100 becomes 100 - (-180) =
            // 280, so the row at 300 is also at 20.
            Frame::setContentOffsetY(*table, Frame::contentOffsetY(*table) - offset);
        },
        [weak](bool) {
            // Weak, so a running animation does not keep the animator alive once the screen has
            // dropped it.
            auto self = weak.lock();
            if (!self) return;
            if (auto root = self->view.lock()) {
                // Layout is forced before the list starts to appear, so pending position changes
                // are not seen during the fade.
                root->setNeedsLayout();
                root->layoutIfNeeded();
            }
            platform::View::animate(kFadeInDuration, [picker = self->tablePickerView] {
                if (auto list = picker.lock()) list->setAlpha(1);
            });
        });
}

void QVAccountEditTablePickerAnimator::hideTablePicker() {
    // Copied into the block, so the animation does not depend on the field, which is reset at the
    // end.
    const double offset = cellOffset;
    platform::View::animate(
        kLiftDuration,
        [bar = navigationBar.lock(), label = cellLabel.lock(), field = cellTextField.lock(),
         table = tableView.lock(), picker = tablePickerView.lock(), offset] {
            if (bar) bar->setAlpha(1);
            if (label) Frame::setTop(*label, Frame::top(*label) - offset);
            if (field) Frame::setTop(*field, Frame::top(*field) - offset);
            if (table) {
                table->setAlpha(1);
                Frame::setContentOffsetY(*table, Frame::contentOffsetY(*table) + offset);
            }
            if (picker) {
                picker->setAlpha(0);
                // The list moves by the same distance as the title and field, so it follows them
                // while fading out.
                Frame::setTop(*picker, Frame::top(*picker) - offset);
            }
        },
        [weak = weak_from_this()](bool) {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->setUserInteractionEnabled(true);
            auto label = self->cellLabel.lock();
            auto labelHome = self->cellLabelSuperview.lock();
            if (label && labelHome) {
                // The view goes back first and gets its frame second, because the saved frame is
                // in the former superview's coordinates. If the cell has gone meanwhile, this step
                // is skipped.
                labelHome->addSubview(label);
                label->setFrame(self->cellLabelRect);
            }
            auto field = self->cellTextField.lock();
            auto fieldHome = self->cellTextFieldSuperview.lock();
            if (field && fieldHome) {
                fieldHome->addSubview(field);
                field->setFrame(self->cellTextFieldRect);
            }
            // Clearing everything leaves no trace of this row for the next one to be lifted.
            self->cellTextField.reset();
            self->cellTextFieldSuperview.reset();
            self->cellLabel.reset();
            self->cellLabelSuperview.reset();
            self->cellOffset = 0;
            self->cellLabelRect = {};
            self->cellTextFieldRect = {};
        });
}
