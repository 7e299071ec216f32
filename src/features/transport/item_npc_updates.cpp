// The server's updates of the placed objects: campfires, the wish tree and its wishes, sand castles with
// their progress, resource work areas and the vendor stands of both stall families. Records are read from
// the front of each body; a body that ends inside a record raises EReadError, which ends the message.
#include <algorithm>
#include <array>
#include <string_view>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/view/ground_items.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "features/kit/high_level_skill.h"
#include "features/transport/item_npc.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "media/item_table_view.h"
#include "media/sound_player.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/cursor.h"

namespace {

// Turns message bodies into changes on the manager's placed objects. A reader walks each body, and
// the decoded ids then either add an object through AddItemNpc or look one up with Find and alter
// it. Stand goods go to the ground-item manager under the owner's id, so taking a stand away can
// clear them by the same id. Effects on the own character (used items, cursor, work state, stall
// flag) are applied only where the ids match. Singletons such as qo_Role are tested for null
// before use, so an absent one skips just its own step.
constexpr uint16_t kPlacedWishItem = 58108;
constexpr uint16_t kPlacedCastleItem = 63012;
// The wish and sand-castle items are the never-ageing pieces (uses 200); the stands' goods take the
// same value.
constexpr uint8_t kPlacedItemUses = 200;
constexpr uint8_t kPlacedChatKind = 14;
// Equals the number of positions in each row of kGoodsPositions, so it also bounds the index into
// that table.
constexpr size_t kShownGoods = 10;
// The part of an age above 255 travels in one byte, and 510 - 255 = 255 is the largest that fits.
constexpr int32_t kAgeLimit = 510;

// Fields in order from the front of a body; a field the body does not hold raises EReadError.
class TPlacedFields {
 public:
  // Only a view is kept, so the string given here must outlive the reader and any view returned by
  // Take.
  explicit TPlacedFields(std::string_view body) : body_(body) {}
  bool AtEnd() const { return at_ >= body_.size(); }
  // The cast keeps bytes of 128 and above positive where char is signed.
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  uint16_t Word() { return ByteStringToWord(std::string(Take(2))); }
  int32_t Long() { return ByteStringToLongInt(std::string(Take(4))); }
  std::string Rest() {
    const std::string rest(body_.substr(at_));
    at_ = body_.size();
    return rest;
  }
  // at_ never passes the end of the body, so the subtraction cannot wrap round. The length is
  // tested before at_ moves: with 3 bytes left, Long() raises and leaves the position as it was.
  std::string_view Take(size_t count) {
    if (body_.size() - at_ < count) throw EReadError();
    const std::string_view part = body_.substr(at_, count);
    at_ += count;
    return part;
  }

 private:
  std::string_view body_;
  size_t at_ = 0;
};

void PlacedChatLine(const std::string& text) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kPlacedChatKind, -1, true);
}

// An unknown player and a missing directory both give an empty name; a caller that must tell this
// from a real name passes known.
std::string PlayerName(int32_t id, bool* known = nullptr) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  if (known != nullptr) *known = player != nullptr;
  return player != nullptr ? player->GetName() : std::string();
}

// The own character's organisation name; false when it belongs to none the directory knows.
bool OwnOrganisationName(std::string& name) {
  // A missing player directory, an unknown own player and a missing organisation directory all end
  // in a null org, and name is then left untouched.
  const Tqo_Player* own =
      qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(PlacedObjectOwnId()) : nullptr;
  const Tqo_Organization* org =
      own != nullptr && qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(own->OrgId) : nullptr;
  if (org == nullptr) return false;
  name = org->GetName();
  return true;
}

// The goods-position row (1..6) of a stand style; 0 for a style without positions.
int32_t GoodsRow(uint8_t style) {
  switch (style) {
    case 1:
    case 2:
      return style;
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
      return 3;
    case 5:
      return 4;
    case 9:
      return 5;
    case 10:
      return 6;
    default:
      return 0;
  }
}

// Pixel offsets of the goods, indexed [row - 1][place] with the row from GoodsRow. ShowStandGoods
// adds them to the point (x - 115, y + 25) of the stand.
constexpr std::array<std::array<std::array<int16_t, 2>, 10>, 6> kGoodsPositions = {{
    {{{47, 13},
      {28, 47},
      {87, 21},
      {135, 4},
      {73, 63},
      {127, 44},
      {182, 22},
      {128, 83},
      {176, 63},
      {221, 45}}},
    {{{40, 31},
      {87, 14},
      {122, 0},
      {95, 40},
      {134, 19},
      {134, 53},
      {171, 39},
      {140, 75},
      {192, 62},
      {219, 35}}},
    {{{21, 34},
      {67, 9},
      {109, 3},
      {151, 3},
      {191, 16},
      {230, 36},
      {188, 57},
      {145, 72},
      {102, 66},
      {61, 54}}},
    {{{35, 53},
      {76, 34},
      {118, 24},
      {160, 6},
      {203, 0},
      {106, 74},
      {146, 63},
      {183, 47},
      {222, 37},
      {208, 88}}},
    {{{37, 35},
      {81, 19},
      {121, 8},
      {74, 56},
      {118, 46},
      {162, 28},
      {123, 85},
      {164, 67},
      {203, 34},
      {207, 72}}},
    {{{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74}, {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}}},
}};

