/*
 * Drives a pager over a list that arrives in chunks, keeping its position and loading flags in one
 * shared state object. Configuration stores the opening position and fetches the first chunk; the
 * view-ready event then shows it. A drag at the end of the list asks for the next chunk, which
 * waits in additionalObjects while the pages move and joins the list once they rest. An extra
 * paging page after the last object stands for what is still to come. Configure the module before
 * the view loads, because the ready event reads the type and index.
 */
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesPresenter.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/States/ContentPages/QVContentPagesState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractorInput.h"
#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/ViewController.h"

#include <algorithm>
#include <iostream>

void QVContentPagesPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null, and reportFocus then reports nothing.
    moduleOutput = std::dynamic_pointer_cast<QVContentPagesModuleOutput>(output);
}

void QVContentPagesPresenter::configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
    const std::shared_ptr<QVBaseObject>& object, int64_t index, int32_t type,
    const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) {
    auto& s = requiredState();
    s.index = index;
    s.initialObject = object;
    s.type = type;
    s.contentModuleOutput = contentModuleOutput;
    // The answer comes during this call and its handler reads the index and type, so the state
    // must be filled first.
    requiredInteractor().fetchCurrentObjectsChunkWithType(type);
}

void QVContentPagesPresenter::didTriggerViewReadyEvent() {
    auto screen = view.lock();
    if (!screen) return;
    const auto& s = requiredState();
    screen->setupInitialState();
    screen->setScrollEnabled(s.type != QVContentStorageTypeNone);
    // A scroll to a non-zero index ends in didStopScrolling through its completion, but without a
    // drag that only turns rendering on.
    if (s.index != 0)
        screen->scrollToPageAtIndexAnimatedNeedReload(s.index, false, false);
    else
        screen->reloadData();
    setRenderingAllowed(true);
}

// One page per object plus the paging page while paging is on: 10 objects give 11 pages, or 10
// once paging is off.
uint64_t QVContentPagesPresenter::didRequestNumberOfPages() {
    const auto& s = requiredState();
    if (s.objects.empty() && s.isPagingDisabled) return s.initialObject ? 1 : 0;
    return s.objects.size() + (s.isPagingDisabled ? 0 : 1);
}

// Null stands for the paging page: with 10 objects, index 9 gives the last object and index 10
// gives null.
std::shared_ptr<QVBaseObject> QVContentPagesPresenter::objectAtIndex(int64_t index) const {
    const auto& s = requiredState();
    const auto n = static_cast<int64_t>(s.objects.size());
    if (index >= 0 && index < n) return s.objects[static_cast<size_t>(index)];
    if (n == 0 && index == 0) return s.initialObject;
    return nullptr;
}

std::string QVContentPagesPresenter::reusableIdentifierForObjectAtIndex(int64_t index) {
    // Page 0 of an empty list shows the opening object: a page of its class, not the paging page.
    auto object = objectAtIndex(index);
    return object ? object->className() : kPagingReuseIdentifier;
}

std::shared_ptr<platform::ViewController>
QVContentPagesPresenter::pageForObjectAtIndex(int64_t index) {
    if (index < 0) return nullptr;
    const auto& s = requiredState();
    auto& pages = requiredInteractor();
    auto object = objectAtIndex(index);
    auto module = pages.moduleForObjectWithOutput(object, s.contentModuleOutput);
    if (!module && object) {
        std::cerr << "[CONTENT PAGES MODULE ERROR] no page for an object of type "
                  << object->type.value_or("(none)") << "\n";
        module = pages.moduleForObjectWithOutput(nullptr, s.contentModuleOutput);
    }
    auto page = module ? module->view() : nullptr;
    if (!page) return nullptr;
    page->setIndex(index);
    // A neighbour built ahead of time stays unrendered; only the page at the current index may
    // render at once.
    module->setContentRenderingAllowed(index == s.index);
    return page->viewController();
}

