// Message 184, the world pastimes: sky lanterns, poisoned weapons, money showers, martial-art records
// and book practice, treasure digging, the waist pack, campfires and livestock spots, the barbecue,
// quizzes and placements, the materials store, cannon balls at sea, the festival tree, the weather, the
// storage bag and refused timed actions. Each routine reads the body after the sub-code.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/cash_gift.h"
#include "battle/arts/kf_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/leisure_rows.h"
#include "hud/command_menu.h"
#include "media/item_table_view.h"
#include "platform/clock.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/amusement_services.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"

namespace leisure {
namespace {

// Carries out the world-pastime sub-codes of message 184, one routine for each kind of event. The
// table at the end ties sub-codes to routines, and LeisurePastimeRows hands it to the family's
// dispatcher, HandleFamily184. A routine takes its fields from the reader in wire order and then
// changes shared state: the own role's bags and counts, the placed objects behind
// WorldObjectServices, the cursor, the scene or a window. Those globals may be null, so a missing
// one usually just drops that part of the effect. Routines for placed objects call PreparePlaced
// with their kind before they look up, add or change an object.
constexpr size_t kLanternTextBytes = 8;
constexpr size_t kWaistPackPlaces = 7;
constexpr uint8_t kStoredElsewhereState = 20;
constexpr uint8_t kHiddenLook = 255;
constexpr uint8_t kPlacedItemGrade = 200;
constexpr uint16_t kCampfireItem = 45028;
constexpr uint16_t kBarbecueRackItem = 45029;
constexpr uint16_t kPumpkinSeedItem = 44232;
constexpr uint16_t kSnowmanItem = 58106;
constexpr uint16_t kSandCastleItem = 63012;
constexpr uint16_t kStorageBagItem = 58276;
constexpr int32_t kWeaponSlot = 5;  // equipment slot 6
constexpr int32_t kRoleValueShift = 60000;
constexpr int32_t kPlacedKindFire = 1;
constexpr int32_t kPlacedKindTree = 3;
constexpr int32_t kPlacedKindWorkArea = 6;

// Only 1 counts as success; 0 and every other value give the failure text. The texts come in as
// UTF-8 and are converted here, so callers pass plain literals and not GB() strings.
void TickerByResult(uint8_t result, const char* success, const char* failure) {
  PostTicker(Utf8ToGb(result == 1 ? success : failure));
}

std::string PastimeItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Takes the item from the bag in the normal state, or else in the state of items kept elsewhere.
void RemoveFromBagEitherState(uint16_t item, uint16_t valueWord, uint8_t grade) {
  if (qo_Role == nullptr) return;
  // The second removal runs only when the first one reports failure, so a piece held in both
  // states is not taken twice.
  if (!qo_Role->RemoveItem(item, valueWord, grade, kSlotNormal)) {
    qo_Role->RemoveItem(item, valueWord, grade, kStoredElsewhereState);
  }
}

// True also means that WorldObjectServices is not null, and callers use the pointer without a
// further test after it.
bool PlacedObjects() {
  return WorldObjectServices != nullptr && WorldObjectServices->PlacedObjectsExist();
}

void PreparePlaced(int32_t kind) {
  if (WorldObjectServices != nullptr) WorldObjectServices->PreparePlacedObjects(kind);
}

// Without the services this is false, not true, so a caller that gets true may use
// WorldObjectServices directly.
bool PlacedObjectAbsent(int32_t id, int32_t kind) {
  return WorldObjectServices != nullptr && WorldObjectServices->FindItemNpc(id, kind) < 0;
}

// Look 0 from the server is kept as 255, and any other look stays as it is: 0 becomes 255, 3 stays
// 3.
uint8_t StoredLook(uint8_t look) {
  return look == 0 ? kHiddenLook : look;
}

// The message's own position and trailing name are the fallback. A player known here gives the
// display name instead, and the carriage replaces the position only when every lookup on the way
// to it succeeds.
void SkyLanternLaunched(TBodyReader& reader) {
  const uint16_t kind = reader.Word();
  uint16_t map = reader.Word();
  const int32_t playerId = reader.Long();
  int32_t x = reader.NonNegativeLong();
  int32_t y = reader.NonNegativeLong();
  const std::string text = reader.Named("lantern text").Bytes(kLanternTextBytes);
  // Everything after the eight text bytes is the owner's name, so this read has to be the last.
  const std::string tail = reader.Rest();
  const int32_t playerSlot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfId(playerId) : -1;
  std::string owner = TrimBlanks(tail);
  if (playerSlot >= 0) {
    owner = qo_PlayerManager->GetPlayer(playerSlot)->GetDisplayName();
    // A player riding a public carriage launches from the carriage, on the map the person is on.
    const int32_t slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(playerId) : -1;
    const Tqo_Man* person = slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
    if (person != nullptr && person->VehicleId != 0 && WorldObjectServices != nullptr) {
      const int32_t cart = WorldObjectServices->FindCartIndex(person->VehicleId);
      // Locals take the carriage's position so that a failed CartPosition leaves the message's x
      // and y untouched.
      int32_t cartX = 0;
      int32_t cartY = 0;
      if (cart >= 0 && WorldObjectServices->CartPosition(cart, cartX, cartY)) {
        x = cartX;
        y = cartY;
        // The map changes together with x and y, since the carriage's coordinates belong to the
        // map the person is on.
        map = person->SceneId;
      }
    }
  }
  if (CompanionServices != nullptr)
    CompanionServices->AddSkyLantern(owner, kind, map, GetTickCount(), x, y, text);
}

void PoisonSmeared(TBodyReader& reader) {
  TickerByResult(reader.Byte(), "抹施毒成功", "抹施毒失败");
}

// Item, second value and uses must all match the old variant. At most one piece changes, even when
// several are alike.
void ItemSecondValueChanged(TBodyReader& reader) {
  const TItemVariant variant = ReadItemVariant(reader);
  // Two bytes lie between the variant and the new value; without the skip the wrong word would be
  // stored.
  reader.Named("unread bytes").Skip(2);
  const uint16_t newValue = reader.Named("new second value").Word();
  if (qo_Role == nullptr) return;
  // The weapon worn is changed where it is worn; otherwise the first bag slot holding the variant.
  EquipSlot& weapon = qo_Role->Equipment[kWeaponSlot];
  if (weapon.item == variant.item && weapon.valueWord == variant.valueWord && weapon.uses == variant.uses) {
    weapon.valueWord = newValue;
    return;
  }
  for (size_t b = 0; b < qo_Role->Bags.size(); ++b) {
    // BagLength gives the number of places in use in each bag, and places beyond it are not
    // searched.
    for (int32_t i = 0; i < qo_Role->BagLength[b]; ++i) {
      BagSlot& slot = qo_Role->Bags[b][static_cast<size_t>(i)];
      if (slot.item == variant.item && slot.valueWord == variant.valueWord && slot.uses == variant.uses) {
        slot.valueWord = newValue;
        return;
      }
    }
  }
}

void MoneyShower(TBodyReader& reader) {
  const uint8_t mode = reader.Byte();
  // The pointer handed on below leads into this local string and is valid only until the routine
  // returns.
  const std::string data = reader.Rest();
  // Ignored while a shower runs.
  StartCashGift(mode, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// An open record window makes the message a no-op, even for an empty list. Otherwise an empty text
// gives a notice, which needs no GrowthServices, and any other text opens the window.
void ArtRecords(TBodyReader& reader) {
  const std::string text = reader.Rest();
  if (GrowthServices != nullptr && GrowthServices->ArtRecordWindowExists()) return;
  if (text.empty()) {
    PostTicker(GB("目前没有任何武功记录"));
  } else if (GrowthServices != nullptr) {
    GrowthServices->OpenArtRecordWindow(text);
  }
}

void ArtRecorded(TBodyReader& reader) {
  TickerByResult(reader.Byte(), "武功记录成功", "武功记录失败");
}

void BookPracticeStarts(TBodyReader& /*reader*/) {
  if (qo_Cursor != nullptr) {
    const int32_t kind = qo_Cursor->cursorKind;
    // Only these three cursor kinds get the animation, and the kind is passed back unchanged. The
    // start time below is set for any kind.
    if (kind == 47 || kind == 65 || kind == 67) {
      if (kind == 65) qo_Cursor->workValue = 2;
      qo_Cursor->LoadAndSetKind(2, kind, "cursor\\cur50_02.ani");
    }
    // Marks the start of the timed action by the frame clock, after the cursor has been switched.
    qo_Cursor->timedStart = FrameTick;
  }
  if (HudServices != nullptr) HudServices->FocusChatEditor();
}

void BookPracticeBroken(TBodyReader& /*reader*/) {
  PostTicker(GB("修练武学秘笈时，被PK走火入魔"));
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  // The scene's working mark is cleared as well as the cursor; either step happens even when the
  // other object is missing.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->Working = 0;
}

// Updates the role's record of the art and announces the new level. An art the role has no record
// of is not added, yet the notice is still posted, with an empty name when KFManager is missing.
void ArtLevelTrained(TBodyReader& reader) {
  const uint16_t art = reader.Word();
  const uint16_t level = reader.Word();
  const int32_t proficiency = reader.Named("proficiency").Long();
  // The art's record takes the level and proficiency as they are (a zero level keeps the record).
  if (qo_Role != nullptr && art != 0) {
    for (ArtRecord& record : qo_Role->Arts) {
      if (record.artId != art) continue;
      record.level = level;
      record.experience = proficiency;
      break;
    }
  }
  const std::string name = KFManager != nullptr ? KFManager->ArtName(art) : std::string();
  PostTicker(GB("修练「") + name + GB("」，等级：") + Format("%u", static_cast<uint32_t>(level)) +
             GB("，熟练度：") + Format("%d", proficiency));
}

void EventTalkAgain(TBodyReader& /*reader*/) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->ShowEventTalk();
}

void TreasureDigging(TBodyReader& reader) {
  const std::string data = reader.Rest();
  // While a treasure window exists the data is dropped, so a second message does not disturb it.
  if (AmusementServices != nullptr && !AmusementServices->TreasureWindowExists()) {
    AmusementServices->OpenTreasureWindow(data);
  }
}

// A record's position in the message is its place in the pack: the third record goes to place 2.
void WaistPackContents(TBodyReader& reader) {
  size_t place = 0;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& r) {
    const TItemVariant variant = ReadItemVariant(r);
    // Records from the eighth on are read but not stored. The reads must still happen, because the
    // loop ends only when the body is used up.
    if (place < kWaistPackPlaces && qo_Role != nullptr) {
      qo_Role->SetWaistPackEntry(variant.item, variant.valueWord, variant.uses, 0,
                                 static_cast<int32_t>(place));
    }
    ++place;
  });
}

void WaistPackMarksCleared(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TItemVariant variant = ReadItemVariant(r);
    if (qo_Role != nullptr) qo_Role->ConfirmWaistPackPut(variant.item, variant.valueWord, variant.uses);
  });
}

