// Ship and sea messages of family 156: the sub-code range of the general builder and the finishing of
// the scene's current effect after every ship command, sent or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/msg_sender.h"
#include "link/sea_hall_hooks.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"
#include "support/hex_bytes.h"

namespace {

int finishedEffects = 0;

void CountFinishedEffect() {
  ++finishedEffects;
}

class SeaMessagesTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    finishedEffects = 0;
    FinishCurrentEffectHook = CountFinishedEffect;
  }
  void TearDown() override {
    FinishCurrentEffectHook = nullptr;
    CatalogueTest::TearDown();
  }
};

TEST_F(SeaMessagesTest, SubCodesOneToSeventyCarryTheCallersFields) {
  ExpectRows({
      {"new ship: kind and name", [](auto& s) { s.SendShipCmd(1, HexBytes("02 61 62")); }, "9C 01 02 61 62"},
      {"open the new-ship window", [](auto& s) { s.SendShipCmd(9, ""); }, "9C 09"},
      {"steer: id, heading, control", [](auto& s) { s.SendShipCmd(30, HexBytes("04 03 02 01 05 01")); },
       "9C 1E 04 03 02 01 05 01"},
      {"highest sub-code", [](auto& s) { s.SendShipCmd(70, HexBytes("01")); }, "9C 46 01"},
  });
  EXPECT_EQ(finishedEffects, 4);
}

TEST_F(SeaMessagesTest, OtherSubCodesAreRefusedAndStillFinishTheEffect) {
  for (uint8_t subCode : {0, 71, 255}) {
    finishedEffects = 0;
    EXPECT_THROW(sender_.SendShipCmd(subCode, "x"), ERangeError) << int(subCode);
    EXPECT_EQ(finishedEffects, 1) << int(subCode);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SeaMessagesTest, WithoutASceneNothingIsFinished) {
  FinishCurrentEffectHook = nullptr;
  sender_.SendShipCmd(40, HexBytes("01"));
  EXPECT_EQ(SentHex(), "9C 28 01");
}

}  // namespace
