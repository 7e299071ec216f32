// What the running client's special functions read of the effect's subject and the world: the subject
// NPC's board slot and event object number in the requests of functions 131 and 198, the counter NPC's
// message the control panel keeps for function 223 (byte for byte), the own person's name and the names
// of the item definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "hud/control_form.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/npc_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "shell/npc_live_services.h"
#include "support/hex_bytes.h"
#include "support/item_file_writer.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "support/world_handler_test.h"

namespace {

// The scene controller running one kind-19 function with the live special functions, the NPC manager
// holding the subjects and the link keeping what is queued.
class SpecialSubjectsTest : public ::testing::Test {
 protected:
  SpecialSubjectsTest() { pack.Busy = 0; }
  // Runs function `code` with `subject` as the head subject; the messages it queued, in hex.
  std::vector<std::string> Run(int32_t code, void* subject) {
    TLir_Effect& effect = *scene.AddEffect(subject);
    effect.Kind = 19;
    effect.Code = code;
    scene.EffectBusy = 1;
    scene.RunSpecialFunction(*scene.Effects.front(), scene.EffectSubjects.front());
    std::vector<std::string> sent;
    for (const std::string& m : messages.Sent()) sent.push_back(ToHex(m));
    return sent;
  }
  Tqo_NPC& AddNpc(uint16_t objectNo, uint16_t npcId, uint8_t boardSlot) {
    Tqo_NPC& npc = *npcs.At(npcs.Add(objectNo, npcId, "npc"));
    npc.BoardSlot = boardSlot;
    return npc;
  }

  TNullHudServices hud;
  TNullShellServices shell;
  TLir_EventPack pack;
  own_role_test::QueuedMessages messages;
  Tqo_SceneCtrl scene;
  Tqo_NPCManager npcs;
  ScopedGlobal<TSpecialFunctionServices> servicesSlot{SpecialFunctionServices, &FeatureSpecialFunctions()};
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
  ScopedGlobal<TLir_EventPack> packSlot{Lir_Event, &pack};
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot{qo_SceneCtrl, &scene};
  ScopedGlobal<Tqo_NPCManager> npcSlot{qo_NPCManager, &npcs};
};

TEST_F(SpecialSubjectsTest, TheBoardSlotAndTheEventObjectNumberOfTheSubjectNpcAreTheValuesSent) {
  struct Case {
    const char* name;
    int32_t function;
    uint16_t objectNo;
    uint16_t npcId;
    uint8_t boardSlot;
    std::vector<std::string> sent;
  };
  // The board NPCs of scene 2885 carry their slot; the maze's gate NPC its event object's number, which
  // leaves the maze scenes as one byte (the own person stands in no scene here: outside them).
  const Case cases[] = {
      {"131 board slot 7", 131, 40, 56662, 7, {"31 0D 07"}},
      {"131 no board slot", 131, 40, 56662, 0, {}},
      {"131 other NPC", 131, 40, 56666, 7, {}},
      {"198 gate object 2", 198, 2, 60918, 9, {"31 8A 02 00"}},
      {"198 gate object 3", 198, 3, 60918, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    npcs.Clear();
    EXPECT_EQ(Run(c.function, &AddNpc(c.objectNo, c.npcId, c.boardSlot)), c.sent);
  }
  // A subject that is no NPC of the scene is never read through.
  int notAnNpc = 7;
  EXPECT_TRUE(Run(131, &notAnNpc).empty());
  EXPECT_EQ(FeatureSpecialFunctions().SubjectValueByte(&notAnNpc), 0);
  EXPECT_EQ(FeatureSpecialFunctions().SubjectValueWord(&notAnNpc), 0);
}

TEST_F(SpecialSubjectsTest, TheCounterNpcsMessageKeptOnTheControlPanelGoesOutByteForByte) {
  ScopedGlobal<TNpcServices> npcServices{NpcServices, nullptr};
  InstallLiveNpcServices();
  ASSERT_NE(NpcServices, nullptr);
  {
    ScopedGlobal<Tqo_ControlForm> noPanel{qo_ControlForm, nullptr};
    NpcServices->SetPendingCounterMessage("\x31\xBA");  // kept nowhere
    EXPECT_TRUE(Run(223, nullptr).empty());
  }
  Tqo_ControlForm panel;
  ScopedGlobal<Tqo_ControlForm> panelSlot{qo_ControlForm, &panel};
  EXPECT_TRUE(Run(223, nullptr).empty()) << "no click has left a message";
  // 49/186 of NPC 55001 at home (256, 0): the zero bytes go out as they are.
  const std::string counter("\x31\xBA\xD9\xD6\x00\x01\x00\x00", 8);
  NpcServices->SetPendingCounterMessage(counter);
  EXPECT_EQ(panel.pendingCounterMessage, counter);
  EXPECT_EQ(Run(223, nullptr), std::vector<std::string>{"31 BA D9 D6 00 01 00 00"});
  EXPECT_EQ(Run(223, nullptr), std::vector<std::string>{"31 BA D9 D6 00 01 00 00"}) << "it stays";
  RemoveLiveNpcServices();
}

class SpecialOwnNameTest : public WorldHandlerTest {};

TEST_F(SpecialOwnNameTest, TheOwnNameIsTheOwnPersonsName) {
  own->SetName(GB("无名"));
  EXPECT_EQ(FeatureSpecialFunctions().OwnName(), GB("无名"));
  own->SetName("Wanderer");
  EXPECT_EQ(FeatureSpecialFunctions().OwnName(), "Wanderer");
  ScopedGlobal<Tqo_ManManager> noPersons{qo_ManManager, nullptr};
  EXPECT_EQ(FeatureSpecialFunctions().OwnName(), "");
}

// The item table read from a scratch resource root, empty before and after, and the root given back.
class SpecialItemNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearItemTable();
    ResourceRoot = dir.Path();
  }
  void TearDown() override {
    ClearItemTable();
    ResourceRoot = keptRoot;
  }
  ScratchDir dir;
  const std::string keptRoot = ResourceRoot;
};

TEST_F(SpecialItemNamesTest, TheElixirsAreNamedByTheirItemDefinitions) {
  EXPECT_EQ(FeatureSpecialFunctions().ItemName(37309), "") << "no table loaded";
  dir.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(0, "")) +
                                 ScrambledItemRecords({MakeItemDefinition(37309, GB("金丹")),
                                                       MakeItemDefinition(37313, GB("土丹"))}));
  ASSERT_EQ(LoadItemTable(), "");
  EXPECT_EQ(FeatureSpecialFunctions().ItemName(37309), GB("金丹"));
  EXPECT_EQ(FeatureSpecialFunctions().ItemName(37313), GB("土丹"));
  EXPECT_EQ(FeatureSpecialFunctions().ItemName(37311), "") << "an id without a definition";
}

}  // namespace
