/*
 * Answers the view-ready event by telling the attached page to build its initial state.
 */
#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/Presenter/QVContentPagesPagingPlaceholderPresenter.h"

#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewInput.h"

void QVContentPagesPagingPlaceholderPresenter::didTriggerViewReadyEvent() {
    // The page is stored under its general type; a page that is gone or of another type is
    // skipped.
    if (auto page = std::dynamic_pointer_cast<QVContentPagesPagingPlaceholderViewInput>(view()))
        page->setupInitialState();
}
