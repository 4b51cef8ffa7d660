/*
 * Builds the dependency container and the first window once the application has its delegate.
 * install stores the screens' assemblies and registers activate as the delegate hook, so it must
 * come before the delegate is set. activate merges the assemblies, injects the delegate and shows
 * "Main"; reset clears the hook and the shared static state.
 */
#include "Classes/QVApplicationContainer.h"

#include "Classes/QVAppDelegate.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

void QVApplicationContainer::install(std::vector<platform::AssemblyClass> screenAssemblies) {
    // The class name is required because the parameter hides the function. A second install
    // replaces the earlier list.
    QVApplicationContainer::screenAssemblies() = std::move(screenAssemblies);
    platform::Application::shared()->setDelegateHook(&QVApplicationContainer::activate);
}

platform::Container* QVApplicationContainer::container() {
    return current().get();
}

void QVApplicationContainer::reset() {
    platform::Application::shared()->setDelegateHook(nullptr);
    platform::StoryboardRegistry::shared().setContainer(nullptr);
    screenAssemblies().clear();
    current().reset();
}

std::shared_ptr<platform::Container>& QVApplicationContainer::current() {
    static std::shared_ptr<platform::Container> container;
    return container;
}

std::vector<platform::AssemblyClass>& QVApplicationContainer::screenAssemblies() {
    static std::vector<platform::AssemblyClass> assemblies;
    return assemblies;
}

void QVApplicationContainer::activate(
    const std::shared_ptr<platform::ApplicationDelegate>& delegate) {
    auto appDelegate = std::dynamic_pointer_cast<QVAppDelegate>(delegate);
    // A delegate of another type leaves the current container and window untouched.
    if (!appDelegate) return;
    auto assemblies = QVAppDelegate::initialAssemblies();
    assemblies.insert(assemblies.end(), screenAssemblies().begin(), screenAssemblies().end());
    current() = std::make_shared<platform::Container>(assemblies);
    // Must precede the storyboard call below, which names no container of its own.
    platform::StoryboardRegistry::shared().setContainer(current());
    current()->injectProperties(appDelegate);
    auto window = std::make_shared<platform::Window>(platform::Screen::mainScreen()->bounds());
    // Without a registered "Main" the window still gets a root, an empty controller.
    const bool hasMain =
        platform::StoryboardRegistry::shared().definitionNamed(kMainStoryboardName) != nullptr;
    window->setRootViewController(
        hasMain ? platform::Storyboard::storyboardWithName(kMainStoryboardName)
                      ->instantiateInitialViewController()
                : std::make_shared<platform::ViewController>());
    window->makeKeyAndVisible();
    appDelegate->window = window;
}
