/*
 * Drives the chooser from the view's events, with moduleOutput deciding between two flows over the
 * same list. When the view is ready the levels become section items and go to the view; when it
 * appears, the navigation bar is set up for the flow in use. A choice disables the list, then
 * either closes the module and goes to moduleOutput, or goes to the interactor, whose callbacks
 * enable the list again. The view is held weakly, so it is locked before each use.
 */
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelPresenter.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractorInput.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelSectionItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewInput.h"
#include "Platform/Navigation/ModuleOutput.h"
#include "Platform/Net/URLError.h"

std::vector<std::shared_ptr<QVInvestorLevel>> QVInvestorLevelPresenter::fixedInvestorLevels() {
    // The columns are read by position below: uniqueID, title, summary.
    const char* const rows[][3] = {
        {"QVROLE_0100_EXPERIENCED", "Experienced", "institutional investor or manager"},
        {"QVROLE_0200_JUNIOR", "Junior-level", "institutional investor or manager"},
        {"QVROLE_0300_STUDENT", "Student or graduate",
         "exploring institutional investor career path"},
        {"QVROLE_0400_OTHER", "Other", "(e.g. recruiter, reporter, service provider, etc.)"},
    };
    std::vector<std::shared_ptr<QVInvestorLevel>> levels;
    for (const auto& row : rows) {
        auto level = std::make_shared<QVInvestorLevel>();
        level->uniqueID = row[0];
        level->title = row[1];
        level->summary = row[2];
        levels.push_back(std::move(level));
    }
    return levels;
}

void QVInvestorLevelPresenter::configureModule() {
    investorLevels = fixedInvestorLevels();
}

void QVInvestorLevelPresenter::configureModuleWithInvestorLevels(
    std::vector<std::shared_ptr<QVInvestorLevel>> levels) {
    investorLevels = std::move(levels);
}

void QVInvestorLevelPresenter::didTriggerViewReadyEvent() {
    auto shown = view.lock();
    if (!shown) return;
    shown->setupInitialState();
    // Only a list that was never set falls back to the fixed levels. An empty list passed in by
    // the caller counts as set and shows no rows.
    if (!investorLevels) configureModule();
    shown->displaySectionItems(QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                                   .sectionItemsWithInvestorLevels(*investorLevels));
}

void QVInvestorLevelPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // The cast gives null for any other kind of output, and for null itself, which also clears an
    // earlier output.
    moduleOutput = std::dynamic_pointer_cast<QVInvestorLevelModuleOutput>(output);
}

void QVInvestorLevelPresenter::didTriggerViewAppearEvent() {
    auto shown = view.lock();
    if (!shown) return;
    moduleOutput ? shown->setupAccountEditNavigation() : shown->setupWizardNavigation();
}

void QVInvestorLevelPresenter::didTriggerCancelEvent() {
    QVRequired(*this, router, "router").closeModule();
}

void QVInvestorLevelPresenter::didSelectInvestorLevel(
    const std::shared_ptr<QVInvestorLevel>& level) {
    // Disabled before anything else, so that a second tap cannot pick another level while this one
    // is being handled.
    if (auto shown = view.lock()) shown->setUserInteractionEnabled(false);
    if (moduleOutput) {
        QVRequired(*this, router, "router").closeModule();
        moduleOutput->moduleInvestorLevel(*this, level);
        // Returning here keeps the interactor out of this flow, so no callback follows and the
        // list stays disabled.
        return;
    }
    QVRequired(*this, interactor, "interactor").setInvestorLevel(level);
}

void QVInvestorLevelPresenter::didSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>&,
                                                   const std::optional<std::string>& nextStepID) {
    // The next step is requested while the list is still disabled; enabling it afterwards leaves
    // the page usable if the member comes back to it.
    QVRequired(*this, router, "router").openModuleWithID(nextStepID);
    if (auto shown = view.lock()) shown->setUserInteractionEnabled(true);
}

// A request the errors handler took over was answered to the member by that handler.
void QVInvestorLevelPresenter::didFailToSetInvestorLevel(const std::shared_ptr<QVInvestorLevel>&,
                                                         const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // The list is enabled and cleared for every error, before the cancellation check, so that a
    // cancelled request also leaves the page ready for another choice.
    shown->setUserInteractionEnabled(true);
    shown->deselectAllItems();
    // A cancelled request ends without an alert.
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
}
