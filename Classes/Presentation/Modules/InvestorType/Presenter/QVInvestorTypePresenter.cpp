/*
 * Drives the chooser from loading to a pick. Loaded types are kept in the state as the top level,
 * and the stack records which nodes have been opened on the way down. A tap on a row goes up a
 * level, goes down a level or picks a leaf, depending on the type's isRoot flag and children. A
 * picked leaf goes to the module output if one is set, otherwise to the interactor, whose answer
 * moves the wizard on.
 */
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypePresenter.h"

#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/State/QVInvestorTypeState.h"
#include "Classes/BusinessLogic/Models/State/QVInvsetorTypesStack.h"
#include "Classes/BusinessLogic/Models/Wizard/QVWizardWorkflow.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractorInput.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypeModuleOutput.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouterInput.h"
#include "Platform/Navigation/ModuleOutput.h"
#include "Platform/Net/URLError.h"

namespace {

bool investorTypeHasChildren(const QVInvestorType& type) {
    return type.children && !type.children->empty();
}

// Walks the whole tree, since the earlier mark can sit at any depth, also under a node that is not
// open now.
void clearInvestorTypeMarks(const std::vector<std::shared_ptr<QVInvestorType>>& types) {
    for (const auto& type : types) {
        if (!type) continue;
        type->isSelected = false;
        if (type->children) clearInvestorTypeMarks(*type->children);
    }
}

} // namespace

// Fills in a missing state or stack on first use, so callers can dereference both without a check.
QVInvestorTypeState& QVInvestorTypePresenter::currentState() {
    if (!state) state = std::make_shared<QVInvestorTypeState>();
    if (!state->investorTypesStack)
        state->investorTypesStack = std::make_shared<QVInvsetorTypesStack>();
    return *state;
}

void QVInvestorTypePresenter::updateStep(const std::string& step) {
    currentState().step = step;
}

void QVInvestorTypePresenter::didTriggerViewReadyEvent() {
    auto shown = view.lock();
    if (!shown) return;
    // The order matters: the navigation setup changes the table made by setupInitialState, and
    // load() shows the loading cover made there too.
    shown->setupInitialState();
    // The choice is made once here, so a module output has to be set before the view is ready.
    moduleOutput ? shown->setupAccountEditNavigation() : shown->setupWizardNavigation();
    load();
}

void QVInvestorTypePresenter::load() {
    if (auto shown = view.lock()) {
        // The cover goes up before the request starts, so even an answer given at once finds it
        // there to take down.
        shown->beginLoadingAnimated(true);
        shown->hideNavigationAnimated(true);
    }
    QVRequired(*this, interactor, "interactor").loadInvestorTypes();
}

void QVInvestorTypePresenter::save(const std::shared_ptr<QVInvestorType>& type) {
    QVRequired(*this, interactor, "interactor").chooseInvestorType(type);
    if (auto shown = view.lock()) {
        shown->beginLoadingAnimated(true);
        shown->hideNavigationAnimated(true);
    }
}

// The opened node above its children, or the top level.
void QVInvestorTypePresenter::showLevel(const std::shared_ptr<QVInvestorType>& node) {
    auto shown = view.lock();
    if (!shown) return;
    if (!node) {
        shown->displayInvestorTypes(currentState().originalInvestorTypes());
        return;
    }
    // The node goes first and its isRoot flag turns it into the root row. Opening A with children
    // A1 and A2 shows A, A1, A2.
    std::vector<std::shared_ptr<QVInvestorType>> rows{node};
    if (node->children) rows.insert(rows.end(), node->children->begin(), node->children->end());
    shown->displayInvestorTypes(rows);
}