// Works on the bag side: slots marked kSlotFromWaistPack are released by variant, while
// WaistPackMarksCleared confirms entries of the pack itself.
void BagMarksCleared(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TItemVariant variant = ReadItemVariant(r);
    if (qo_Role != nullptr) {
      qo_Role->ReleaseSlotState(variant.item, variant.valueWord, variant.uses, kSlotFromWaistPack);
    }
  });
}

void FireSpotsPlaced(TBodyReader& reader) {
  PreparePlaced(kPlacedKindFire);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t id = r.NonNegativeLong();
    const uint16_t x = r.Word();
    const uint16_t y = r.Word();
    const uint8_t look = StoredLook(r.Byte());
    const uint8_t state = r.Named("state").Byte();
    // An id already present keeps its position, look and state, so a repeated message or a
    // duplicate record adds nothing.
    if (PlacedObjectAbsent(id, kPlacedKindFire)) {
      WorldObjectServices->AddItemNpc(id, kPlacedKindFire, x, y, look, state);
    }
  });
}

// A single new spot comes without look or state, so it starts with the hidden look and state 0.
// FireSpotLit, FireSpotLook and FireSpotState change these later.
void FireSpotPlaced(TBodyReader& reader) {
  PreparePlaced(kPlacedKindFire);
  const int32_t id = reader.Long();
  const uint16_t x = reader.Word();
  const uint16_t y = reader.Named("y").Word();
  if (PlacedObjectAbsent(id, kPlacedKindFire)) {
    WorldObjectServices->AddItemNpc(id, kPlacedKindFire, x, y, kHiddenLook, 0);
  }
}

