// The own character's messages: the state record (159), the attribute lists (123, 114, 118), the
// periodic wear and recovery ticks with the players' record values (138), items used up, given and
// received (11, 36, 119), equipment wear (147), the equipped and learnt arts (110, 170), leaving the
// school (124), the taunt (117), and the gains after an action (99, 111, 112, 128, 143, 104, 178, 127,
// 116, 106).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/events/prize_hunter_handle.h"
#include "common/counted_acts.h"
#include "common/format.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "hud/command_window_target.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/item_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

using TVariant = TItemVariant;

TVariant ReadVariant(TBodyReader& reader) {
  return ReadItemVariant(reader);
}

uint8_t KindOfItem(uint16_t item) {
  return ItemKindOfRecord(ItemRecordOfNumber(item));
}

// The item's name when the item table holds a record of it (record 0 stands for unknown ids).
bool NameOfKnownItem(uint16_t item, std::string& name) {
  const int32_t record = ItemRecordOfNumber(item);
  if (record == 0) return false;
  name = ItemNameOfRecord(record);
  return true;
}

// Stores values under their attribute codes, in order; nothing without the record.
void StoreOwnValues(std::initializer_list<std::pair<int32_t, int64_t>> values) {
  if (qo_Role == nullptr) return;
  for (const auto& [code, value] : values) qo_Role->SetAttribute(code, value);
}

// Arms the pointer for the next targeted action: the cursor file into its slot, the pointer switched to
// it with targeting on, the scene controller's armed-action time and flag set.
constexpr int32_t kStudyCursorSlot = 15;
constexpr int32_t kArmedActionMode = 2;

void ArmTargetCursor(int32_t slot, const char* file) {
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(kArmedActionMode, slot, file);
}

constexpr uint16_t kWarningLetter = 58137;
constexpr uint16_t kMasterWarningLetter = 58119;
constexpr uint16_t kFirstSchoolItem = 53818;
constexpr uint16_t kLastSchoolItem = 53842;
constexpr uint16_t kBountyLicence = 40147;
// The fifteen special arts kept apart from the learnt arts (basic skills 0..14).
constexpr uint16_t kFirstSpecialArt = 8001;
constexpr uint16_t kLastSpecialArt = 8015;
// The art whose training message 112 tells on the ticker.
constexpr uint16_t kSelfTrainedArt = 2501;
constexpr int32_t kPracticeCursorSlot = 45;
// Pending target ids up to this one are the scripted opponents of the command window.
constexpr int32_t kLastScriptedOpponent = 9999;

// An art's values as messages 112 and 128 carry them: art id, level, proficiency.
struct TArtValues {
  uint16_t art;
  uint16_t level;
  int32_t proficiency;
};

TArtValues ReadArtValues(TBodyReader& reader) {
  const uint16_t art = reader.Word();
  const uint16_t level = reader.Word();
  return TArtValues{art, level, reader.Long()};
}

void ClearOwnSectFlag() {
  if (ActorHooks.clearOwnSectFlag) ActorHooks.clearOwnSectFlag();
}

// Leaving the school: the own player record loses school id and name, the record its school id, rank
// and the two school values.
void LeaveOwnSchool(Tqo_Role& role) {
  if (Tqo_Man* own = OwnPersonOrNull()) {
    if (Tqo_Player* player = own->Player()) player->SetFactionName("");
  }
  role.SetFactionId(0);
  role.FactionRank = 0;
  role.SchoolSkillLevel = 0;
  role.SchoolSkillExperience = 0;
  ClearOwnSectFlag();
}

void RemoveSchoolItems(Tqo_Role& role) {
  for (uint16_t item = kFirstSchoolItem; item <= kLastSchoolItem; ++item)
    role.RemoveSlotsInState(item, kSlotNormal, 1);
}

// The servant's supplies of automatic work (message 158/39 with the servant action), asked for while the
// own person works (activity state 3, 4 or 5) and the advanced skill's automatic work is on.
constexpr uint16_t kServantSupply = 28007;
constexpr int32_t kServantSupplyBatch = 400;

bool AutomaticWorkRunning() {
  if (GrowthServices == nullptr) return false;
  const THighSkillState* skill = GrowthServices->HighSkill();
  return skill != nullptr && skill->autoWorkMode != 0;
}

void SendServantAction(uint8_t action) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServantCmd(action);
}

