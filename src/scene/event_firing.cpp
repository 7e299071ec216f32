// Firing the map's events: the map-object entry with its refusals and the encounter rules, one event by
// number (asked of the server when it has conditions, handed effect by effect to the server while a
// scripted battle's result is awaited, else queued on the scene controller), chained events, battle
// and mini-game follow-ups, the server's returned effects and the developer's event runner.
#include "scene/event_firing.h"

#include <string>

#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "scene/effect_executor.h"
#include "scene/event_archive_format.h"
#include "scene/event_pack.h"
#include "scene/gm_id_sets.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/event_rule_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"

// Turns a map object, an event number or a battle outcome into effects that are sent or queued.
// Happen tests the shared state of Lir_Event and hands the object to TLir_Object::FireEvents,
// which tries its events in order through Happen1. Happen1 and HappenChained set up HasConditions,
// PendingEffects and Subject, and SendOrQueueEffects then picks one of three routes from that
// state. Busy, FWaitResult and CloseFight keep a second entry out while an earlier one is
// unfinished. The service pointers may be null, and the helpers then fall back to neutral values.
TEventRuleServices* EventRuleServices = nullptr;

// With no battle director the memory counts as sufficient, so battles are not held back.
bool DirectorMemoryShort() {
  return BattleServices != nullptr && BattleServices->MemoryShort(true);
}

bool IsSpecialEncounterMap(int32_t m) {
  return m == 1000 || (m >= 1800 && m <= 1868) || m == 2000 || (m >= 2600 && m <= 2655) || m == 3000 ||
         (m >= 3600 && m <= 3647) || m == 4000 || (m >= 4700 && m <= 4750) || m == 5000 || m == 6000 ||
         m == 7000 || m == 8000 || (m >= 9000 && m <= 9099) || m == 9301 || m == 9302;
}

bool IsMerchantProfession(int32_t p) {
  return (p >= 11 && p <= 18) || (p >= 138 && p <= 145);
}

namespace {

// Effects of this kind are put to the memory check before they are sent or queued; other kinds
// skip it.
constexpr uint8_t kBattleEffect = 2;
constexpr uint8_t kSecondSpecialEffect = 27;
// Has its meaning only together with kind 27: a chained event that reaches such an effect stops
// there for a non-merchant.
constexpr int32_t kMerchantOnlyCode = 35;
// The busy and the free message must carry the same state number, so both take it from here.
constexpr uint8_t kEventState = 5;

std::string Account() {
  return ShellServices != nullptr ? ShellServices->AccountName() : std::string();
}

// A refusal line of the plain log; the account name always comes last.
template <typename... Args>
void LogRefusal(const char* fmt, Args... args) {
  // Format gets a raw pointer into the temporary account string, which lives until the end of this
  // full expression. The format text must therefore end its conversions with a %s for the account.
  WriteInfoLog(Format(fmt, args..., Account().c_str()));
}

// The fallback 0 lies outside both merchant ranges, so an unknown profession may meet encounters
// but does not pass the merchant-only effect.
int32_t OwnProfession() {
  return ActorServices != nullptr ? ActorServices->OwnProfession() : 0;
}

// Without the subsystems' object the battle director answers the memory check.
bool BattleMemoryShort() {
  return EventRuleServices != nullptr ? EventRuleServices->BattleMemoryShort() : DirectorMemoryShort();
}

void SendEventState(bool busy) {
  if (qo_MsgSender == nullptr) return;
  if (busy) {
    qo_MsgSender->SendStateBusy(kEventState);
  } else {
    qo_MsgSender->SendStateFree(kEventState);
  }
}

// How an event's effects are handed on once its conditions hold.
enum class TFireCaller { kDirect, kChained, kDeveloper };

}  // namespace

// --- One event -----------------------------------------------------------------------------------------

