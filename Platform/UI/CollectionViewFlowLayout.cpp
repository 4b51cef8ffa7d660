/*
 * Computes the frames of a collection view's cells, headers and footers by filling lines, and
 * answers queries from the stored result. prepareLayout walks the sections in order, handing each
 * the position where the one before it ended; the final position becomes the content length.
 * Delegate answers are read during that pass alone, so the queries need a prepareLayout first and
 * see no later change until the next one. The geometry of the previous pass is kept too, for items
 * that an update removes.
 */
#include "Platform/UI/CollectionViewFlowLayout.h"

#include "Platform/UI/CollectionElementKind.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewDelegateFlowLayout.h"

#include <algorithm>

namespace platform {

namespace {

// Rounding slack when deciding whether an item still fits on a line.
constexpr double kFitTolerance = 1e-9;

// Geometry along the scroll axis ("main") and across it ("cross").
struct Axes {
    // Selects which of x and y is the main axis, so that the layout code below is written once for
    // both directions.
    bool vertical;
    double main(Size s) const { return vertical ? s.height : s.width; }
    double cross(Size s) const { return vertical ? s.width : s.height; }
    double mainStart(const EdgeInsets& e) const { return vertical ? e.top : e.left; }
    double mainEnd(const EdgeInsets& e) const { return vertical ? e.bottom : e.right; }
    double crossStart(const EdgeInsets& e) const { return vertical ? e.left : e.top; }
    double crossEnd(const EdgeInsets& e) const { return vertical ? e.right : e.bottom; }
    // Turns axis terms back into x and y. With main 100, cross 10, main length 50 and cross length
    // 40, vertical gives {10, 100, 40, 50} and horizontal {100, 10, 50, 40}.
    Rect rect(double main, double cross, double mainLength, double crossLength) const {
        return vertical ? Rect{cross, main, crossLength, mainLength}
                        : Rect{main, cross, mainLength, crossLength};
    }
};

} // namespace

// Like the other setters, stores the value and invalidates even if nothing changed; the frames
// themselves are recomputed in prepareLayout.
void CollectionViewFlowLayout::setScrollDirection(CollectionViewScrollDirection direction) {
    scrollDirection_ = direction;
    invalidateLayout();
}

void CollectionViewFlowLayout::setItemSize(Size size) {
    itemSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    minimumLineSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    minimumInteritemSpacing_ = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& inset) {
    sectionInset_ = inset;
    invalidateLayout();
}

void CollectionViewFlowLayout::setHeaderReferenceSize(Size size) {
    headerReferenceSize_ = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setFooterReferenceSize(Size size) {
    footerReferenceSize_ = size;
    invalidateLayout();
}

// Starts from the layout's own properties and replaces them one by one with whatever the delegate
// answers, so a partly answering delegate gives a mixture.
CollectionViewFlowLayout::Metrics CollectionViewFlowLayout::metricsForSection(CollectionView& view,
                                                                              int64_t section) {
    Metrics metrics{sectionInset_, minimumLineSpacing_, minimumInteritemSpacing_,
                    headerReferenceSize_, footerReferenceSize_};
    // The flow delegate derives virtually from its base, and a cast down from a virtual base has
    // to be dynamic; it gives null for a delegate of another type or for none.
    auto d = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(view.delegate());
    if (!d) return metrics;
    metrics.inset =
        d->collectionViewLayoutInsetForSectionAtIndex(view, *this, section).value_or(metrics.inset);
    metrics.lineSpacing =
        d->collectionViewLayoutMinimumLineSpacingForSectionAtIndex(view, *this, section)
            .value_or(metrics.lineSpacing);
    metrics.interitemSpacing =
        d->collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(view, *this, section)
            .value_or(metrics.interitemSpacing);
    metrics.headerSize =
        d->collectionViewLayoutReferenceSizeForHeaderInSection(view, *this, section)
            .value_or(metrics.headerSize);
    metrics.footerSize =
        d->collectionViewLayoutReferenceSizeForFooterInSection(view, *this, section)
            .value_or(metrics.footerSize);
    return metrics;
}

void CollectionViewFlowLayout::prepareLayout() {
    // Must come before the new pass: finalLayoutAttributesForDisappearingItemAtIndexPath reads the
    // old frames. Each further prepareLayout replaces them again, so just one earlier pass is
    // remembered.
    previousSections_ = std::move(sections_);
    // A moved-from vector has unspecified contents; clearing it makes the resize below create
    // fresh, empty sections.
    sections_.clear();
    contentSize_ = Size::zero();
    auto view = collectionView();
    // Without a view the layout is left with no sections and a zero content size.
    if (!view) return;
    const Axes axes{scrollDirection_ == CollectionViewScrollDirection::Vertical};
    const Size size = view->bounds().size;
    // Remembered for shouldInvalidateLayoutForBoundsChange, which compares new bounds with it.
    preparedSize_ = size;
    const double crossExtent = axes.cross(size);
    double position = 0;
    const int64_t count = view->numberOfSections();
    // The count must not be negative, since the cast would turn it into a huge size.
    sections_.resize(static_cast<size_t>(count));
    for (int64_t s = 0; s < count; ++s)
        position =
            layoutSection(*view, s, position, crossExtent, sections_[static_cast<size_t>(s)]);
    // Across the scroll direction the content is exactly as long as the bounds, so it has room to
    // scroll along one axis only.
    contentSize_ = axes.vertical ? Size{size.width, position} : Size{position, size.height};
}

// Works in three steps between header and footer: collects the item sizes, breaks them into lines,
// then places each line. The sizes must be known first because a line's spacing and thickness
// depend on all its items.
double CollectionViewFlowLayout::layoutSection(CollectionView& view, int64_t section, double start,
                                               double crossExtent, Section& result) {
    const Axes axes{scrollDirection_ == CollectionViewScrollDirection::Vertical};
    const Metrics metrics = metricsForSection(view, section);
    auto d = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(view.delegate());
    double position = start;
    // A length of zero or less means no header and takes up no space. The header spans the full
    // cross extent because the section inset applies to the items only.
    if (const double length = axes.main(metrics.headerSize); length > 0) {
        auto header = CollectionViewLayoutAttributes::forSupplementaryViewOfKindWithIndexPath(
            CollectionElementKindSectionHeader, {section, 0});
        header.frame = axes.rect(position, 0, length, crossExtent);
        result.header = header;
        position += length;
    }
    position += axes.mainStart(metrics.inset);
    const double lineStart = axes.crossStart(metrics.inset);
    // Large insets can make this negative; each item then gets a line of its own.
    const double available = crossExtent - lineStart - axes.crossEnd(metrics.inset);

    const int64_t count = view.numberOfItemsInSection(section);
    std::vector<Size> sizes(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const IndexPath path{section, i};
        Size size =
            d ? d->collectionViewLayoutSizeForItemAtIndexPath(view, *this, path).value_or(itemSize_)
              : itemSize_;
        // Negative lengths would move later items backwards.
        sizes[static_cast<size_t>(i)] = {std::max(0.0, size.width), std::max(0.0, size.height)};
    }
    // Lines as ranges [first, last) of items.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t first = 0;
    double used = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const double length = axes.cross(sizes[i]);
        // With 320 available, spacing 10 and items 100 long, the third item needs 210 + 10 + 100 =
        // 320 and stays; a fourth would need 430 and starts a new line. Requiring i > first gives
        // an oversized item its own line instead of recording an empty one.
        if (i > first && used + metrics.interitemSpacing + length > available + kFitTolerance) {
            lines.emplace_back(first, i);
            first = i;
            used = 0;
        }
        // The first item on a line has no spacing before it.
        used += (i > first ? metrics.interitemSpacing : 0) + length;
    }
    // The loop closes a line only when a next item fails to fit, so the last line is still open
    // here. An empty section adds no line and consists of its insets, header and footer.
    if (first < sizes.size()) lines.emplace_back(first, sizes.size());

    result.items.reserve(sizes.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto [begin, end] = lines[l];
        double lineLength = 0;
        double itemsLength = 0;
        for (size_t i = begin; i < end; ++i) {
            lineLength = std::max(lineLength, axes.main(sizes[i]));
            itemsLength += axes.cross(sizes[i]);
        }
        const size_t items = end - begin;
        double spacing = metrics.interitemSpacing;
        // Three items 90 long in 320 leave 50 spare, so the gap grows from 10 to 25. The maximum
        // keeps the minimum spacing when the fit tolerance let in a line that is a hair too long,
        // and a single item is excluded to avoid dividing by zero.
        if (l + 1 < lines.size() && items > 1)
            spacing = std::max(spacing, (available - itemsLength) / double(items - 1));
        double cross = lineStart;
        for (size_t i = begin; i < end; ++i) {
            auto attributes = CollectionViewLayoutAttributes::forCellWithIndexPath(
                {section, static_cast<int64_t>(i)});
            const double offset = (lineLength - axes.main(sizes[i])) / 2;
            attributes.frame =
                axes.rect(position + offset, cross, axes.main(sizes[i]), axes.cross(sizes[i]));
            // Pushed in row order, one per item, because find uses the row as the index into this
            // vector.
            result.items.push_back(attributes);
            cross += axes.cross(sizes[i]) + spacing;
        }
        // Line spacing goes between lines only, not before the closing inset.
        position += lineLength + (l + 1 < lines.size() ? metrics.lineSpacing : 0);
    }
    position += axes.mainEnd(metrics.inset);
    if (const double length = axes.main(metrics.footerSize); length > 0) {
        auto footer = CollectionViewLayoutAttributes::forSupplementaryViewOfKindWithIndexPath(
            CollectionElementKindSectionFooter, {section, 0});
        footer.frame = axes.rect(position, 0, length, crossExtent);
        result.footer = footer;
        position += length;
    }
    return position;
}

// Tests every stored element, so the cost grows with the whole content and not with the rect.
// Results come section by section, header first and footer last.
std::vector<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForElementsInRect(const Rect& rect) {
    std::vector<CollectionViewLayoutAttributes> found;
    for (const Section& section : sections_) {
        if (section.header && section.header->frame.intersects(rect))
            found.push_back(*section.header);
        for (const auto& item : section.items) {
            if (item.frame.intersects(rect)) found.push_back(item);
        }
        if (section.footer && section.footer->frame.intersects(rect))
            found.push_back(*section.footer);
    }
    return found;
}

// Returns a copy of the stored attributes, or nothing for a section or row out of range; an
// outdated path is therefore harmless here.
std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::find(const std::vector<Section>& sections, const IndexPath& indexPath) {
    if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(sections.size()))
        return std::nullopt;
    const auto& items = sections[static_cast<size_t>(indexPath.section)].items;
    if (indexPath.row < 0 || indexPath.row >= static_cast<int64_t>(items.size()))
        return std::nullopt;
    return items[static_cast<size_t>(indexPath.row)];
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) {
    return find(sections_, indexPath);
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKindAtIndexPath(
    const std::string& kind, const IndexPath& indexPath) {
    // The row is ignored, as a section has at most one header and one footer. A section without
    // the asked one gives an empty result.
    if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(sections_.size()))
        return std::nullopt;
    const Section& section = sections_[static_cast<size_t>(indexPath.section)];
    if (kind == CollectionElementKindSectionHeader) return section.header;
    if (kind == CollectionElementKindSectionFooter) return section.footer;
    return std::nullopt;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) {
    // Scrolling moves only the origin of the bounds, so it does not cause a new layout.
    return newBounds.size != preparedSize_;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::initialLayoutAttributesForAppearingItemAtIndexPath(
    const IndexPath& itemIndexPath) {
    auto attributes = find(sections_, itemIndexPath);
    // Changes the copy that find returned; the stored attributes keep their alpha.
    if (attributes) attributes->alpha = 0;
    return attributes;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::finalLayoutAttributesForDisappearingItemAtIndexPath(
    const IndexPath& itemIndexPath) {
    // The path must be the one from before the update: the item may be gone from sections_, or its
    // row may now belong to another item.
    auto attributes = find(previousSections_, itemIndexPath);
    if (attributes) attributes->alpha = 0;
    return attributes;
}

} // namespace platform
