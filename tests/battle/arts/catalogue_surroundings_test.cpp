// What the battle and the martial-arts window ask of the catalogue: answered from its records while it
// exists, neutral before.
#include <gtest/gtest.h>

#include <memory>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_surroundings.h"
#include "services/battle_services.h"
#include "support/art_table_writers.h"
#include "support/scoped_global.h"

namespace {

// The same questions are put to the battle's surroundings twice, first with KFManager pointing at
// the fixture's catalogue and then with the slot given back. The catalogue object lives through
// both halves, so the slot alone decides between real and neutral answers. Own levels also need
// qo_Role, and self-made arts are read from the global SelfMadeArts list, which is filled before
// and emptied after the test.
class CatalogueAsksTest : public ::testing::Test {
 protected:
  void SetUp() override { SelfMadeArts.records = {TSelfMadeArtRecord{12001, 5, 0, {}, 0, {}}}; }
  void TearDown() override { SelfMadeArts.records.clear(); }

  TVO_KFManager catalogue{{MakeArtName(2709, "Dragon")},
                          {},
                          {MakeArtAttributes({.art = 2709,
                                              .fighterByte = 1,
                                              .kinds = {6, 2, 0},
                                              .classValue = 12,
                                              .listGroup = 3,
                                              .category = 1})}};
  TQM director;
  // Members are built in order of declaration, so the director has to stand before this reference,
  // and the role before the slot that points at it.
  TFightSurroundings& around = director.LiveSurroundings();
  std::unique_ptr<Tqo_Role> role = std::make_unique<Tqo_Role>();
  ScopedGlobal<Tqo_Role> roleSlot{qo_Role, role.get()};
};

TEST_F(CatalogueAsksTest, TheBattleReadsEntriesStagesAndSpansFromTheCatalogue) {
  // The art is learnt outside the block below, so the later own level of 0 comes from the missing
  // catalogue and not from an empty role.
  role->Arts[3] = ArtRecord{0, 95, 0, 2709};
  {
    ScopedGlobal<TVO_KFManager> made{KFManager, &catalogue};
    EXPECT_EQ(around.ArtName(270906), "Dragon");
    EXPECT_EQ(around.ArtClassValue(270901), 12);
    EXPECT_EQ(around.ArtClassValue(1200101), 0) << "a self-made id has no entry";
    const auto entry = around.ArtEntry(270906);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Class, 1);
    EXPECT_EQ(entry->Span, 6);
    EXPECT_FALSE(around.ArtEntry(270806).has_value());
    EXPECT_EQ(around.OwnArtLevel(2709), 6) << "raw 95: level 10";
    EXPECT_EQ(around.ArtLevelOfValue(2709, 95), 5) << "a fighter's raw 95: level 9";
    EXPECT_EQ(around.SelfMadeArtSpan(1200101), 6) << "the style byte + 1";
    catalogue.BattleFlag = 1;
    around.ClearCatalogueBattleFlag();
    EXPECT_EQ(catalogue.BattleFlag, 0);
    EXPECT_EQ(around.ArtAttackPattern(270906, 0), 0) << "no effect records joined";
    // The loader gets the full effect id and the tag: 270906 % 100 + 1000 = 1006.
    catalogue.EffectLoader = [](int32_t id, int32_t tag) { return id % 100 + tag; };
    EXPECT_EQ(around.ArtAttackPattern(270906, 1000), 1006);

    TArtCatalogueFacts facts;
    ASSERT_TRUE(CatalogueArtFacts(2709, facts));
    // The extra parentheses keep the commas of the braces from splitting the macro's arguments.
    EXPECT_EQ(facts.kinds, (std::array<uint8_t, 3>{6, 2, 0}));
    EXPECT_EQ(facts.category, 1);
    EXPECT_EQ(facts.specialKind, 3);
    ASSERT_TRUE(CatalogueArtFacts(12001, facts));
    // A self-made art's kind is its style byte plus one: 5 gives 6.
    EXPECT_EQ(facts.selfMadeKind, 6);
    EXPECT_EQ(facts.category, 7);
    EXPECT_FALSE(CatalogueArtFacts(2710, facts));
  }
  // Before the catalogue is made every ask is neutral.
  EXPECT_EQ(around.ArtName(270906), "");
  EXPECT_EQ(around.ArtClassValue(270901), 0);
  EXPECT_FALSE(around.ArtEntry(270906).has_value());
  EXPECT_EQ(around.OwnArtLevel(2709), 0);
  // This neutral answer is not 0: without the catalogue there are no stages to map to, so the
  // plain level 95 / 10 = 9 comes back.
  EXPECT_EQ(around.ArtLevelOfValue(2709, 95), 9);
  EXPECT_EQ(around.SelfMadeArtSpan(1200101), 0);
  TArtCatalogueFacts facts;
  EXPECT_FALSE(CatalogueArtFacts(2709, facts));
}

}  // namespace