void QVInvestorTypePresenter::didSelectCellWithInvestorType(
    const std::shared_ptr<QVInvestorType>& type) {
    if (!type) return;
    auto& stack = *currentState().investorTypesStack;
    // This test comes before the one for children because an opened node has children too; the
    // other way round, a tap on it would open it again instead of going back.
    if (type->isRoot) {
        type->isRoot = false;
        // Whatever pop() returns becomes the opened node. Null means there is nothing left above,
        // so the top level is shown and the navigation comes back.
        auto parent = stack.pop();
        if (parent) {
            parent->isRoot = true;
            showLevel(parent);
        } else {
            showLevel(nullptr);
            if (auto shown = view.lock()) shown->showNavigationAnimated(true);
        }
        return;
    }
    if (investorTypeHasChildren(*type)) {
        // The flag must be set before showLevel, because the row factory reads it while building
        // the rows.
        type->isRoot = true;
        stack.pushInvestorType(type);
        showLevel(type);
        if (auto shown = view.lock()) shown->hideNavigationAnimated(true);
        return;
    }
    if (moduleOutput) {
        // With a module output the pick is only handed over: nothing is saved here and no mark
        // changes.
        moduleOutput->moduleInvestorTypeDidSelectInvestorLevel(*this, type);
        QVRequired(*this, router, "router").closeModule();
        return;
    }
    save(type);
}

void QVInvestorTypePresenter::didTriggerRetryButton() {
    load();
}

void QVInvestorTypePresenter::didTriggerSkipEvent() {
    const auto& step = currentState().step;
    // Without a known step there is nothing to skip on the server side of the interactor, so the
    // router is called with no next step.
    auto next = step ? QVRequired(*this, interactor, "interactor").skipStep(*step) : std::nullopt;
    QVRequired(*this, router, "router").openModuleWithID(next);
}

void QVInvestorTypePresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type makes the cast give null, which also clears an output set earlier.
    moduleOutput = std::dynamic_pointer_cast<QVInvestorTypeModuleOutput>(output);
}

void QVInvestorTypePresenter::didTriggerCancelEvent() {
    QVRequired(*this, router, "router").closeModule();
}

void QVInvestorTypePresenter::didLoadInvsetorTypes(
    const std::vector<std::shared_ptr<QVInvestorType>>& types) {
    currentState().setOriginalInvestorTypes(types);
    if (auto shown = view.lock()) {
        shown->endLoadingAnimated(true);
        shown->showNavigationAnimated(true);
    }
    showLevel(nullptr);
}

void QVInvestorTypePresenter::didFailLoadInvestorTypesWithError(const QVError& error) {
    // The retry block holds the presenter weakly, so a view that keeps the block does not keep the
    // presenter alive.
    showConnectionError(error, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->load();
    });
}

void QVInvestorTypePresenter::didUpdateInvestorTypeInWorkflow(
    const std::shared_ptr<QVInvestorType>& type,
    const std::shared_ptr<QVWizardWorkflow>& workflow) {
    // Old marks are cleared before the new one is set, so a saved leaf that was already marked
    // ends up marked. If A2 was current and B1 is saved, A2 loses its mark and B1 gains it.
    clearInvestorTypeMarks(currentState().originalInvestorTypes());
    if (type) type->isSelected = true;
    // The open level is built again, since the marks only reach the screen when the rows are
    // configured.
    showLevel(currentState().investorTypesStack->currentInvestorType());
    if (auto shown = view.lock()) {
        shown->endLoadingAnimated(true);
        shown->showNavigationAnimated(true);
    }
    QVRequired(*this, router, "router")
        .openModuleWithID(workflow ? workflow->nextStep : std::nullopt);
}

void QVInvestorTypePresenter::didFailUpdateInvestorTypeWithError(
    const std::shared_ptr<QVInvestorType>& type, const QVError& error) {
    // The type is captured by value, so the retry saves the same leaf whatever has been tapped
    // since.
    showConnectionError(error, [weak = weak_from_this(), type] {
        if (auto self = weak.lock()) self->save(type);
    });
}

// A request the errors handler took over was answered to the member by that handler.
void QVInvestorTypePresenter::showConnectionError(const QVError& error,
                                                  std::function<void()> retry) {
    auto shown = view.lock();
    if (!shown) return;
    // Loading ends before the cancelled check, so a cancelled request does not leave the cover
    // over the list.
    shown->endLoadingAnimated(true);
    shown->showNavigationAnimated(true);
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showConnectionErrorWithRetryBlock(error, std::move(retry));
}
