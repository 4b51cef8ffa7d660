#pragma once

#include "Platform/UI/Rect.h"

#include <memory>

namespace platform {
class Label;
class NavigationBar;
class TableView;
class TextField;
class View;
} // namespace platform

class QVAccountEditTextFieldTableViewCell;
class QVTablePickerView;

// Makes room for suggestions under a text row: lifts the row's title and field out of the table
// to the top of the screen while the bar and the form fade, then fades the suggestions in; hiding
// reverses each step and puts both views back into their cell. The host calls show only when
// nothing is lifted and hide only when something is. Main thread only.
class QVAccountEditTablePickerAnimator final
    : public std::enable_shared_from_this<QVAccountEditTablePickerAnimator> {
public:
    static constexpr double kLiftDuration = 0.3;
    static constexpr double kFadeInDuration = 0.2;

    static std::shared_ptr<QVAccountEditTablePickerAnimator>
    createWithParentViewNavigationBarTableViewTablePickerView(
        const std::shared_ptr<platform::View>& view,
        const std::shared_ptr<platform::NavigationBar>& navigationBar,
        const std::shared_ptr<platform::TableView>& tableView,
        const std::shared_ptr<QVTablePickerView>& tablePickerView);

    std::weak_ptr<platform::View> view;
    std::weak_ptr<platform::NavigationBar> navigationBar;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<QVTablePickerView> tablePickerView;
    std::weak_ptr<platform::Label> cellLabel;
    std::weak_ptr<platform::View> cellLabelSuperview;
    platform::Rect cellLabelRect;
    std::weak_ptr<platform::TextField> cellTextField;
    std::weak_ptr<platform::View> cellTextFieldSuperview;
    platform::Rect cellTextFieldRect;
    double cellOffset = 0;

    void showTablePickerForCell(const std::shared_ptr<QVAccountEditTextFieldTableViewCell>& cell);
    void hideTablePicker();
};
