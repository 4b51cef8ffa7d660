#pragma once

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatDirectedContentTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatKindContentTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatEventContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatFirmContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatJobContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatNewsContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatProfileContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatRankingContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatSyndicateContentView.h"

// The card cells by kind and side.
using QVChatBaseNewsContentTableViewCell = QVChatKindContentTableViewCell<QVChatNewsContentView>;
using QVChatInboundNewsContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatNewsContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundNewsContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatNewsContentView, QVChatContentAlignmentRight>;
using QVChatBaseEventContentTableViewCell = QVChatKindContentTableViewCell<QVChatEventContentView>;
using QVChatInboundEventContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatEventContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundEventContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatEventContentView, QVChatContentAlignmentRight>;
using QVChatBaseJobContentTableViewCell = QVChatKindContentTableViewCell<QVChatJobContentView>;
using QVChatInboundJobContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatJobContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundJobContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatJobContentView, QVChatContentAlignmentRight>;
using QVChatBaseRankingContentTableViewCell =
    QVChatKindContentTableViewCell<QVChatRankingContentView>;
using QVChatInboundRankingContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatRankingContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundRankingContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatRankingContentView, QVChatContentAlignmentRight>;
using QVChatBaseProfileContentTableViewCell =
    QVChatKindContentTableViewCell<QVChatProfileContentView>;
using QVChatInboundProfileContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatProfileContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundProfileContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatProfileContentView, QVChatContentAlignmentRight>;
using QVChatBaseFirmContentTableViewCell = QVChatKindContentTableViewCell<QVChatFirmContentView>;
using QVChatInboundFirmContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatFirmContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundFirmContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatFirmContentView, QVChatContentAlignmentRight>;
using QVChatBaseSyndicateContentTableViewCell =
    QVChatKindContentTableViewCell<QVChatSyndicateContentView>;
using QVChatInboundSyndicateContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatSyndicateContentView, QVChatContentAlignmentLeft>;
using QVChatOutboundSyndicateContentTableViewCell =
    QVChatDirectedContentTableViewCell<QVChatSyndicateContentView, QVChatContentAlignmentRight>;