void QVContentPagesPresenter::configurePageWithObjectAtIndex(
    const std::shared_ptr<QVFeedContentPage>& page, int64_t index) {
    auto module = page ? page->module() : nullptr;
    if (!module) return;
    // The object goes in first, since neither fetch takes an argument saying what to load.
    module->configureWithObject(objectAtIndex(index));
    module->fetchCachedContent();
    module->fetchFreshContent();
}

void QVContentPagesPresenter::configurePlaceholderForPageWithObjectAtIndex(
    const std::shared_ptr<QVFeedContentPage>& page, int64_t index) {
    auto module = page ? page->module() : nullptr;
    if (!module) return;
    const auto& objects = requiredState().objects;
    const bool inList = index >= 0 && index < static_cast<int64_t>(objects.size());
    module->configurePlaceholderWithObject(inList ? objects[static_cast<size_t>(index)] : nullptr);
}

void QVContentPagesPresenter::didStartScrolling() {
    auto& s = requiredState();
    s.isScrolling = true;
    setRenderingAllowed(false);
    // Only the last object and the paging page get past this: with 10 objects, index 8 returns and
    // index 9 goes on.
    if (s.isPagingDisabled || s.index + 1 < static_cast<int64_t>(s.objects.size())) return;
    // A chunk on its way or not yet appended blocks another request, which would overwrite
    // additionalObjects.
    if (s.isLoadingNextPage || !s.additionalObjects.empty()) return;
    // Set before the fetch, because the answer can come during the call and didReceiveObjectsChunk
    // tells a next chunk from the first by this flag.
    s.isLoadingNextPage = true;
    requiredInteractor().fetchNextObjectsChunkWithType(s.type);
}

void QVContentPagesPresenter::didStopScrolling() {
    std::weak_ptr<QVContentPagesPresenter> weak = shared_from_this();
    // Rendering resumes in a later main-queue task, and the weak pointer lets the presenter go
    // away before it runs.
    platform::DispatchQueue::main()->async([weak] {
        if (auto self = weak.lock()) self->setRenderingAllowed(true);
    });
    auto& s = requiredState();
    if (!s.isScrolling) return;
    s.isScrolling = false;
    // Appending comes before reporting: at rest on index 10 of 10 objects, objects[10] exists only
    // once the chunk has joined the list.
    appendWaitingChunk();
    switchPagingOff();
    reportFocus();
}

void QVContentPagesPresenter::didUpdateCurrentIndexTo(int64_t index) {
    requiredState().index = index;
}

void QVContentPagesPresenter::didReceiveObjectsChunk(const std::optional<Objects>& chunk) {
    auto& s = requiredState();
    const bool empty = !chunk || chunk->empty();
    if (!s.isLoadingNextPage) {
        if (empty) return;
        auto objects = pagedObjects(*chunk);
        if (objects.empty()) return;
        // The opening index counts the objects that have pages before it.
        const auto before =
            std::min(static_cast<size_t>(std::max<int64_t>(s.index, 0)), chunk->size());
        // In a chunk A, X, B, C where X has no page, opening index 3 has A and B before it and
        // becomes 2, the place of C in the filtered list.
        const auto paged = pagedObjects(Objects(chunk->begin(), chunk->begin() + before)).size();
        // The cap covers an opening object that was itself dropped at the end: for A, X and index
        // 1, one paged object comes before, but the last valid index is 0.
        s.index = static_cast<int64_t>(std::min(paged, objects.size() - 1));
        s.objects = std::move(objects);
        if (!requiredInteractor().canFetchNextContentChunkWithType(s.type))
            s.isPagingDisabled = true;
        return;
    }
    if (empty) {
        // isLoadingNextPage stays set here, so a drag before paging goes off asks for nothing
        // more.
        s.needTurnOffPaging = true;
        if (!s.isScrolling) switchPagingOff();
        return;
    }
    // Taken before appending, which moves the end: index 10 lies past 10 objects but inside 15.
    const bool onPagingPage = s.index >= static_cast<int64_t>(s.objects.size());
    s.additionalObjects = pagedObjects(*chunk);
    s.isLoadingNextPage = false;
    const bool more = requiredInteractor().canFetchNextContentChunkWithType(s.type);
    if (s.additionalObjects.empty()) {
        // Nothing of it has a page; the next drag asks for the chunk after it.
        if (!more) {
            s.needTurnOffPaging = true;
            if (!s.isScrolling) switchPagingOff();
        }
        return;
    }
    s.needReload = true;
    if (!more) s.isPagingDisabled = true;
    // Appending reloads the pager, so while the pages move it is left to didStopScrolling.
    if (s.isScrolling) return;
    appendWaitingChunk();
    if (onPagingPage) reportFocus();
}