void FireSpotLit(TBodyReader& reader) {
  // Tested before PreparePlaced, so with no placed objects the message ends without preparing
  // anything.
  if (!PlacedObjects()) return;
  PreparePlaced(kPlacedKindFire);
  WorldObjectServices->SetItemNpcLook(reader.Long(), 1);
}

void FireSpotState(TBodyReader& reader) {
  if (!PlacedObjects()) return;
  PreparePlaced(kPlacedKindFire);
  // The id is read in its own statement because two reads within one call could run in either
  // order.
  const int32_t id = reader.NonNegativeLong();
  WorldObjectServices->SetItemNpcState(id, reader.Named("state").Byte());
}

void FireSpotLook(TBodyReader& reader) {
  if (!PlacedObjects()) return;
  PreparePlaced(kPlacedKindFire);
  const int32_t id = reader.NonNegativeLong();
  // The look goes through StoredLook as in FireSpotsPlaced, so a 0 sent here hides the spot in the
  // same way.
  WorldObjectServices->SetItemNpcLook(id, StoredLook(reader.Named("look").Byte()));
}

void FireSpotRemoved(TBodyReader& reader) {
  if (!PlacedObjects()) return;
  PreparePlaced(kPlacedKindFire);
  WorldObjectServices->RemoveItemNpc(reader.Long(), kPlacedKindFire);
}

