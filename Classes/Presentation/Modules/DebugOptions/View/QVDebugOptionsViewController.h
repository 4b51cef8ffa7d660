/*
 * Declares the screen's controller, which sits between the presenter, reached through output, and
 * the data display manager that fills the table.
 */
#pragma once

#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewInput.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

#include <memory>

namespace platform {
class TableView;
}

class QVDebugOptionsDataDisplayManager;
class QVDebugOptionsViewOutput;

// One table of five rows under "Feed Mode", 20 points below the top. Main thread only.
class QVDebugOptionsViewController final : public platform::ViewController,
                                           public platform::ViewControllerTransitionHandler,
                                           public QVDebugOptionsViewInput {
public:
    static constexpr double kTopInset = 20;

    // Told once the view has loaded; when null, that report is skipped.
    std::shared_ptr<QVDebugOptionsViewOutput> output;
    // When null, setupInitialState leaves the table without rows.
    std::shared_ptr<QVDebugOptionsDataDisplayManager> dataDisplayManager;

    const std::shared_ptr<platform::TableView>& tableView() const { return tableView_; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setupInitialState() override;

private:
    // Null until loadView runs; the same object is then both the controller's view and the table
    // handed to the data display manager.
    std::shared_ptr<platform::TableView> tableView_;
};