// A failure is no end of the list: paging stays on and the next drag asks again.
void QVContentPagesPresenter::didFailToReceiveObjectsChunkWithError(const QVError&) {
    auto& s = requiredState();
    if (!s.isLoadingNextPage) return;
    s.isLoadingNextPage = false;
    const auto n = static_cast<int64_t>(s.objects.size());
    // Only a pager at rest on the paging page is sent back to the last object; an empty list has
    // no object to go back to.
    if (s.isScrolling || s.index < n || n == 0) return;
    if (auto screen = view.lock())
        screen->scrollToPageAtIndexAnimatedNeedReload(n - 1, true, false);
}

QVContentPagesPresenter::Objects QVContentPagesPresenter::pagedObjects(const Objects& objects) {
    auto& pages = requiredInteractor();
    Objects paged;
    for (const auto& object : objects) {
        if (pages.hasPageForObject(object)) paged.push_back(object);
    }
    return paged;
}

void QVContentPagesPresenter::appendWaitingChunk() {
    auto& s = requiredState();
    // needReload marks a waiting chunk, so callers need not check for one and a chunk is appended
    // once.
    if (!s.needReload) return;
    s.objects.insert(s.objects.end(), s.additionalObjects.begin(), s.additionalObjects.end());
    s.additionalObjects.clear();
    s.needReload = false;
    if (auto screen = view.lock()) screen->reloadData();
    setRenderingAllowed(true);
}

void QVContentPagesPresenter::switchPagingOff() {
    auto& s = requiredState();
    if (!s.needTurnOffPaging) return;
    s.needTurnOffPaging = false;
    s.isPagingDisabled = true;
    const auto n = static_cast<int64_t>(s.objects.size());
    if (auto screen = view.lock()) {
        // From the paging page the pager first moves to the last object and reloads after the
        // scroll, so the page being left stays in place until then.
        if (s.index >= n && n > 0)
            screen->scrollToPageAtIndexAnimatedNeedReload(n - 1, true, true);
        else
            // The paging page must not stay on as an endless loader next to this page.
            screen->reloadData();
    }
    setRenderingAllowed(true);
}

void QVContentPagesPresenter::setRenderingAllowed(bool allowed) {
    auto screen = view.lock();
    if (!screen) return;
    for (const auto& controller : screen->activePages()) {
        auto page = std::dynamic_pointer_cast<QVFeedContentPage>(controller);
        auto module = page ? page->module() : nullptr;
        if (module) module->setContentRenderingAllowed(allowed);
    }
}

void QVContentPagesPresenter::reportFocus() {
    const auto& s = requiredState();
    // The check is against the list alone, so neither the paging page nor an opening object shown
    // for an empty list is reported.
    if (!moduleOutput || s.index < 0 || s.index >= static_cast<int64_t>(s.objects.size())) return;
    moduleOutput->moduleContentPagesDidFocusOnObject(shared_from_this(),
                                                     s.objects[static_cast<size_t>(s.index)]);
}

QVContentPagesState& QVContentPagesPresenter::requiredState() const {
    return QVRequired(*this, state, "state");
}

QVContentPagesInteractorInput& QVContentPagesPresenter::requiredInteractor() const {
    return QVRequired(*this, interactor, "interactor");
}