// One sub-code serves both cases: the first message opens the barbecue, and later ones update it
// while it exists.
void BarbecueWindow(TBodyReader& reader) {
  const std::string data = reader.Rest();
  if (WorldObjectServices == nullptr) return;
  if (WorldObjectServices->BarbecueExists()) {
    WorldObjectServices->UpdateBarbecue(data);
  } else {
    WorldObjectServices->OpenBarbecue(data);
  }
}

// Sets value 1 of an open barbecue, and BarbecueValueB sets value 2. With no barbecue open the
// number is dropped.
void BarbecueValueA(TBodyReader& reader) {
  const uint16_t value = reader.Word();
  if (WorldObjectServices != nullptr && WorldObjectServices->BarbecueExists()) {
    WorldObjectServices->SetBarbecueValue(1, value);
  }
}

void BarbecueValueB(TBodyReader& reader) {
  const uint16_t value = reader.Word();
  if (WorldObjectServices != nullptr && WorldObjectServices->BarbecueExists()) {
    WorldObjectServices->SetBarbecueValue(2, value);
  }
}

void PutOnRack(TBodyReader& reader) {
  const TItemVariant variant = ReadItemVariant(reader);
  // A record number beyond the table ends the message here.
  PostTicker(PastimeItemName(variant.item) + GB("已经置入烤肉架"));
  // Comes after the notice, so a message that ends at the name lookup leaves the bag as it was.
  RemoveFromBagEitherState(variant.item, variant.valueWord, variant.uses);
}

void TakenFromRack(TBodyReader& reader) {
  const TItemVariant variant = ReadItemVariant(reader);
  // The notice is given only when the item differs from the last one noted. Taking A, A and B
  // gives two notices but adds three pieces. PlacementRefused reads the same pendingItemId.
  if (qo_CommandForm != nullptr && qo_CommandForm->pendingItemId != variant.item) {
    PostTicker(GB("香喷喷，热腾腾的") + PastimeItemName(variant.item) + GB("，好烫哦！趁热吃吧！"));
    qo_CommandForm->pendingItemId = variant.item;
  }
  if (qo_Role != nullptr) qo_Role->AddItem(variant.item, variant.valueWord, variant.uses, kSlotNormal);
}

// Object 1 is the campfire and 2 the barbecue rack. Result 1 takes the item from the bag, any
// other result only posts a notice, and other objects do nothing.
void FirePlacementResult(TBodyReader& reader) {
  const uint8_t object = reader.Byte();
  const uint8_t result = reader.Named("result").Byte();
  if (object == 1) {
    if (result == 1) {
      // Second value 0 and grade 200 are part of the match, so a piece with other values is not
      // removed.
      RemoveFromBagEitherState(kCampfireItem, 0, kPlacedItemGrade);
    } else {
      PostTicker(GB("造营火数量客满，请稍待..."));
    }
  } else if (object == 2) {
    if (result == 1) {
      RemoveFromBagEitherState(kBarbecueRackItem, 0, kPlacedItemGrade);
    } else {
      PostTicker(GB("放置烤肉架失败"));
    }
  }
}

