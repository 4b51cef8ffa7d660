/*
 * Checks the view tree as something that changes over time: the order of move hooks, the order of
 * subviews, when layout runs, sizing, and who is first responder. Recording views and a recording
 * view delegate write into one journal owned by the test, so calls from different objects can be
 * compared as a single sequence. Tests clear the journal after building the tree, which leaves
 * only the calls caused by the step under test. Layout is driven either directly with
 * layoutIfNeeded or, for a view in a window, by running the main run loop.
 */
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewDelegate.h"
#include "Platform/UI/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Rect;
using platform::Responder;
using platform::RunLoop;
using platform::Size;
using platform::View;
using platform::ViewDelegate;
using platform::Window;

namespace {

// Records every hook and layout pass into a shared journal.
class RecordingView : public View {
public:
    // The journal is kept by reference and must outlive the view; the tests declare it before
    // their views, so it is destroyed after them.
    RecordingView(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    // The hook overrides only log and do not call the base class, so the tree, window and first
    // responder results checked below cannot depend on View's own versions of them.
    void willMoveToSuperview(View* s) override {
        log(s ? "willMoveToSuperview" : "willMoveToSuperview(nil)");
    }
    void didMoveToSuperview() override { log("didMoveToSuperview"); }
    void willMoveToWindow(const std::shared_ptr<Window>& w) override {
        log(w ? "willMoveToWindow" : "willMoveToWindow(nil)");
    }
    void didMoveToWindow() override { log("didMoveToWindow"); }
    void didAddSubview(const std::shared_ptr<View>&) override { log("didAddSubview"); }
    void willRemoveSubview(const std::shared_ptr<View>&) override { log("willRemoveSubview"); }
    void layoutSubviews() override { log("layoutSubviews"); }
    bool canBecomeFirstResponder() const override { return acceptsFocus; }

    // Off by default, so a recording view refuses focus until a test turns this on.
    bool acceptsFocus = false;

private:
    void log(const std::string& what) { journal_.push_back(name_ + "." + what); }

    std::string name_;
    std::vector<std::string>& journal_;
};

// Acts as both delegate and responder, because a view with a view delegate is expected to return
// that same object from nextResponder.
class LayoutRecordingController : public Responder, public ViewDelegate {
public:
    explicit LayoutRecordingController(std::vector<std::string>& journal) : journal_(journal) {}
    void viewWillLayoutSubviews() override { journal_.push_back("vc.viewWillLayoutSubviews"); }
    void viewDidLayoutSubviews() override { journal_.push_back("vc.viewDidLayoutSubviews"); }

private:
    std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

} // namespace

// The child arrives with a grandchild already attached. Both get the window hooks, each round
// running parent before child, but only the child gets the superview hooks, since the grandchild's
// superview does not change.
TEST(ViewHierarchy, MoveHooksRunInThePlatformOrder) {
    Journal journal;
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto parent = std::make_shared<RecordingView>("parent", journal);
    auto child = std::make_shared<RecordingView>("child", journal);
    auto grandchild = std::make_shared<RecordingView>("grandchild", journal);
    window->addSubview(parent);
    child->addSubview(grandchild);
    journal.clear();

    parent->addSubview(child);
    EXPECT_EQ(journal, (Journal{"child.willMoveToSuperview", "child.willMoveToWindow",
                                "grandchild.willMoveToWindow", "child.didMoveToWindow",
                                "grandchild.didMoveToWindow", "child.didMoveToSuperview",
                                "parent.didAddSubview"}));
    EXPECT_EQ(grandchild->window(), window);

    journal.clear();
    // On removal the old parent is told first, while the child is still its subview; the child's
    // own hooks then run in the same order as on adding, with nil for superview and window.
    child->removeFromSuperview();
    EXPECT_EQ(journal, (Journal{"parent.willRemoveSubview", "child.willMoveToSuperview(nil)",
                                "child.willMoveToWindow(nil)", "grandchild.willMoveToWindow(nil)",
                                "child.didMoveToWindow", "grandchild.didMoveToWindow",
                                "child.didMoveToSuperview"}));
    EXPECT_EQ(grandchild->window(), nullptr);
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_TRUE(parent->subviews().empty());
}

TEST(ViewHierarchy, AddingToAnotherSuperviewMovesTheView) {
    auto a = std::make_shared<View>();
    auto b = std::make_shared<View>();
    auto v = std::make_shared<View>();
    a->addSubview(v);
    // No removeFromSuperview comes first: adding to b must itself take the view out of a, so that
    // it is never listed under two superviews.
    b->addSubview(v);
    EXPECT_TRUE(a->subviews().empty());
    ASSERT_EQ(b->subviews().size(), 1u);
    EXPECT_EQ(v->superview(), b);
    EXPECT_TRUE(v->isDescendantOfView(b.get()));
    EXPECT_FALSE(v->isDescendantOfView(a.get()));
}

TEST(ViewHierarchy, InsertsAndReordersSubviews) {
    auto parent = std::make_shared<View>();
    std::vector<std::shared_ptr<View>> v;
    for (int i = 0; i < 4; ++i) {
        v.push_back(std::make_shared<View>());
        // Tags are index + 1, so v[0] has tag 1 and the expected lists below read as tags, back to
        // front.
        v.back()->setTag(i + 1);
    }
    auto tags = [&] {
        std::vector<int64_t> result;
        for (const auto& s : parent->subviews())
            result.push_back(s->tag());
        return result;
    };
    parent->addSubview(v[0]);
    parent->addSubview(v[1]);
    parent->insertSubviewAtIndex(v[2], 0);
    EXPECT_EQ(tags(), (std::vector<int64_t>{3, 1, 2}));
    // Above means directly after the sibling in the list: 4 goes between 3 and 1, not to the end.
    parent->insertSubviewAboveSubview(v[3], v[2]);
    EXPECT_EQ(tags(), (std::vector<int64_t>{3, 4, 1, 2}));
    // The view is already a subview, so this moves it without duplicating it: 2 leaves the end and
    // lands just before 3.
    parent->insertSubviewBelowSubview(v[1], v[2]);
    EXPECT_EQ(tags(), (std::vector<int64_t>{2, 3, 4, 1}));
    parent->bringSubviewToFront(v[2]);
    EXPECT_EQ(tags(), (std::vector<int64_t>{2, 4, 1, 3}));
    parent->sendSubviewToBack(v[0]);
    EXPECT_EQ(tags(), (std::vector<int64_t>{1, 2, 4, 3}));
    // An index past the end counts as the end, so 4 moves behind 3 and nothing fails.
    parent->insertSubviewAtIndex(v[3], 99);
    EXPECT_EQ(tags(), (std::vector<int64_t>{1, 2, 3, 4}));

    v[3]->setTag(7);
    // The tagged view sits one level further down, so viewWithTag has to search the whole subtree
    // and not just the direct subviews.
    v[1]->addSubview(std::make_shared<View>());
    v[1]->subviews()[0]->setTag(9);
    EXPECT_EQ(parent->viewWithTag(9), v[1]->subviews()[0]);
    EXPECT_EQ(parent->viewWithTag(42), nullptr);
}

TEST(ViewLayout, RunsTopDownAndOnlyWhereNeeded) {
    Journal journal;
    auto parent = std::make_shared<RecordingView>("parent", journal);
    auto child = std::make_shared<RecordingView>("child", journal);
    auto controller = std::make_shared<LayoutRecordingController>(journal);
    parent->setViewDelegate(controller);
    parent->addSubview(child);
    journal.clear();
    // The delegate's did-layout call comes before the child is laid out, so a controller can still
    // set subview frames there and have them used in the same pass.
    parent->layoutIfNeeded();
    EXPECT_EQ(journal, (Journal{"vc.viewWillLayoutSubviews", "parent.layoutSubviews",
                                "vc.viewDidLayoutSubviews", "child.layoutSubviews"}));

    journal.clear();
    parent->layoutIfNeeded();
    EXPECT_TRUE(journal.empty());

    // The same size does not ask for layout; a new size does, a move does not.
    child->setFrame({0, 0, 0, 0});
    parent->layoutIfNeeded();
    EXPECT_TRUE(journal.empty());
    child->setFrame({5, 5, 10, 10});
    // The call before changed the size and this one only moves the view, so one pass is due. The
    // parent is not laid out again for its child's new size.
    child->setFrame({6, 6, 10, 10});
    parent->layoutIfNeeded();
    EXPECT_EQ(journal, (Journal{"child.layoutSubviews"}));
    EXPECT_EQ(parent->nextResponder(), controller);
    EXPECT_EQ(child->nextResponder(), parent);
}

TEST(ViewLayout, AViewInAWindowIsLaidOutOnTheNextTurn) {
    Journal journal;
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    window->makeKeyAndVisible();
    auto view = std::make_shared<RecordingView>("view", journal);
    window->addSubview(view);
    journal.clear();
    // The layout was still pending when the journal was cleared, which shows that adding the view
    // only schedules it for the loop.
    RunLoop::main().runPending();
    EXPECT_EQ(journal, (Journal{"view.layoutSubviews"}));

    journal.clear();
    // Two requests before the loop turns are merged into one pass.
    view->setNeedsLayout();
    view->setNeedsLayout();
    RunLoop::main().runPending();
    EXPECT_EQ(journal, (Journal{"view.layoutSubviews"}));
    // Undoes makeKeyAndVisible, so that the window is not left showing for tests run later in the
    // same process.
    window->setHidden(true);
}

// Only the size comes from sizeThatFits, here 30 by 12 whatever is offered, and the origin (7, 8)
// stays. A plain view answers with its present size, so its frame does not change.
TEST(ViewSizing, SizeToFitKeepsTheOrigin) {
    class Fixed : public View {
    public:
        Size sizeThatFits(Size) const override { return {30, 12}; }
    };
    auto view = std::make_shared<Fixed>();
    view->setFrame({7, 8, 100, 100});
    view->sizeToFit();
    EXPECT_EQ(view->frame(), (Rect{7, 8, 30, 12}));
    auto plain = std::make_shared<View>(Rect{1, 2, 3, 4});
    plain->sizeToFit();
    EXPECT_EQ(plain->frame(), (Rect{1, 2, 3, 4}));
}

TEST(FirstResponder, OnlyOneViewPerWindowAndItResignsWhenRemoved) {
    Journal journal;
    auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    auto a = std::make_shared<RecordingView>("a", journal);
    auto b = std::make_shared<RecordingView>("b", journal);
    auto plain = std::make_shared<View>();
    window->addSubview(a);
    window->addSubview(b);
    window->addSubview(plain);
    a->acceptsFocus = b->acceptsFocus = true;

    // A plain view does not accept focus, so the request returns false and the window is left
    // without a first responder.
    EXPECT_FALSE(plain->becomeFirstResponder());
    EXPECT_TRUE(a->becomeFirstResponder());
    EXPECT_TRUE(a->isFirstResponder());
    // Focus passes straight from a to b: the request itself makes a resign, with no separate call.
    EXPECT_TRUE(b->becomeFirstResponder());
    EXPECT_FALSE(a->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), b);

