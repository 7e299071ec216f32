// Choosing an NPC with a click: the selection gap, the special NPCs of the event scenes (prize windows,
// camp battles, counter messages, composition and collection services), a battle with the fighting
// pointer, and otherwise the NPC's event, which opens its conversation.
#include <array>

#include "actors/npcs/npc_manager.h"
#include "actors/npcs/npc_world.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "link/client_requests.h"
#include "link/server_link.h"
#include "services/actor_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"

using namespace npc_world;

namespace {

constexpr int32_t kPlainPointer = 0;
constexpr int32_t kCompositionPointer = 25;

std::string Account() {
  return ShellServices != nullptr ? ShellServices->AccountName() : std::string();
}

// Without the actor services the item counts as not held.
bool Holds(int32_t item) {
  return ActorServices != nullptr && ActorServices->TestItemCount(item, 0, 1);
}

void Send(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

bool CampScene(int32_t own) {
  return Within(own, 1301, 1306) || Within(own, 2801, 2803) || Within(own, 3301, 3305) || own == 3307 ||
         Within(own, 8101, 8106);
}

bool CollectionScene(int32_t own) {
  return own == 17174 || own == 17175 || Within(own, 17316, 17333);
}

// The stall letters of scene 17004 and the second stall letters of scene 17347 (0: none).
uint8_t StallLetter(int32_t id) {
  // The letters are 1..7, so 0 is free to mean no stall; 60254 has index 3 and gives letter 3.
  static constexpr std::array<uint8_t, 7> kLetters{5, 4, 6, 3, 2, 7, 1};
  return Within(id, 60251, 60257) ? kLetters[static_cast<size_t>(id - 60251)] : 0;
}
uint8_t SecondStallLetter(int32_t id) {
  // DoSelect sends these letters only in scene 17347; in the collection scenes it derives another
  // number from the id.
  switch (id) {
    case 60797:
      return 41;
    case 60799:
      return 42;
    case 60802:
      return 43;
    case 60803:
      return 44;
    case 60804:
      return 45;
    case 60806:
      return 46;
    case 60820:
      return 50;
    default:
      return 0;
  }
}

}  // namespace

// Runs the special rules by scene and id first, then acts by the pointer kind. Only some special
// rules return, so one click can both send a scene request and run the NPC's event.
void Tqo_NPC::DoSelect(int32_t clickX, int32_t clickY) {
  const int32_t cart = ActorServices != nullptr ? ActorServices->CartNumber() : 0;
  if (cart != 0) {
    WriteErrorLog(Format("Tqo_NPC.DoSelect(qo_Role1.FGetOnCartID=%d)! account=%s", cart, Account().c_str()));
    return;
  }
  const uint32_t now = Now();
  if (now - LastSelectTime < kSelectionGapMs) {
    WriteErrorLog(Format("Tqo_NPC.DoSelect(qo_NowTime=%u, FSelectTime=%u, qo_NPCGap=%u)! account=%s", now,
                         LastSelectTime, kSelectionGapMs, Account().c_str()));
    return;
  }
  // Set only once both checks have passed, so a rejected click does not prolong the gap.
  LastSelectTime = now;
  TNpcServices& services = Services();
  const int32_t id = NpcId;
  const int32_t own = NpcOwnScene();
  Tqo_Man* ownPerson = OwnPersonOrNull();
  // Without an own person nothing is in reach, and the composition branches answer with the
  // distance message.
  const bool inReach = ownPerson != nullptr && ownPerson->IsInNpcComposeReach(id, clickX, clickY);
  const bool freshScene = qo_Role == nullptr || qo_Role->SceneByte == 0;
  const auto tooFar = [] { PostTicker(GB("距离太远，无法合成物品")); };
  const auto openComposition = [&] {
    if (qo_Cursor != nullptr) qo_Cursor->SetKind(kPlainPointer);
    services.OpenCompositionWindow(id);
  };

  // Called ahead of the scene rules, so it also happens for clicks that return further down.
  services.OpenTalkForNpc(id);
  // Both NPCs of this scene return in every case, so their event is never reached from here.
  if (own == 8000) {
    if (id == 39003 && ObjectNo == 200) {
      if (Holds(63057)) {
        services.ShowPrizeWindow();
      } else {
        PostTicker(GB("需有霁川对对碰代币才能玩!"));
      }
      return;
    }
    if (id == 39007 && ObjectNo == 199) {
      services.OpenChoicePopup(2, 251);
      return;
    }
  }
  // In event mode 3 the request needs item 64548 and no battle mark. In other modes item 51955 is
  // needed, and the mark decides the battle: a marked 60030 starts one with last argument 5, while
  // a marked 60040 only sends its request.
  if (services.EventSwitch() != 0 && Within(id, 60028, 60063) && CampScene(own)) {
    if (services.EventMode() == 3) {
      if (Holds(64548) && BattleMark == 0) Send(CampEventNpcRequest(id, HomeX, HomeY));
    } else if (Holds(51955)) {
      if (Within(id, 60032, 60063)) Send(CampNpcBattleRequest(own, HomeX, HomeY, id));
      if (BattleMark == 0) {
        services.StartCampBattle(id, HomeX, HomeY, 0);
      } else if (Within(id, 60028, 60031)) {
        services.StartCampBattle(id, HomeX, HomeY, 5);
      }
    }
  }
  // The request is handed over as pending instead of being queued on the link here.
  if (services.IsCounterModeScene() && Within(id, 55001, 55004))
    services.SetPendingCounterMessage(CounterNpcRequest(id, HomeX, HomeY));
  const bool servable = Visible != 0 && freshScene;
  // On the hero-choice maps the NPC offers the hero choice only until the own hero is chosen.
  const bool heroChosen = Within(own, 17316, 17333) && qo_Role != nullptr && qo_Role->HeroChosen;
  // NPC 60265 also has requests for scenes 17004 and 17347 below; neither is a collection scene,
  // so a click sends at most one of the three.
  if (CollectionScene(own) && servable && id == 60265 && !heroChosen) Send(CollectionStallRequest(3, 0));

  if (id == 41073 || id == 41074) {
    if (own == 15195) services.BuildNpcMarkers(2);
  } else if (id == 41231) {
    if (Within(own, 15462, 15468)) services.BuildNpcMarkers(1);
  } else if (Within(id, 41262, 41267)) {
    // These ids return in and out of reach, whatever the pointer was, so the pointer branches
    // below never see them.
    inReach ? openComposition() : tooFar();
    return;
  } else if (id == 41268) {
    if (inReach) {
      if (qo_Cursor != nullptr) qo_Cursor->SetKind(kPlainPointer);
      services.ShowFeatureChoiceList(0, 22);
    } else {
      tooFar();
    }
    return;
  } else if (StallLetter(id) != 0 || id == 60265) {
    if (own == 17004 && servable) Send(CollectionStallRequest(1, id == 60265 ? uint8_t{0} : StallLetter(id)));
    if (own == 17347 && servable && id == 60265) Send(CollectionStallRequest(4, 0));
  } else if (SecondStallLetter(id) != 0) {
    // The number sent here comes from the id: 60797 gives 16 and 60820 gives 39.
    if (CollectionScene(own) && servable) Send(CollectionStallRequest(3, static_cast<uint8_t>(id - 60781)));
    if (own == 17347 && servable) Send(CollectionStallRequest(4, SecondStallLetter(id)));
  }

  // A missing cursor counts as the plain pointer, so the event can still run.
  const int32_t pointer = qo_Cursor != nullptr ? qo_Cursor->cursorKind : kPlainPointer;
  if (pointer == kPlainPointer) {
    // A team member who is not the leader cannot start the event; the click is only logged.
    // Someone without a team can.
    if (ownPerson == nullptr || ownPerson->Team == nullptr || ownPerson->IsLeader != 0) {
      if (NpcSceneLink.happen) NpcSceneLink.happen(ObjectNo, *this);
    } else {
      WriteInfoLog(Format("Tqo_NPC.DoSelect(qo_Cursor.Kind = %d)! account=%s", pointer, Account().c_str()));
    }
  } else if (pointer == 1 || pointer == 2) {
    if (Within(Definition.School, 10, 40)) {
      // The carry is cancelled before the id check, so an id below 10000 drops it too, although no
      // battle follows.
      if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
      if (id < 10000) {
        WriteErrorLog(Format("Tqo_NPC.DoSelect(aid = %d)! account=%s", id, Account().c_str()));
        return;
      }
      // The own person is halted before the battle is requested.
      if (ownPerson != nullptr) ownPerson->StopAtCurrentPosition();
      if (NpcSceneLink.startBattle) NpcSceneLink.startBattle(id, ObjectNo);
    }
  } else if (pointer == kCompositionPointer) {
    // Unlike the composition NPCs above, this pointer works on any NPC that gets this far,
    // provided it is in reach.
    if (!inReach) {
      WriteErrorLog(Format("Tqo_NPC.DoSelect(qo_err0037 = %d)! account=%s", id, Account().c_str()));
      tooFar();
      return;
    }
    openComposition();
  }

  // Figures repeat in groups of three: 41379 gives 1, 41381 gives 3, 41382 gives 1 again and 41390
  // gives 3. This follows the pointer step, so the event may already have run.
  if (ObjectNo != 37 && own == 2800 && id == 41288 && Within(Definition.Figure, 41379, 41390))
    services.ShowStatueItemGroup((Definition.Figure - 41379) % 3 + 1);
}
