// The small client requests built outside the sender's catalogue, byte for byte.
#include "link/client_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "support/hex_bytes.h"

namespace {

// Compares each request builder's output with bytes written out by hand, one table row a builder
// call, and then checks the length limit on the introducer name separately. The expected strings
// fix the leading code bytes, the field order and the low-byte-first layout of wide numbers.
struct RequestCase {
  const char* name;
  // Filled while the table is being initialised, so every builder has run before the first
  // comparison.
  std::string bytes;
  const char* hex;
};

TEST(ClientRequestsTest, EachBuilderGivesItsBytes) {
  // Five different bytes, so a swapped field or byte order shows up: the triple must appear as 34
  // 12 06 05 07.
  const ItemTriple item{0x1234, 0x0506, 7};
  // Decimal arguments appear as their hex bytes, low byte first: 23045 is 0x5A05 and gives 05 5A,
  // and 60030 is 0xEA7E and gives 7E EA.
  const RequestCase cases[] = {
      {"battle state over", BattleStateOverRequest(), "31 07"},
      // Negative and wide points keep their low 16 bits.
      {"scene jump", SceneJumpRequest(0x12345, -2, 300), "9B 39 45 23 FE FF 2C 01"},
      {"rename", RenameRequest("ab"), "31 3B 76 93 61 62"},
      {"gift offer", GiftOfferRequest(0x01020304, 23045), "9B 33 04 03 02 01 05 5A"},
      {"porter dismissal", PorterDismissal(), "9E 26"},
      {"exchange catalogue", ExchangeCatalogueRequest(), "C1 06 01"},
      {"mall data", MallDataRequest(), "C1 06 02"},
      {"mail probe answer", MailProbeAnswer(), "24 15"},
      {"second-kind hole", SecondKindHoleRequest(item), "31 B8 34 12 06 05 07"},
      {"hole exchange", HoleExchangeRequest(3, item), "31 B9 03 34 12 06 05 07"},
      {"ancient attribute", AncientAttributeRaise(0x0102, 9), "31 72 02 01 41 AC 09"},
      {"gem weapon", GemWeaponChoice(0xABCD, item), "A3 15 CD AB 34 12 06 05 07"},
      {"guardian call", GuardianCallRequest(), "31 8C"},
      {"normal window items", NormalWindowItemsRequest(), "31 AF 02"},
      {"card set claim", CardSetClaim(0x0203), "0C 04 03 02"},
      {"card set addition", CardSetAddition(0x0203, 4), "0C 05 03 02 04"},
      {"camp event NPC", CampEventNpcRequest(60030, 1, 2), "31 7B 7E EA 01 00 02 00"},
      {"camp NPC battle", CampNpcBattleRequest(15000, 1, 2, 60032), "31 33 98 3A 01 00 02 00 80 EA"},
      {"counter NPC", CounterNpcRequest(55001, 3, 4), "31 BA D9 D6 03 00 04 00"},
      {"collection stall", CollectionStallRequest(4, 0x41), "D1 02 04 41"},
      {"event scene right click", EventSceneRightClick(), "9B 2A"},
      {"lobby by NPC", LobbyNpcRequest(), "31 61"},
      {"game-master command", GmCommandMessage(std::string{'\x05', 'x'}), "73 05 78"},
      {"point-card market list", PointCardMarketRequest(60, {}), "9B 3C"},
      {"point-card market offer", PointCardMarketRequest(67, "ab"), "9B 43 61 62"},
      {"automatic practice arts", AutoPracticeArtsRequest(5500, 0, 0x0FE8), "31 5B 7C 15 00 00 E8 0F"},
  };
  // The expected text goes through HexBytes and back, so its spacing cannot cause a mismatch.
  // EXPECT lets the loop go on after a failure, and the name tells which row failed.
  for (const RequestCase& c : cases) EXPECT_EQ(ToHex(c.bytes), ToHex(HexBytes(c.hex))) << c.name;
}

TEST(ClientRequestsTest, IntroducerNameIsCutToSixteenBytes) {
  EXPECT_EQ(IntroducerRecommendation("abc"), HexBytes("31 3C 61 62 63"));
  // Twenty letters go in and sixteen come out after the two code bytes, 18 bytes in all, with no
  // length or terminator added.
  EXPECT_EQ(IntroducerRecommendation(std::string(20, 'x')), HexBytes("31 3C") + std::string(16, 'x'));
  EXPECT_EQ(IntroducerRecommendation(""), HexBytes("31 3C"));
}

}  // namespace