// Puts up to `count` free pieces of the item from its bag onto the quick bar, slot by slot, until the
// bar has no free entry left.
void PutPiecesOnQuickBar(Tqo_Role& role, uint16_t item, int32_t count) {
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > 4) return;
  for (int32_t slot = 0; slot < role.BagLength[static_cast<size_t>(bag - 1)] && count > 0; ++slot) {
    const BagSlot& held = role.BagAt(bag)[static_cast<size_t>(slot)];
    if (held.item != item || SlotState(held) != kSlotNormal) continue;
    role.PutOnQuickBar(bag, slot);
    if (SlotState(held) != kSlotLinked) return;  // no free entry left
    --count;
  }
}

// A supply used up during automatic work: the servant brings more, or the quick bar takes the pieces
// still in the bags.
void ReplenishWorkSupplies(Tqo_Role& role, uint16_t item, int32_t activityState) {
  if (item == kServantSupply) {
    // Automatic work takes the supply from the quick bar: while the bar holds none, the bags' pieces go
    // onto it when there are at least two, else the servant brings more.
    const auto onBar = [item](const QuickBarEntry& entry) { return entry.item == item; };
    if (std::any_of(role.QuickBar.begin(), role.QuickBar.end(), onBar)) return;
    if (role.CountItemSlots(item) >= 2) {
      PutPiecesOnQuickBar(role, item, kServantSupplyBatch);
    } else {
      SendServantAction(4);
    }
    return;
  }
  static constexpr uint16_t kWorkMaterials[] = {45001, 45007, 45010, 45401, 45403, 45421, 45423};
  if (std::find(std::begin(kWorkMaterials), std::end(kWorkMaterials), item) == std::end(kWorkMaterials))
    return;
  // By the activity state: the material that state works with, and the servant action that brings it.
  struct TStateSupply {
    int32_t state;
    uint16_t material;
    uint8_t action;
  };
  static constexpr TStateSupply kStateSupplies[] = {{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}};
  for (const TStateSupply& supply : kStateSupplies) {
    if (supply.state == activityState && role.TestItemCount(supply.material, 1, 2))
      SendServantAction(supply.action);
  }
}

// The taunt texts of message 117 by code 1..9.
const std::string& TauntText(uint8_t code) {
  switch (code) {
    case 1:
      return GB(" 简直就是不堪一击!");
    case 2:
      return GB(" 这种对手");
    case 3:
      return GB(" 要往哪里跑?");
    case 4:
      return GB(" 看起来好像很好欺负的样子");
    case 5:
      return GB(" 看起来比你弱小一些");
    case 6:
      return GB(" 看起来跟你旗鼓相当");
    case 7:
      return GB("你需要些运气才能打败这样的敌人...");
    case 8:
      return GB("看来你可能需要很多的运气跟一些超级装备!");
    default:
      return GB("你为什么不干脆先帮自己挖好坟墓呢?");
  }
}

}  // namespace

// Puts up to `count` free pieces of the item from its bag onto the quick bar.
void MoveItemToQuickBar(THandlerContext& /*ctx*/, uint16_t item, int32_t count) {
  if (qo_Role != nullptr) PutPiecesOnQuickBar(*qo_Role, item, count);
}

// --- The state record and the attribute lists ------------------------------------------------------------

void HandleOwnStats(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role != nullptr) qo_Role->LoadAttributes(body);
}

void HandleAttributes(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role != nullptr) qo_Role->ApplyAttributeList(body);
}

void HandleAttributeTable(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role != nullptr) qo_Role->ApplyIndexedAttributeList(body);
}

void HandleArtValues(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role != nullptr) qo_Role->ApplySkillFieldList(body);
}

// The own character's periodic ticks and the players' record values: sub-code 1 wears the carried items
// by one use, 2 is the recovery tick, 3 gives known players their record value (8-byte records of id and
// value; a trailing partial record is not read).
void HandlePlayerMarks(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      if (qo_Role != nullptr) qo_Role->WearCarriedItems();
      break;
    case 2:
      if (qo_Role != nullptr) qo_Role->RecoveryTick();
      break;
    case 3:
      while (reader.Remaining() >= 8) {
        const int32_t id = reader.Long();
        const int32_t value = reader.Long();
        if (qo_PlayerManager == nullptr) continue;
        if (Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(id)))
          player->RecordValue = value;
      }
      break;
    default:
      break;
  }
}

