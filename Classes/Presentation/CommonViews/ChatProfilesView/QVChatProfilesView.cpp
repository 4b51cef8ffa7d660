/*
 * Turns a list of people into at most four collection items and pins the online mark to the
 * corner. Either setter replaces its own list, empties the other and rebuilds the single section
 * through the manager. Items copy their photo and mask colour when built, so a later colour change
 * has to be pushed into them. Layout reloads the slots when the size changes.
 */
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"

#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileImageCollectionViewCellItem.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfileMoreCollectionViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"

// The manager is built from the collection view, so collectionView_ must stay declared before
// collectionViewManager_: members are initialised in declaration order.
QVChatProfilesView::QVChatProfilesView()
    : collectionView_(std::make_shared<platform::CollectionView>(
          platform::Rect{}, std::make_shared<platform::CollectionViewFlowLayout>())),
      collectionViewManager_(KVBCollectionViewManager::createWithCollectionView(collectionView_)),
      onlineStatusView_(std::make_shared<QVChatOnlineStatusView>()) {
    collectionView_->setBackgroundColor(platform::Color::clearColor());
    collectionView_->setScrollEnabled(false);
    collectionView_->setUserInteractionEnabled(false);
    addSubview(collectionView_);
    // Added after the collection view so that the mark is drawn above the photos.
    addSubview(onlineStatusView_);
}

void QVChatProfilesView::setImageURLs(std::vector<std::optional<platform::URL>> imageURLs) {
    imageURLs_ = std::move(imageURLs);
    images_.clear();
    showSlots(SlotSource::URLs);
}

void QVChatProfilesView::setImages(std::vector<platform::Image> images) {
    images_ = std::move(images);
    imageURLs_.clear();
    showSlots(SlotSource::Images);
}

void QVChatProfilesView::setMaskColor(const platform::Color& color) {
    maskColor_ = color;
    onlineStatusView_->setBackgroundColor(color);
    // Existing items hold their own copy of the colour, so each photo item is updated here. Count
    // items have no mask and are passed over. The reload afterwards configures the cells again
    // with the new colour.
    for (const auto& section : collectionViewManager_->sectionItems()) {
        for (const auto& item : section->cellItems()) {
            if (auto photo =
                    std::dynamic_pointer_cast<QVChatProfileImageCollectionViewCellItem>(item))
                photo->maskColor = color;
        }
    }
    collectionView_->reloadData();
}

void QVChatProfilesView::showSlots(SlotSource source) {
    collectionViewManager_->setSectionItems({sectionItemWithObjects(source)});
}

std::shared_ptr<KVBCollectionViewSectionItem>
QVChatProfilesView::sectionItemWithObjects(SlotSource source) const {
    auto section = std::make_shared<KVBCollectionViewSectionItem>();
    // Only the chosen source is counted. An empty list gives a section without items.
    const size_t count = source == SlotSource::URLs ? imageURLs_.size() : images_.size();
    KVBCollectionViewSectionItem::CellItems items;
    for (size_t index = 0; index < count; ++index) {
        // Exactly four people get four photos. With six, indexes 0 to 2 become photos and index 3
        // becomes a count of 6 - 3 = 3, after which the loop ends.
        if (index == kMaximumSlots - 1 && count > kMaximumSlots) {
            // The last slot counts itself and everyone after it.
            auto more = std::make_shared<QVChatProfileMoreCollectionViewCellItem>();
            more->peopleCount = static_cast<int64_t>(count - (kMaximumSlots - 1));
            items.push_back(more);
            break;
        }
        items.push_back(imageCellItemWithObject(source, index));
    }
    section->setCellItems(std::move(items));
    return section;
}

std::shared_ptr<QVChatProfileImageCollectionViewCellItem>
QVChatProfilesView::imageCellItemWithObject(SlotSource source, size_t index) const {
    auto item = std::make_shared<QVChatProfileImageCollectionViewCellItem>();
    item->maskColor = maskColor_;
    if (source == SlotSource::URLs)
        item->imageURL = imageURLs_[index];
    else
        item->image = images_[index];
    return item;
}

void QVChatProfilesView::layoutSubviews() {
    platform::View::layoutSubviews();
    const auto size = bounds().size;
    // The comparison avoids reloading the cells on layout passes that leave the size unchanged.
    if (collectionView_->frame().size != size) {
        collectionView_->setFrame({0, 0, size.width, size.height});
        // Slot sizes follow the stack's size.
        collectionView_->reloadData();
    }
    // The dot's frame is set in the mark's own layoutSubviews, so that has to run before the frame
    // is read below.
    onlineStatusView_->layoutIfNeeded();
    // The coloured dot's corner meets the stack's corner; its ring reaches beyond.
    const auto dot = onlineStatusView_->dotView()->frame();
    const auto ring = onlineStatusView_->frame().size;
    // For a stack 60 wide, with a dot at 4 in a ring of 16, x is 60 + 4 - 16 = 48. The dot then
    // spans 52 to 60, flush with the edge, and the ring reaches 64. The vertical sum works the
    // same way.
    onlineStatusView_->setFrame({size.width + dot.origin.x - ring.width,
                                 size.height + dot.origin.y - ring.height, ring.width,
                                 ring.height});
}
