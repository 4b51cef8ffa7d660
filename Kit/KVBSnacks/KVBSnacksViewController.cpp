/*
 * Answers rotation questions for the snack window by passing them to the newest tracked controller
 * that is not a snack controller, looked up afresh on each call, and falls back to the base class
 * when there is none.
 */
#include "Kit/KVBSnacks/KVBSnacksViewController.h"

#include "Kit/KVBSnacks/UIApplication+JDWEXtensions.h"

#include <ranges>

std::shared_ptr<platform::ViewController> KVBSnacksViewController::visibleViewController() {
    for (const auto& weak : std::views::reverse(JDWEXtensions::visibleViewControllers())) {
        auto controller = weak.lock();
        // The snack window's root can itself be in the record; without this check it could pick
        // itself and the rotation methods below would call themselves without end.
        if (controller && !std::dynamic_pointer_cast<KVBSnacksViewController>(controller))
            return controller;
    }
    return nullptr;
}

platform::InterfaceOrientationMask KVBSnacksViewController::supportedInterfaceOrientations() const {
    auto visible = visibleViewController();
    return visible ? visible->supportedInterfaceOrientations()
                   : ViewController::supportedInterfaceOrientations();
}

bool KVBSnacksViewController::shouldAutorotate() const {
    auto visible = visibleViewController();
    return visible ? visible->shouldAutorotate() : ViewController::shouldAutorotate();
}
