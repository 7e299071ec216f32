// The feature lists of kinds 1-17, 19, 20 and 26: each begun at its place with its frame and title, its
// rows and caller slots filled from the payload and the own character, and shown. A payload that is no
// decimal number where one is read, or a list that cannot be read (kind 9 without its first byte), shows
// nothing; the error stays inside the group.
#include <string_view>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_reward_lists.h"
#include "features/lists/list_recipes.h"
#include "items/attribute_weapons.h"
#include "media/item_table_view.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "ui/picture_scroll_bar.h"

namespace {

constexpr TFeaturePlace kRewardPlaceGoods{282, 100, 464, 325, "maze"};
constexpr TFeaturePlace kRewardPlaceMembers{150, 50, 570, 449, "lote06"};

// Two steps, since the name belongs to a table record: the item number is first turned into its
// record, then the record into its name.
std::string RewardItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

std::string RewardNumber(int32_t value) {
  return Format("%d", value);
}

// The payload read as a decimal number (EConvertError otherwise).
int32_t RewardPayloadNumber(std::string_view payload) {
  return StrToInt(payload);
}

// Kinds 1 and 15: the count pairs (used or left, total); a pair the payload lacks reads 0/0.
struct TRewardCounts {
  int32_t a = 0, b = 0;
};
// Pair n sits in bytes 2n and 2n+1. With a payload of 5 bytes, pair 1 reads bytes 2 and 3, while
// pair 2 would need bytes 4 and 5 and so comes back as 0/0 instead of reading past the end.
TRewardCounts RewardCountPair(std::string_view payload, size_t pair) {
  const size_t at = pair * 2;
  if (at + 2 > payload.size()) return {};
  // The cast to uint8_t keeps counts above 127 positive where char is signed: the byte 0xC8 reads
  // as 200, not -56.
  return {static_cast<uint8_t>(payload[at]), static_cast<uint8_t>(payload[at + 1])};
}
std::string RewardCountText(const TRewardCounts& counts) {
  return RewardNumber(counts.a) + "/" + RewardNumber(counts.b);
}

void ShowTreasureRewards(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("宝藏      剩余次数/总数"), false, 50);
  form.OnChoose = ChooseTreasureReward;
  // The loop below writes nothing but ones into the marks, so they have to start from zero. Mark i
  // belongs to row i + 1.
  form.DisabledMarks.fill(0);
  const std::string names[5] = {GB("1.任督丹              "), GB("2.生日祝福            "),
                                GB("3.属性提升            "), GB("4.气血涌现            "),
                                GB("5.浴火重生            ")};
  for (size_t i = 0; i < 5; ++i) {
    const TRewardCounts counts = RewardCountPair(payload, i);
    form.AddLine(names[i] + RewardCountText(counts));
    if (counts.a >= counts.b) form.DisabledMarks[i] = 1;
  }
  form.AddLine(GB("6.随机财富           不 限"));
  form.DisableRows = true;
  form.ShowInMode(1);
}

// Takes the same count pairs as ShowTreasureRewards, but just the first two, and sets no row
// marks. The third row has fixed text, so nothing is read for it.
void ShowRebirthTreasures(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("宝藏      使用次数/总数"), false, 50);
  form.OnChoose = ChooseRebirthTreasure;
  form.AddLine(GB("1.人物三转            ") + RewardCountText(RewardCountPair(payload, 0)));
  form.AddLine(GB("2.属性提升            ") + RewardCountText(RewardCountPair(payload, 1)));
  form.AddLine(GB("3.随机财富           不 限"));
  form.ShowInMode(1);
}

// The slot comes from the payload and is kept in Value1, as the rows themselves say nothing about
// it; the choice routine is given just a row number.
void ShowTrainingDummies(int32_t slot) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("请选择练功木偶"), false, 30);
  form.Value1 = slot;
  form.OnChoose = ChooseTrainingDummy;
  for (int32_t n = 1; n <= 6; ++n)
    form.AddLine(RewardDummyLevel(n) + GB("级") + GB("练功木偶") + "  (" + RewardDummyStrength(n) + ")");
  form.ShowInMode(1);
}

