/*
 * Checks the photo library page and its parts: the grid of an album's photos, the list of albums,
 * and the page that joins them to a crop view and a title button. Tests fill the shared library,
 * put a view in a window or create a page, and read back what it shows or tells its delegate.
 * Thumbnails, pictures, permission answers and library changes arrive through the main loop, so
 * the tests wait for a condition, or drain the queue before claiming that something did not
 * happen. The fixture resets the shared library around each test.
 */
#include "Kit/KVBImagePickerController/Classes/Categories/PHAssetCollection+KVBImagePickerAdditions.h"
#include "Kit/KVBImagePickerController/Classes/Views/InfoView/ImagePickerInfoView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerCropView.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerDropDownButton.h"
#include "Kit/KVBImagePickerController/Classes/Views/KVBImagePickerMaskView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewCell.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumContentsViewDelegate.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsView.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/Views/ImagePickerPhotoLibraryAlbumsViewDelegate.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "tests/Kit/KVBImagePickerFixtures.h"
#include "tests/Kit/KitFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using platform::IndexPath;
using platform::PhotoAsset;
using platform::PhotoAssetMediaType;
using platform::PhotoLibrary;
using platform::Rect;

namespace {

using PickerLibrary = kittest::PickerTest;

// Keeps the grid's choices in order. The photo the grid picks by itself and the ones a tap picks
// arrive through the same call, so both are counted here.
class GridCatcher : public ImagePickerPhotoLibraryAlbumContentsViewDelegate {
public:
    void imagePickerPhotoLibraryAlbumContentsViewDidSelectAsset(
        ImagePickerPhotoLibraryAlbumContentsView&,
        const std::shared_ptr<PhotoAsset>& asset) override {
        chosen.push_back(asset);
    }
    std::vector<std::shared_ptr<PhotoAsset>> chosen;
};

class AlbumCatcher : public ImagePickerPhotoLibraryAlbumsViewDelegate {
public:
    void imagePickerPhotoLibraryAlbumsViewDidSelectAssetCollection(
        ImagePickerPhotoLibraryAlbumsView&,
        const std::shared_ptr<platform::PhotoAssetCollection>& album) override {
        chosen.push_back(album);
    }
    std::vector<std::shared_ptr<platform::PhotoAssetCollection>> chosen;
};

// Records what the page reports: whether its info view is on, and each new state of the title
// button. Keeping the whole sequence lets a test catch a repeated or surplus report as well as a
// wrong one.
class LibraryPageCatcher : public ImagePickerPhotoLibraryViewDelegate {
public:
    void imagePickerPhotoViewInfoViewEnabled(ImagePickerPhotoViewAttributes&,
                                             bool enabled) override {
        info.push_back(enabled);
    }
    void imagePickerPhotoLibraryViewDropDownButtonDidSelect(ImagePickerPhotoLibraryView&,
                                                            bool selected) override {
        dropDown.push_back(selected);
    }
    std::vector<bool> info;
    std::vector<bool> dropDown;
};

// The ids of the grid's photos, in order.
std::vector<std::string> gridIds(const ImagePickerPhotoLibraryAlbumContentsView& grid) {
    // Reads the grid's fetch result and not its cells, so this tells nothing about what the
    // collection view holds; tests check its item count separately.
    std::vector<std::string> ids;
    for (size_t i = 0; i < grid.fetchResult().count(); ++i)
        ids.push_back(grid.fetchResult().objectAtIndex(i)->localIdentifier());
    return ids;
}

} // namespace

