// Message 190, the answers to the client's utility commands: the copy book of recorded arts, resetting
// and scaling the own arts, the refuse list, loading and unloading a gun, love requests between spouses
// and the couple's love animation, the child question, the slot machine's result, the person search,
// and the battle-item, training and inlay notices that the second level tells. Also the two answer
// routines of its questions.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_state_updates.h"
#include "common/format.h"
#include "common/place_name_tables.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "hud/standard_dialogs.h"
#include "items/item_form.h"
#include "link/msg_sender.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/amusement_services.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/buttons.h"
#include "ui/cursor.h"

namespace {

constexpr uint16_t kAmmunitionItem = 58214;
constexpr uint8_t kAmmunitionGrade = 200;
constexpr uint16_t kConsumedItem = 58204;
constexpr int32_t kLoveCursorSlot = 54;
constexpr int32_t kLoveTargetCursorSlot = 61;
constexpr char kLoveCursorFile[] = "cursor\\Cur25_02.ani";
constexpr int32_t kQuestionSeconds = 10;
// The coma level from which the own character cannot answer a love request.
constexpr int16_t kComaRefusalLevel = 31;
// The search marker's point when the found person is not shown on the map.
constexpr int32_t kHiddenMarker = -2000;

// The player's name in the directory; `known` tells whether the player is there.
int32_t OwnPersonId() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->PersonId : 0;
}

// An id field that must not be negative: a negative one ends the handling.
int32_t ReadPersonId(TBodyReader& reader) {
  const int32_t id = reader.Long();
  if (id < 0) throw ERangeError("negative person id");
  return id;
}

bool RidesCarriage() {
  return ActorServices != nullptr && ActorServices->RidesCart();
}

// The copy book: the recorded arts listed by the study window, titled with the teaching NPC's name; an
// open study window keeps it closed.
void OpenCopyBook(TBodyReader& reader) {
  if (reader.AtEnd()) {
    PostTicker(GB("未记录武功无法开启抄本"));
    return;
  }
  if (GrowthServices != nullptr && GrowthServices->StudyWindowPresent()) return;
  std::vector<std::string> names;
  std::vector<uint16_t> ids;
  std::vector<int32_t> values;
  while (!reader.AtEnd()) {
    const uint16_t art = reader.Word();
    names.push_back(CatalogueArtName(art));
    ids.push_back(art);
    values.push_back(100);
  }
  std::string title;
  const int32_t npc = qo_Role != nullptr ? qo_Role->Master : 0;
  // NPC ids are 16-bit; a larger value names no record.
  if (npc > 0 && npc <= 0xFFFF)
    title = NpcMainTable.Records[FindNpcRecord(static_cast<uint16_t>(npc))].name.str();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 2);
  if (GrowthServices != nullptr) GrowthServices->OpenCopyBook(names, ids, values, title, 2);
}

// A gun loaded (sub-code 9) or unloaded (10): the gun's second value packs the remaining bullets (bits
// 2..7) and the bullets loaded before (bits 10..15).
void ChangeGunLoad(TBodyReader& reader, bool loading) {
  const uint16_t gun = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  const int32_t remaining = (secondValue >> 2) & 0x3F;
  const int32_t loadedBefore = (secondValue >> 10) & 0x3F;
  PostTicker((loading ? GB("装弹成功 目前剩余弹发") : GB("取弹成功 目前剩余弹发")) +
             std::to_string(remaining) + GB(" 已装过弹发") + std::to_string(loadedBefore));
  if (qo_Role != nullptr) {
    if (loading) {
      qo_Role->RemoveItems(kAmmunitionItem, 0, kAmmunitionGrade, kSlotNormal, 1);
    } else {
      qo_Role->AddItem(kAmmunitionItem, 0, kAmmunitionGrade, kSlotNormal);
    }
  }
  TGunEntry entry;
  if (HudServices == nullptr || !HudServices->CurrentGunEntry(entry)) return;
  if (qo_Role != nullptr) qo_Role->RemoveItems(entry.item, entry.secondValue, entry.grade, kSlotNormal, 1);
  entry.item = gun;
  entry.secondValue = secondValue;
  entry.grade = grade;
  if (qo_Role != nullptr) qo_Role->AddItem(gun, secondValue, grade, kSlotNormal);
  entry.remainingBullets = static_cast<uint8_t>(remaining);
  // More bullets loaded before than the gun holds leaves no free bullet (never a wrapped count).
  entry.freeBullets = static_cast<uint8_t>(std::max(0, entry.capacity - loadedBefore));
  HudServices->SetCurrentGunEntry(entry);
}

