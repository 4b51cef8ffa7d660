#pragma once

#include "Platform/UI/CollectionViewLayout.h"
#include "Platform/UI/CollectionViewScrollDirection.h"
#include "Platform/UI/EdgeInsets.h"

#include <vector>

namespace platform {

// Items in lines, lines one after another along the scroll direction (rows when vertical,
// columns when horizontal). Per section: the header (as wide, or as tall when horizontal, as the
// collection view), the section inset, the lines, the inset, the footer. An item goes on the
// current line while it fits within the inset width with the minimum interitem spacing; a line's
// items are centred across the line. Every line but the last of a section spreads its spare room
// evenly between its items; the last keeps the minimum spacing. Sizes, insets and spacings come
// from the collection view's delegate when it is a CollectionViewDelegateFlowLayout and answers.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    CollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(CollectionViewScrollDirection direction);
    Size itemSize() const { return itemSize_; }
    void setItemSize(Size size);
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& inset);
    // Only the height counts when vertical, only the width when horizontal; zero means none.
    Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size);
    Size footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(Size size);

    void prepareLayout() override;
    Size collectionViewContentSize() override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes>
    layoutAttributesForElementsInRect(const Rect& rect) override;
    std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) override;
    std::optional<CollectionViewLayoutAttributes>
    layoutAttributesForSupplementaryViewOfKindAtIndexPath(const std::string& kind,
                                                          const IndexPath& indexPath) override;
    // True when the size differs from the one the layout was prepared for.
    bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) override;
    // The item's attributes at alpha 0: after the update for an appearing item, before it for a
    // disappearing one.
    std::optional<CollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingItemAtIndexPath(const IndexPath& itemIndexPath) override;
    std::optional<CollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingItemAtIndexPath(const IndexPath& itemIndexPath) override;

private:
    struct Section {
        std::optional<CollectionViewLayoutAttributes> header;
        std::vector<CollectionViewLayoutAttributes> items;
        std::optional<CollectionViewLayoutAttributes> footer;
    };
    struct Metrics {
        EdgeInsets inset;
        double lineSpacing = 0;
        double interitemSpacing = 0;
        Size headerSize;
        Size footerSize;
    };

    Metrics metricsForSection(CollectionView& view, int64_t section);
    // Lays out one section from `start` along the scroll axis; returns where it ends.
    double layoutSection(CollectionView& view, int64_t section, double start, double crossExtent,
                         Section& result);
    static std::optional<CollectionViewLayoutAttributes> find(const std::vector<Section>& sections,
                                                              const IndexPath& indexPath);

    CollectionViewScrollDirection scrollDirection_ = CollectionViewScrollDirection::Vertical;
    Size itemSize_{50, 50};
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    Size headerReferenceSize_;
    Size footerReferenceSize_;

    std::vector<Section> sections_;
    std::vector<Section> previousSections_;
    Size contentSize_;
    Size preparedSize_;
};

} // namespace platform
