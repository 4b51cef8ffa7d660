#pragma once

#include "Platform/UI/Color.h"

#include <optional>

// What a screen shown in a QVNavigationController may ask of its bar; an empty answer leaves the
// default (alpha 1, the application's tint).
class QVNavigationBarPreferences {
public:
    virtual ~QVNavigationBarPreferences() = default;

    virtual std::optional<double> preferredNavigationBarAlpha() const { return std::nullopt; }
    virtual std::optional<platform::Color> preferredNavigationBarTintColor() const {
        return std::nullopt;
    }
};
