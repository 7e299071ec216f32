// The small client requests sent outside the sender's catalogue.
#include "link/client_requests.h"

#include <algorithm>

#include "common/message_fields.h"
#include "link/message_bytes.h"

namespace {

// Builds each request as a byte string: the leading code bytes first, then the fields in a fixed
// order. The builders keep no state and send nothing, so the caller decides when a message goes
// out. Fields carry no names or separators, which makes their order and width part of the message
// format.
constexpr uint16_t kRenameCard = 37750;
constexpr uint16_t kAttributeRaisingItem = 44097;
constexpr size_t kIntroducerNameBytes = 16;

// A 16-bit field of the low bytes of a 32-bit number.
std::string LowWord(int32_t value) {
  // Higher bits are dropped without notice: 70000 becomes 4464, and -1 becomes 65535.
  return Int16ToLeBytes(static_cast<uint16_t>(value & 0xFFFF));
}

}  // namespace

std::string BattleStateOverRequest() {
  return CodeBytes({49, 7});
}

std::string TimedAuraOverRequest() {
  return CodeBytes({49, 4});
}

std::string SceneJumpRequest(int32_t scene, int32_t x, int32_t y) {
  return CodeBytes({155, 57}) + LowWord(scene) + LowWord(x) + LowWord(y);
}

std::string RenameRequest(const std::string& name) {
  // The name goes in whole, with no length or terminator added, so it has to stay the last field.
  return CodeBytes({49, 59}) + Int16ToLeBytes(kRenameCard) + name;
}

std::string GiftOfferRequest(int32_t personId, uint16_t gift) {
  return CodeBytes({155, 51}) + Int32ToLeBytes(personId) + Int16ToLeBytes(gift);
}

std::string PorterDismissal() {
  return CodeBytes({158, 38});
}

std::string ExchangeCatalogueRequest() {
  return CodeBytes({193, 6, 1});
}

std::string MallDataRequest() {
  return CodeBytes({193, 6, 2});
}

std::string MallOpenRequest() {
  return CodeBytes({49, 119});
}

std::string RewardBagRefreshRequest(uint8_t freePlaces) {
  // Appended as one raw character, so a count of 0 still adds a byte to the string.
  return CodeBytes({193, 1, 3}) + static_cast<char>(freePlaces);
}

std::string RewardBagClaimRequest(uint32_t key, uint8_t entry) {
  // The cast to signed only suits the helper's parameter; a key above 0x7FFFFFFF keeps the same
  // four bytes.
  return CodeBytes({193, 1, 2}) + Int32ToLeBytes(static_cast<int32_t>(key)) + static_cast<char>(entry);
}

std::string MailProbeAnswer() {
  return CodeBytes({36, 21});
}

std::string SecondKindHoleRequest(const ItemTriple& item) {
  return CodeBytes({49, 184}) + ItemTripleBytes(item);
}

std::string HoleExchangeRequest(uint8_t holeClass, const ItemTriple& item) {
  return CodeBytes({49, 185, holeClass}) + ItemTripleBytes(item);
}

std::string AncientAttributeRaise(uint16_t recordKey, uint8_t attributeValue) {
  // Two 16-bit ids stand side by side here, the record key first and the raising item second;
  // swapping them would still compile and give the same length.
  return CodeBytes({49, 114}) + Int16ToLeBytes(recordKey) + Int16ToLeBytes(kAttributeRaisingItem) +
         CodeBytes({attributeValue});
}

std::string GemWeaponChoice(uint16_t usedItem, const ItemTriple& weapon) {
  return CodeBytes({163, 21}) + Int16ToLeBytes(usedItem) + ItemTripleBytes(weapon);
}

std::string GuardianCallRequest() {
  return CodeBytes({49, 140});
}

std::string NormalWindowItemsRequest() {
  return CodeBytes({49, 175, 2});
}

