#pragma once

#include "Platform/UI/ViewController.h"

#include <functional>
#include <memory>

// Nothing can be presented over a screen whose modal screen is leaving: runs `block` with
// `presenter` once that dismissal has ended, checked turn by turn, unless the presenter has gone
// meanwhile. At once when no modal screen is leaving.
void whenModalDismissalEnds(
    const std::shared_ptr<platform::ViewController>& presenter,
    std::function<void(const std::shared_ptr<platform::ViewController>&)> block);
