// The NPC tests' scene.
#include "actors/npcs/npc_fixture.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/timers.h"
#include "link/handshake.h"
#include "scene/npc_scene_link.h"
#include "support/npc_file_writer.h"

std::vector<std::string> NpcTestServices::Opened() const {
  std::vector<std::string> lines;
  // Searching backwards from position 0 can match at the start of the line and nowhere else, so
  // this is a prefix test: "talk 46004" is dropped and "compose 41262" is kept.
  std::copy_if(opened.begin(), opened.end(), std::back_inserter(lines),
               [](const std::string& line) { return line.rfind("talk ", 0) != 0; });
  return lines;
}

NpcWorld::NpcWorld(int32_t sceneId, int32_t mode)
    : savedTable_(std::make_unique<NpcTable>(NpcMainTable)),
      savedIndex_(std::make_unique<std::array<uint16_t, 65536>>(NpcIndexOfId)) {
  // Both tables were copied in the initialiser list, before this clears them; the destructor
  // writes the copies back.
  NpcMainTable = NpcTable{};
  NpcIndexOfId.fill(0);
  FrameTick = 100000;
  scene.mode = mode;
  SceneServices = &scene;
  NpcServices = &services;
  ActorServices = &actors;
  HudServices = &hud;
  Handshake = HandshakeResults{};
  qo_Commute = &link_;
  CreateOwnRole(0);
  players = std::make_unique<Tqo_PlayerManager>();
  qo_PlayerManager = players.get();
  persons = std::make_unique<Tqo_ManManager>();
  qo_ManManager = persons.get();
  own = persons->EnterScene(400, 300);
  EnterScene(sceneId);
  InstallNpcSceneLink();
  CreateNpcManager();
  npcs = qo_NPCManager;
}

// The NPC manager goes first, while the services and the other managers are still installed. The
// person and player globals are cleared before the objects they point to are destroyed.
NpcWorld::~NpcWorld() {
  FreeNpcManager();
  RemoveNpcSceneLink();
  qo_ManManager = nullptr;
  persons.reset();
  qo_PlayerManager = nullptr;
  players.reset();
  FreeOwnRole();
  qo_Commute = nullptr;
  SceneServices = nullptr;
  NpcServices = nullptr;
  ActorServices = nullptr;
  HudServices = nullptr;
  NpcMainTable = *savedTable_;
  NpcIndexOfId = *savedIndex_;
  NpcStallTable.fill(0);
}

void NpcWorld::EnterScene(int32_t sceneId) {
  scene.scene = sceneId;
  own->SceneId = static_cast<uint16_t>(sceneId);
}

void NpcWorld::Define(uint16_t id, uint8_t school, int16_t nameColour) {
  NpcRecord record = PlainNpc(id, "npc");
  record.sect = school;
  record.alignment = nameColour;
  // Counting up before storing puts the first definition at index 1. Record 0 stays blank, and an
  // id without a definition leads there because its index entry is 0.
  const uint16_t index = ++NpcMainTable.Count;
  NpcMainTable.Records[index] = record;
  NpcIndexOfId[id] = index;
}

Tqo_NPC& NpcWorld::Place(uint16_t id, uint16_t objectNo, int32_t x, int32_t y) {
  const int32_t slot = npcs->AddFromEvent(NpcEntry(id, objectNo, x, y));
  // A refused entry gives a negative slot, which has no NPC to refer to, so the test stops here
  // with an exception.
  if (slot < 0) throw std::runtime_error("the NPC was not placed");
  return *npcs->At(slot);
}

std::vector<std::string> NpcWorld::Sent() {
  std::vector<std::string> sent(link_.Queues().normal.begin(), link_.Queues().normal.end());
  // Emptying the queue is what limits the next call to newer messages.
  link_.Queues().normal.clear();
  return sent;
}

TNpcPlacement NpcEntry(uint16_t id, uint16_t objectNo, int32_t x, int32_t y) {
  TNpcPlacement entry;
  entry.NpcId = id;
  entry.ObjectNo = objectNo;
  entry.Name = "npc" + std::to_string(id);
  entry.X = x;
  entry.Y = y;
  return entry;
}
