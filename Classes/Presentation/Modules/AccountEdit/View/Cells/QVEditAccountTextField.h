#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TextField.h"

#include <memory>

// A one-line field whose text keeps its place when editing starts: inset by contentInsets and
// stopping before the clear button while it shows; it can hide its caret and refuse edit actions.
class QVEditAccountTextField final : public platform::TextField {
public:
    static constexpr double kClearButtonWidth = 19;
    static constexpr double kClearButtonInset = 16;

    platform::EdgeInsets contentInsets;
    bool shouldHideCaret = false;
    bool disableActions = false;

    bool isClearButtonShowing() const;
    platform::Rect textRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect editingRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect clearButtonRectForBounds(const platform::Rect& bounds) const override;
    platform::Rect caretRectForPosition(size_t position) const override;
    bool canPerformActionWithSender(const std::string& action,
                                    const std::shared_ptr<void>& sender) const override;
};