std::string CardSetClaim(uint16_t setNumber) {
  return CodeBytes({12, 4}) + Int16ToLeBytes(setNumber);
}

std::string CardSetAddition(uint16_t setNumber, uint8_t place) {
  return CodeBytes({12, 5}) + Int16ToLeBytes(setNumber) + CodeBytes({place});
}

std::string IntroducerRecommendation(const std::string& name) {
  // The limit counts bytes, not characters. A shorter name is neither padded nor terminated, so
  // the message length varies with it; an empty name leaves just the two code bytes.
  return CodeBytes({49, 60}) + name.substr(0, std::min(name.size(), kIntroducerNameBytes));
}

std::string CampEventNpcRequest(int32_t npcId, int32_t homeX, int32_t homeY) {
  return CodeBytes({49, 123}) + LowWord(npcId) + LowWord(homeX) + LowWord(homeY);
}

std::string CampNpcBattleRequest(int32_t ownMap, int32_t homeX, int32_t homeY, int32_t npcId) {
  // The NPC id comes last here, while the two other NPC requests with a home point put it first.
  return CodeBytes({49, 51}) + LowWord(ownMap) + LowWord(homeX) + LowWord(homeY) + LowWord(npcId);
}

std::string CounterNpcRequest(int32_t npcId, int32_t homeX, int32_t homeY) {
  return CodeBytes({49, 186}) + LowWord(npcId) + LowWord(homeX) + LowWord(homeY);
}

std::string CollectionStallRequest(uint8_t kind, uint8_t letter) {
  return CodeBytes({209, 2, kind, letter});
}

std::string EventSceneRightClick() {
  return CodeBytes({155, 42});
}

std::string LobbyNpcRequest() {
  return CodeBytes({49, 97});
}

std::string GmCommandMessage(const std::string& body) {
  return CodeBytes({115}) + body;
}

std::string PointCardMarketRequest(uint8_t subCode, const std::string& fields) {
  return CodeBytes({155, subCode}) + fields;
}

std::string FamousFightLeaveRequest(uint8_t match, bool opener) {
  // The opener's form differs in two places, the sub-code and a closing 1: for match 3 it is 49,
  // 27, 3, 1, against 49, 25, 3 for a member.
  std::string message = CodeBytes({49, static_cast<uint8_t>(opener ? 27 : 25), match});
  if (opener) message += CodeBytes({1});
  return message;
}

// --- points
std::string ArtLimitsRequest() {
  return CodeBytes({49, 16});
}

// No entry count is written, so the entry width has to follow from the head byte and `wordPoints`
// must agree with it. Two entries make 2 + 2 * 4 = 10 bytes in the 16-bit form and 2 + 2 * 6 = 14
// in the 32-bit form. An empty list gives the two code bytes alone.
std::string ArtPointsDistribution(uint8_t head, bool wordPoints, const std::vector<TArtPoints>& entries) {
  std::string message = CodeBytes({49, head});
  for (const TArtPoints& entry : entries) {
    message += Int16ToLeBytes(entry.artId);
    // The 16-bit form carries points of 0 to 65535 unchanged; outside that range just the low 16
    // bits are kept.
    message += wordPoints ? Int16ToLeBytes(static_cast<uint16_t>(entry.points & 0xFFFF))
                          : Int32ToLeBytes(entry.points);
  }
  return message;
}
// --- end points
// --- force
std::string AutoPracticeArtsRequest(uint16_t supremeArt, uint16_t innerArt, uint16_t parryArt) {
  // An art that isn't chosen is still written, as 0, because the position alone tells the three
  // ids apart.
  return CodeBytes({49, 91}) + Int16ToLeBytes(supremeArt) + Int16ToLeBytes(innerArt) +
         Int16ToLeBytes(parryArt);
}
// --- end force
// --- practice
std::string OfflineStudyRequest(uint16_t art) {
  return CodeBytes({49, 168}) + Int16ToLeBytes(art);
}
// --- end practice
