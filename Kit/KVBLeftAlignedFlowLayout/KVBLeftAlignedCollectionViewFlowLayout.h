#pragma once

#include "Platform/UI/CollectionViewFlowLayout.h"

#include <map>
#include <vector>

// A vertical flow whose lines start at the section's left inset and keep the minimum interitem
// spacing between their items, the last line and full ones alike; lines break where the flow
// layout breaks them, so the content size is the flow layout's. Items taller than others in a
// line keep the flow layout's place along the line's height.
class KVBLeftAlignedCollectionViewFlowLayout : public platform::CollectionViewFlowLayout {
public:
    void prepareLayout() override;
    std::vector<platform::CollectionViewLayoutAttributes>
    layoutAttributesForElementsInRect(const platform::Rect& rect) override;
    std::optional<platform::CollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const platform::IndexPath& indexPath) override;
    std::optional<platform::CollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingItemAtIndexPath(
        const platform::IndexPath& itemIndexPath) override;

private:
    struct Spacing {
        double left = 0;
        double interitem = 0;
    };
    Spacing spacingForSection(platform::CollectionView& view, int64_t section);

    std::vector<platform::CollectionViewLayoutAttributes> elements_;
    std::map<platform::IndexPath, platform::CollectionViewLayoutAttributes> items_;
};
