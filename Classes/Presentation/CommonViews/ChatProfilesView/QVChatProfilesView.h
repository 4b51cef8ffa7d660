#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewManager;
class KVBCollectionViewSectionItem;
class QVChatOnlineStatusView;
class QVChatProfileImageCollectionViewCellItem;

// Who is in a chat, in a square: one round photo, or a two by two grid whose fourth slot counts
// the rest when more than four take part, and an online dot at the bottom right corner. Photos
// come as URLs (an empty one shows the placeholder) or as images; setting either clears the other.
// The mask colour is the colour of the surface under the stack. Taps go to whatever holds it.
// Main thread only.
class QVChatProfilesView final : public platform::View {
public:
    static constexpr size_t kMaximumSlots = 4;

    QVChatProfilesView();

    const std::vector<std::optional<platform::URL>>& imageURLs() const { return imageURLs_; }
    void setImageURLs(std::vector<std::optional<platform::URL>> imageURLs);
    const std::vector<platform::Image>& images() const { return images_; }
    void setImages(std::vector<platform::Image> images);
    const platform::Color& maskColor() const { return maskColor_; }
    void setMaskColor(const platform::Color& color);
    const std::shared_ptr<QVChatOnlineStatusView>& onlineStatusView() const {
        return onlineStatusView_;
    }
    const std::shared_ptr<platform::CollectionView>& collectionView() const {
        return collectionView_;
    }
    const std::shared_ptr<KVBCollectionViewManager>& collectionViewManager() const {
        return collectionViewManager_;
    }

    void layoutSubviews() override;

private:
    enum class SlotSource { URLs, Images };

    void showSlots(SlotSource source);
    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithObjects(SlotSource source) const;
    std::shared_ptr<QVChatProfileImageCollectionViewCellItem>
    imageCellItemWithObject(SlotSource source, size_t index) const;

    std::vector<std::optional<platform::URL>> imageURLs_;
    std::vector<platform::Image> images_;
    platform::Color maskColor_ = platform::Color::whiteColor();
    std::shared_ptr<platform::CollectionView> collectionView_;
    std::shared_ptr<KVBCollectionViewManager> collectionViewManager_;
    std::shared_ptr<QVChatOnlineStatusView> onlineStatusView_;
};