TEST_F(PickerLibrary, TheGridShowsPhotosNewestFirstAndChoosesTheNewest) {
    auto& library = PhotoLibrary::shared();
    library.addAsset(kittest::libraryPhoto("old", 10));
    auto newest = kittest::libraryPhoto("new", 20);
    library.addAsset(newest);
    // The video is the newest item of the three, so a grid that let it in would show it first and
    // choose it.
    library.addAsset(kittest::libraryPhoto("clip", 30, 40, 30, PhotoAssetMediaType::Video));

    kittest::ScreenWindow screen;
    auto grid = std::make_shared<ImagePickerPhotoLibraryAlbumContentsView>();
    auto catcher = std::make_shared<GridCatcher>();
    // The delegate goes in before the album, because setting an album makes the grid choose its
    // newest photo and report it without any tap.
    grid->setDelegate(catcher);
    grid->setFrame({0, 0, 320, 480});
    screen.root->addSubview(grid);
    grid->setAssetCollection(library.cameraRoll());
    screen.window->layoutIfNeeded();

    EXPECT_EQ(gridIds(*grid), (std::vector<std::string>{"new", "old"}));
    ASSERT_EQ(catcher->chosen.size(), 1u);
    EXPECT_EQ(catcher->chosen.front(), newest);
    // The automatic choice also has to be marked in the collection view, or the user would see no
    // selected cell.
    EXPECT_EQ(grid->collectionView()->indexPathsForSelectedItems(),
              std::vector<IndexPath>{IndexPath::indexPathForItemInSection(0, 0)});

    // Four to a row, 4 points apart and from the edges.
    const auto first = grid->collectionView()->layoutAttributesForItemAtIndexPath({0, 0});
    const auto second = grid->collectionView()->layoutAttributesForItemAtIndexPath({0, 1});
    ASSERT_TRUE(first && second);
    // Four cells and five gaps of 4 points share 320 points: (320 - 20) / 4 = 75. The second cell
    // starts at 4 + 75 + 4 = 83.
    EXPECT_EQ(first->frame, (Rect{4, 4, 75, 75}));
    EXPECT_EQ(second->frame, (Rect{83, 4, 75, 75}));

    // A tap chooses another photo.
    ASSERT_TRUE(grid->collectionView()->tapItemAtIndexPath({0, 1}));
    ASSERT_EQ(catcher->chosen.size(), 2u);
    EXPECT_EQ(catcher->chosen.back()->localIdentifier(), "old");

    // An empty album shows nothing and chooses nothing.
    grid->setAssetCollection(library.addAlbum("Empty"));
    EXPECT_TRUE(gridIds(*grid).empty());
    // The count stays at 2, so switching to an empty album sends no report, and a delegate keeps
    // the last photo it was given.
    EXPECT_EQ(catcher->chosen.size(), 2u);
}

TEST_F(PickerLibrary, TheGridInsertsAndRemovesWhatTheLibraryChanges) {
    auto& library = PhotoLibrary::shared();
    auto old = kittest::libraryPhoto("old", 10);
    library.addAsset(old);
    kittest::ScreenWindow screen;
    auto grid = std::make_shared<ImagePickerPhotoLibraryAlbumContentsView>();
    grid->setFrame({0, 0, 320, 480});
    screen.root->addSubview(grid);
    grid->setAssetCollection(library.cameraRoll());
    screen.window->layoutIfNeeded();

    library.addAsset(kittest::libraryPhoto("new", 20));
    // A library change reaches the grid through the main loop, not within addAsset, so the count
    // has to be waited for.
    kittest::waitUntil([&] { return grid->fetchResult().count() == 2; });
    EXPECT_EQ(gridIds(*grid), (std::vector<std::string>{"new", "old"}));
    EXPECT_EQ(grid->collectionView()->numberOfItemsInSection(0), 2);
    // The fetch result changes before the collection view has finished its batch of updates.
    // Waiting here lets the removal below start from a settled grid.
    kittest::waitUntil([&] { return !grid->performingCollectionViewUpdates(); });

    library.removeAsset(old);
    kittest::waitUntil([&] { return grid->fetchResult().count() == 1; });
    EXPECT_EQ(grid->collectionView()->numberOfItemsInSection(0), 1);

    // A video does not reach the grid.
    library.addAsset(kittest::libraryPhoto("clip", 30, 40, 30, PhotoAssetMediaType::Video));
    // The photo added after the video gives the wait something to see. Waiting for the video alone
    // could not tell a change that was left out from one that had not come yet.
    library.addAsset(kittest::libraryPhoto("newer", 40));
    kittest::waitUntil([&] { return grid->fetchResult().count() == 2; });
    // Lets whatever is still queued for the video run, so that the order checked next is the final
    // one.
    kittest::drainMainQueue();
    EXPECT_EQ(gridIds(*grid), (std::vector<std::string>{"newer", "new"}));
    kittest::waitUntil([&] { return !grid->performingCollectionViewUpdates(); });
    EXPECT_EQ(grid->collectionView()->numberOfItemsInSection(0), 2);
}

