/*
 * Carries out the search screen's own transitions by passing a segue identifier and the screen's
 * transition handler to QVModuleOpener. The two ways of closing need nothing more, while the
 * show-all screen is also configured through its module input. A transition added here needs its
 * entry in destinations() as well, which is written out by hand.
 */
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"

#include "Classes/Presentation/Modules/SearchDetails/Presenter/QVSearchDetailsModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVSearchMainRouter::close() {
    QVModuleOpener::performSegue(transitionHandler(), QVSearchMainRouterCloseSearchSegueIdentifier);
}

void QVSearchMainRouter::closeToChat() {
    QVModuleOpener::performSegue(transitionHandler(), QVSearchMainRouterCloseToChatSegueIdentifier);
}

void QVSearchMainRouter::showAllSearchesForQuerySearchBlockModuleOutput(
    const std::string& query, const std::shared_ptr<QVSearchBlock>& searchBlock,
    const Output& moduleOutput) {
    // The closure captures by value, so the query, block and output stay valid even if it runs
    // after this method has returned.
    QVModuleOpener::performSegue<QVSearchDetailsModuleInput>(
        transitionHandler(), QVSearchMainShowAllSearchesContentSegueIdentifier,
        [=](const std::shared_ptr<QVSearchDetailsModuleInput>& input) {
            input->configureModuleWithQuerySearchBlock(query, searchBlock);
            return moduleOutput;
        });
}

std::vector<QVRouteDestination> QVSearchMainRouter::destinations() {
    std::vector<QVRouteDestination> all;
    all.push_back(QVRouteDestination::bySegue(QVSearchMainRouterCloseSearchSegueIdentifier));
    all.push_back(QVRouteDestination::bySegue(QVSearchMainRouterCloseToChatSegueIdentifier));
    all.push_back(QVRouteDestination::bySegue(QVSearchMainShowAllSearchesContentSegueIdentifier));
    return all;
}