// Sub-code 11: a spouse asks for love; refused at once when the own character cannot take part.
void AskLoveRequest(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t requester = reader.Long();
  bool known = false;
  const std::string name = PlayerNameOf(requester, &known);
  std::string refusal;
  if (qo_ItemForm != nullptr && qo_ItemForm->GetActionBlocker(2) != 0) {
    refusal = GB("邀你恩爱，但你身边携带非相关者");
  } else if (qo_Role != nullptr && qo_Role->Status[9] >= kComaRefusalLevel) {
    refusal = GB("邀你恩爱，但你昏迷中");
  } else if (RidesCarriage()) {
    refusal = GB("邀你恩爱，但你在马车上");
  }
  if (!refusal.empty()) {
    PostTicker(name + refusal);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(10, std::string(1, '\x02'));
    return;
  }
  if (!known || Dox_OKCancelForm == nullptr) return;
  Dox_OKCancelForm->AskWithCountdown(
      requester, GB("是否答应") + name + GB("恩爱请求"),
      [ctx](bool ok, int32_t tag) mutable { AnswerLoveRequest(ctx, ok, tag); }, kQuestionSeconds);
}

// Sub-code 12: the partner's answer to the own love request.
void ReceiveLoveAnswer(TBodyReader& reader) {
  const int32_t partner = ReadPersonId(reader);
  const uint8_t answer = reader.Byte();
  if (answer == 1) {
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kLoveCursorSlot, kLoveCursorFile);
    if (qo_ManManager != nullptr) qo_ManManager->JoinSpiral(OwnPersonId(), partner);
    return;
  }
  bool known = false;
  const std::string name = PlayerNameOf(partner, &known);
  if (known) PostTicker(name + GB("感到很抱歉，无法接受你的请求"));
}

// Whether a love record of person a ends the list: a person aboard another ship than the own one, or
// aboard at all while the own character is ashore.
bool EndsLoveList(const Tqo_Man& person) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->OnDeck != 0) return person.OnDeck != 0 && person.ShipId != own->ShipId;
  return person.OnDeck != 0;
}

// Sub-code 15: the love animation's records (person a, person b, action) until the body ends.
void ApplyLoveActions(TBodyReader& reader) {
  if (RidesCarriage()) return;
  while (!reader.AtEnd()) {
    const int32_t a = ReadPersonId(reader);
    const int32_t b = ReadPersonId(reader);
    const uint8_t action = reader.Byte();
    const int32_t slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(a) : -1;
    if (slot >= 0 && EndsLoveList(*qo_ManManager->GetMan(slot))) return;
    const int32_t own = OwnPersonId();
    const bool ownTakesPart = own != 0 && (own == a || own == b);
    if (action == 1) {
      if (slot >= 0) qo_ManManager->StartSpiral(slot);
      if (own != 0 && own == a && qo_Cursor != nullptr) {
        qo_Cursor->LoadAndSetKind(0, kLoveTargetCursorSlot, kLoveCursorFile);
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (HudServices != nullptr) HudServices->LoveTargetClicked();
        });
      }
    } else if (action == 2) {
      if (qo_ManManager != nullptr) qo_ManManager->JoinSpiral(a, b);
      if (ownTakesPart && qo_Cursor != nullptr) qo_Cursor->busy = true;
    } else if (action == 3) {
      if (qo_OKCancelForm != nullptr && qo_OKCancelForm->visible && qo_OKCancelForm->tagKind == 1 &&
          qo_OKCancelForm->integerTag == a) {
        // Pressed as the player would: the answer is Cancel and the box hides as the press ends.
        if (qo_OKCancelForm->cancelButton != nullptr) qo_OKCancelForm->cancelButton->MouseDown({}, 0, 0);
        PostTicker(GB("对方结束爱的请求"));
      }
      if (ownTakesPart && qo_Cursor != nullptr) qo_Cursor->busy = false;
      if (qo_ManManager != nullptr) qo_ManManager->EndSpiral(a, b);
    }
  }
}

