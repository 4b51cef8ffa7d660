#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatCellItemWithCell.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatDirectedContentCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatKindContentCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatContentTableViewCells.h"

// The card rows by kind and direction; group rows use the inbound cell of their kind.
using QVChatBaseNewsContentCellItem =
    QVChatCellItemWithCell<QVChatBaseNewsContentTableViewCell,
                           QVChatKindContentCellItem<QVChatNewsContentView>>;
using QVChatInboundNewsContentCellItem =
    QVChatDirectedContentCellItem<QVChatNewsContentView, QVChatInboundNewsContentTableViewCell,
                                  false>;
using QVChatOutboundNewsContentCellItem =
    QVChatDirectedContentCellItem<QVChatNewsContentView, QVChatOutboundNewsContentTableViewCell,
                                  false>;
using QVChatGroupNewsContentCellItem =
    QVChatDirectedContentCellItem<QVChatNewsContentView, QVChatInboundNewsContentTableViewCell,
                                  true>;
using QVChatBaseEventContentCellItem =
    QVChatCellItemWithCell<QVChatBaseEventContentTableViewCell,
                           QVChatKindContentCellItem<QVChatEventContentView>>;
using QVChatInboundEventContentCellItem =
    QVChatDirectedContentCellItem<QVChatEventContentView, QVChatInboundEventContentTableViewCell,
                                  false>;
using QVChatOutboundEventContentCellItem =
    QVChatDirectedContentCellItem<QVChatEventContentView, QVChatOutboundEventContentTableViewCell,
                                  false>;
using QVChatGroupEventContentCellItem =
    QVChatDirectedContentCellItem<QVChatEventContentView, QVChatInboundEventContentTableViewCell,
                                  true>;
using QVChatBaseJobContentCellItem =
    QVChatCellItemWithCell<QVChatBaseJobContentTableViewCell,
                           QVChatKindContentCellItem<QVChatJobContentView>>;
using QVChatInboundJobContentCellItem =
    QVChatDirectedContentCellItem<QVChatJobContentView, QVChatInboundJobContentTableViewCell,
                                  false>;
using QVChatOutboundJobContentCellItem =
    QVChatDirectedContentCellItem<QVChatJobContentView, QVChatOutboundJobContentTableViewCell,
                                  false>;
using QVChatGroupJobContentCellItem =
    QVChatDirectedContentCellItem<QVChatJobContentView, QVChatInboundJobContentTableViewCell, true>;
using QVChatBaseRankingContentCellItem =
    QVChatCellItemWithCell<QVChatBaseRankingContentTableViewCell,
                           QVChatKindContentCellItem<QVChatRankingContentView>>;
using QVChatInboundRankingContentCellItem =
    QVChatDirectedContentCellItem<QVChatRankingContentView,
                                  QVChatInboundRankingContentTableViewCell, false>;
using QVChatOutboundRankingContentCellItem =
    QVChatDirectedContentCellItem<QVChatRankingContentView,
                                  QVChatOutboundRankingContentTableViewCell, false>;
using QVChatGroupRankingContentCellItem =
    QVChatDirectedContentCellItem<QVChatRankingContentView,
                                  QVChatInboundRankingContentTableViewCell, true>;
using QVChatBaseProfileContentCellItem =
    QVChatCellItemWithCell<QVChatBaseProfileContentTableViewCell,
                           QVChatKindContentCellItem<QVChatProfileContentView>>;
using QVChatInboundProfileContentCellItem =
    QVChatDirectedContentCellItem<QVChatProfileContentView,
                                  QVChatInboundProfileContentTableViewCell, false>;
using QVChatOutboundProfileContentCellItem =
    QVChatDirectedContentCellItem<QVChatProfileContentView,
                                  QVChatOutboundProfileContentTableViewCell, false>;
using QVChatGroupProfileContentCellItem =
    QVChatDirectedContentCellItem<QVChatProfileContentView,
                                  QVChatInboundProfileContentTableViewCell, true>;
using QVChatBaseFirmContentCellItem =
    QVChatCellItemWithCell<QVChatBaseFirmContentTableViewCell,
                           QVChatKindContentCellItem<QVChatFirmContentView>>;
using QVChatInboundFirmContentCellItem =
    QVChatDirectedContentCellItem<QVChatFirmContentView, QVChatInboundFirmContentTableViewCell,
                                  false>;
using QVChatOutboundFirmContentCellItem =
    QVChatDirectedContentCellItem<QVChatFirmContentView, QVChatOutboundFirmContentTableViewCell,
                                  false>;
using QVChatGroupFirmContentCellItem =
    QVChatDirectedContentCellItem<QVChatFirmContentView, QVChatInboundFirmContentTableViewCell,
                                  true>;
using QVChatBaseSyndicateContentCellItem =
    QVChatCellItemWithCell<QVChatBaseSyndicateContentTableViewCell,
                           QVChatKindContentCellItem<QVChatSyndicateContentView>>;
using QVChatInboundSyndicateContentCellItem =
    QVChatDirectedContentCellItem<QVChatSyndicateContentView,
                                  QVChatInboundSyndicateContentTableViewCell, false>;
using QVChatOutboundSyndicateContentCellItem =
    QVChatDirectedContentCellItem<QVChatSyndicateContentView,
                                  QVChatOutboundSyndicateContentTableViewCell, false>;
using QVChatGroupSyndicateContentCellItem =
    QVChatDirectedContentCellItem<QVChatSyndicateContentView,
                                  QVChatInboundSyndicateContentTableViewCell, true>;
