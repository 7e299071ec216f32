// The effect facts of the running client: the scene's NPCs and persons told by their pointers, the own
// person's team, horse and placement, the own character's mercenary, teacher and battle values, and the study
// effect that opens the learning window for the teaching NPC.
#include "shell/effect_services_live.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/group.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "features/growth/martial/study_window.h"
#include "hud/note_form.h"
#include "scene/event_pack.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class EffectFactsLiveTest : public WorldHandlerTest {
 protected:
  TEffectServicesLive facts;
  ScopedGlobal<TEffectServices> factsSlot{EffectServices, &facts};
};

TEST_F(EffectFactsLiveTest, SceneNpcsAreToldByTheirPointersOnly) {
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  const int32_t slot = npcs.Add(3, 30017, "Ferryman");
  ASSERT_GE(slot, 0);
  npcs.At(slot)->Name = "Ferryman";
  int32_t number = 0;
  std::string name;
  ASSERT_TRUE(facts.DescribeSubject(npcs.At(slot), number, name));
  EXPECT_EQ(number, 30017);
  EXPECT_EQ(name, "Ferryman");
  // A person of the scene is told by its name with no NPC number; anything else is not read.
  ASSERT_TRUE(facts.DescribeSubject(own, number, name));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(name, own->GetName());
  int stranger = 0;
  name.clear();
  EXPECT_FALSE(facts.DescribeSubject(&stranger, number, name));
  EXPECT_FALSE(facts.DescribeSubject(nullptr, number, name));
  EXPECT_TRUE(name.empty());
}

TEST_F(EffectFactsLiveTest, ALeaderPlacesItsMembersAndTheAuraStarts) {
  Tqo_GroupManager teams;
  ScopedGlobal<Tqo_GroupManager> teamSlot{qo_GroupManager, &teams};
  h.TakeQueued();
  facts.PlaceTeamMembers(640, 480, 3);  // no team: nothing
  EXPECT_TRUE(h.TakeQueued().empty());
  ASSERT_GE(teams.AddGroup(kWorldOwnId, "band"), 0);
  Tqo_Group* team = teams.FindGroupByLeader(kWorldOwnId);
  ASSERT_NE(team, nullptr);
  team->AddMember(AddPerson(kWorldOwnId + 1, "mate"));
  own->Team = team;
  own->IsLeader = 1;
  facts.PlaceTeamMembers(640, 480, 3);
  std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 20), "07 02 80 02 E0 01 03");
  // A member of someone else's team places nobody.
  own->IsLeader = 0;
  facts.PlaceTeamMembers(640, 480, 3);
  EXPECT_TRUE(h.TakeQueued().empty());
  own->Team = nullptr;

  EXPECT_EQ(own->AuraOn, 0);
  facts.StartOwnAura();
  EXPECT_EQ(own->AuraOn, 1);
}

TEST_F(EffectFactsLiveTest, TheOwnPersonsTeamHorseAndPlaceAreRead) {
  EXPECT_FALSE(facts.OwnInTeam());
  EXPECT_FALSE(facts.OwnLeadsTeam());
  Tqo_GroupManager teams;
  ScopedGlobal<Tqo_GroupManager> teamSlot{qo_GroupManager, &teams};
  // Another person's team that the own person is in, then the own person leading it.
  ASSERT_GE(teams.AddGroup(kWorldOwnId + 1, "band"), 0);
  own->Team = teams.FindGroupByLeader(kWorldOwnId + 1);
  own->IsLeader = 0;
  EXPECT_TRUE(facts.OwnInTeam());
  EXPECT_FALSE(facts.OwnLeadsTeam());
  own->IsLeader = 1;
  EXPECT_TRUE(facts.OwnLeadsTeam());
  EXPECT_FALSE(facts.OwnInGroup());
  teams.OwnTeam = own->Team;
  EXPECT_TRUE(facts.OwnInGroup());
  own->Team = nullptr;
  own->IsLeader = 0;
  teams.OwnTeam = nullptr;

  EXPECT_FALSE(facts.OwnHasHorse());
  own->SetHorse(1);
  EXPECT_TRUE(facts.OwnHasHorse());
  EXPECT_FALSE(facts.OwnRidesHorse());
  own->Riding = 1;
  EXPECT_TRUE(facts.OwnRidesHorse());

  facts.PlaceOwnPerson(640, 480, 3);
  EXPECT_EQ(own->X, 640);
  EXPECT_EQ(own->Y, 480);
  EXPECT_EQ(own->Facing, 3);
}

TEST_F(EffectFactsLiveTest, TheOwnCharactersValuesAreRead) {
  EXPECT_FALSE(facts.HasMercenary());
  qo_Role->CurrentMercenary = 2;
  EXPECT_TRUE(facts.HasMercenary());
  qo_Role->Master = 30017;
  EXPECT_EQ(facts.TitleNpcId(), 30017);
  qo_Role->BattleByte = 4;
  qo_Role->BattleValue = 9;
  facts.ResetOwnBattleState();
  EXPECT_EQ(qo_Role->BattleByte, 0);
  EXPECT_EQ(qo_Role->BattleValue, 0);
  EXPECT_FALSE(facts.CarriesRestrictedItem());
  // The members whose owners are not there answer as before.
  EXPECT_FALSE(facts.PorterHired());
  EXPECT_FALSE(facts.OwnShipExists());
  // Whether a house stands behind a door is the housing service's one answer: none without it.
  EXPECT_FALSE(facts.IsHouseBuilt(23001));
}

TEST_F(EffectFactsLiveTest, TheTickerHoldsOnlyTheExactTextsItQueued) {
  EXPECT_FALSE(facts.TickerHolds("Gate closed"));
  Tqo_NoteForm panel;
  ScopedGlobal<Tqo_NoteForm> panelSlot{qo_NoteForm, &panel};
  panel.PostTickerNotice("Gate closed", 0);
  EXPECT_TRUE(facts.TickerHolds("Gate closed"));
  EXPECT_FALSE(facts.TickerHolds("Gate"));
}

// The study effect opens the learning window for the NPC (mode 0, the NPC as teacher) and ends; while the
// window exists a second study effect opens nothing.
TEST_F(EffectFactsLiveTest, TheStudyEffectOpensTheLearningWindowOnce) {
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  Tqo_NPCManager npcs;
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
  Tqo_NPC* teacher = npcs.At(npcs.Add(3, 30017, "Teacher"));
  ASSERT_NE(teacher, nullptr);
  h.TakeQueued();
  EXPECT_FALSE(facts.StudyWindowExists());
  for (int32_t run = 0; run < 2; ++run) {
    qo_SceneCtrl->ClearEffects();
    qo_SceneCtrl->AddEffect(teacher)->Kind = 15;
    qo_SceneCtrl->RunEffect();
    EXPECT_EQ(qo_SceneCtrl->EffectCount, 0);
    int32_t windowStates = 0;
    for (const std::string& message : h.TakeQueued()) windowStates += message == "24 05 02" ? 1 : 0;
    EXPECT_EQ(windowStates, run == 0 ? 1 : 0) << "run " << run;
    ASSERT_NE(dox_StudyWugon, nullptr);
    EXPECT_TRUE(facts.StudyWindowExists());
    EXPECT_EQ(dox_StudyWugon->teacherId, 30017);
    EXPECT_EQ(dox_StudyWugon->mode, TDox_StudyWugon::kModeNpc);
  }
  dox_StudyWugon->FreeAtOnce();
  manager.FlushQueues();
}

}  // namespace
