#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"
#include "Platform/Navigation/ModuleInput.h"
#include "Platform/Navigation/ModuleOutput.h"
#include "Platform/Navigation/StoryboardSegue.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace navtest {

using Journal = std::vector<std::string>;

// What the screens below write: "Scene.call", "chain", "transition" and the like.
Journal& journal();

// A screen's presenter: its module input and, for the screens it opens, their module output.
class Presenter : public platform::ModuleInput, public platform::ModuleOutput {
public:
    void configureModuleWithText(std::string text) { configuredText = std::move(text); }
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override {
        moduleOutput = output;
    }

    std::weak_ptr<platform::ViewController> view;
    std::string configuredText;
    std::weak_ptr<platform::ModuleOutput> moduleOutput;
};

// A screen of the test storyboard; it writes its appearance and the segues it prepares.
class ScreenController : public platform::ViewController,
                         public platform::ViewControllerTransitionHandler {
public:
    std::shared_ptr<Presenter> output;

    void viewWillAppear(bool) override { log("willAppear"); }
    void viewDidAppear(bool) override { log("didAppear"); }
    void prepareForSegue(const platform::StoryboardSegue& segue, const std::any&) override {
        log("prepare " + segue.identifier());
    }

private:
    void log(const std::string& call) { journal().push_back(restorationIdentifier() + "." + call); }
};

// The screens' module: the controller carries its presenter as output and as module input.
class ScreensAssembly : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<ScreenController> screen();
    std::shared_ptr<Presenter> presenter();

protected:
    void declare() override;
};

// Registers storyboard "Main" with the registry:
//   Root (initial): a navigation controller holding Home
//   Home --show_details (push)--> Details; Home --show_chat (modal)--> ChatNavigation;
//   Home --show_custom (custom, pushes and writes "perform")--> Details;
//   Home --embed_chat (embed)--> Chat;
//   ChatNavigation: a navigation controller holding Chat; Chat --unwind_to_home--> Home;
//   Details --show_chat (modal)--> ChatNavigation.
void registerMainStoryboard();

} // namespace navtest