// --- Items used up, given and received, equipment wear -------------------------------------------------

void HandleItemsUsedUp(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TVariant v = ReadVariant(reader);
  const uint8_t count = reader.Named("count").Byte();
  if (qo_Role == nullptr) return;
  // A kind-18 item reported with no count comes back as one fresh piece.
  if (KindOfItem(v.item) == 18 && count == 0) qo_Role->AddItem(v.item, v.valueWord, v.uses, kSlotNormal);
  RepeatWhileDone(count, [&] {
    return qo_Role->RemoveItem(v.item, v.valueWord, v.uses, kSlotUseRequested) ||
           qo_Role->RemoveItem(v.item, v.valueWord, v.uses, kSlotNormal);
  });
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && KindOfItem(v.item) == 27) own->StartItemEffect(v.item);
  // The activity the server last told (3..5 working), not the walking action.
  const int32_t activity = own != nullptr ? own->ActivityState : 0;
  if (activity >= 3 && activity <= 5 && AutomaticWorkRunning())
    ReplenishWorkSupplies(*qo_Role, v.item, activity);
}

void HandleItemsGiven(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  reader.Skip(9);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TVariant v = ReadVariant(r);
    if (qo_Role != nullptr) qo_Role->AddItem(v.item, v.valueWord, v.uses, kSlotNormal);
  });
}

void HandleItemsReceived(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TVariant v = ReadVariant(r);
    const uint8_t count = r.Byte();
    if (qo_Role == nullptr) return;
    qo_Role->AddItems(v.item, v.valueWord, v.uses, kSlotNormal, count);
    if (v.item == kMasterWarningLetter) PostTicker(GB("你的师父寄警告函给你  "));
  });
}

void HandleEquipWear(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TVariant v = ReadVariant(reader);
  const uint8_t wear = reader.Byte();
  if (qo_Role != nullptr) qo_Role->WearEquipment(v.item, v.valueWord, v.uses, wear);
}

// --- Arts ----------------------------------------------------------------------------------------------

void HandleArtSlot(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t slot = reader.Byte();
  const uint16_t art = reader.Word();
  if (qo_Role == nullptr) return;
  if (slot >= qo_Role->EquippedArts.size()) throw ERangeError();
  uint16_t& held = qo_Role->EquippedArts[slot];
  if (held == art) PostTicker(GB("武功切换失败, 请稍候再试"));
  held = art;
  if (ItemServices != nullptr) ItemServices->RebuildArtLists();
  if (BattleServices != nullptr && BattleServices->InBattle()) BattleServices->RefreshCommandList();
}

void HandleOwnArts(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  for (ArtRecord& art : role.Arts) art = ArtRecord{};
  // Whole 8-byte records only; the table has room for 50: a 51st record ends the message after the
  // first 50 are stored.
  const size_t records = std::min<size_t>(body.size() / 8, kArtRecords);
  role.ArtCount = static_cast<uint8_t>(records);
  TBodyReader reader(body);
  for (size_t i = 0; i < records; ++i) {
    ArtRecord& art = role.Arts[i];
    art.artId = reader.Word();
    art.level = reader.Word();
    art.experience = reader.Long();
  }
  if (body.size() / 8 > kArtRecords) throw ERangeError();
}

void HandleSchoolLeave(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  const auto removeLetters = [&role] { role.RemoveSlotsInState(kWarningLetter, kSlotNormal, 4); };
  switch (result) {
    case 1:
      removeLetters();
      PostTicker(GB("你已经脱离门派"));
      RemoveSchoolItems(role);
      role.ScaleArts(1, 2);
      LeaveOwnSchool(role);
      break;
    case 2:
      PostTicker(GB("无法背叛门派"));
      break;
    case 3:
      role.ScaleArts(4, 5);
      ClearOwnSectFlag();
      break;
    case 4:
      role.ScaleArts(1, 2);
      ClearOwnSectFlag();
      RemoveSchoolItems(role);
      PostTicker(GB("你已经脱离门派"));
      break;
    case 5:
      removeLetters();
      PostTicker(GB("你已经脱离门派"));
      RemoveSchoolItems(role);
      LeaveOwnSchool(role);
      break;
    default:
      break;
  }
}

