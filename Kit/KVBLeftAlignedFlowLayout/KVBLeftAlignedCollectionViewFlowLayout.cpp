/*
 * Packs each line of cells to the left, starting from frames the platform flow layout computed.
 * prepareLayout does the moving and stores the result twice: elements_ holds everything,
 * supplementary elements included, and items_ holds the cells by index path. The query methods
 * only read these stores, so they find nothing until prepareLayout has run with a collection view
 * attached.
 */
#include "Kit/KVBLeftAlignedFlowLayout/KVBLeftAlignedCollectionViewFlowLayout.h"

#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"

#include <algorithm>

KVBLeftAlignedCollectionViewFlowLayout::Spacing
KVBLeftAlignedCollectionViewFlowLayout::spacingForSection(platform::CollectionView& view,
                                                          int64_t section) {
    Spacing spacing{sectionInset().left, minimumInteritemSpacing()};
    // A delegate without the flow layout interface leaves the layout's own inset and spacing in
    // force; one with it can override either value alone, as an empty answer keeps the default.
    auto delegate =
        std::dynamic_pointer_cast<platform::CollectionViewDelegateFlowLayout>(view.delegate());
    if (!delegate) return spacing;
    if (auto inset = delegate->collectionViewLayoutInsetForSectionAtIndex(view, *this, section))
        spacing.left = inset->left;
    spacing.interitem =
        delegate->collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(view, *this, section)
            .value_or(spacing.interitem);
    return spacing;
}

void KVBLeftAlignedCollectionViewFlowLayout::prepareLayout() {
    platform::CollectionViewFlowLayout::prepareLayout();
    elements_.clear();
    items_.clear();
    auto view = collectionView();
    if (!view) return;
    const auto size = collectionViewContentSize();
    // The qualified call fetches the flow layout's own frames; the override below would read
    // elements_, which is still empty here.
    elements_ = platform::CollectionViewFlowLayout::layoutAttributesForElementsInRect(
        {0, 0, std::max(size.width, view->bounds().size.width), size.height});
    int64_t section = -1;
    Spacing spacing;
    const platform::CollectionViewLayoutAttributes* previous = nullptr;
    for (auto& element : elements_) {
        if (element.representedElementCategory != platform::CollectionElementCategory::Cell)
            continue;
        if (element.indexPath.section != section) {
            section = element.indexPath.section;
            spacing = spacingForSection(*view, section);
            previous = nullptr;
        }
        // Within a line the flow layout only moves rightwards; a step back starts the next line.
        const bool newLine = !previous || element.frame.origin.x <= previous->frame.origin.x;
        // previous has already been moved. With a left inset of 10, spacing 8 and a first cell 50
        // wide, the cells land at 10 and 10 + 50 + 8 = 68.
        const double x =
            newLine ? spacing.left
                    : previous->frame.origin.x + previous->frame.size.width + spacing.interitem;
        element.frame.origin.x = x;
        items_[element.indexPath] = element;
        previous = &element;
    }
}

std::vector<platform::CollectionViewLayoutAttributes>
KVBLeftAlignedCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const platform::Rect& rect) {
    std::vector<platform::CollectionViewLayoutAttributes> found;
    for (const auto& element : elements_)
        if (element.frame.intersects(rect)) found.push_back(element);
    return found;
}

std::optional<platform::CollectionViewLayoutAttributes>
KVBLeftAlignedCollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const platform::IndexPath& indexPath) {
    const auto found = items_.find(indexPath);
    if (found == items_.end()) return std::nullopt;
    return found->second;
}

std::optional<platform::CollectionViewLayoutAttributes>
KVBLeftAlignedCollectionViewFlowLayout::initialLayoutAttributesForAppearingItemAtIndexPath(
    const platform::IndexPath& itemIndexPath) {
    auto attributes = layoutAttributesForItemAtIndexPath(itemIndexPath);
    // Only the returned copy is made transparent; the stored item keeps its alpha.
    if (attributes) attributes->alpha = 0;
    return attributes;
}