void ShowPrizes() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceB, GB("请选择要兑换的奖品"), false, 30);
  form.OnChoose = ChoosePrize;
  for (uint16_t item : kRewardPrizeItems) form.AddLine(RewardItemName(item));
  form.ShowInMode(1);
}

// Kind 4 (after a prize, the prize row in Value1) and kind 26 (the bonus prize alone).
void ShowBonusPrizes(bool afterPrize, int32_t prizeRow) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("请选择要兑换的奖品"), false, 30);
  if (afterPrize) form.Value1 = prizeRow;
  form.OnChoose = afterPrize ? ChooseBonusPrize : ChooseBonusPrizeOnly;
  for (uint16_t item : kRewardBonusItems) form.AddLine(RewardItemName(item));
  form.ShowInMode(1);
}

void ShowWeaponCategories() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("请选择武器类别"), false, 50);
  form.OnChoose = ChooseWeaponCategory;
  for (int32_t k = 1; k <= 6; ++k) form.AddLine(RewardNumber(k) + "." + RewardWeaponCategory(k));
  form.ShowInMode(1);
}

// The own record of the first attribute table (records 1..last) that holds the wielded weapon.
const AttributeWeaponRecordA* WieldedRecordA(int32_t last) {
  // A null result covers both a missing role and a weapon without a record among those searched.
  // The callers still show their list then: ShowWeaponAttributes without level suffixes,
  // ShowBurstArts without rows.
  if (qo_Role == nullptr) return nullptr;
  const uint16_t serial = qo_Role->WieldedWeaponSerial();
  for (int32_t n = 1; n <= last; ++n) {
    // Gaps in the table are allowed: a record number without a record is passed over and the
    // search goes on. The first match wins.
    const AttributeWeaponRecordA* record = AttributeWeaponsA.At(n);
    if (record != nullptr && record->Serial == serial) return record;
  }
  return nullptr;
}

// "  +level" for a pair that holds the attribute of the row.
std::string AttributeSuffix(uint8_t kind, uint8_t level, int32_t row) {
  const int32_t code = AttributeCodeOfRow(row);
  // Kind 0 marks a pair that holds no attribute, so it is refused before the comparison and cannot
  // match a row, whatever code the row has.
  if (kind == 0 || kind != code) return {};
  return "  +" + RewardNumber(level);
}

// Each of the eleven rows is tried against both attribute pairs of the wielded weapon's record. If
// the first pair holds the attribute of row 3 at level 2, that row reads " 3.", the attribute's
// name and "  +2"; the other rows get no suffix from that pair.
void ShowWeaponAttributes(int32_t value) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请设定武器属性"), false, 50);
  form.Value1 = value;
  form.OnChoose = ChooseWeaponAttribute;
  const AttributeWeaponRecordA* record = WieldedRecordA(4);
  for (int32_t k = 1; k <= 11; ++k) {
    // The extra space lines up the one-digit rows 1 to 9 with rows 10 and 11.
    std::string row(k < 10 ? " " : "");
    row += RewardNumber(k) + "." + RewardWeaponAttribute(k);
    if (record != nullptr)
      row += AttributeSuffix(record->Kind1, record->Level1, k) +
             AttributeSuffix(record->Kind2, record->Level2, k);
    form.AddLine(row);
  }
  form.ShowInMode(1);
  form.Variant = 1;
}