void LeisureRoleValue(TBodyReader& reader) {
  const int32_t value = reader.NonNegativeLong();
  // The wire value is never negative, so it is sent 60000 too high: 59990 stands for -10 and 60000
  // for 0.
  if (qo_Role != nullptr) qo_Role->LeisureValue = value - kRoleValueShift;
}

// Takes the sub-code as an argument and hands it on with the rest of the body, leaving it to
// WorldObjectServices to tell the cases apart.
void WorkAreaMessage(uint8_t subCode, TBodyReader& reader) {
  PreparePlaced(kPlacedKindWorkArea);
  if (WorldObjectServices != nullptr) WorldObjectServices->WorkAreaMessage(subCode, reader.Rest());
}

void QuizOpened(TBodyReader& reader) {
  const std::string text = reader.Rest();
  // While a quiz is open the text is dropped; nothing here keeps it for later.
  if (AmusementServices != nullptr && !AmusementServices->QuizExists()) AmusementServices->StartQuiz(3, text);
}

// Quiz modes 5, 6 and 7 always open their quiz: one still open is closed first, so the new question
// takes its place (mode 3 above waits for an open quiz instead).
template <int32_t mode>
void QuizInMode(TBodyReader& reader) {
  const std::string text = reader.Rest();
  if (AmusementServices == nullptr) return;
  // Closing comes first, so that StartQuiz does not meet a quiz that is still open.
  if (AmusementServices->QuizExists()) AmusementServices->CloseQuiz();
  AmusementServices->StartQuiz(mode, text);
}

void QuizAnswer(TBodyReader& reader) {
  TickerByResult(reader.Byte(), "答对了", "答错了");
}

// Values other than 1 and 2 post nothing, whereas QuizAnswer takes everything but 1 as a wrong
// answer.
void QuizVerdict(TBodyReader& reader) {
  const uint8_t value = reader.Byte();
  if (value == 1) PostTicker(GB("答对了"));
  if (value == 2) PostTicker(GB("答错了"));
}

void PairQuizVerdict(TBodyReader& reader) {
  static const char* const kVerdicts[] = {"答对了", "答错了", "有默契喔", "默契有待加强"};
  const uint8_t value = reader.Byte();
  // Values count from 1 and the table from 0, so 3 picks the text at index 2. The range test keeps
  // 0 and anything above 4 out of the table.
  if (value >= 1 && value <= 4) PostTicker(Utf8ToGb(kVerdicts[value - 1]));
}

void SandCastleCount(TBodyReader& reader) {
  PostTicker(GB("目前组织沙堡总数量：") + Format("%d", reader.Long()) + GB("个"));
}

// A byte other than 1 means the contest has not begun. With 1 the text depends on the item last
// noted in the command form: 58106 gives the snowman notice, and an unlisted item gives none.
void PlacementRefused(TBodyReader& reader) {
  if (reader.Byte() != 1) {
    PostTicker(GB("比赛未开始"));
    return;
  }
  // Without a command form this is 0, which matches none of the three items.
  const uint16_t placed = qo_CommandForm != nullptr ? qo_CommandForm->pendingItemId : 0;
  if (placed == kPumpkinSeedItem) PostTicker(GB("只能同时种一株南瓜"));
  if (placed == kSnowmanItem) PostTicker(GB("只能同时堆一雪人"));
  if (placed == kSandCastleItem) PostTicker(GB("只能同时堆一沙堡"));
}

// Both forms add the counts to those already held and do not clear them first; sub-code 151 uses
// the true form, 152 the false one.
template <bool wholeTable>
void MaterialsStored(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint16_t item = r.Word();
    const uint16_t count = r.Named("count").Word();
    if (qo_Role != nullptr) qo_Role->AddItemCount(item, count);
  });
  // Set after the last record, so the flag means that the counts are in. An empty body sets it
  // too.
  if (wholeTable && qo_Role != nullptr) qo_Role->ItemCountsReceived = true;
}

// Both forms lower the stored count. The true form (sub-code 153) also passes the same count to
// ChangeItemCount, while 154 only subtracts.
template <bool toBag>
void MaterialsTaken(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const uint16_t item = r.Word();
    const uint16_t count = r.Named("count").Word();
    // Tested after both reads, so the reader moves on to the next record even without a role.
    if (qo_Role == nullptr) return;
    qo_Role->SubtractItemCount(item, count);
    if constexpr (toBag) qo_Role->ChangeItemCount(item, count, 0);
  });
}

