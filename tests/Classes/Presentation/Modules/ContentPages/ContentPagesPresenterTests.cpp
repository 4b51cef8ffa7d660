/*
 * Drives the content pages presenter through its public calls, with test doubles for the storage,
 * the view and the module's output. The fixture joins the four, configures the presenter with an
 * opening object, and the tests then play the pages' part: a drag starts, the index changes, the
 * drag stops. A request for the current chunk is answered inside the call, while a request for the
 * next one is just counted, so each test chooses when its answer or error arrives. Results are
 * read from the presenter's state and page count and from the logs that the view and the output
 * keep.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/States/ContentPages/QVContentPagesState.h"
#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractorInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesPresenter.h"
#include "Classes/Presentation/Modules/ContentPages/QVContentPagesModuleOutput.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewInput.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Objects = std::vector<std::shared_ptr<QVBaseObject>>;

// Every object is of the same class, whatever its type says, so a "RANKING" object differs from a
// "NEWS" one in its type string alone.
std::shared_ptr<QVBaseObject> object(const std::string& id, const std::string& type = "NEWS") {
    auto news = std::make_shared<QVFeedNewsSimple>();
    news->uniqueID = id;
    news->type = type;
    return news;
}

// A storage of one list: its objects in memory, whether more can come, and the next chunk
// requests, answered by the test.
class StorageInteractor final : public QVContentPagesInteractorInput {
public:
    std::shared_ptr<QVFeedContentModule>
    moduleForObjectWithOutput(const std::shared_ptr<QVBaseObject>&,
                              const std::shared_ptr<platform::ModuleOutput>&) override {
        return nullptr;
    }
    // Decides by the type string: null, "RANKING" and "PROFILE" have no page here, "NEWS" has one.
    bool hasPageForObject(const std::shared_ptr<QVBaseObject>& o) override {
        return o && o->type == "NEWS";
    }
    // Type 0 answers with no list at all, which is not the same as the empty list another type
    // gives when nothing is in memory. The answer arrives before this call returns, and is dropped
    // if the presenter is gone.
    void fetchCurrentObjectsChunkWithType(int32_t type) override {
        if (auto out = output.lock())
            out->didReceiveObjectsChunk(type == 0 ? std::nullopt : std::optional(current));
    }
    // Leaves the request open: the test delivers the chunk or the error itself, so it can place
    // the answer in the middle of a drag or after it.
    void fetchNextObjectsChunkWithType(int32_t) override { ++nextRequests; }
    // Type 0 has nothing further to fetch even while more is true, as in the "no storage" case.
    bool canFetchNextContentChunkWithType(int32_t type) override { return type != 0 && more; }

    std::weak_ptr<QVContentPagesInteractorOutput> output;
    Objects current;
    bool more = true;
    int nextRequests = 0;
};

class RecordingPagesView final : public QVContentPagesViewInput {
public:
    void setupInitialState() override {}
    void setScrollEnabled(bool) override {}
    // Logged as "scroll 1" or "scroll 1 reload". The animation flag is left out, so no expectation
    // depends on it.
    void scrollToPageAtIndexAnimatedNeedReload(int64_t index, bool, bool needReload) override {
        calls.push_back("scroll " + std::to_string(index) + (needReload ? " reload" : ""));
    }
    void reloadData() override { calls.push_back("reload"); }
    void update() override {}
    std::shared_ptr<platform::ViewController> currentPage() override { return nullptr; }
    std::vector<std::shared_ptr<platform::ViewController>> activePages() override { return {}; }
    std::vector<std::string> calls;
};

class FocusRecorder final : public QVContentPagesModuleOutput {
public:
    void moduleContentPagesDidFocusOnObject(const std::shared_ptr<QVContentPagesModuleInput>&,
                                            const std::shared_ptr<QVBaseObject>& o) override {
        focused.push_back(o->uniqueID.value_or(""));
    }
    std::vector<std::string> focused;
};

class ContentPagesPresenterTest : public testing::Test {
protected:
    // The index must lie inside a list that is not empty, as at() throws otherwise. An empty list
    // opens on an object of its own with the id "opened". Calling this again replaces the state
    // but keeps the logs of the view and the output.
    void open(Objects list, int64_t index, int32_t type, bool more = true) {
        interactor->current = std::move(list);
        interactor->more = more;
        // Both directions are joined before the presenter is configured, because a chunk request
        // made while the output is empty would go unanswered.
        interactor->output = presenter;
        presenter->interactor = interactor;
        presenter->state = std::make_shared<QVContentPagesState>();
        presenter->view = view;
        presenter->moduleOutput = focus;
        const auto first = interactor->current.empty()
                               ? object("opened")
                               : interactor->current.at(static_cast<size_t>(index));
        presenter->configureModuleWithObjectAtIndexWithTypeContentModuleOutput(first, index, type,
                                                                               nullptr);
    }
    // Settles on the page, as a drag that ends there does.
    void dragTo(int64_t index) {
        // The index changes between start and stop, as the presenter treats moving pages
        // differently from resting ones. Emptying the main queue lets posted work finish before
        // the test goes on.
        presenter->didStartScrolling();
        presenter->didUpdateCurrentIndexTo(index);
        presenter->didStopScrolling();
        qvtest::runMainQueueUntilEmpty();
    }

    std::shared_ptr<QVContentPagesPresenter> presenter =
        std::make_shared<QVContentPagesPresenter>();
    std::shared_ptr<StorageInteractor> interactor = std::make_shared<StorageInteractor>();
    std::shared_ptr<RecordingPagesView> view = std::make_shared<RecordingPagesView>();
    std::shared_ptr<FocusRecorder> focus = std::make_shared<FocusRecorder>();
};

// One page is added after the objects while more may come: three objects give 4 pages, or 3 at the
// end of the list. With no objects there is 1 page, for the opening object, and not a second one
// for paging. Of NEWS, RANKING, NEWS two have pages, so the count is 2.
TEST_F(ContentPagesPresenterTest, CountsObjectsWithPagesAndThePagingPageWhileMoreMayCome) {
    struct Case {
        const char* name;
        Objects list;
        bool more;
        int32_t type;
        uint64_t pages;
    };
    const Case cases[] = {
        {"three objects, more to come", {object("a"), object("b"), object("c")}, true, 1, 4},
        {"three objects, the end", {object("a"), object("b"), object("c")}, false, 1, 3},
        {"no storage", {}, true, 0, 1},
        {"an empty list, more to come", {}, true, 1, 1},
        {"kinds without pages left out",
         {object("a"), object("r", "RANKING"), object("b")},
         false,
         1,
         2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new presenter for each case keeps the paging state of the previous one out of the
        // count; open() points the interactor's output at it.
        presenter = std::make_shared<QVContentPagesPresenter>();
        open(test.list, 0, test.type, test.more);
        EXPECT_EQ(presenter->didRequestNumberOfPages(), test.pages);
    }
}

// A list with kinds that have no page used to build pages the factory could not make.
TEST_F(ContentPagesPresenterTest, TheOpeningIndexMovesToTheListOfObjectsWithPages) {
    // Index 3 is "b" in the full list. Without "r" and "p" the list is a, b, so the same object is
    // now at index 1.
    open({object("r", "RANKING"), object("a"), object("p", "PROFILE"), object("b")}, 3, 1, false);
    EXPECT_EQ(presenter->state->index, 1);
    EXPECT_EQ(presenter->reusableIdentifierForObjectAtIndex(1), "QVFeedNewsSimple");
}

// Page 0 of an empty list shows the opening object: it used to share "paging" with the loader.
TEST_F(ContentPagesPresenterTest, PageZeroOfAnEmptyListIsAPageOfTheOpeningObjectsClass) {
    open({}, 0, 1);
    EXPECT_EQ(presenter->reusableIdentifierForObjectAtIndex(0), "QVFeedNewsSimple");
    // With one object, index 1 is the first place past the objects, which is the paging page.
    open({object("a")}, 0, 1);
    EXPECT_EQ(presenter->reusableIdentifierForObjectAtIndex(1), "paging");
}

TEST_F(ContentPagesPresenterTest, AChunkAskedOnTheLastPageIsAppendedAtRestAndFocused) {
    open({object("a"), object("b")}, 1, 1);
    // The drag starts on index 1, the last object, and asks for more. The second start finds that
    // request still unanswered and must not send another.
    presenter->didStartScrolling();
    presenter->didStartScrolling();
    EXPECT_EQ(interactor->nextRequests, 1);
    presenter->didUpdateCurrentIndexTo(2);
    // The chunk comes between start and stop, so it has to wait: the state keeps 2 objects until
    // the pages rest and then has 4. Index 2, the paging page a moment ago, is now "c", hence the
    // focus on it.
    presenter->didReceiveObjectsChunk(Objects{object("c"), object("d")});
    EXPECT_EQ(presenter->state->objects.size(), 2u) << "appended while the pages move";
    presenter->didStopScrolling();
    EXPECT_EQ(presenter->state->objects.size(), 4u);
    EXPECT_EQ(view->calls, std::vector<std::string>{"reload"});
    EXPECT_EQ(focus->focused, std::vector<std::string>{"c"});
}

TEST_F(ContentPagesPresenterTest, AnEmptyChunkOnThePagingPageScrollsBackAndEndsPaging) {
    open({object("a"), object("b")}, 1, 1);
    dragTo(2);
    presenter->didStartScrolling();
    presenter->didUpdateCurrentIndexTo(2);
    presenter->didStopScrolling();
    // The empty chunk finds the user on index 2, the paging page, which is about to go. The view
    // is sent back to index 1, the last object, and reloads because the pages drop from 3 to 2.
    // The interactor still says more can come, so the count of 2 rests on what the presenter
    // remembers.
    presenter->didReceiveObjectsChunk(Objects{});
    EXPECT_EQ(view->calls, std::vector<std::string>{"scroll 1 reload"});
    EXPECT_EQ(presenter->didRequestNumberOfPages(), 2u);
}

// Paging switched off on an object page used to leave the loader page in place for good.
TEST_F(ContentPagesPresenterTest, AnEmptyChunkOnAnObjectPageReloadsWithoutTheLoaderPage) {
    open({object("a"), object("b")}, 1, 1);
    // The drag ends where it began, on index 1, yet it has asked for a chunk. No scroll is needed
    // then, just a reload that takes the paging page away.
    presenter->didStartScrolling();
    presenter->didStopScrolling();
    presenter->didReceiveObjectsChunk(Objects{});
    EXPECT_EQ(view->calls, std::vector<std::string>{"reload"});
    EXPECT_EQ(presenter->didRequestNumberOfPages(), 2u);
}

// A failed chunk used to end paging for good.
TEST_F(ContentPagesPresenterTest, AFailedChunkScrollsBackAndTheNextDragAsksAgain) {
    open({object("a"), object("b")}, 1, 1);
    presenter->didStartScrolling();
    presenter->didUpdateCurrentIndexTo(2);
    presenter->didStopScrolling();
    presenter->didFailToReceiveObjectsChunkWithError({"NSURLErrorDomain", -1004, {}});
    // No reload here: after an error the paging page stays, so there are still 3 pages.
    EXPECT_EQ(view->calls, std::vector<std::string>{"scroll 1"});
    EXPECT_EQ(presenter->didRequestNumberOfPages(), 3u);
    // The recording view does not move, so the test reports the arrival on page 1 itself. The next
    // drag from there makes the second request.
    presenter->didUpdateCurrentIndexTo(1);
    presenter->didStartScrolling();
    EXPECT_EQ(interactor->nextRequests, 2);
}

} // namespace
