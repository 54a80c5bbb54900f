// CollectionViewFlowLayout.h - the line-by-line layout of a collection view.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

namespace ui {

class CollectionView;

enum class CollectionViewScrollDirection { Vertical, Horizontal };

/// Stands in for the platform flow layout: its settings, which the collection's delegate may
/// override per section or item. Items are packed from the leading edge with the minimum
/// spacings (the platform spreads a full line's spare space; nothing depends on that here).
/// A subclass may re-place items (layoutAttributesForItem), as the platform's subclasses do.
class CollectionViewFlowLayout {
public:
    virtual ~CollectionViewFlowLayout() = default;

    /// The frame an item takes, given where the flow put it; the base keeps the flow's frame.
    virtual Rect layoutAttributesForItem(IndexPath /*indexPath*/, Rect flowFrame, CollectionView const& /*collectionView*/) const
    {
        return flowFrame;
    }

    Size itemSize { 50, 50 };
    Size estimatedItemSize;
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    CollectionViewScrollDirection scrollDirection = CollectionViewScrollDirection::Vertical;
    Size headerReferenceSize;
    Size footerReferenceSize;
};

}