template <bool update>
void CannonShots(TBodyReader& reader) {
  const std::string data = reader.Rest();
  if (WorldObjectServices == nullptr) return;
  // Called before both adding and updating, so either message may be the first to arrive.
  WorldObjectServices->MakeAmmunitionManager();
  if constexpr (update) {
    WorldObjectServices->UpdateCannonShots(1, data);
  } else {
    WorldObjectServices->AddCannonShots(1, data);
  }
}

void FestivalTreePlaced(TBodyReader& reader) {
  PreparePlaced(kPlacedKindTree);
  if (WorldObjectServices != nullptr) WorldObjectServices->AddTreeFromMessage(reader.Rest());
}

void FestivalTreeWish(TBodyReader& reader) {
  const std::string data = reader.Rest();
  // Data for a tree is passed on only when placed objects exist; this test also covers missing
  // services.
  if (PlacedObjects()) WorldObjectServices->ShowTreeWish(data);
}

void WeatherSwitchedOn(TBodyReader& /*reader*/) {
  if (qo_SceneCtrl == nullptr) return;
  qo_SceneCtrl->WeatherOn = 1;
  // Weather can be switched on while the present map does not allow it, so the two facts are kept
  // apart.
  CreateMapWeather()->MapAllows = IsWeatherMap(qo_SceneCtrl->SceneId) ? 1 : 0;
}

void EventWaitEnded(TBodyReader& reader) {
  // The byte is read before the event is tested, and only 1 ends the wait; other values leave
  // FWaitResult alone.
  if (reader.Byte() == 1 && Lir_Event != nullptr) Lir_Event->FWaitResult = 0;
}

void ItemsStored(TBodyReader& reader) {
  // Without the storage bag item in the role's possession the whole message is ignored, and its
  // records stay unread.
  if (qo_Role == nullptr || !qo_Role->TestItemCount(kStorageBagItem, 0, 1)) return;
  // Has to be asked before the loop, which uses up the body. An empty body gives no notice and
  // leaves StorageBagUsed unchanged.
  if (!reader.AtEnd()) {
    PostTicker(GB("放置物品成功"));
    qo_Role->StorageBagUsed = true;
  }
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TItemVariant variant = ReadItemVariant(r);
    RemoveFromBagEitherState(variant.item, variant.valueWord, variant.uses);
  });
}

// The reverse of ItemsStored, but without its test for the bag item. Pieces return in the normal
// state, and StorageBagUsed is left to StorageUsedFlag.
void ItemsWithdrawn(TBodyReader& reader) {
  if (!reader.AtEnd()) PostTicker(GB("取出物品成功"));
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TItemVariant variant = ReadItemVariant(r);
    if (qo_Role != nullptr) qo_Role->AddItem(variant.item, variant.valueWord, variant.uses, kSlotNormal);
  });
}

void StorageUsedFlag(TBodyReader& reader) {
  const uint8_t value = reader.Byte();
  // Sets the flag both ways: 1 turns it on, and any other value turns it off.
  if (qo_Role != nullptr) qo_Role->StorageBagUsed = value == 1;
}

void TimedActionRefused(TBodyReader& reader) {
  const uint8_t reason = reader.Byte();
  if (qo_Cursor != nullptr) qo_Cursor->OnActionRefused(reason);
}

