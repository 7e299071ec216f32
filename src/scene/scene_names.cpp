// The scene controller's small services: scene names, the actions a scene refuses, the sect trial NPCs,
// the ship-name answer and the parity prefix.
#include <algorithm>
#include <array>
#include <string>

#include "common/format.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/ticker.h"

namespace {

// The entries of the game's text table that scene names use: the house floors, and the scenes that
// have a name of their own (the table of named scenes grows with the game texts). The control panel
// leaves a name 60 pixels (seven bytes) before the position text, so the floors are named short.
constexpr int32_t kHouseFirstFloorText = 247;
constexpr int32_t kHouseSecondFloorText = 248;
constexpr int32_t kMazeEntranceText = 249;
constexpr int32_t kBackHillText = 250;
constexpr int32_t kHiddenCaveText = 251;

const std::string& SceneNameText(int32_t entry) {
  switch (entry) {
    case kHouseFirstFloorText:
      return GB("楼下");
    case kHouseSecondFloorText:
      return GB("楼上");
    case kMazeEntranceText:
      return GB("迷宫入口");
    case kBackHillText:
      return GB("后山");
    case kHiddenCaveText:
      return GB("密洞");
    default: {
      static const std::string none;
      return none;
    }
  }
}

// Bit n refuses action n.
uint8_t RestrictionMask(int32_t scene) {
  if (scene >= 15935 && scene <= 15949) return 0x20;
  if (scene == 17369) return 0xFF;
  if (scene >= 17370 && scene <= 17379) return 0x47;
  return 0;
}

const std::string& RestrictionText(int32_t index) {
  switch (index) {
    case 0:
      return GB("此场景无法");
    case 1:
      return GB("组队");
    case 2:
      return GB("PK");
    case 3:
      return GB("切磋");
    case 4:
      return GB("交易");
    case 5:
      return GB("使用挪动仪");
    case 6:
      return GB("使用挪移神功");
    case 7:
      return GB("抓拿公敌");
    default:
      return GB("叫战");
  }
}

struct TSectTrial {
  int32_t school;
  int32_t npc;
};
constexpr std::array<TSectTrial, 13> kSectTrials{{{10, 24029},
                                                  {11, 11415},
                                                  {21, 11415},
                                                  {22, 11415},
                                                  {12, 55207},
                                                  {15, 22021},
                                                  {19, 21101},
                                                  {23, 23104},
                                                  {25, 46046},
                                                  {26, 52041},
                                                  {32, 32019},
                                                  {33, 33101},
                                                  {36, 36009}}};

}  // namespace

std::string Tqo_SceneCtrl::ParityPrefix(int32_t number) {
  return number % 2 != 0 ? GB("1加") : GB("2加");
}

std::string Tqo_SceneCtrl::SceneNameOf(int32_t n) {
  if (n >= 23001 && n <= 23846) return SceneNameText(kHouseFirstFloorText) + ParityPrefix(n);
  if (n >= 24001 && n <= 24344) return SceneNameText(kHouseSecondFloorText) + ParityPrefix(n);
  if (n >= 15904 && n <= 15933) return GB("迷宫") + std::to_string(n - 15903) + GB("层");
  if (n >= 15935 && n <= 15949) return GB("迷宫") + std::to_string(n - 15934) + GB("层");
  if (n == 4396) return SceneNameText(kBackHillText) + SceneNameText(kHiddenCaveText);
  if (n == 15934) return SceneNameText(kMazeEntranceText);
  return {};
}

bool Tqo_SceneCtrl::ShowSceneNotice(int32_t action) {
  if (action < 0 || action > 7 || (RestrictionMask(SceneId) & (1u << action)) == 0) return false;
  PostTicker(RestrictionText(0) + RestrictionText(action + 1));
  return true;
}

bool Tqo_SceneCtrl::IsSectTrialNpc(int32_t npcKind) const {
  if (ActorServices == nullptr || ActorServices->SchoolSwitchOn()) return false;
  const int32_t school = ActorServices->OwnSchoolId();
  return std::any_of(kSectTrials.begin(), kSectTrials.end(),
                     [&](const TSectTrial& trial) { return trial.school == school && trial.npc == npcKind; });
}

void Tqo_SceneCtrl::OnShipNameEntered(bool ok, const std::string& text) {
  if (ok && !TrimBlanks(text).empty() && qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(12, text);
}
