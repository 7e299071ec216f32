// The ground items' and remains' messages: the scene's lists (61, 66), remains added and refused (131,
// 132), items dropped, gone and taken (13, 53, 17), the own pick-up's answers (16, 168), a death that
// leaves remains (29) and the permission to pick from a player's remains (41). A record whose value word
// is 1 (13, 17) or odd (53) names remains rather than a ground item.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/followers/remains.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "common/format.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/window_manager.h"

namespace {

// An item on the ground as the messages carry it: item id, value word, uses byte, x, y.
struct TGroundRecord {
  uint16_t item;
  uint16_t valueWord;
  uint8_t uses;
  uint16_t x;
  uint16_t y;
};

TGroundRecord ReadGroundRecord(TBodyReader& reader) {
  TGroundRecord record{};
  record.item = reader.Word();
  record.valueWord = reader.Word();
  record.uses = reader.Byte();
  record.x = reader.Word();
  record.y = reader.Word();
  return record;
}

// Remains as the messages carry them: owner id, item number (key), value word (second key), x, y.
struct TRemainsRecord {
  int32_t ownerId;
  uint16_t key;
  uint16_t secondKey;
  uint16_t x;
  uint16_t y;
};

TRemainsRecord ReadRemainsRecord(TBodyReader& reader) {
  TRemainsRecord record{};
  record.ownerId = reader.Long();
  record.key = reader.Word();
  record.secondKey = reader.Word();
  record.x = reader.Word();
  record.y = reader.Word();
  return record;
}

void AddRemains(const TRemainsRecord& r) {
  if (r.key != 0 && qo_BodyManager != nullptr) qo_BodyManager->Add(r.ownerId, r.key, r.secondKey, r.x, r.y);
}

// The value word that marks remains in the drop and take messages.
constexpr uint16_t kRemainsValueWord = 1;

// Items whose first piece in the bags raises an advanced-skill bonus total by 100, and whose last piece
// leaving lowers it again.
bool IsWorkBonusItem(uint16_t item) {
  return item == 58396 || item == 58397 || item == 58398 || item == 37147;
}
constexpr int32_t kWorkBonusStep = 100;
constexpr int32_t kAtLeast = 0;
constexpr int32_t kLessThan = 1;

void AdjustWorkBonus(uint16_t item, int32_t change) {
  if (GrowthServices != nullptr) GrowthServices->AdjustWorkItemBonus(item, change);
}

}  // namespace

void HandleGroundItems(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_GdItemManager != nullptr) qo_GdItemManager->ReplaceAll();
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TGroundRecord g = ReadGroundRecord(r);
    if (g.item != 0 && qo_GdItemManager != nullptr)
      qo_GdItemManager->AddItem(g.item, g.valueWord, g.x, g.y, g.uses);
  });
}

void HandleRemainsList(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_BodyManager != nullptr) qo_BodyManager->Clear();
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) { AddRemains(ReadRemainsRecord(r)); });
}

void HandleRemainsAdded(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) { AddRemains(ReadRemainsRecord(r)); });
}

void HandleRemainsPickRefused(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t key = reader.Word();
  const uint16_t secondKey = reader.Word();
  if (qo_BodyManager != nullptr) qo_BodyManager->PickUpRefused(key, secondKey);
}

void HandleItemDropped(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t personId = r.Long();
    const TGroundRecord g = ReadGroundRecord(r);
    if (g.item == 0) return;
    if (g.valueWord == kRemainsValueWord) {
      AddRemains(TRemainsRecord{personId, g.item, g.valueWord, g.x, g.y});
      return;
    }
    if (qo_GdItemManager != nullptr)
      qo_GdItemManager->AddDroppedItem(personId, g.item, g.valueWord, g.x, g.y, g.uses);
    if (qo_Role == nullptr || static_cast<uint32_t>(personId) != qo_Role->OwnId) return;
    qo_Role->AnswerDrop(g.item, g.valueWord, g.uses, true);
    if (IsWorkBonusItem(g.item) && !qo_Role->TestItemCount(g.item, kAtLeast, 1)) {
      AdjustWorkBonus(g.item, -kWorkBonusStep);
    }
  });
}

void HandleGroundItemsGone(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const TGroundRecord g = ReadGroundRecord(r);
    if (g.item == 0) return;
    if ((g.valueWord & 1) != 0) {
      if (qo_BodyManager != nullptr) qo_BodyManager->Remove(g.item, g.valueWord, g.x, g.y);
    } else if (qo_GdItemManager != nullptr) {
      qo_GdItemManager->RemoveGone(g.item, g.valueWord, g.x, g.y, g.uses);
    }
  });
}

void HandleItemPicked(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TGroundRecord g = ReadGroundRecord(reader);
  if (qo_GdItemManager != nullptr) qo_GdItemManager->ConfirmPickUp(g.item, g.valueWord, g.x, g.y, g.uses);
  if (qo_Role == nullptr) return;
  qo_Role->AnswerPickUp(g.item, g.valueWord, g.uses, true);
  if (IsWorkBonusItem(g.item) && qo_Role->TestItemCount(g.item, kLessThan, 2))
    AdjustWorkBonus(g.item, kWorkBonusStep);
}

void HandlePickFailed(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TGroundRecord g = ReadGroundRecord(reader);
  if (qo_GdItemManager != nullptr) qo_GdItemManager->RefusePickUp(g.item, g.valueWord, g.x, g.y, g.uses);
  if (qo_Role != nullptr) qo_Role->RemovePickedUpItem(g.item, g.valueWord, g.uses);
}

void HandleGroundItemTaken(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  reader.Skip(4);  // the taker's id
  const TGroundRecord g = ReadGroundRecord(reader);
  if (g.valueWord == kRemainsValueWord) {
    if (qo_BodyManager != nullptr) qo_BodyManager->Remove(g.item, g.valueWord, g.x, g.y);
  } else if (qo_GdItemManager != nullptr) {
    qo_GdItemManager->RemoveTaken(g.item, g.valueWord, g.x, g.y, g.uses);
  }
}

void HandleDeathRemains(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TRemainsRecord remains = ReadRemainsRecord(reader);
  // The pile is added first: a rest cut short ends the message after it.
  AddRemains(remains);
  std::string rest = reader.Rest();
  // The bag list's count, its five-byte records, then 50 bytes the client passes over.
  TBodyReader counter(rest);
  const size_t at = 2 + 5 * static_cast<size_t>(counter.Word());
  if (rest.size() < at + 50) throw EReadError();
  rest.erase(at, 50);
  Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr && own->PersonId == remains.ownerId) {
    if (qo_Role != nullptr) {
      qo_Role->ClearBags();
      qo_Role->LoadBagsAndAttributes(rest);
    }
    own->StopAtCurrentPosition();
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetHover(nullptr);
  } else if (qo_ManManager != nullptr) {
    qo_ManManager->RemoveMan(remains.ownerId);
  }
}

void HandlePickPermission(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int32_t playerId = reader.Long();
  const uint8_t flag = reader.Byte();
  if (qo_PlayerManager == nullptr || (flag != 1 && flag != 2)) return;
  const int32_t index = qo_PlayerManager->IndexOfId(playerId);
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player == nullptr) return;
  const std::string& text = flag == 1 ? GB("授权你捡取他遗物上的物品") : GB("取消授权你捡取他遗物上的物品");
  PostTicker(player->GetName() + text);
}