// Sub-code 17: where the searched person is: a farm map names a place or a village (both from 0).
std::string FarmAreaName(int32_t scene) {
  int32_t index = 0;
  bool village = false;
  if (OrganisationServices == nullptr || !FarmAreaOfMap(scene, index, village)) return {};
  return village ? OrganisationServices->VillageName(index) : OrganisationServices->PlaceName(index);
}

void ShowSearchResult(TBodyReader& reader) {
  const int32_t found = reader.Long();
  if (found == 0) {
    PostTicker(GB("搜寻不到此人的下落"));
    return;
  }
  const uint16_t scene = reader.Word();
  const int32_t x = reader.Long();
  const int32_t y = reader.Long();
  if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->TrackAt = FrameTick;
    qo_SceneCtrl->TrackScene = scene;
    qo_SceneCtrl->TrackX = x;
    qo_SceneCtrl->TrackY = y;
  }
  const std::string name = PlayerNameOf(found);
  if (IsOverseasMap(scene)) {
    PostTicker(GB("你已成功找到") + name + GB("行踪  但此人正在海外 位置将不会显示于地图"));
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->TrackX = qo_SceneCtrl->TrackY = kHiddenMarker;
  } else if (scene >= 9501 && scene <= 9521) {
    PostTicker(GB("你已成功找到") + name + GB("行踪  此人正在") + FarmAreaName(scene) + GB("的耕种区"));
  } else {
    PostTicker(GB("你已成功找到") + name + GB("行踪  位置将显示于地图(用绿点表示)"));
  }
}

// Sub-code 19: one piece of the consumable with the grade the command window stored leaves the bags.
void RemoveConsumedItem() {
  if (qo_Role == nullptr) return;
  const uint8_t grade = HudServices != nullptr ? HudServices->StoredItemGrade() : 0;
  if (!qo_Role->RemoveItem(kConsumedItem, 0, grade, kSlotNormal)) {
    qo_Role->RemoveItem(kConsumedItem, 0, grade, kSlotLinked);
  }
}

// 2: the own arts are reset.
void ResetOwnArts(THandlerContext& ctx, TBodyReader& /*reader*/) {
  ctx.stage.ResetOwnArts();
}

// 3: the own arts scaled to four fifths.
void ScaleOwnArts(TBodyReader& /*reader*/) {
  if (qo_Role != nullptr) qo_Role->ScaleArts(4, 5);
}

// 4: the name list opens unless it is open.
void OpenNameList(TBodyReader& reader) {
  if (GmToolServices != nullptr && !GmToolServices->NameListWindowExists()) {
    GmToolServices->OpenNameList(3, reader.Rest());
  }
}

// 5: the open name list is updated.
void UpdateNameList(TBodyReader& reader) {
  if (GmToolServices != nullptr && GmToolServices->NameListWindowExists()) {
    GmToolServices->UpdateNameList(reader.Rest());
  }
}

// 9 (loaded), 10 (unloaded): the gun's load.
void GunLoadChanged(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  ChangeGunLoad(reader, subCode == 9);
}

// 13: the spouse asks whether to have a child.
void AskForChild(THandlerContext& ctx, TBodyReader& /*reader*/) {
  if (Dox_OKCancelForm != nullptr) {
    Dox_OKCancelForm->AskWithCountdown(
        0, GB("是否要小孩？"), [ctx](bool ok, int32_t tag) mutable { AnswerChildQuestion(ctx, ok, tag); },
        kQuestionSeconds);
  }
}

// 14: i32 spouse, byte answer to the child question.
void ChildAnswer(TBodyReader& reader) {
  const int32_t spouse = ReadPersonId(reader);
  const uint8_t answer = reader.Byte();
  bool known = false;
  const std::string name = PlayerNameOf(spouse, &known);
  if (known) PostTicker(name + (answer == 1 ? GB("回答要小孩") : GB("回答不要小孩")));
}