namespace {

// Steps 5-7 of firing: to the server for confirmation, effect by effect to the server while a battle
// result is awaited, or queued on the scene controller. Every effect number must exist in the table;
// an event that names another is refused before anything is sent or queued.
bool SendOrQueueEffects(TLir_EventPack& pack, int32_t eventNo, const TLir_Event& event, void* subject,
                        TFireCaller caller) {
  // All numbers are tested in a pass of their own, which is also what lets the later code
  // dereference EffectAt without a null test. With effects 5 and 4000 the event is refused at 4000
  // and effect 5 has not been acted on.
  for (int32_t effectNo : event.Effects) {
    if (effectNo < 0 || effectNo > kLastEffectNumber || pack.EffectAt(effectNo) == nullptr) {
      LogRefusal("TLir_EventPack.Happen1(EventID=%d, EffectID=%d)! account=%s", eventNo, effectNo);
      return false;
    }
  }
  const auto isShortBattle = [&pack](int32_t effectNo) {
    return pack.EffectAt(effectNo)->Kind == kBattleEffect && BattleMemoryShort();
  };
  // HasConditions must have been settled by the caller, since it takes precedence over the wait
  // for a battle result. In this branch nothing is queued locally: true means the request was
  // accepted for confirmation, not that the effects have run.
  if (pack.HasConditions != 0) {
    pack.PendingEffects = event.Effects;
    pack.Busy = 1;
    pack.InputLocked = 1;
    pack.RequestTime = FrameTick;
    SendEventState(true);
    // One battle effect that memory cannot carry withdraws the whole request. Busy and the input
    // lock are taken back and the free state is sent, because no answer will come to release them.
    for (int32_t effectNo : event.Effects) {
      if (!isShortBattle(effectNo)) continue;
      pack.Busy = 0;
      pack.InputLocked = 0;
      pack.RequestTime = FrameTick;
      SendEventState(false);
      return false;
    }
    if (qo_MsgSender != nullptr) {
      // Counted just before the send, so that the answer finds itself expected. Without a sender
      // nothing is counted.
      ++pack.AnswersAwaited;
      // The check value is computed from the same event number, conditions and effects that go out
      // with it, so PendingEffects must be filled before this call and not changed between its
      // arguments.
      qo_MsgSender->SendEventFired(eventNo, pack.PendingConditions,
                                   EventCheckValue(eventNo, pack.PendingConditions, pack.PendingEffects),
                                   pack.PendingEffects);
    }
    return true;
  }
  if (pack.FWaitResult != 0) {
    pack.PendingEffects = event.Effects;
    // Check and send alternate in list order: for an ordinary effect followed by a battle that is
    // short of memory, the first has gone out by the time false is returned.
    for (int32_t effectNo : event.Effects) {
      if (isShortBattle(effectNo)) {
        if (caller != TFireCaller::kChained) {
          LogRefusal(GB("TLir_EventPack.Happen1(FWaitResult: QM.MemoryNotEnough())!　account=%s").c_str());
        }
        return false;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendEventEffect(eventNo, effectNo);
    }
    return true;
  }
  if (qo_SceneCtrl == nullptr) return false;
  // The spare effect is emptied before a new event's effects are queued.
  if (pack.SpareEffect != nullptr) pack.SpareEffect->Clear();
  for (int32_t effectNo : event.Effects) {
    const TLir_Effect& source = *pack.EffectAt(effectNo);
    if (isShortBattle(effectNo)) {
      if (caller != TFireCaller::kChained)
        LogRefusal(GB("TLir_EventPack.Happen1(QM.MemoryNotEnough())!　account=%s").c_str());
      return false;
    }
    // Tested for chained events alone; a direct or a developer's firing queues this effect
    // whatever the profession is. Effects ahead of it in the list are already queued when it ends
    // the event.
    if (caller == TFireCaller::kChained && source.Kind == kSecondSpecialEffect &&
        source.Code == kMerchantOnlyCode && !IsMerchantProfession(OwnProfession())) {
      PostTicker(GB("你不是商人"));
      return false;
    }
    // A null from AddEffect skips that effect alone; the loop goes on and the event still counts
    // as fired. The event number travels with the effect.
    if (TLir_Effect* effect = qo_SceneCtrl->AddEffect(subject)) effect->Assign(source, eventNo);
  }
  return true;
}

}  // namespace

bool TLir_EventPack::Happen1(int32_t eventNo, void* subject) {
  const TLir_Event* event = EventTable != nullptr ? EventTable->At(eventNo) : nullptr;
  // Both an unknown number and -1, the value that stands for no event in the follow-up fields, end
  // here.
  if (eventNo == -1 || event == nullptr) {
    LogRefusal("TLir_EventPack.Happen1(EventID=%d)! account=%s", eventNo);
    return false;
  }
  if (event->Status == 0) {
    LogRefusal(GB("TLir_EventPack.Happen1(Lir_Event.EventTable.Items[%d].Status=关)! account=%s").c_str(),
               eventNo);
    return false;
  }
  // Cleared before the conditions are checked because SendOrQueueEffects branches on it: a 1 left
  // by the previous event would send an unconditional one to the server.
  HasConditions = 0;
  if (!CheckConditions(*event)) return false;
  // Done only after the conditions hold, so a failed check leaves the previous pending effects and
  // subject in place.
  PendingEffects.clear();
  SetSubject(subject);
  if (!SendOrQueueEffects(*this, eventNo, *event, subject, TFireCaller::kDirect)) return false;
  // Marks success for FireEvents, which also reads the flag; Happen clears it at its start.
  Fired = 1;
  return true;
}

// Unlike Happen1, an unknown number is passed over without a log line. An event whose status is 0
// can still fire this way, so a switched-off event is reachable as a follow-up.
bool TLir_EventPack::HappenChained(int32_t eventNo, void* subject) {
  const TLir_Event* event = EventTable != nullptr ? EventTable->At(eventNo) : nullptr;
  if (event == nullptr) return false;
  HasConditions = 0;
  if (!CheckConditions(*event)) return false;
  PendingEffects.clear();
  SetSubject(subject);
  return SendOrQueueEffects(*this, eventNo, *event, subject, TFireCaller::kChained);
}

void TLir_EventPack::SetSubject(void* subject) {
  // A null subject keeps the former Subject and SubjectWord, so an event fired without one acts
  // for the last subject set.
  if (subject == nullptr) return;
  Subject = subject;
  // A map object's first field is its cell column; an NPC or a person tells its own.
  int32_t first = 0;
  // The subject comes as an untyped pointer, so its kind is found by comparing addresses, first
  // with the map objects, then with the NPCs. Only a matched pointer is read as that type; the
  // rest is left to the rule services.
  bool known = false;
  if (Lir_objArray != nullptr) {
    for (const auto& object : Lir_objArray->Objects) {
      if (object != subject) continue;
      first = object->CellX;
      known = true;
      break;
    }
  }
  // An NPC of the scene: its object number.
  if (!known && qo_NPCManager != nullptr) {
    for (int32_t slot = 0; slot < qo_NPCManager->SlotCount() && !known; ++slot) {
      const Tqo_NPC* npc = qo_NPCManager->At(slot);
      if (npc == nullptr || static_cast<const void*>(npc) != subject) continue;
      first = npc->ObjectNo;
      known = true;
    }
  }
  if (!known && EventRuleServices != nullptr) first = EventRuleServices->SubjectFirstField(subject);
  // The word is 16 bits wide, so values beyond that range are not kept whole. With no match and no
  // rule services it becomes 0.
  SubjectWord = static_cast<int16_t>(first);
}

// Any outcome other than 0 or 1 fires nothing, and so does a stored number of -1. The follow-up
// runs for the subject the pack still holds, so Subject must not be replaced between the battle's
// event and its result.
void TLir_EventPack::FireBattleFollowUp(int32_t outcome, int32_t effectNo) {
  const TLir_Effect* effect = EffectAt(effectNo);
  if (effect == nullptr) return;
  int32_t eventNo = -1;
  if (outcome == 1) {
    eventNo = effect->War.WinEventNo;
  } else if (outcome == 0) {
    eventNo = effect->War.LoseEventNo;
  }
  if (eventNo != -1) HappenChained(eventNo, Subject);
}

void TLir_EventPack::FillReturnedEffects(int32_t count, const std::string& data) {
  PendingEffects.clear();
  const int32_t whole = static_cast<int32_t>(data.size() / 2);
  // Cuts the count to the complete pairs present: a count of 3 with 5 bytes gives 2 numbers and
  // the odd byte is ignored. A negative count leaves the list empty.
  if (count > whole) count = whole;
  for (int32_t i = 0; i < count; ++i) {
    // The cast to an unsigned byte comes first because char may be signed, and a byte of 0x80 or
    // more would spoil the sum. The bytes 0x10 0x02 give 0x0210, which is 528.
    const auto lo = static_cast<uint8_t>(data[static_cast<size_t>(2 * i)]);
    const auto hi = static_cast<uint8_t>(data[static_cast<size_t>(2 * i + 1)]);
    PendingEffects.push_back(lo | (hi << 8));
  }
}

// Both flags must fall together, since Happen refuses on either one. The input lock and the
// follow-up event numbers are left as they are.
void TLir_EventPack::LeaveWaitResult() {
  FWaitResult = 0;
  PendingEffects.clear();
  Busy = 0;
}

void TLir_EventPack::RunEventByNumber(const std::string& text) {
  // Two tests must both pass, the GM flag and membership of id set D; a failure is silent.
  if (ActorServices == nullptr || !ActorServices->GmFlag()) return;
  if (!InGmIdSet(TGmIdSet::D, ActorServices->OwnPersonId())) return;
  int32_t eventNo = 0;
  // Surrounding blanks are allowed, so " 12 " runs event 12, while text that is no number and
  // negative numbers are dropped.
  if (!TryTextToInt(TrimBlanks(text), eventNo) || eventNo < 0) return;
  const TLir_Event* event = EventTable != nullptr ? EventTable->At(eventNo) : nullptr;
  if (event == nullptr) return;
  PendingEffects.clear();
  void* npc = EventRuleServices != nullptr ? EventRuleServices->CurrentNpc() : nullptr;
  SetSubject(npc);
  // Goes straight to the effects: neither the event's status nor its conditions are checked here,
  // and the Fired mark stays untouched.
  SendOrQueueEffects(*this, eventNo, *event, npc, TFireCaller::kDeveloper);
}

// --- Map objects ---------------------------------------------------------------------------------------

bool TLir_Object::FireEvents(void* subject) {
  if (Lir_Event == nullptr) return false;
  // The list and the position are stored in the pack before each attempt, so they tell which of
  // the object's events is being tried while Happen1 runs.
  Lir_Event->ObjectEventNos = EventNos;
  for (size_t i = 0; i < EventNos.size(); ++i) {
    Lir_Event->ObjectEventPos = static_cast<int32_t>(i);
    // The first event that succeeds ends the walk. For events 10, 11 and 12 where 10 fails its
    // conditions and 11 fires, 12 is not tried and the position stays at 1. A set Fired mark ends
    // it too, even if the call returned false.
    if (Lir_Event->Happen1(EventNos[i], subject) || Lir_Event->Fired != 0) return true;
  }
  return false;
}

namespace {

// The walk gate of an encounter area: false while the meter has not run far enough.
bool EncounterWalkGate(int32_t state) {
  // In state 0 the person must walk 800 before a draw, in state 1 only 50; FireEncounterArea moves
  // from 0 to 1 after a miss, so draws then come sooner.
  const uint32_t roleLimit = state == 0 ? 800 : 50;
  TEventRuleServices* rules = EventRuleServices;
  if (rules != nullptr && rules->OnOwnBoat()) {
    // On the boat the limit is 800 in either state, and boat state 7 blocks the draw without using
    // up the distance.
    if (rules->BoatWalkMeter() < 800 || rules->BoatState() == 7) return false;
    rules->ResetBoatWalkMeter();
    return true;
  }
  if (qo_Role == nullptr || qo_Role->WalkedDistance < roleLimit) return false;
  // Passing the gate spends the distance even if the draw that follows misses or refuses.
  qo_Role->WalkedDistance = 0;
  return true;
}

// The third draw's threshold from the repelling item's encounter value.
uint32_t RepelThreshold(int32_t value) {
  // A higher item value lowers the threshold, and DrawEncounter fires on draws at or above it: 0
  // gives 50, 1500 gives 30, and above 4000 the draw cannot fail.
  if (value <= 0) return 50;
  if (value <= 1000) return 40;
  if (value <= 2000) return 30;
  if (value <= 3000) return 20;
  if (value <= 4000) return 10;
  return 0;
}

// A miss moves encounter state 0 to 1 and so shortens the next walk; a refusal leaves the state
// alone.
enum class TEncounter { kFire, kMiss, kRefuse };

// The order of the tests decides the result: the boost may fire before any walking is required,
// the gate then limits how often draws happen, and the special maps can settle the matter before
// the object's own rate is looked at. States other than 0 and 1 skip both boost and gate.
TEncounter DrawEncounter(const TLir_Object& object, int32_t state) {
  TEventRuleServices* rules = EventRuleServices;
  if (state == 0 || state == 1) {
    if (rules != nullptr && rules->EncounterBoost() && Random(100) > 98) return TEncounter::kFire;
    if (!EncounterWalkGate(state)) return TEncounter::kRefuse;
  }
  const int32_t mode = rules != nullptr ? rules->EncounterMode() : 0;
  // A horse with the own person, ridden or led, keeps the encounters of mode 1 away.
  if (mode == 1 && EffectFacts().OwnHasHorse()) return TEncounter::kMiss;
  const int32_t map = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  const bool inTeam = ActorServices != nullptr && ActorServices->OwnTeamHasMembers();
  const bool special = IsSpecialEncounterMap(map) && !inTeam;
  const int32_t period = qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockPeriod : 0;
  // ActorServices needs no null test here: without it the map is 0, which is no special map. The
  // item holds encounters off only in clock periods up to 2 and outside a team.
  if (special && ActorServices->EquipmentItem(3) == 27068 && period <= 2) return TEncounter::kMiss;
  if (special && rules != nullptr && rules->SpecialEncounterFlag()) {
    // This draw replaces the object's rate, the mode and the item threshold. If Random(1000)
    // yields 0 to 999, six values of a thousand fire.
    return Random(1000) <= 5 ? TEncounter::kFire : TEncounter::kMiss;
  }
  // The comparison lets the rate itself through: with a rate of 30 a draw of 30 goes on and 31
  // misses.
  if (Random(100) > object.EncounterRate) return TEncounter::kMiss;
  // Modes 2 and 3 thin out what passed the object's rate, stopping draws above 50 and above 70.
  if (mode == 2 && Random(100) > 50) return TEncounter::kRefuse;
  if (mode == 3 && Random(100) > 70) return TEncounter::kRefuse;
  const uint32_t threshold = RepelThreshold(rules != nullptr ? rules->RepelItemValue() : 0);
  return Random(100) >= threshold ? TEncounter::kFire : TEncounter::kMiss;
}

bool FireEncounterArea(TLir_EventPack& pack, TLir_Object& object, int32_t number, void* subject) {
  const int32_t profession = OwnProfession();
  if (IsMerchantProfession(profession)) {
    LogRefusal("TLir_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", number,
               static_cast<int32_t>(object.objType), profession);
    return false;
  }
  const int32_t personId = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
  // Person ids 90 to 400 get no encounters; the test comes before the draw, so their walked
  // distance is not spent.
  if (personId >= 90 && personId <= 400) {
    LogRefusal("TLir_EventPack.Happen(ID=%d)! account=%s", personId);
    return false;
  }
  const int32_t state = EventRuleServices != nullptr ? EventRuleServices->EncounterState() : 0;
  switch (DrawEncounter(object, state)) {
    case TEncounter::kRefuse:
      return false;
    case TEncounter::kMiss:
      // Only state 0 is advanced, so other states survive a miss.
      if (state == 0 && EventRuleServices != nullptr) EventRuleServices->SetEncounterState(1);
      return false;
    case TEncounter::kFire:
      break;
  }
  if (!object.FireEvents(subject)) return false;
  pack.FiredByHunter = 0;
  return true;
}

// Room is denied only when both counts are over their limits: 390 in all with 280 in the first
// four bags still passes, 390 with 290 does not. Without an own role there is nothing to count and
// the answer is yes.
bool BagsHaveRoom() {
  return qo_Role == nullptr || qo_Role->CountUsedSpace() <= 385 ||
         qo_Role->CountUsedSpaceBagsOneToFour() <= 285;
}

}  // namespace

bool TLir_EventPack::Happen(int32_t number, void* subject) {
  // Cleared ahead of every refusal, so that an old mark cannot make FireEvents report a success.
  Fired = 0;
  if (Busy != 0) return false;
  if (FWaitResult != 0) {
    LogRefusal("TLir_EventPack.Happen(FWaitResult, ObjID=%d)! account=%s", number);
    return false;
  }
  if (CloseFight != 0) {
    LogRefusal("TLir_EventPack.Happen(CloseFight, ObjID=%d)! account=%s", number);
    return false;
  }
  if (qo_SceneCtrl != nullptr && (qo_SceneCtrl->SceneLoading != 0 || qo_SceneCtrl->SceneChangePending != 0)) {
    LogRefusal("TLir_EventPack.Happen(ObjID=%d, SceChanging=%d, SendChangeScene=%d)! account=%s", number,
               static_cast<int32_t>(qo_SceneCtrl->SceneLoading),
               static_cast<int32_t>(qo_SceneCtrl->SceneChangePending));
    return false;
  }
  TLir_Object* object = Lir_objArray != nullptr ? Lir_objArray->At(number) : nullptr;
  if (object == nullptr) return false;
  const int32_t type = object->objType;
  // Effects still queued hold back object types 0 and 3 only; types 1 and 2 go on to their own
  // rules.
  const int32_t queued = qo_SceneCtrl != nullptr ? qo_SceneCtrl->EffectCount : 0;
  if (queued != 0 && type == 0) {
    LogRefusal("TLir_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=0)! account=%s", number, queued);
    return false;
  }
  if (queued != 0 && type == 3) {
    LogRefusal("TLir_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=3)! account=%s", number, queued);
    return false;
  }
  switch (type) {
    case 0:
      // Written before the events are tried, so this line appears for successful firings as well.
      LogRefusal("TLir_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", type, number);
      if (!object->FireEvents(subject)) return false;
      FiredByHunter = 0;
      return true;
    case 1:
      return FireEncounterArea(*this, *object, number, subject);
    case 2: {
      LogRefusal("TLir_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", type, number);
      const int32_t map = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
      // On these maps the bag test is skipped, and the object fires even with full bags.
      if (map >= 17011 && map <= 17090) {
        LogRefusal("TLir_EventPack.Happen(objType(1) = %d, ObjID=%d, qo_Mans.MyRole.NowMap=%d)! account=%s",
                   type, number, map);
      } else if (BagsHaveRoom()) {
        LogRefusal("TLir_EventPack.Happen(objType(2) = %d, ObjID=%d)! account=%s", type, number);
      } else {
        const std::string& full = GB("身上物品已满");
        // Repeated attempts with full bags would otherwise post the same notice again while it is
        // still held by the ticker.
        const bool shown = EventRuleServices != nullptr && EventRuleServices->TickerHolds(full);
        if (!shown) PostTicker(full);
        return false;
      }
      if (!object->FireEvents(subject)) return false;
      FiredByHunter = 0;
      return true;
    }
    case 3: {
      LogRefusal("TLir_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", type, number);
      const int32_t profession = OwnProfession();
      if (IsMerchantProfession(profession)) {
        LogRefusal("TLir_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", number, type,
                   profession);
        return false;
      }
      // The object stands as its own subject here, in place of the caller's, so SetSubject finds
      // it among the map objects and takes its cell column.
      if (!object->FireEvents(object)) return false;
      // The other object types set this to 0 on success; a failed firing leaves the former value.
      FiredByHunter = 1;
      return true;
    }
    default:
      return false;
  }
}