// The learnt arts of the group: rows "k.name" with the art ids in DataList1.
void AddArtRows(TDox_Form& form, int32_t group) {
  // A negative group is how ShowBurstArts says that no weapon group was found; it ends here with
  // no rows added.
  if (qo_Role == nullptr || KFManager == nullptr || group < 0) return;
  int32_t k = 0;
  for (const ArtRecord& art : qo_Role->Arts) {
    const int32_t id = art.artId;
    // Entries with id 0, ids above 9999 and ids the manager has no index for are dropped before
    // the group is asked for, so ArtListGroup and ArtName are called just for ids that ArtIndex
    // knows.
    if (id == 0 || id > 9999 || KFManager->ArtIndex(id) == -1) continue;
    // Art 2708 is also listed for group 12, whatever group the manager gives it; for other groups
    // it follows the ordinary rule.
    if (KFManager->ArtListGroup(id) != group && !(id == 2708 && group == 12)) continue;
    // The number rises with listed arts, not with entries looked at, so row k and entry k - 1 of
    // DataList1 stay the same art even when arts in between are skipped.
    form.AddLine(RewardNumber(++k) + "." + KFManager->ArtName(id));
    form.DataList1.push_back(id);
  }
}

void ShowBurstArts(int32_t value) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请设定『爆』搭配的武功"), false, 50);
  SetFeatureHeading(form, GB("  投第10点后将无法更换属性武功！"), 0);
  form.Value1 = value;
  form.OnChoose = ChooseBurstArt;
  // The weapon group of the wielded weapon's own record: group byte 1 is art group 12, b is b - 1.
  const AttributeWeaponRecordA* record = WieldedRecordA(2);
  // Group byte 1 gives 12, 2 gives 1 and 3 gives 2. Byte 0 gives -1, the same value as no record,
  // and so leads to an empty list. Just records 1 and 2 are searched here, against 1 to 4 in
  // ShowWeaponAttributes.
  const int32_t group = record == nullptr ? -1 : record->Group == 1 ? 12 : record->Group - 1;
  AddArtRows(form, group);
  form.ShowInMode(2);
}

void ShowWalkingArtMenu(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, RewardWalkingArtName(), true, 30);
  form.OnChoose = ChooseWalkingArtAction;
  AddRows(form, {GB("加速行走"), GB("记忆此地"), GB("选择欲前往的记忆点")});
  // The payload is kept whole as one entry for the time after the choice; unlike in the lists that
  // push a name per row, this entry does not belong to the first row.
  form.DataStrings.push_back(payload);
  form.ShowInMode(1);
}

// The memory-point scene names that replace the scene controller's.
std::string MemoryPointSceneName(int32_t scene) {
  struct TNamedScene {
    int32_t scene;
    const char* name;
  };
  static constexpr TNamedScene kNames[] = {
      {1000, "野外1"},    {2000, "野外2"}, {3000, "野外3"},  {4000, "野外4"}, {5000, "京城外"},
      {6000, "西域"},     {7000, "野外7"}, {8000, "扬州外"}, {9000, "大漠"},  {9151, "东北"},
      {9350, "西伯利亚"}, {9351, "云南"},  {9352, "新疆"}};
  for (const TNamedScene& named : kNames)
    if (named.scene == scene) return Utf8ToGb(named.name);
  return Tqo_SceneCtrl::SceneNameOf(scene);
}

void ShowMemoryPoints(const std::string& payload) {
  // The first byte is the purpose and is read without a further check, so an empty payload has to
  // stop here. The throw comes before the window is begun and is caught in ShowRewardFeatureList.
  if (payload.empty()) throw ERangeError();
  const auto purpose = static_cast<uint8_t>(payload[0]);
  // Purpose 2 stores the present place in a slot and 3 travels to one. Any other value still lists
  // the records, with an empty title and no choice routine set here.
  const char* title = purpose == 2 ? "记忆此地" : purpose == 3 ? "前往此记忆点" : nullptr;
  TDox_Form& form =
      BeginFeatureList(kFeaturePlaceB, title != nullptr ? Utf8ToGb(title) : std::string(), true, 30);
  if (purpose == 2) form.OnChoose = ChooseMemorySlot;
  if (purpose == 3) form.OnChoose = ChooseMemoryDestination;
  // Records start after the purpose byte and take 6 bytes: scene, x and y, two bytes each. A
  // payload of 13 bytes holds two of them.
  TListPayload records(std::string_view(payload).substr(1));
  for (int32_t k = 1; records.Has(6); ++k) {
    const uint16_t scene = records.Word();
    const uint16_t x = records.Word();
    const uint16_t y = records.Word();
    const std::string name = MemoryPointSceneName(scene);
    if (name.empty()) {
      form.AddLine(RewardNumber(k) + "." + GB("无纪录"));
      // An empty slot still gets its row and a 0 in DataList1. Leaving either out would shift the
      // later slots, so that a chosen row would stand for another memory point.
      form.DataList1.push_back(0);
      continue;
    }
    form.AddLine(PadRight(RewardNumber(k) + "." + name, 14) + PadRight("X:" + RewardNumber(x), 8) +
                 PadRight("Y:" + RewardNumber(y), 8));
    form.DataList1.push_back(scene);
  }
  form.ShowInMode(1);
}