    EXPECT_TRUE(window->endEditing());
    EXPECT_EQ(window->firstResponder(), nullptr);

    EXPECT_TRUE(a->becomeFirstResponder());
    // Leaving the window must clear both sides, the view's own state and the window's reference to
    // it.
    a->removeFromSuperview();
    EXPECT_FALSE(a->isFirstResponder());
    EXPECT_EQ(window->firstResponder(), nullptr);
    // Outside a window nothing can become first responder.
    EXPECT_FALSE(a->becomeFirstResponder());
}

// No shared_ptr owns the card while its constructor runs, so shared_from_this is not usable there.
// addSubview must work without it, and superview must still return the card once make_shared is
// done. The title is initialised before the constructor body, so it exists when it is added.
TEST(ViewHierarchy, AViewMayAddSubviewsWhileBeingBuilt) {
    class Card : public View {
    public:
        Card() { addSubview(title); }
        std::shared_ptr<View> title = std::make_shared<View>();
    };
    auto card = std::make_shared<Card>();
    // This second reference keeps the title alive past card.reset(). The card still goes away,
    // because a subview does not keep its superview alive.
    auto title = card->title;
    EXPECT_EQ(title->superview(), card);
    EXPECT_EQ(title->convertPointToView({0, 0}, card), (platform::Point{0, 0}));
    // A subview that outlives its superview is left without one.
    card.reset();
    EXPECT_EQ(title->superview(), nullptr);
    EXPECT_EQ(title->nextResponder(), nullptr);
}
