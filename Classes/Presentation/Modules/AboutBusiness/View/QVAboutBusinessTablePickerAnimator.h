#pragma once

#include "Platform/UI/Rect.h"

#include <cstdint>
#include <memory>

namespace platform {
class NavigationBar;
class ScrollView;
class TextField;
class View;
} // namespace platform

class QVTablePickerView;

// Lifts the focused field of the about-your-business form to just under the status bar and fades
// the suggestion list in below it, the form and the navigation bar out; hiding puts it all back.
// Holds every view weakly; the owner decides when to show and hide, and a show or hide during the
// other's animation wins over it. Main thread only.
class QVAboutBusinessTablePickerAnimator
    : public std::enable_shared_from_this<QVAboutBusinessTablePickerAnimator> {
public:
    static constexpr double kLiftDuration = 0.3;
    static constexpr double kListFadeDuration = 0.2;
    static constexpr double kGapBelowStatusBar = 8;

    // The list must already sit in its layer.
    QVAboutBusinessTablePickerAnimator(const std::shared_ptr<platform::View>& parentView,
                                       const std::shared_ptr<platform::View>& navigationBar,
                                       const std::shared_ptr<platform::ScrollView>& scrollView,
                                       const std::shared_ptr<QVTablePickerView>& tablePickerView);

    std::shared_ptr<platform::TextField> textField() const { return textField_.lock(); }
    double textFieldOffset() const { return textFieldOffset_; }

    void showTablePickerForTextField(const std::shared_ptr<platform::TextField>& field);
    void hideTablePicker();

private:
    void putFieldBack();

    std::weak_ptr<platform::View> view_;
    std::weak_ptr<platform::ScrollView> scrollView_;
    std::weak_ptr<platform::View> tablePickerContainerView_;
    std::weak_ptr<QVTablePickerView> tablePickerView_;
    std::weak_ptr<platform::View> navigationBar_;
    std::weak_ptr<platform::TextField> textField_;
    std::weak_ptr<platform::View> textFieldSuperview_;
    platform::Rect textFieldRect_;
    double textFieldOffset_ = 0;
    // Counts shows and hides, so the end of an overtaken animation changes nothing.
    uint64_t generation_ = 0;
};