TEST_F(PickerLibrary, AThumbnailForAPhotoTheCellNoLongerShowsIsDropped) {
    auto& library = PhotoLibrary::shared();
    library.addAsset(kittest::libraryPhoto("a", 10));
    library.addAsset(kittest::libraryPhoto("b", 20));
    kittest::ScreenWindow screen;
    auto grid = std::make_shared<ImagePickerPhotoLibraryAlbumContentsView>();
    grid->setFrame({0, 0, 320, 480});
    screen.root->addSubview(grid);
    grid->setAssetCollection(library.cameraRoll());
    screen.window->layoutIfNeeded();

    // Newest first, so item 0 is "b" and item 1 is "a". The casts are unchecked and rely on the
    // grid using this one cell class.
    auto kept = std::static_pointer_cast<ImagePickerPhotoLibraryAlbumContentsViewCell>(
        grid->collectionView()->cellForItemAtIndexPath({0, 0}));
    auto moved = std::static_pointer_cast<ImagePickerPhotoLibraryAlbumContentsViewCell>(
        grid->collectionView()->cellForItemAtIndexPath({0, 1}));
    ASSERT_TRUE(kept && moved);
    EXPECT_EQ(kept->assetIdentifier(), "b");
    // The thumbnail has been asked for but the main queue has not run since, which leaves time to
    // change the other cell's identifier before its answer.
    EXPECT_FALSE(kept->image().has_value());
    // As if reused for another photo before its thumbnail came.
    moved->setAssetIdentifier("another");
    kittest::drainMainQueue();
    // The kept cell shows that thumbnails did arrive, which gives meaning to the moved cell's
    // missing one. An answer is used when the cell still carries the identifier it was asked for.
    EXPECT_TRUE(kept->image().has_value());
    EXPECT_FALSE(moved->image().has_value());
}

TEST_F(PickerLibrary, TheAlbumListShowsAlbumsWithPhotosAndFollowsChanges) {
    auto& library = PhotoLibrary::shared();
    auto clips = library.addAlbum("Clips");
    library.addAsset(kittest::libraryPhoto("p1", 10));
    library.addAsset(kittest::libraryPhoto("p2", 20));
    // The Clips album starts with a video and no photo, so it must stay off the list until a photo
    // joins it.
    library.addAsset(kittest::libraryPhoto("v1", 30, 40, 30, PhotoAssetMediaType::Video), {clips});

    kittest::ScreenWindow screen;
    auto list = std::make_shared<ImagePickerPhotoLibraryAlbumsView>();
    auto catcher = std::make_shared<AlbumCatcher>();
    list->setDelegate(catcher);
    list->setFrame({0, 0, 320, 568});
    screen.root->addSubview(list);
    // The top inset moves the resting position of the table: its first row sits 64 points down,
    // which is a content offset of -64.
    list->setInsets({64, 0, 0, 0});
    screen.window->layoutIfNeeded();

    ASSERT_EQ(list->albums().size(), 1u);
    EXPECT_EQ(list->albums().front(), library.cameraRoll());
    EXPECT_DOUBLE_EQ(list->tableView()->contentOffset().y, -64);
    auto cell = list->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "Camera Roll");
    // The count covers p1 and p2; the video v1 is not part of it.
    EXPECT_EQ(cell->detailTextLabel()->text(), "2 photos");
    EXPECT_DOUBLE_EQ(cell->frame().height(), ImagePickerPhotoLibraryAlbumsView::kRowHeight);

    // The thumbnail comes later and stays with the album.
    EXPECT_FALSE(cell->imageView()->image().has_value());
    kittest::waitUntil([&] { return cell->imageView()->image().has_value(); });
    // The thumbnail is kept for the album as well as shown in the cell, so it can be looked up
    // again without the cell.
    EXPECT_TRUE(PHAssetCollectionKVBImagePickerAdditions::cachedThumbnail(library.cameraRoll())
                    .has_value());

    // A photo makes the video album worth listing.
    library.addAsset(kittest::libraryPhoto("p3", 40), {clips});
    kittest::waitUntil([&] { return list->albums().size() == 2; });
    // The new entry follows the camera roll, so row 1 is Clips, and the tap below must report that
    // album.
    EXPECT_EQ(list->albums().back(), clips);
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);

    ASSERT_TRUE(list->tableView()->tapRowAtIndexPath({0, 1}));
    ASSERT_EQ(catcher->chosen.size(), 1u);
    EXPECT_EQ(catcher->chosen.front(), clips);
}