// Sub-codes may share a routine: 183 and 185 both run QuizVerdict, and template arguments give 151
// and 152 their own form of MaterialsStored. A new pastime needs a row here to be reached.
constexpr TSubCodeRow kLeisurePastimeRows[] = {
    {1, "SkyLanternLaunched", 0, AfterSubCode<SkyLanternLaunched>},
    {2, "PoisonSmeared", 0, AfterSubCode<PoisonSmeared>},
    {3, "ItemSecondValueChanged", 0, AfterSubCode<ItemSecondValueChanged>},
    {4, "MoneyShower", 0, AfterSubCode<MoneyShower>},
    {5, "ArtRecords", 0, AfterSubCode<ArtRecords>},
    {6, "ArtRecorded", 0, AfterSubCode<ArtRecorded>},
    {7, "BookPracticeStarts", 0, AfterSubCode<BookPracticeStarts>},
    {8, "BookPracticeBroken", 0, AfterSubCode<BookPracticeBroken>},
    {9, "ArtLevelTrained", 0, AfterSubCode<ArtLevelTrained>},
    {10, "EventTalkAgain", 0, AfterSubCode<EventTalkAgain>},
    {11, "TreasureDigging", 0, AfterSubCode<TreasureDigging>},
    {17, "WaistPackContents", 0, AfterSubCode<WaistPackContents>},
    {18, "WaistPackMarksCleared", 0, AfterSubCode<WaistPackMarksCleared>},
    {19, "BagMarksCleared", 0, AfterSubCode<BagMarksCleared>},
    {20, "FireSpotsPlaced", 0, AfterSubCode<FireSpotsPlaced>},
    {21, "FireSpotPlaced", 0, AfterSubCode<FireSpotPlaced>},
    {22, "FireSpotLit", 0, AfterSubCode<FireSpotLit>},
    {23, "FireSpotState", 0, AfterSubCode<FireSpotState>},
    {24, "FireSpotLook", 0, AfterSubCode<FireSpotLook>},
    {25, "FireSpotRemoved", 0, AfterSubCode<FireSpotRemoved>},
    {26, "BarbecueWindow", 0, AfterSubCode<BarbecueWindow>},
    {27, "BarbecueValueA", 0, AfterSubCode<BarbecueValueA>},
    {28, "BarbecueValueB", 0, AfterSubCode<BarbecueValueB>},
    {29, "PutOnRack", 0, AfterSubCode<PutOnRack>},
    {30, "TakenFromRack", 0, AfterSubCode<TakenFromRack>},
    {31, "FirePlacementResult", 0, AfterSubCode<FirePlacementResult>},
    {43, "LeisureRoleValue", 0, AfterSubCode<LeisureRoleValue>},
    {90, "WorkAreaMessage", 0, WithSubCode<WorkAreaMessage>, 95},
    {96, "QuizOpened", 0, AfterSubCode<QuizOpened>},
    {97, "QuizAnswer", 0, AfterSubCode<QuizAnswer>},
    {98, "SandCastleCount", 0, AfterSubCode<SandCastleCount>},
    {99, "PlacementRefused", 0, AfterSubCode<PlacementRefused>},
    {151, "MaterialsStored", 0, AfterSubCode<MaterialsStored<true>>},
    {152, "MaterialsStored", 0, AfterSubCode<MaterialsStored<false>>},
    {153, "MaterialsTaken", 0, AfterSubCode<MaterialsTaken<true>>},
    {154, "MaterialsTaken", 0, AfterSubCode<MaterialsTaken<false>>},
    {160, "CannonShotsAdded", 0, AfterSubCode<CannonShots<false>>},
    {161, "CannonShotsUpdated", 0, AfterSubCode<CannonShots<true>>},
    {162, "FestivalTreePlaced", 0, AfterSubCode<FestivalTreePlaced>},
    {163, "FestivalTreeWish", 0, AfterSubCode<FestivalTreeWish>},
    {164, "WeatherSwitchedOn", 0, AfterSubCode<WeatherSwitchedOn>},
    {174, "QuizInMode5", 0, AfterSubCode<QuizInMode<5>>},
    {175, "PairQuizVerdict", 0, AfterSubCode<PairQuizVerdict>},
    {176, "EventWaitEnded", 0, AfterSubCode<EventWaitEnded>},
    {178, "ItemsStored", 0, AfterSubCode<ItemsStored>},
    {179, "ItemsWithdrawn", 0, AfterSubCode<ItemsWithdrawn>},
    {180, "StorageUsedFlag", 0, AfterSubCode<StorageUsedFlag>},
    {182, "QuizInMode6", 0, AfterSubCode<QuizInMode<6>>},
    {183, "QuizVerdict", 0, AfterSubCode<QuizVerdict>},
    {184, "QuizInMode7", 0, AfterSubCode<QuizInMode<7>>},
    {185, "QuizVerdict", 0, AfterSubCode<QuizVerdict>},
    {210, "TimedActionRefused", 0, AfterSubCode<TimedActionRefused>},
};

}  // namespace
}  // namespace leisure

// The span only views the table, which has static storage and so outlives every caller. This is
// the one way to the rows from outside, since the table sits in an unnamed namespace.
std::span<const TSubCodeRow> LeisurePastimeRows() {
  return leisure::kLeisurePastimeRows;
}