void HandleFightTaunt(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  if (code < 1 || code > 9) return;
  const std::string name = CommandTargetName();
  const std::string& text = TauntText(code);
  switch (code) {
    case 2:
      PostTicker(GB("你赤手空拳就可以打败 ") + name + text);
      break;
    case 3:
      PostTicker(GB("嘿嘿! 这下看 ") + name + text);
      break;
    case 7:
    case 8:
    case 9:
      PostTicker(text);
      break;
    default:
      PostTicker(name + text);
      break;
  }
}

// --- Gains after an action -----------------------------------------------------------------------------

void HandleMaximaUpdate(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t maxVitality = reader.Word();
  const int32_t maxQi = reader.Long();
  const uint16_t maxSpirit = reader.Word();
  StoreOwnValues({{21, maxVitality}, {23, maxQi}, {25, maxSpirit}, {251, reader.Byte()}});
}

void HandleInnerForceUpdate(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t qi = reader.Long();
  const int32_t innerForce = reader.Long();
  StoreOwnValues({{24, qi}, {27, innerForce}, {28, reader.Long()}});
  if (!reader.AtEnd() && qo_Role != nullptr) qo_Role->Status[4] = static_cast<int16_t>(reader.Word());
  PostTicker(GB("内力:") + Format("%d", innerForce));
  ArmTargetCursor(kStudyCursorSlot, "cursor\\cur33_02.ani");
}

void HandleArtTraining(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t training = reader.Word();
  const uint16_t vitality = reader.Word();
  const TArtValues v = ReadArtValues(reader);
  StoreOwnValues({{40, training}, {22, vitality}});
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  const bool drilling = GrowthServices != nullptr && GrowthServices->DrillWindowPresent();
  if (drilling) {
    GrowthServices->UpdateDrillArtRow(v.art, v.level, v.proficiency);
    if (role.IsEnergyLow(role.Energy) && GrowthServices->DrillAutoRefill() && CompanionServices != nullptr)
      CompanionServices->AutoRestoreEnergy();
  }
  if (v.art >= kFirstSpecialArt && v.art <= kLastSpecialArt) {
    BasicSkillRecord& special = role.BasicSkills[v.art - kFirstSpecialArt];
    special.level = v.level;
    special.proficiency = v.proficiency;
  } else if (ArtRecord* record = role.FindArtRecord(v.art)) {
    record->level = v.level;
    record->experience = v.proficiency;
  }
  if (v.art == kSelfTrainedArt) {
    PostTicker(GB("修练") + CatalogueArtName(v.art) + GB("等级：") + Format("%u", v.level) +
               GB("，熟练度：") + Format("%d", v.proficiency));
  } else if (drilling) {
    // The next practice step waits for the click of the practice pointer, unless the window is closing
    // or the pointer is the plain one.
    const bool plainPointer = qo_Cursor != nullptr && qo_Cursor->cursorKind == 1;
    if (!GrowthServices->DrillClosing() && !plainPointer) {
      ArmTargetCursor(kPracticeCursorSlot, "cursor\\cur36_02.ani");
    } else if (SceneServices != nullptr) {
      SceneServices->SetWorkStartTick(FrameTick);
      SceneServices->SetWorkFlag();
    }
  }
}

void HandleArtUpdate(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TArtValues v = ReadArtValues(reader);
  if (qo_Role != nullptr) qo_Role->SetArtRecord(v.art, v.level, v.proficiency);
}

void HandleArtRecovery(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t vitality = reader.Word();
  const int32_t qi = reader.Long();
  const uint16_t spirit = reader.Word();
  const int32_t innerForce = reader.Long();
  const int32_t proficiency = reader.Long();
  const uint16_t level = reader.Word();
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  role.SetAttribute(27, innerForce);
  if (vitality != role.Energy) PostTicker(GB("施展结果  精回复到") + Format("%u", vitality));
  if (qi != role.Health) PostTicker(GB("施展结果  气回复到") + Format("%d", qi));
  if (spirit != role.Spirit) PostTicker(GB("施展结果  神回复到") + Format("%u", spirit));
  StoreOwnValues({{22, vitality}, {24, qi}, {26, spirit}});
  const uint16_t inUse = role.ArtInUse;
  ArtRecord* record = role.FindArtRecord(inUse);
  if (record == nullptr) return;
  record->experience = proficiency;
  record->level = level;
  PostTicker(CatalogueArtName(inUse) + GB("等级") + Format("%u", level) + GB("熟练度") +
             Format("%d", proficiency));
}

void HandleStudyResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t art = reader.Word();
  const uint16_t level = reader.Word();
  const int32_t proficiency = reader.Long();
  const uint16_t training = reader.Word();
  const uint16_t vitality = reader.Word();
  // The five numbers as decimal text, each followed by '@'.
  const std::string text = Format("%u@%u@%d@%u@%u@", art, level, proficiency, training, vitality);
  if (GrowthServices != nullptr && GrowthServices->ShowStudyResult(text)) return;
  if (qo_Role != nullptr) qo_Role->ApplyStudyResult(text, false);
  ArmTargetCursor(kStudyCursorSlot, art == 1007 ? "cursor\\cur36_02.ani" : "cursor\\cur29_02.ani");
}

void HandleBeggingResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  if (result == 5) {
    PostTicker(GB("刚刚才化缘过"));
    return;
  }
  const uint16_t vitality = reader.Word();
  StoreOwnValues({{22, vitality}, {26, reader.Word()}});
  if (qo_Role == nullptr) return;
  switch (result) {
    case 1: {
      std::string names;
      ReadRecordsUntilEmpty(reader, [&names](TBodyReader& r) {
        const TVariant v = ReadVariant(r);
        qo_Role->AddItem(v.item, v.valueWord, v.uses, kSlotNormal);
        if (!names.empty()) names += '_';
        names += ItemNameOfRecord(ItemRecordOfNumber(v.item));
      });
      PostTicker(GB("乞讨成功，共获得：") + names);
      break;
    }
    case 2:
      PostTicker(GB("乞讨失败"));
      break;
    case 3: {
      const uint16_t amount = reader.Word();
      const int32_t money = reader.Long();
      qo_Role->SetAttribute(60, static_cast<uint32_t>(money));
      PostTicker(GB("化缘成功，获得银两：") + Format("%u", amount));
      break;
    }
    case 4:
      PostTicker(GB("化缘失败"));
      break;
    default:
      break;
  }
}

void HandleIntimidationResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  if (result != 1) {
    PostTicker(GB("威吓失败"));
    if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
    // A person (not a scripted opponent) that was not frightened fights: the own person stops and the
    // battle is asked for with the values of an attack on a person.
    const int32_t target = CommandPendingTargetId();
    if (target <= kLastScriptedOpponent) return;
    if (Tqo_Man* own = OwnPersonOrNull()) own->StopAtCurrentPosition();
    if (SceneServices != nullptr)
      SceneServices->PrepareBattleRequest(static_cast<uint32_t>(target), 1, 1, 0, 1, 1);
    if (BattleServices != nullptr)
      BattleServices->SendPendingBattleRequestTo(static_cast<uint32_t>(target), CommandPendingValue());
    return;
  }
  const uint16_t vitality = reader.Word();
  StoreOwnValues({{22, vitality}, {26, reader.Word()}});
  if (qo_Role == nullptr || reader.AtEnd()) return;
  PostTicker(GB("威吓成功"));
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TVariant v = ReadVariant(r);
    qo_Role->AddItem(v.item, v.valueWord, v.uses, kSlotNormal);
    std::string name;
    if (NameOfKnownItem(v.item, name)) PostTicker(GB("已获得") + name.substr(0, 70));
  });
}

void HandleBountyLicence(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      PostTicker(GB("您已成功领取赏金猎人执照"));
      if (qo_Role != nullptr) {
        qo_Role->AddItem(kBountyLicence, 0, ItemMaxUsesOfRecord(ItemRecordOfNumber(kBountyLicence)),
                         kSlotNormal);
      }
      break;
    case 2:
      PostTicker(GB("您身上已经有赏金猎人执照了"));
      break;
    case 3:
      PostTicker(GB("无法领取"));
      break;
    default:
      break;
  }
  FreePrizeHunterHandle();
}

void HandleToolResult(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  reader.Skip(5);  // tool id, second value, grade: not used
  // A failed tool use keeps the tool-use flag: the composition windows stay hidden.
  if (reader.Byte() == 2) {
    PostTicker(GB("使用工具失败"));
    return;
  }
  ctx.stage.ToolUseFlag = 0;
}
