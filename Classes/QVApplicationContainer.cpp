#include "Classes/QVApplicationContainer.h"

#include "Classes/QVAppDelegate.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

void QVApplicationContainer::install() {
    platform::Application::shared()->setDelegateHook(&QVApplicationContainer::activate);
}

platform::Container* QVApplicationContainer::container() {
    return current().get();
}

void QVApplicationContainer::reset() {
    platform::Application::shared()->setDelegateHook(nullptr);
    current().reset();
}

std::unique_ptr<platform::Container>& QVApplicationContainer::current() {
    static std::unique_ptr<platform::Container> container;
    return container;
}

void QVApplicationContainer::activate(
    const std::shared_ptr<platform::ApplicationDelegate>& delegate) {
    auto appDelegate = std::dynamic_pointer_cast<QVAppDelegate>(delegate);
    if (!appDelegate) return;
    current() = std::make_unique<platform::Container>(QVAppDelegate::initialAssemblies());
    current()->injectProperties(appDelegate);
    auto window = std::make_shared<platform::Window>(platform::Screen::mainScreen()->bounds());
    window->setRootViewController(std::make_shared<platform::ViewController>());
    window->makeKeyAndVisible();
    appDelegate->window = window;
}
