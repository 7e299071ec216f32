// The routines of message 169's rankings, champions, holy beasts, card trades, item lists and
// list-window data (contest_rankings.cpp), whose rows lie with the notices' (contest_notices.cpp); and
// the reading of a short text of fixed room that both use.
#pragma once

#include <cstddef>
#include <string>

#include "handlers/body_reader.h"
#include "handlers/handler_context.h"

// A length byte and `room` bytes, of which the first (length) are the text; a length beyond the room
// takes the whole room.
std::string ReadShortRoom(TBodyReader& reader, size_t room);

void RankHolyBeasts(THandlerContext& ctx, TBodyReader& reader);
void RankHolyBeastFeeding(THandlerContext& ctx, TBodyReader& reader);
void RankHolyBeastFeedingTold(THandlerContext& ctx, TBodyReader& reader);
void RankEmptyDrop(TBodyReader& reader);
void RankFeatureList1(TBodyReader& reader);
void RankFeatureList15(TBodyReader& reader);
void RankFeatureList19(TBodyReader& reader);
void RankFeatureList46(TBodyReader& reader);
void RankCardSale(TBodyReader& reader);
void RankCardSaleCancel(TBodyReader& reader);
void RankCardPurchase(TBodyReader& reader);
void RankFirstGang(THandlerContext& ctx, TBodyReader& reader);
void RankFirstGangEvent(THandlerContext& ctx, TBodyReader& reader);
void RankChampions(THandlerContext& ctx, TBodyReader& reader);
void RankChampion(THandlerContext& ctx, TBodyReader& reader);
void RankChampionEmptied(THandlerContext& ctx, TBodyReader& reader);
void RankChampionBox(THandlerContext& ctx, TBodyReader& reader);
void RankChampionBoxClosed(TBodyReader& reader);
void RankSlotMachine(TBodyReader& reader);
void RankPairRecords(THandlerContext& ctx, TBodyReader& reader);
void RankExtraItems(TBodyReader& reader);
void RankInlayResult(TBodyReader& reader);
void RankFlyingLoot(TBodyReader& reader);
void RankLantern(TBodyReader& reader);