// Each of the six thousands has three runs of ten numbers. For 11 these are 11521 to 11530, 11621
// to 11630 and 11721 to 11730, both ends included; 11531 is refused.
bool IsCrystallisableWeapon(uint16_t item) {
  static constexpr int32_t kThousands[] = {11, 12, 13, 14, 15, 18};
  for (int32_t t : kThousands) {
    for (int32_t hundreds : {521, 621, 721}) {
      const int32_t first = t * 1000 + hundreds;
      if (item >= first && item <= first + 9) return true;
    }
  }
  return false;
}

void ShowCrystallisableWeapons() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("请选择要晶化的武器"), false, 50);
  form.Value1 = -1;
  form.OnChoose = ChooseWeaponToCrystallise;
  form.OnHover = ShowHoveredItemTooltip;
  // Called before the new rows go in, since an index hovered in an earlier list now stands for
  // another item.
  ForgetHoveredItemTooltip();
  if (qo_Role != nullptr) {
    int32_t k = 0;
    for (const BagSlot& slot : qo_Role->Bags[0]) {
      if (slot.item == 0 || !IsCrystallisableWeapon(slot.item)) continue;
      const std::string name = RewardItemName(slot.item);
      // Rows and the four data lists grow together, one entry for each weapon that passes the
      // test. Empty slots and other items are skipped in all of them, so a row number leads to its
      // weapon but not to its place in the bag.
      form.AddLine(RewardNumber(++k) + "." + name);
      form.DataStrings.push_back(name);
      form.DataList1.push_back(slot.item);
      form.DataList2.push_back(slot.valueWord);
      form.DataList3.push_back(slot.uses);
    }
  }
  form.ShowInMode(2);
}

void ShowPetMerchantServices(const std::string& payload) {
  // The payload is the remaining uses, an '@' and the slot: "5@12" puts 5 in the heading and 12 in
  // Value1. The text before the '@' is shown as it came and need not be a number. Both the missing
  // '@' and a bad slot raise their error before the window is begun.
  const size_t at = payload.find('@');
  if (at == std::string::npos) throw EConvertError("no slot in the merchant payload");
  const int32_t slot = RewardPayloadNumber(std::string_view(payload).substr(at + 1));
  TDox_Form& form = BeginFeatureList(kFeaturePlaceB, GB("Ｑ宝商人呼叫卷"), false, 30);
  SetFeatureHeading(form, GB("剩余使用次数:") + payload.substr(0, at), 146);
  form.Heading1Top = 50;
  form.Value1 = slot;
  form.OnChoose = ChoosePetMerchantService;
  for (int32_t n = 1; n <= 6; ++n) form.AddLine(RewardPetService(n));
  form.ShowInMode(1);
}

void ShowNameChanges() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("更改外号及名称"), true, 20);
  form.OnChoose = ChooseNicknameOrName;
  AddRows(form, {GB("1.更改外号"), GB("2.更改名称(需扣除游戏点数100点)")});
  form.ShowInMode(1);
}

