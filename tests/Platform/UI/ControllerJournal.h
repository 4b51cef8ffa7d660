/*
 * Test doubles that turn controller life-cycle calls and navigation delegate calls into lines of
 * text. Both classes append to a journal owned by the test, so the entries of several controllers
 * and the delegate interleave in the exact order in which the calls arrived. A test can then
 * compare the whole sequence at once.
 */
#pragma once

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationControllerDelegate.h"
#include "Platform/UI/ViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace uitest {

using Journal = std::vector<std::string>;

// A controller that writes every life-cycle call into a shared journal as "name.call".
class RecordingController : public platform::ViewController {
public:
    // The journal is held by reference, so it has to outlive the controller, including a
    // controller that something else still keeps alive.
    RecordingController(std::string name, Journal& journal)
        : name_(std::move(name)), journal_(journal) {}

    void viewDidLoad() override { log("viewDidLoad"); }
    // The bool argument is not written, so animated and unanimated appearances leave the same
    // entry.
    void viewWillAppear(bool) override { log("willAppear"); }
    void viewDidAppear(bool) override { log("didAppear"); }
    void viewWillDisappear(bool) override { log("willDisappear"); }
    void viewDidDisappear(bool) override { log("didDisappear"); }
    void viewDidLayoutSubviews() override { log("didLayout"); }

    const std::string& name() const { return name_; }

protected:
    // A controller named "home" writes "home.willAppear". Subclasses can call this to add entries
    // in the same form.
    void log(const std::string& call) { journal_.push_back(name_ + "." + call); }

private:
    std::string name_;
    Journal& journal_;
};

// Writes the navigation delegate's calls into the journal.
class RecordingNavigationDelegate : public platform::NavigationControllerDelegate {
public:
    explicit RecordingNavigationDelegate(Journal& journal) : journal_(journal) {}

    // Delegate entries put the controller's name after a space, as in "delegate.willShow home",
    // which keeps them apart from the controller's own "home.willAppear".
    void navigationControllerWillShowViewControllerAnimated(
        const std::shared_ptr<platform::NavigationController>&,
        const std::shared_ptr<platform::ViewController>& controller, bool) override {
        journal_.push_back("delegate.willShow " + nameOf(controller));
    }
    void navigationControllerDidShowViewControllerAnimated(
        const std::shared_ptr<platform::NavigationController>&,
        const std::shared_ptr<platform::ViewController>& controller, bool) override {
        journal_.push_back("delegate.didShow " + nameOf(controller));
    }

private:
    static std::string nameOf(const std::shared_ptr<platform::ViewController>& controller) {
        // The cast yields null for a null pointer or another controller type, and such a
        // controller is written as "?" instead of failing the call.
        auto recording = std::dynamic_pointer_cast<RecordingController>(controller);
        return recording ? recording->name() : "?";
    }

    Journal& journal_;
};

} // namespace uitest