TEST_F(PickerLibrary, ALateAlbumThumbnailForAnotherRowIsNotShown) {
    auto& library = PhotoLibrary::shared();
    library.addAsset(kittest::libraryPhoto("p1", 10));
    kittest::ScreenWindow screen;
    auto list = std::make_shared<ImagePickerPhotoLibraryAlbumsView>();
    list->setFrame({0, 0, 320, 568});
    screen.root->addSubview(list);
    screen.window->layoutIfNeeded();
    auto cell = list->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    // As if the cell had moved on to another row before the picture came.
    cell->setTag(7);
    // The cached thumbnail is the sign that the picture has come. Without this wait an empty cell
    // would prove nothing, as the answer might still be under way.
    kittest::waitUntil([&] {
        return PHAssetCollectionKVBImagePickerAdditions::cachedThumbnail(library.cameraRoll())
            .has_value();
    });
    // Gives the step that would fill the cell its chance to run before the cell is checked.
    kittest::drainMainQueue();
    EXPECT_FALSE(cell->imageView()->image().has_value());
}

TEST_F(PickerLibrary, ThePageOpensTheCameraRollWithItsNewestPhotoUnderTheCropFrame) {
    auto& library = PhotoLibrary::shared();
    library.addAsset(kittest::libraryPhoto("old", 10));
    // This photo is the newest, so the page picks it. Being wider than high, it also makes the
    // crop differ from the whole picture.
    library.addAsset(kittest::libraryPhoto("new", 20, 300, 200));

    kittest::ScreenWindow screen;
    auto page = ImagePickerPhotoLibraryView::create();
    page->setFrame({0, 0, 320, 568});
    page->setBottomInset(44);
    page->setShowMask(true);
    screen.root->addSubview(page);
    screen.window->layoutIfNeeded();

    EXPECT_FALSE(page->infoViewEnabled());
    EXPECT_TRUE(page->infoView()->isHidden());
    // Nothing was chosen from outside: creating the page with access granted is enough for it to
    // open the camera roll and take the newest photo.
    EXPECT_EQ(page->assetCollection(), library.cameraRoll());
    ASSERT_NE(page->asset(), nullptr);
    EXPECT_EQ(page->asset()->localIdentifier(), "new");
    EXPECT_EQ(page->title(), "Library");
    auto title = std::static_pointer_cast<KVBImagePickerDropDownButton>(page->titleView());
    EXPECT_EQ(title->label()->text(), "Camera Roll");
    // The title button is sized to its text, so a change of album name has to size it again.
    EXPECT_EQ(title->bounds().size, title->sizeThatFits({0, 0}));

    // The crop area is a square as wide as the page, at its top.
    EXPECT_EQ(page->cropContainerView()->frame(), (Rect{0, 0, 320, 320}));
    EXPECT_EQ(page->maskView()->frame(), (Rect{0, 0, 320, 320}));
    EXPECT_FALSE(page->maskView()->isHidden());
    // The mask lies over the same square as the crop area, so it must not take touches, or pinches
    // and drags would not reach the picture.
    EXPECT_FALSE(page->maskView()->isUserInteractionEnabled());
    // The grid's content is pushed down by the height of the crop square, 320, and kept clear of
    // the bottom by the page's own inset of 44.
    EXPECT_DOUBLE_EQ(page->albumContentsView()->insets().top, 320);
    EXPECT_DOUBLE_EQ(page->albumContentsView()->insets().bottom, 44);

    kittest::waitUntil([&] { return page->image().has_value(); });
    // A new picture needs a layout pass before the crop view has a zoom for it, and the crop
    // rectangle is read from that zoom.
    screen.window->layoutIfNeeded();
    // The shorter side fills the square: the middle two thirds of the width show.
    const auto crop = page->cropRect();
    ASSERT_TRUE(crop.has_value());
    // 300 x 200 is zoomed by 320 / 200 = 1.6 to 480 x 320. The square shows 320 / 480 = 2/3 of the
    // width, leaving 1/6 on each side.
    EXPECT_NEAR(crop->minX(), 1.0 / 6, 1e-6);
    EXPECT_NEAR(crop->minY(), 0, 1e-6);
    EXPECT_NEAR(crop->width(), 2.0 / 3, 1e-6);
    EXPECT_NEAR(crop->height(), 1, 1e-6);

    std::optional<platform::Image> original;
    // The block writes to a local by reference, so the test must not end before the answer has
    // come; the wait below sees to that. The result is the full photo, not the cropped part.
    page->fetchOriginalImageWithCompletionBlock([&](auto image) { original = image; });
    kittest::waitUntil([&] { return original.has_value(); });
    EXPECT_EQ(original->size(), (platform::Size{300, 200}));

    page->setShowMask(false);
    EXPECT_TRUE(page->maskView()->isHidden());
}