void ShowVirtualGoods(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kRewardPlaceGoods, GB("虚拟物品兑换"), false, 50);
  SetFeatureHeading(form, GB("物品名称             所需点数       剩余数量"), 54);
  form.Value1 = -1;
  form.OnChoose = ChooseVirtualGoods;
  form.OnHover = ShowHoveredItemTooltip;
  form.OnTabChosen = FillTabRows;
  // The tab routine is given just a tab number, so the payload has to be in the window's slot
  // before FillTabRows(1) runs. It stays there, and each later change of tab reads the records
  // from it again.
  form.StringSlots[0] = payload;
  // The first tab chosen as a click on it would: the tab routine fills the rows from the slot.
  form.Variant = 2;
  form.SelectedTab = 1;
  FillTabRows(1);
  form.ShowInMode(2);
  form.Variant = 2;
}

void ShowMembersToExpel(const std::string& payload) {
  // PrepareRecipe is called directly because BeginFeatureList fixes the colours. Here the two are
  // exchanged: the title takes 2113 and the rows 31.
  TDox_Form& form =
      PrepareRecipe({kRewardPlaceMembers.x, kRewardPlaceMembers.y, kRewardPlaceMembers.width,
                     kRewardPlaceMembers.height, kRewardPlaceMembers.frame, GB("请选取所要「开除」的帮众"),
                     true, kFeatureLineColour, kFeatureTitleColour, 30});
  form.TitleTop = 24;
  form.Heading1Top = 55;
  form.CloseOnChoose = false;
  form.OnChoose = ChooseMemberToExpel;
  TListPayload records(payload);
  // Whole records only: a rank, then a counted name.
  while (records.Has(2) && records.Has(1 + records.CountedNameSizeAt(1))) {
    const uint8_t rank = records.Byte();
    const std::string name = records.CountedName();
    form.AddLine(GB("第") + RewardNumber(rank) + GB("位阶") + "  " + name);
    form.DataStrings.push_back(name);
  }
  form.ShowInMode(2);
}

void ShowJackpotItems(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, GB("霁川戳戳乐"), true, 20);
  SetFeatureHeading(form, GB("请选择「戳戳乐」的「头奖」物品"), 50);
  form.OnChoose = ChooseJackpotItem;
  TListPayload records(payload);
  // Records of 4 bytes: the item number, then the points for one square. Name and number are also
  // stored per row, because the row text mixes them with the points and the row number.
  for (int32_t k = 1; records.Has(4); ++k) {
    const uint16_t item = records.Word();
    const uint16_t points = records.Word();
    const std::string name = RewardItemName(item);
    form.AddLine(RewardNumber(k) + "." + name + " (" + GB("「每格」所需点数:") + RewardNumber(points) +
                 GB("点") + ")");
    form.DataStrings.push_back(name);
    form.DataList1.push_back(item);
  }
  form.ShowInMode(2);
}

void ShowIslands(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceC, GB("请选择欲前往岛屿"), true, 30);
  form.OnChoose = ChooseIsland;
  for (int32_t n = 1; n <= 4; ++n) form.AddLine(RewardIslandName(n));
  // The island rows are fixed, so the payload is stored as a single entry for use after the
  // choice, as in ShowWalkingArtMenu.
  form.DataStrings.push_back(payload);
  form.ShowInMode(1);
}

// One row per 16-byte name field; the name ends at its first zero byte.
void ShowTeamMembers(const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceB, GB("队伍成员"), true, 30);
  // A last field shorter than 16 bytes is still shown, as substr stops at the end: 20 bytes give
  // two rows, the second from 4 bytes. A field without a zero byte is taken whole.
  for (size_t at = 0; at < payload.size(); at += 16) {
    const std::string field = payload.substr(at, 16);
    form.AddLine(field.substr(0, field.find('\0')));
  }
  form.ShowInMode(1);
}

