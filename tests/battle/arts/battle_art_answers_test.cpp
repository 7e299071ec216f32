// What the art effects and the control panel ask of the running game: the catalogue's answers to the
// effect records (settings, the battle's current art, the speed stem) and the inner-force limit of a
// role's art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/built_in_art_names.h"
#include "battle/arts/catalogue_effects.h"
#include "battle/arts/kf_manager.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "services/battle_services.h"
#include "services/shell_services.h"
#include "support/art_table_writers.h"
#include "support/battle_test_director.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"

namespace {

// The tests fill process-wide slots for a short time and read the answers back through one
// interface. JoinedEffects ties a local catalogue to KF_Effects and hands out its surroundings,
// while ArtSettingsShell answers the shell's two settings from plain fields that a test can change
// between asks. The battle's answers come from QM_Fight, which the scoped director sets up and
// drops. A catalogue has to be declared before its JoinedEffects, so that the effects are left
// while the catalogue still exists.
class ArtSettingsShell : public TNullShellServices {
 public:
  bool ArtAnimationSwitchOn() override { return animation; }
  int32_t ArtSpeedOverride() override { return speed; }
  bool animation = true;
  int32_t speed = 0;
};

// The catalogue's effect records joined for the test's length.
class JoinedEffects {
 public:
  explicit JoinedEffects(TVO_KFManager& catalogue) { JoinCatalogueEffects(catalogue); }
  ~JoinedEffects() { LeaveCatalogueEffects(); }
  // A copy would run LeaveCatalogueEffects a second time when it ends, so copying is ruled out.
  JoinedEffects(const JoinedEffects&) = delete;
  JoinedEffects& operator=(const JoinedEffects&) = delete;
  // KF_Effects is set only while the effects are joined, so the reference must not be used after
  // this object ends.
  const ArtEffectSurroundings& Asked() const { return KF_Effects->Around(); }
};

TEST(BattleArtAnswersTest, TheEffectsReadTheShellsSettingsAndTheControlledFightersArt) {
  TVO_KFManager catalogue{{MakeArtName(1915, "Tiger")}, {}, {MakeArtAttributes({.art = 1915})}};
  const JoinedEffects joined(catalogue);
  // One reference serves the whole test: its answers change with the shell and the battle, which
  // shows that they are worked out at each ask.
  const ArtEffectSurroundings& asked = joined.Asked();
  // Without the shell's settings and outside a battle.
  EXPECT_TRUE(asked.ArtAnimationSwitch());
  EXPECT_EQ(asked.SpeedOverride(), 0);
  EXPECT_FALSE(asked.InBattle());
  EXPECT_EQ(asked.BattleArtId(), 0);
  EXPECT_EQ(asked.BattleArtLevel(), 0);

  ArtSettingsShell shell;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  // Both values differ from the neutral answers above (true and 0), so they can only come from
  // this shell.
  shell.animation = false;
  shell.speed = 7;
  EXPECT_FALSE(asked.ArtAnimationSwitch());
  EXPECT_EQ(asked.SpeedOverride(), 7);

  ScopedBattleDirector director;
  director->ResetForBattle();
  ASSERT_NE(QM_Fight, nullptr);
  // The id is art x 100 + stage, so 191506 is art 1915 at stage 6; the level 260 is kept apart
  // from it.
  QM_Fight->CampOne[0].ArtId = 191506;
  QM_Fight->CampOne[0].ArtLevel = 260;
  QM_Fight->CampOne[1].ArtId = 331401;
  EXPECT_TRUE(asked.InBattle());
  EXPECT_EQ(asked.BattleArtId(), 191506) << "the controlled fighter's art, not another's";
  EXPECT_EQ(asked.BattleArtLevel(), 260);
  director->DropBattleState();
  EXPECT_FALSE(asked.InBattle());
  EXPECT_EQ(asked.BattleArtId(), 0);
}

TEST(BattleArtAnswersTest, TheSpeedStemCountsOnlyAsAWholeArtName) {
  const std::string stem = BuiltInArtStem(5529);
  // An empty stem would be a prefix of every name and let the next check pass for nothing.
  ASSERT_FALSE(stem.empty());
  // With start position 0, rfind tests only the beginning of the name. Index 133 is the first of
  // the five names of art 5529.
  EXPECT_EQ(BuiltInArtNameTable()[133].rfind(stem, 0), 0u) << "the names of art 5529 begin with it";
  EXPECT_EQ(BuiltInArtStem(5530), "");
  struct Case {
    const char* what;
    std::vector<std::string> names;
    std::string selfMadeName;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"no such name", {"Tiger"}, "", false},
      {"a catalogue art of that name", {"Tiger", stem}, "", true},
      {"a longer name that begins with it", {BuiltInArtNameTable()[133]}, "", false},
      {"an own self-made art of that name", {"Tiger"}, stem, true},
      {"an empty name", {""}, "", false},
  };
  for (const Case& c : cases) {
    std::vector<KFNameEntry> names;
    for (const std::string& name : c.names) names.push_back(MakeArtName(1915, name));
    TSelfMadeArtRecord own{12001, 0, 0, {}, 0, {}};
    own.name.assign(c.selfMadeName);
    // The list is replaced in each round, so no case sees the self-made name of the one before.
    SelfMadeArts.records = {own};
    TVO_KFManager catalogue{names, {}, {MakeArtAttributes({.art = 1915})}};
    const JoinedEffects joined(catalogue);
    EXPECT_EQ(joined.Asked().SpeedStemTaken(), c.taken) << c.what;
  }
  // A self-made art named so later (the own list is replaced while the catalogue lives) counts at once.
  SelfMadeArts.records.clear();
  TVO_KFManager catalogue{{MakeArtName(1915, "Tiger")}, {}, {MakeArtAttributes({.art = 1915})}};
  const JoinedEffects joined(catalogue);
  EXPECT_FALSE(joined.Asked().SpeedStemTaken());
  TSelfMadeArtRecord own{12001, 0, 0, {}, 0, {}};
  own.name.assign(stem);
  SelfMadeArts.records = {own};
  EXPECT_TRUE(joined.Asked().SpeedStemTaken());
  // The list is global and has no fixture here to empty it, so it is cleared by hand for the tests
  // that follow.
  SelfMadeArts.records.clear();
}

TEST(BattleArtAnswersTest, ARolesArtTakesItsInnerForceLimitFromTheRoleTable) {
  ScopedBattleDirector director;
  EXPECT_EQ(BattleServices->CurrentArtInnerForceLimit(), 0) << "no battle";
  director->ResetForBattle();
  struct Case {
    uint8_t roleNo;
    int32_t limit;
  };
  // Roles 1 and 21 share a limit, 23 has a lower one, and 0 and 24 get 0. The role number is
  // rewritten in the running battle, so the limit has to follow it at each call.
  for (const Case& c : {Case{1, 2000}, Case{21, 2000}, Case{23, 1500}, Case{0, 0}, Case{24, 0}}) {
    QM_Fight->CampOne[0].RoleNo = c.roleNo;
    // The cast makes a failure print the number; a uint8_t would be streamed as a character.
    EXPECT_EQ(BattleServices->CurrentArtInnerForceLimit(), c.limit) << static_cast<int>(c.roleNo);
  }
}

}  // namespace