TEST_F(PickerLibrary, APhotoThatArrivesAfterAnotherWasChosenIsDropped) {
    auto& library = PhotoLibrary::shared();
    auto wide = kittest::libraryPhoto("wide", 10, 60, 30);
    auto tall = kittest::libraryPhoto("tall", 20, 30, 60);
    library.addAsset(wide);
    library.addAsset(tall);
    auto page = ImagePickerPhotoLibraryView::create();
    page->setFrame({0, 0, 320, 568});
    // Lets the page finish what it started on opening, when it chose the newest photo by itself,
    // so that the two choices below are the ones under test.
    kittest::drainMainQueue();

    // Both choices are made before the main loop runs again, so the answer for the wide photo
    // comes when the tall one is already chosen.
    page->setAsset(wide);
    page->setAsset(tall);
    kittest::waitUntil([&] { return page->image().has_value(); });
    // The wait may end with the first picture that arrives; draining lets a late answer for the
    // wide photo come too, so a page that took it would fail below.
    kittest::drainMainQueue();
    ASSERT_TRUE(page->image().has_value());
    // The wide photo is 60 x 30 and the tall one 30 x 60, so the shape alone tells which one the
    // page holds.
    EXPECT_GT(page->image()->size().height, page->image()->size().width);
    EXPECT_EQ(page->cropView()->image(), page->image());
}

TEST_F(PickerLibrary, WithoutAnAssetThePageNeverAnswersForItsOriginal) {
    auto page = ImagePickerPhotoLibraryView::create();
    bool called = false;
    // The library is readable but empty, so the page has no photo. The block is then never called,
    // not even with an empty image, and callers must not wait for it.
    page->fetchOriginalImageWithCompletionBlock([&](auto) { called = true; });
    kittest::drainMainQueue();
    EXPECT_FALSE(called);
    EXPECT_EQ(page->asset(), nullptr);
    EXPECT_FALSE(page->cropRect().has_value());
}