// The picture number of a resource item (1 for anything outside the listed ranges).
int32_t ResourcePictureNumber(uint16_t item) {
  // Both ends belong to the range: 59063 gives 2, while 59064 lies in a gap and gives 1. The
  // ranges do not overlap, so their order does not affect the result.
  struct TRange {
    uint16_t first, last;
    int32_t number;
  };
  static constexpr TRange kRanges[] = {{59034, 59063, 2},  {59067, 59096, 3},  {59301, 59330, 4},
                                       {59334, 59363, 6},  {59367, 59396, 8},  {59501, 59510, 9},
                                       {59511, 59520, 10}, {59521, 59530, 11}, {59601, 59630, 12},
                                       {59634, 59663, 13}, {59667, 59696, 14}};
  for (const TRange& r : kRanges) {
    if (item >= r.first && item <= r.last) return r.number;
  }
  return 1;
}

// The own work area is taken back: the work ends and the pointer returns to normal.
void EndOwnWorkOn(uint16_t areaId) {
  if (qo_Role == nullptr) return;
  // A match on either record of the current work is enough to go on; only when both name another
  // area is the own work left alone.
  if (qo_Role->WorkAreaId != areaId && Tmav_HighLevelSkill::CurrentWorkTarget != areaId) return;
  qo_Role->WorkAreaId = 0;
  Tmav_HighLevelSkill::SetWorkState(1);
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->Working = 0;
  Tmav_HighLevelSkill::CurrentWorkKind = 0;
  PostTicker(GB("你的工作区已被回收了"));
  qo_Role->WorkState = 0;
}

}  // namespace

// Each record takes 10 bytes (4 + 2 + 2 + 1 + 1), and an empty string adds nothing. Objects from
// whole records stay added when a later record is cut short.
void TDox_ItemNpcManager::AddItemNpcList(uint8_t kind, const std::string& records) {
  TPlacedFields fields(records);
  while (!fields.AtEnd()) {
    // The fields are read into locals one statement at a time because C++ does not fix the order
    // in which call arguments are evaluated.
    const int32_t id = fields.Long();
    const uint16_t x = fields.Word();
    const uint16_t y = fields.Word();
    const uint8_t variant = fields.Byte();
    const uint8_t state = fields.Byte();
    AddItemNpc(id, kind, x, y, variant, state);
  }
}

// A content of 0 is stored as kNothing, and an id without a campfire changes nothing.
void TDox_ItemNpcManager::SetCampfireContent(int32_t id, uint8_t content) {
  if (TDox_ItemNpc* fire = Find(id, pkCampfire))
    fire->variant = content == 0 ? TDox_ItemNpc::kNothing : content;
}

void TDox_ItemNpcManager::SetCampfireFire(int32_t id, uint8_t fireState) {
  TDox_ItemNpc* fire = Find(id, pkCampfire);
  if (fire == nullptr) return;
  fire->state = fireState;
  // Only state 1 selects picture set 3; every other state falls back to set 1.
  fire->pictureSet = fireState == 1 ? 3 : 1;
}

void TDox_ItemNpcManager::AddWishTree(const std::string& record) {
  TPlacedFields fields(record);
  const uint16_t id = fields.Word();
  const uint16_t x = fields.Word();
  const uint16_t y = fields.Word();
  const uint16_t age = fields.Word();
  if (age > kAgeLimit) return;
  // The age travels as variant + state: 0 stands for an old tree (301), 1..255 and 256..510 are split.
  uint8_t variant = TDox_ItemNpc::kNothing;
  uint8_t state = 46;
  // An age of 200 gives variant 200 and state 0; an age of 300 gives variant kNothing and state
  // 45. Age 0 matches neither branch and keeps the values set above.
  if (age >= 1 && age <= 255) {
    variant = static_cast<uint8_t>(age);
    state = 0;
  } else if (age > 255) {
    state = static_cast<uint8_t>(age - 255);
  }
  // x and y are promoted to int before the subtraction, so a tree near the left or top edge gets a
  // negative coordinate instead of a wrapped one.
  AddItemNpc(id, pkWishTree, x - 110, y - 290, variant, state);
}