// For kinds 2, 4, 6 and 7 the payload is converted while the argument is worked out, so a bad
// number raises its error before the builder has touched the window. The default answer of false
// is what lets the store group try the kind.
bool BuildRewardList(int32_t kind, const std::string& payload) {
  switch (kind) {
    case 1:
      ShowTreasureRewards(payload);
      return true;
    case 2:
      ShowTrainingDummies(RewardPayloadNumber(payload));
      return true;
    case 3:
      ShowPrizes();
      return true;
    case 12:
      ShowNameChanges();
      return true;
    case 4:
      ShowBonusPrizes(true, RewardPayloadNumber(payload));
      return true;
    case 26:
      ShowBonusPrizes(false, 0);
      return true;
    case 5:
      ShowWeaponCategories();
      return true;
    case 6:
      ShowWeaponAttributes(RewardPayloadNumber(payload));
      return true;
    case 7:
      ShowBurstArts(RewardPayloadNumber(payload));
      return true;
    case 8:
      ShowWalkingArtMenu(payload);
      return true;
    case 9:
      ShowMemoryPoints(payload);
      return true;
    case 10:
      ShowCrystallisableWeapons();
      return true;
    case 11:
      ShowPetMerchantServices(payload);
      return true;
    case 13:
      ShowVirtualGoods(payload);
      return true;
    case 14:
      ShowMembersToExpel(payload);
      return true;
    case 15:
      ShowRebirthTreasures(payload);
      return true;
    case 16:
      ShowJackpotItems(payload);
      return true;
    case 17:
      ShowIslands(payload);
      return true;
    case 19:
      ShowItemCountRecords(GB("特殊物品使用纪录"), GB("物品名               已用/可用"), payload);
      return true;
    case 20:
      ShowTeamMembers(payload);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ShowRewardFeatureList(int32_t kind, const std::string& payload) {
  try {
    return BuildRewardList(kind, payload);
  } catch (const Exception& error) {
    // A payload the list cannot read: nothing is shown, and the caller goes on.
    WriteErrorLog(Format("feature list %d not shown: %s", kind, error.what()));
    // Answering true keeps ShowFeatureChoiceList from offering a kind of this group to the store
    // group after a failure.
    return true;
  }
}

// The virtual-goods exchange's rows of one tab.
void FillTabRows(int32_t tab) {
  TDox_Form& form = ListForm();
  form.ClearLines();
  form.ScrollBar->ScrollToTop();
  ForgetHoveredItemTooltip();
  TListPayload records(form.StringSlots[0]);
  int32_t n = 0;
  // A record takes 7 bytes: item 2, count 1, points 2 and a last value 2. All four are read before
  // the tab test, so that skipping a record leaves the reader at the start of the next one.
  while (records.Has(7)) {
    const uint16_t item = records.Word();
    const uint8_t count = records.Byte();
    const uint16_t points = records.Word();
    const uint16_t value = records.Word();
    const int32_t record = ItemRecordOfNumber(item);
    const uint8_t kind = ItemKindOfRecord(record);
    // Kinds 34 and 45 are cut out of tab 3's ranges because they make up tab 4. Kinds 40 to 43 and
    // those above 47 fall in no tab, and a tab number outside 1 to 4 lists nothing.
    const bool inTab = tab == 1   ? kind < 10
                       : tab == 2 ? kind >= 10 && kind <= 17
                       : tab == 3 ? (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 ||
                                        kind == 46 || kind == 47
                       : tab == 4 ? kind == 34 || kind == 45
                                  : false;
    if (!inTab) continue;
    const std::string name = ItemNameOfRecord(record);
    form.AddLine(PadRight(RewardNumber(++n) + "." + name, 20) + PadLeft(RewardNumber(points) + GB("点"), 8) +
                 "/" + RewardNumber(count) + GB("个") + PadLeft(RewardNumber(value), count < 2 ? 13 : 12));
    form.DataStrings.push_back(name);
    form.DataList1.push_back(item);
    // The lists have the layout of ShowCrystallisableWeapons, which uses the same hover routine.
    // These goods lie in no bag slot, so 0 stands for the slot's value word and the item table's
    // maximum uses for the slot's uses.
    form.DataList2.push_back(0);
    form.DataList3.push_back(ItemMaxUsesOfRecord(record));
  }
  // The bar gets the number of rows in this tab, not of records in the payload, and so has to wait
  // until the loop has ended.
  form.ScrollBar->SetItemCount(n);
}
