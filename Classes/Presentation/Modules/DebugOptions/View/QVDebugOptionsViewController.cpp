/*
 * Creates the table as the controller's whole view, reports when it is loaded and fills it on
 * request. The table exists only from loadView on, so setupInitialState has to come after it.
 */
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewController.h"

#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManager.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewOutput.h"
#include "Platform/UI/TableView.h"

void QVDebugOptionsViewController::loadView() {
    tableView_ = std::make_shared<platform::TableView>();
    setView(tableView_);
}

void QVDebugOptionsViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    if (output) output->didTriggerViewReadyEvent();
}

void QVDebugOptionsViewController::viewDidLayoutSubviews() {
    platform::ViewController::viewDidLayoutSubviews();
    // The offset cancels the inset: at -20 the first row rests 20 points down. Each layout pass
    // returns the table to that position.
    tableView_->setContentInset({kTopInset, 0, 0, 0});
    tableView_->setContentOffset({0, -kTopInset});
}

void QVDebugOptionsViewController::setupInitialState() {
    if (dataDisplayManager) dataDisplayManager->displayObjectsInTableView({}, tableView_);
}