void TDox_ItemNpcManager::ShowWish(const std::string& body) {
  const int32_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  // The tree is looked up by the current scene's number, not by an id from the message. Without a
  // tree the body is not read at all.
  TDox_ItemNpc* tree = Find(scene, pkWishTree);
  if (tree == nullptr) return;
  TPlacedFields fields(body);
  const int32_t wisher = fields.Long();
  const std::string text = fields.Rest();
  const std::string name = PlayerName(wisher);
  const int32_t x = tree->originX + 85 + static_cast<int32_t>(Random(30));
  const int32_t y = tree->originY + 270 + static_cast<int32_t>(Random(60));
  Tqo_SceneCtrl::LaunchCharFirework(x, y, text);
  // Only the own wish used up a wish item; the wishes of others are only shown.
  if (wisher == PlacedObjectOwnId() && qo_Role != nullptr)
    qo_Role->RemoveItem(kPlacedWishItem, 0, kPlacedItemUses, kSlotNormal);
  tree->change = 1;
  PlacedChatLine(GB("<圣诞心愿>") + name + ":" + text);
}

void TDox_ItemNpcManager::HandleSandCastleMessage(uint8_t subCode, const std::string& body) {
  TPlacedFields fields(body);
  switch (subCode) {
    case 90:
      // The helper gets the whole body and reads it with its own reader; fields has taken nothing
      // yet.
      AddItemNpcList(pkSandCastle, body);
      break;
    case 91: {
      const int32_t id = fields.Long();
      const uint8_t progress = fields.Byte();
      // Both fields are read before the id is tested, so a short body raises even for a negative
      // id.
      if (id >= 0) SetProgress(pkSandCastle, id, 100, progress);
      break;
    }
    case 92: {
      const int32_t id = fields.Long();
      const uint16_t x = fields.Word();
      const uint16_t y = fields.Word();
      const uint8_t design = fields.Byte();
      if (id < 0) break;
      AddItemNpc(id, pkSandCastle, x, y, design, 15);
      if (id == PlacedObjectOwnId() && qo_Cursor != nullptr) qo_Cursor->CancelCarry();
      break;
    }
    case 93:
      RemoveItemNpc(fields.Long(), pkSandCastle);
      break;
    case 94:
      if (fields.Byte() == 1) {
        if (qo_Role != nullptr) qo_Role->RemoveItem(kPlacedCastleItem, 0, kPlacedItemUses, kSlotNormal);
      } else {
        PostTicker(GB("堆沙堡失败"));
      }
      break;
    case 95: {
      const int32_t id = fields.Long();
      const int32_t total = fields.Long();
      if (TDox_ItemNpc* castle = Find(id, pkSandCastle)) castle->finishing = 1;
      // The sound depends only on the id, whereas the chat line below also needs the player to be
      // in the directory.
      if (id == PlacedObjectOwnId()) PlaySoundEffect("sg16", true);
      bool known = false;
      const std::string name = PlayerName(id, &known);
      // The total is counted in hundredths and integer division drops the rest: 1250 is shown as
      // 12.
      if (known)
        PlacedChatLine(GB("<沙堡讯息>") + name + GB("堆好沙堡，目前组织累计沙堡数为") +
                       Format("%d", total / 100) + GB("个"));
      break;
    }
    default:
      break;
  }
}

void TDox_ItemNpcManager::SetProgress(uint8_t kind, int32_t id, uint8_t threshold, uint8_t value) {
  TDox_ItemNpc* castle = Find(id, kind);
  if (castle == nullptr) return;
  // The difference must be taken before state is overwritten. Going from 40 to 55 stores 15; a
  // drop gives a negative change.
  castle->change = static_cast<int16_t>(value - castle->state);
  castle->state = value;
  const uint8_t stage = TDox_ItemNpc::CastleStage(value);
  // Stage 0 means no new picture, so the castle keeps the set it has.
  if (stage != 0) castle->pictureSet = stage;
  std::string own;
  if (value >= threshold && OwnOrganisationName(own) && castle->label != own) castle->finishing = 1;
}

