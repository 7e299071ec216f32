// Named builders of the small client requests that windows, items, actors and the scene send outside the
// sender's catalogue: each returns the message's bytes, and the caller queues them on its usual path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/item_triple.h"

// 49/7: the own character's battle state has run out.
std::string BattleStateOverRequest();
// 49/4: the own character's timed aura has run out.
std::string TimedAuraOverRequest();
// 155/57: the jump to a scene place, as three 16-bit fields (scene, x, y; the low bytes of each).
std::string SceneJumpRequest(int32_t scene, int32_t x, int32_t y);
// 49/59: the rename service with the rename card (item 37750) and the new name's bytes.
std::string RenameRequest(const std::string& name);
// 155/51: the carried gift item offered to a person.
std::string GiftOfferRequest(int32_t personId, uint16_t gift);
// 158/38: the porter's hire ended by the command panel.
std::string PorterDismissal();
// 193/6/1 and 193/6/2: the coin exchange's catalogue and the mall's data.
std::string ExchangeCatalogueRequest();
std::string MallDataRequest();
// 49/119 (the characters "1w"): sent on every opening of the mall.
std::string MallOpenRequest();
// 49/27/match/1 and 49/25/match: the famous-family camp window left by the match's opener or a member.
std::string FamousFightLeaveRequest(uint8_t match, bool opener);
// 193/1/3: the reward bag's refill asked for, with its free places; 193/1/2: an entry claimed by its key
// and its number (1..50).
std::string RewardBagRefreshRequest(uint8_t freePlaces);
std::string RewardBagClaimRequest(uint32_t key, uint8_t entry);
// 36/21: the answer to the server's mail probe.
std::string MailProbeAnswer();
// 49/184: a hole of the second kind added to an item.
std::string SecondKindHoleRequest(const ItemTriple& item);
// 49/185: an item's holes exchanged, with the hole class of the item.
std::string HoleExchangeRequest(uint8_t holeClass, const ItemTriple& item);
// 49/114: one attribute of the ancient weapon raised: the weapon record's key, the raising item 44097 and
// the attribute's value byte.
std::string AncientAttributeRaise(uint16_t recordKey, uint8_t attributeValue);
// 163/21: the weapon chosen for a gem, with the gem item used.
std::string GemWeaponChoice(uint16_t usedItem, const ItemTriple& weapon);
// 49/140: a guardian god called.
std::string GuardianCallRequest();
// 49/175/2: the items of the normal-window feature.
std::string NormalWindowItemsRequest();
// 12/4: the reward of a completed card set claimed.
std::string CardSetClaim(uint16_t setNumber);
// 12/5: the card of the bag added to a card set at the given place.
std::string CardSetAddition(uint16_t setNumber, uint8_t place);
// 49/60: the introducer named when a recommended player takes the bonus (the name's first 16 bytes).
std::string IntroducerRecommendation(const std::string& name);
// 49/123: a camp NPC clicked in event mode 3 (its id and home point).
std::string CampEventNpcRequest(int32_t npcId, int32_t homeX, int32_t homeY);
// 49/51: a camp NPC's battle asked for (the own map, the NPC's home point, its id).
std::string CampNpcBattleRequest(int32_t ownMap, int32_t homeX, int32_t homeY, int32_t npcId);
// 49/186: a counter-mode NPC clicked (its id and home point).
std::string CounterNpcRequest(int32_t npcId, int32_t homeX, int32_t homeY);
// 209/2: a collection stall served: the stall kind and its letter.
std::string CollectionStallRequest(uint8_t kind, uint8_t letter);
// 155/42: a right click in scene 6457 while the own character takes part in its event.
std::string EventSceneRightClick();
// 49/97: the lobby asked for by its NPC on map 15049.
std::string LobbyNpcRequest();
// 115: a game-master command, the type byte followed by the command's body.
std::string GmCommandMessage(const std::string& body);
// 155/60, 155/66 (the lists) and 155/61, 155/67 (a seller's offer): the point-card market's requests,
// the sub-code followed by its fields.
std::string PointCardMarketRequest(uint8_t subCode, const std::string& fields);
// --- points: the point windows' requests of family 49.
// 49/16: the per-art limits of the point distribution window.
std::string ArtLimitsRequest();
// 49/head: the points of a distribution, each art id (16-bit) followed by its points, 16-bit when
// `wordPoints` (the skill value of the kind-0 book), else 32-bit; the head byte names the used item.
struct TArtPoints {
  uint16_t artId;
  int32_t points;
};
std::string ArtPointsDistribution(uint8_t head, bool wordPoints, const std::vector<TArtPoints>& entries);
// --- end points
// --- force
// 49/91: the three arts chosen for automatic practice after the third rebirth (kinds 1..3, 0 = none).
std::string AutoPracticeArtsRequest(uint16_t supremeArt, uint16_t innerArt, uint16_t parryArt);
// --- end force
// --- practice: 49/168 (0x31 0xA8): the offline study of the art (16-bit art id).
std::string OfflineStudyRequest(uint16_t art);
// --- end practice