TEST_F(PickerLibrary, ThePageAsksForPermissionAndShowsItsInfoUntilGranted) {
    auto& library = PhotoLibrary::shared();
    // Undoes the access the fixture granted, so the page has to ask for it. The photo goes in
    // afterwards, as the reset would clear it.
    library.reset();
    library.addAsset(kittest::libraryPhoto("p1", 10));
    auto page = ImagePickerPhotoLibraryView::create();
    auto catcher = std::make_shared<LibraryPageCatcher>();
    // The delegate can still be set after the page is created, because the permission answer comes
    // later through the main loop.
    page->setDelegate(catcher);
    EXPECT_TRUE(page->infoViewEnabled());
    EXPECT_TRUE(page->titleDropDownButton()->isHidden());
    kittest::waitUntil([&] { return !catcher->info.empty(); });
    // One report, saying that the info view is off. The title button returns with it, and the page
    // goes on to open the camera roll as if access had been there from the start.
    EXPECT_EQ(catcher->info, std::vector<bool>{false});
    EXPECT_FALSE(page->titleDropDownButton()->isHidden());
    EXPECT_EQ(page->assetCollection(), library.cameraRoll());
    EXPECT_NE(page->asset(), nullptr);
}

TEST_F(PickerLibrary, ARefusedPageKeepsItsInfoAndShowsNoPhotos) {
    auto& library = PhotoLibrary::shared();
    library.reset();
    // Set before the page exists, so the refusal is in place whenever the page asks.
    library.setPromptAnswer(platform::MediaAuthorizationStatus::Denied);
    library.addAsset(kittest::libraryPhoto("p1", 10));
    auto page = ImagePickerPhotoLibraryView::create();
    auto catcher = std::make_shared<LibraryPageCatcher>();
    page->setDelegate(catcher);
    kittest::waitUntil([&] { return !catcher->info.empty(); });
    // A refusal is reported too, once and with true, although the info view was already showing; a
    // delegate can thus tell an answer from no answer yet.
    EXPECT_EQ(catcher->info, std::vector<bool>{true});
    EXPECT_FALSE(page->infoView()->isHidden());
    EXPECT_EQ(page->infoView()->title(), "App does not have access to your photo gallery.");
    // The library does hold a photo, so its absence here comes from the refusal and not from an
    // empty album.
    EXPECT_EQ(page->asset(), nullptr);
}

TEST_F(PickerLibrary, TheTitleReportsItsStateAndAnAlbumResetsIt) {
    auto& library = PhotoLibrary::shared();
    library.addAsset(kittest::libraryPhoto("p1", 10));
    auto trips = library.addAlbum("Trips");
    library.addAsset(kittest::libraryPhoto("t1", 20), {trips});
    auto page = ImagePickerPhotoLibraryView::create();
    auto catcher = std::make_shared<LibraryPageCatcher>();
    page->setDelegate(catcher);
    auto title = page->titleDropDownButton();

    // Each tap flips the button, starting from unselected. An odd number of taps leaves it
    // selected, so the check after the album change sees a real reset.
    title->onTap();
    title->onTap();
    title->onTap();
    EXPECT_EQ(catcher->dropDown, (std::vector<bool>{true, false, true}));

    // Setting an album does four things at once: it clears the button, renames it, sizes it to the
    // new name and chooses the album's newest photo.
    page->setAssetCollection(trips);
    EXPECT_FALSE(title->selected());
    EXPECT_EQ(title->label()->text(), "Trips");
    EXPECT_EQ(title->bounds().size, title->sizeThatFits({0, 0}));
    ASSERT_NE(page->asset(), nullptr);
    EXPECT_EQ(page->asset()->localIdentifier(), "t1");
    // Still three reports: the reset is not sent to the delegate, so whoever sets the album must
    // close an open album list without waiting to be told.
    EXPECT_EQ(catcher->dropDown.size(), 3u);
}