// Each record takes 13 bytes and is read in full before its action is looked at, so an action
// other than 1 or 2 is skipped without losing the place in the body.
void TDox_ItemNpcManager::UpdateResourceAreas(const std::string& records) {
  TPlacedFields fields(records);
  while (!fields.AtEnd()) {
    const uint16_t item = fields.Word();
    const int32_t owner = fields.Long();
    const uint16_t areaId = fields.Word();
    const uint16_t x = fields.Word();
    const uint16_t y = fields.Word();
    const uint8_t action = fields.Byte();
    const int32_t n = ResourcePictureNumber(item);
    if (action == 1) {
      // Mining is the default for picture numbers 1 to 3, which includes items outside the listed
      // ranges.
      uint8_t sort = raMining;
      int32_t variant = n;
      if (n >= 4 && n <= 8) {
        sort = raLumbering;
        // Only 4, 6 and 8 occur here, giving the bases 1, 3 and 5; the gaps of two leave room for
        // the random choice between neighbouring variants.
        variant = (n - 3) + static_cast<int32_t>(Random(2));
      } else if (n >= 9 && n <= 11) {
        sort = raFishing;
      } else if (n >= 12) {
        sort = raFarming;
        // Numbers 12 to 14 become variants 1 to 3.
        variant = n - 11;
      }
      if (!KindLoaded(pkResourceArea)) LoadKindPictures(pkResourceArea);
      TDox_ItemNpc* area =
          GetItemNpc(AddItemNpc(areaId, pkResourceArea, x, y, static_cast<uint8_t>(variant), sort));
      // The record has already been read completely, so the loop can go on with the next one.
      if (area == nullptr) continue;
      area->resourceItem = item;
      area->ownerId = owner;
      const int32_t record = ItemRecordOfNumber(item);
      if (record != 0) area->label = ItemNameOfRecord(record);
    } else if (action == 2) {
      // The own work is ended before the area itself is removed.
      EndOwnWorkOn(areaId);
      RemoveItemNpc(areaId, pkResourceArea);
    }
  }
}

void TDox_ItemNpcManager::ShowStandGoods(int32_t ownerId, int32_t x, int32_t y, uint8_t style,
                                         const std::string& goods) {
  // Tested before the style, so a stand with no goods is accepted even when its style has no
  // positions.
  if (goods.empty()) return;
  const int32_t row = GoodsRow(style);
  // A stand without goods positions cannot show goods: the message ends here.
  if (row == 0) throw ERangeError();
  TPlacedFields fields(goods);
  for (size_t k = 0; !fields.AtEnd(); ++k) {
    const uint8_t display = fields.Byte();
    const uint16_t item = fields.Word();
    // Goods beyond the tenth are still read, which keeps the loop moving to the end of the body
    // and lets a cut record raise.
    if (k >= kShownGoods || qo_GdItemManager == nullptr) continue;
    const std::array<int16_t, 2>& at = kGoodsPositions[static_cast<size_t>(row - 1)][k];
    // For style 1 at x 500, y 300 the first item lands at 500 - 115 + 47 = 432 and 300 + 25 + 13 =
    // 338. The owner's id is the key that RemoveStand later clears by.
    qo_GdItemManager->AddItemWithKey(item, 0, x - 115 + at[0], y + 25 + at[1], kPlacedItemUses, ownerId,
                                     static_cast<uint8_t>(display + 20));
  }
}

void TDox_ItemNpcManager::AddStandWithGoods(int32_t ownerId, int32_t x, int32_t y, uint8_t style,
                                            uint8_t state, const std::string& goods) {
  // The goods come first: if they raise an error, the stand is not added.
  ShowStandGoods(ownerId, x, y, style, goods);
  AddItemNpc(ownerId, pkVendorStand, x, y + 60, style, state);
}

void TDox_ItemNpcManager::AddStandWithSign(int32_t ownerId, int32_t x, int32_t y, uint8_t style,
                                           uint8_t state, const std::string& goods) {
  // Unlike AddStandWithGoods, this stand also takes the sign texts held in signStage, which must
  // therefore be filled before the call.
  ShowStandGoods(ownerId, x, y, style, goods);
  AddStandRecord(ownerId, pkVendorStand, x, y + 60, style, state);
}

int32_t TDox_ItemNpcManager::AddStandRecord(int32_t ownerId, uint8_t kind, int32_t x, int32_t y,
                                            uint8_t style, uint8_t state) {
  // The slot is returned even when no object stands behind it; the sign is then simply not copied.
  const int32_t slot = AddItemNpc(ownerId, kind, x, y, style, state);
  TDox_ItemNpc* stand = GetItemNpc(slot);
  if (stand == nullptr) return slot;
  for (size_t k = 0; k < TDox_ItemNpc::kSignLines; ++k)
    stand->signLines[k] = CutToWholeCharacters(signStage.lines[k], TDox_ItemNpc::kSignLineBytes);
  // The count is capped at kSignLines, matching the number of lines copied above.
  stand->signLineCount = static_cast<uint8_t>(std::min<size_t>(signStage.count, TDox_ItemNpc::kSignLines));
  stand->signColour = signStage.colour;
  stand->ownerName = signStage.ownerName;
  return slot;
}

void TDox_ItemNpcManager::RemoveStand(int32_t ownerId) {
  RemoveItemNpc(ownerId, pkVendorStand);
  if (qo_GdItemManager != nullptr) qo_GdItemManager->RemoveItems(static_cast<uint32_t>(ownerId), -1);
  // The stall flag is cleared only when the removed stand is the own one; stands of others leave
  // it alone.
  if (ownerId == PlacedObjectOwnId() && qo_ControlForm != nullptr) qo_ControlForm->stallFlag = 0;
}