// 16: u16 slot-machine result.
void SlotMachineResult(TBodyReader& reader) {
  const uint16_t value = reader.Word();
  if (AmusementServices != nullptr) AmusementServices->ShowSlotMachineResult(value);
}

// 18: the first camp's marks of 1 become 2.
void BattleItemBlocked(TBodyReader& /*reader*/) {
  DowngradeFighterMarks();
}

// 19: the consumed item is taken from the bag.
void ConsumedItemRemoved(TBodyReader& /*reader*/) {
  RemoveConsumedItem();
}

// 20, 21, 52: the lifelong NPC school flag.
void LifelongNpcSchool(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  HandleLifelongNpcSchool(subCode, reader.Rest());
}

// 22: the worn firearm broke (and its replacement).
void GunInBattle(TBodyReader& reader) {
  ReplaceBrokenFirearm(reader.Rest());
}

// 23: the worn kite broke (and its replacement).
void KiteInBattle(TBodyReader& reader) {
  ReplaceBrokenKite(reader.Rest());
}

// 24..29: a timed state (food, drink, proficiency doubling) ended.
void TimedStateEnd(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  HandleTimedStateEnd(reader.Byte());
}

// 50: the inlay result.
void InlayResult(TBodyReader& reader) {
  HandleInlayResult(reader.Rest());
}

// 51: u16 item, u16 second value, byte grade added to the bag.
void ItemAdded(TBodyReader& reader) {
  const uint16_t item = reader.Word();
  const uint16_t secondValue = reader.Word();
  const uint8_t grade = reader.Byte();
  if (qo_Role != nullptr) qo_Role->AddItem(item, secondValue, grade, kSlotNormal);
}

constexpr TSubCodeRow kLoveRows[] = {
    {1, "OpenCopyBook", 0, AfterSubCode<OpenCopyBook>},
    {2, "ResetOwnArts", 0, AfterSubCode<ResetOwnArts>},
    {3, "ScaleOwnArts", 0, AfterSubCode<ScaleOwnArts>},
    {4, "OpenNameList", 0, AfterSubCode<OpenNameList>},
    {5, "UpdateNameList", 0, AfterSubCode<UpdateNameList>},
    {9, "GunLoadChanged", 0, GunLoadChanged, 10},
    {11, "AskLoveRequest", 0, AfterSubCode<AskLoveRequest>},
    {12, "ReceiveLoveAnswer", 0, AfterSubCode<ReceiveLoveAnswer>},
    {13, "AskForChild", 0, AfterSubCode<AskForChild>},
    {14, "ChildAnswer", 0, AfterSubCode<ChildAnswer>},
    {15, "ApplyLoveActions", 0, AfterSubCode<ApplyLoveActions>},
    {16, "SlotMachineResult", 0, AfterSubCode<SlotMachineResult>},
    {17, "ShowSearchResult", 0, AfterSubCode<ShowSearchResult>},
    {18, "BattleItemBlocked", 0, AfterSubCode<BattleItemBlocked>},
    {19, "ConsumedItemRemoved", 0, AfterSubCode<ConsumedItemRemoved>},
    {20, "LifelongNpcSchool", 0, LifelongNpcSchool, 21},
    {22, "GunInBattle", 0, AfterSubCode<GunInBattle>},
    {23, "KiteInBattle", 0, AfterSubCode<KiteInBattle>},
    {24, "TimedStateEnd", 0, TimedStateEnd, 29},
    {50, "InlayResult", 0, AfterSubCode<InlayResult>},
    {51, "ItemAdded", 0, AfterSubCode<ItemAdded>},
    {52, "LifelongNpcSchool", 0, LifelongNpcSchool},
};

}  // namespace

void HandleLoveMessage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  DispatchSubCode(ctx, 190, reader.Byte(), kLoveRows, body);
}

void AnswerLoveRequest(THandlerContext& /*ctx*/, bool ok, int32_t /*tag*/) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendUtilityCmd(10, std::string(1, static_cast<char>(ok ? 1 : 2)));
}

void AnswerChildQuestion(THandlerContext& /*ctx*/, bool ok, int32_t /*tag*/) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendUtilityCmd(12, std::string(1, static_cast<char>(ok ? 1 : 2)));
}
