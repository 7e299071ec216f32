// The choices and answers of the reward group of the feature lists: a choice reads the row's data from
// the list window, and when it asks a question first it hands the answer a copy of the window's caller
// slots, so that a list opened before the answer comes cannot change what the answer sends.
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "features/commerce/npc_shop.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_reward_lists.h"
#include "features/lists/list_recipes.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "items/attribute_weapons.h"
#include "items/event_item_rules.h"
#include "items/item_info_form.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/item_services.h"
#include "services/special_services.h"
#include "services/ticker.h"

// Turns a clicked row of a reward list into a message to the server, a follow-up list, a window or
// a shop. The usual path has two halves: the Choose function takes the row counted from 1 and asks
// through AskReward with a tag derived from the row, and the matching Confirm function undoes that
// offset, checks ranges and queues the packed message. The offset is written out in both halves,
// so the two must be changed together. The text tables supply the names in the questions, and
// their order is also the numbering that is sent. Two things outlive a call: RewardRoleMarks, and
// the remembered tooltip row at the end.
TRewardRoleMarks RewardRoleMarks;

namespace {

// --- Built-in texts.

const std::string& RewardTableText(const std::vector<std::string>& table, int32_t n) {
  // Static because the function returns a reference: a row outside the table needs an empty string
  // that outlives the call. Callers test for that emptiness to recognise an unknown row.
  static const std::string kNone;
  return n >= 1 && n <= static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(n - 1)] : kNone;
}

// Converts the UTF-8 literals to GB. The tables keep the result in function-local statics, so the
// conversion runs once, on the first use of a table, and not at program start.
std::vector<std::string> RewardTexts(std::initializer_list<const char*> utf8) {
  std::vector<std::string> texts;
  for (const char* text : utf8) texts.push_back(Utf8ToGb(text));
  return texts;
}

// --- Messages.

void QueueReward(const TMessagePacker& packer) {
  Tqo_MsgSender::Queue(packer.Bytes());
}

// Guards the narrowing casts below: without it 256 would be packed as byte 0 and -1 as 255, both
// looking like valid choices to the receiver.
bool RewardFitsByte(int32_t value) {
  return value >= 0 && value <= 0xFF;
}
// The same guard for two-byte fields. It also stops a Value1 of -1, which would otherwise go out
// as 65535.
bool RewardFitsWord(int32_t value) {
  return value >= 0 && value <= 0xFFFF;
}

// The entry `index` of a captured list; false outside.
bool RewardEntry(const std::vector<int32_t>& list, int32_t index, int32_t& value) {
  // The index is signed on purpose: row 0 turned into index -1 is rejected here instead of
  // wrapping to a huge size_t. On false, `value` keeps what the caller put in it.
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return false;
  value = list[static_cast<size_t>(index)];
  return true;
}
std::string RewardString(const std::vector<std::string>& list, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(index)]
                                                                 : std::string();
}

using TRewardAnswer = void (*)(const TListCallerSlots&, bool, int32_t);

// The shared OK/Cancel box asks with the tag; the answer gets the slots as the list left them now.
void AskReward(int32_t tag, const std::string& question, TRewardAnswer answer) {
  // The slots are captured while the argument is built, so before AskListQuestion runs. Answers
  // therefore take their data from this copy and should not go back to ListForm().
  AskListQuestion(tag, question, [answer, slots = ListForm().CaptureSlots()](bool ok, int32_t answeredTag) {
    answer(slots, ok, answeredTag);
  });
}

// The name must already be in GB, because it is joined bytewise with GB text.
std::string RewardQuoted(const std::string& name) {
  return GB("确定选择「") + name + GB("」");
}
std::string RewardQuestion(const std::string& name) {
  return RewardQuoted(name) + GB("？");
}

std::string RewardItemNameOf(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

// Without the services every fact reads as 0, which the pet merchant sees as no pet carried, none
// boarded and none outside.
int64_t RewardFact(TOwnFact fact) {
  return SpecialFunctionServices != nullptr ? SpecialFunctionServices->OwnFact(fact, 0) : 0;
}

// Without a role the money counts as 0, so the pet services that check a price are refused.
uint32_t RewardMoney() {
  return qo_Role != nullptr ? qo_Role->Money : 0;
}

// The merchant scroll's charge: the scroll in bag 3 is used once.
void UseMerchantCharge(const TListCallerSlots& slots) {
  // Called after RewardPasses has let the service through, so a refused service costs no charge.
  // Value1 comes from the captured slots and so still refers to the scroll the list was opened
  // with.
  if (qo_Role != nullptr) qo_Role->UseBagItem(3, slots.Value1, 0);
}

// Posts the refusal when there is one; true when the service may act.
bool RewardPasses(std::initializer_list<std::pair<bool, const char*>> refusals) {
  // Order matters: the first true condition decides the notice, and later ones stay unmentioned.
  // All conditions are already evaluated when the list is built, so none of them can rely on an
  // earlier one having stopped the check.
  for (const auto& [refused, notice] : refusals) {
    if (refused) {
      PostTicker(Utf8ToGb(notice));
      return false;
    }
  }
  return true;
}

}  // namespace

// --- Tables.

const std::string& RewardWeaponCategory(int32_t n) {
  static const std::vector<std::string> table =
      RewardTexts({"制作『爪』类武器", "制作『刀』类武器", "制作『枪』类武器", "制作『剑』类武器",
                   "制作『鞭』类武器", "制作『棍』类武器"});
  return RewardTableText(table, n);
}

// The rows run in the order that AttributeCodeOfRow translates. Row 5 is the burst attribute,
// which ConfirmWeaponAttribute recognises by tag 5, so moving it breaks that test.
const std::string& RewardWeaponAttribute(int32_t row) {
  static const std::vector<std::string> table =
      RewardTexts({"视(战斗中才有效)", "隐(战斗中才有效)", "召(战斗中才有效)", "唤(战斗中才有效)",
                   "爆(需指定武功)", "回(战斗与非战斗皆有效)", "吸(非战斗中无效)", "补(非战斗中无效)",
                   "攻(战斗中才有效)", "防(战斗中才有效)", "反(战斗中才有效)"});
  return RewardTableText(table, row);
}

// Rows outside 1..11 are looked up under code 0. ChooseWeaponAttribute asks nothing when the name
// comes back empty.
std::string RewardAttributeShortName(int32_t row) {
  return WeaponAttributeName(AttributeCodeOfRow(row));
}

// Six levels, matching the 1..6 that ConfirmTrainingDummy accepts.
const std::string& RewardDummyLevel(int32_t n) {
  static const std::vector<std::string> table = RewardTexts({"一", "二", "三", "四", "五", "六"});
  return RewardTableText(table, n);
}

const std::string& RewardDummyStrength(int32_t n) {
  static const std::vector<std::string> table =
      RewardTexts({"适合实战10万玩家", "适合实战500万玩家", "适合实战1千万玩家", "适合实战5千万玩家",
                   "适合实战1亿玩家", "适合实战1亿5千万玩家"});
  return RewardTableText(table, n);
}

// The position in this table is the case number in ConfirmPetMerchantService, and the digit at the
// front of the text repeats it. Reordering the entries would run a different service than the one
// shown.
const std::string& RewardPetService(int32_t n) {
  static const std::vector<std::string> table = RewardTexts(
      {"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝", "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"});
  return RewardTableText(table, n);
}

// The four islands the island scroll reaches (the game's own choice of names).
const std::string& RewardIslandName(int32_t n) {
  // The position is the byte that ConfirmIsland sends, and its limit of 4 is the length of this
  // table.
  static const std::vector<std::string> table = RewardTexts({"蓬莱岛", "桃花岛", "灵蛇岛", "冰火岛"});
  return RewardTableText(table, n);
}

const std::string& RewardWalkingArtName() {
  return GB("神行术");
}

// The attribute codes have a gap: rows 1..4 are codes 1..4, while rows 5..11 are codes 11..17. Row
// 5 gives 11 and row 11 gives 17; any other row gives 0, which callers treat as no attribute.
int32_t AttributeCodeOfRow(int32_t row) {
  if (row >= 1 && row <= 4) return row;
  if (row >= 5 && row <= 11) return row + 6;
  return 0;
}

bool IsTravelRefusedScene(int32_t scene) {
  // Nearly the transport items' scene list (Tqo_Role::MayUseTransportItem); the three spans that differ
  // (6458-6462, 10330-10331, 17108) are this check's own.
  struct TSceneSpan {
    // Both ends belong to the span, so a single scene is written with the same number twice.
    int32_t first, last;
  };
  static constexpr TSceneSpan kRefused[] = {
      {2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
      {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
      {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
      {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
      {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
      {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
      {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
      {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
      {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
      {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
      {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
      {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
      {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
      {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6462},   {7110, 7110},
      {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
      {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
      {10300, 10326}, {10330, 10331}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
      {11000, 11020}, {11200, 11399}, {12000, 12200}, {17108, 17108}};
  // A plain scan over all spans. Scene 66 falls between {65, 65} and {67, 69} and is allowed,
  // while 68 is refused.
  for (const TSceneSpan& span : kRefused)
    if (scene >= span.first && scene <= span.last) return true;
  return false;
}

// --- Kind 1: treasure rewards (155/56 with the row).

void ChooseTreasureReward(int32_t row) {
  // These six entries become bytes 1..6 of message 155/56. The rebirth treasures of kind 15 use
  // the same message with 7..9, so a seventh entry here would collide with them.
  static const std::vector<std::string> names =
      RewardTexts({"任督丹", "生日祝福", "属性提升", "气血涌现", "浴火重生", "随机财富"});
  const std::string& name = RewardTableText(names, row);
  // Row 2 is asked with tag 12, and ConfirmTreasureReward takes the 10 off again to send 2.
  AskReward(row + 10, name.empty() ? std::string() : RewardQuoted(name), ConfirmTreasureReward);
}

void ConfirmTreasureReward(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  const int32_t reward = tag - 10;
  if (!ok || !RewardFitsByte(reward)) return;
  QueueReward(TMessagePacker({155, 56}).Byte(static_cast<uint8_t>(reward)));
}

// --- Kind 2: training dummies.

void ChooseTrainingDummy(int32_t row) {
  const std::string& level = RewardDummyLevel(row);
  AskReward(row + 11, level.empty() ? std::string() : RewardQuoted(level + GB("级") + GB("练功木偶")),
            ConfirmTrainingDummy);
}

void ConfirmTrainingDummy(const TListCallerSlots& slots, bool ok, int32_t tag) {
  const int32_t level = tag - 11;
  // A Value1 of -1 means the list got no usable number for the item to consume, so neither the
  // item is used nor the battle started.
  if (!ok || level < 1 || level > 6 || slots.Value1 == -1) return;
  // The item is used before the battle is requested, so the two requests go out in that order.
  if (qo_Role != nullptr) qo_Role->UseBagItem(3, slots.Value1, 0);
  // The level selects the opponent number: level 3 arrives as tag 14 and starts the battle with
  // 12023.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendStartBattle(0, 1, 1, 0, 3, 0, 0, 12020 + static_cast<uint32_t>(level), Random(99999), 0,
                                  0);
}

// --- Kinds 3, 4 and 26: prizes and bonus prizes (49/50, 49/52).

void ChoosePrize(int32_t row) {
  // Rows outside 1..10 must not reach kRewardPrizeItems, which is indexed by row - 1; they go to
  // the box with an empty question instead.
  if (row < 1 || row > 10) {
    AskReward(row + 30, std::string(), ConfirmPrize);
    return;
  }
  AskReward(row + 30, RewardQuoted(RewardItemNameOf(kRewardPrizeItems[row - 1])), ConfirmPrize);
}

void ConfirmPrize(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  const int32_t prize = tag - 30;
  if (!ok || !RewardFitsByte(prize)) return;
  // The three honoured persons the server last named choose a bonus prize too.
  if (qo_Role != nullptr && IsHaloHolder(static_cast<int32_t>(qo_Role->OwnId))) {
    ShowFeatureChoiceList(0, 4, Format("%d", prize));
    return;
  }
  QueueReward(TMessagePacker({49, 50}).Byte(static_cast<uint8_t>(prize)));
}

namespace {

void AskBonusPrize(int32_t row, TRewardAnswer answer) {
  // Guards the index into kRewardBonusItems, of which rows 1 and 2 are used. The caller passes the
  // answer, since kinds 4 and 26 ask the same question but differ in the prize they send.
  const bool known = row == 1 || row == 2;
  AskReward(row + 30, known ? RewardQuoted(RewardItemNameOf(kRewardBonusItems[row - 1])) : std::string(),
            answer);
}

void SendBonusPrize(int32_t prize, int32_t bonus) {
  // Both numbers are checked before either message is queued, so a bad bonus never leaves a prize
  // sent alone. With prize 7 and bonus 2 the queue gets 49/50 with 7, then 49/52 with 2.
  if (!RewardFitsByte(prize) || !RewardFitsByte(bonus)) return;
  QueueReward(TMessagePacker({49, 50}).Byte(static_cast<uint8_t>(prize)));
  QueueReward(TMessagePacker({49, 52}).Byte(static_cast<uint8_t>(bonus)));
}

}  // namespace

void ChooseBonusPrize(int32_t row) {
  AskBonusPrize(row, ConfirmBonusPrize);
}

void ConfirmBonusPrize(const TListCallerSlots& slots, bool ok, int32_t tag) {
  // Value1 is the prize picked in the earlier list; the tag minus 30 is the bonus row just
  // answered.
  if (ok) SendBonusPrize(slots.Value1, tag - 30);
}

void ChooseBonusPrizeOnly(int32_t row) {
  AskBonusPrize(row, ConfirmBonusPrizeOnly);
}

void ConfirmBonusPrizeOnly(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  // This list follows no prize list, so the prize is fixed at 1 and Value1 is not consulted.
  if (ok) SendBonusPrize(1, tag - 30);
}

// --- Kind 5: weapon categories (49/53).

void ChooseWeaponCategory(int32_t row) {
  const std::string& category = RewardWeaponCategory(row);
  if (category.empty()) return;
  // The tag is the bare row, without an offset, and ConfirmWeaponCategory sends it unchanged.
  AskReward(row, GB("确定选择") + category + "_", ConfirmWeaponCategory);
}

void ConfirmWeaponCategory(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  if (ok && RewardFitsByte(tag)) QueueReward(TMessagePacker({49, 53}).Byte(static_cast<uint8_t>(tag)));
}

// --- Kinds 6 and 7: weapon attributes and the art of the burst attribute (49/54, 49/56).

void ChooseWeaponAttribute(int32_t row) {
  const std::string& name = RewardAttributeShortName(row);
  if (name.empty()) return;
  AskReward(row, RewardQuestion(name), ConfirmWeaponAttribute);
}

namespace {

// The burst attribute at level 9 on a special weapon: the tenth point fixes its art.
bool BurstArtBecomesFixed() {
  // Used to decide whether ConfirmWeaponAttribute must give a second warning. It looks for the
  // worn weapon's serial in records 1 and 2 of the first attribute table and needs attribute code
  // 11 at exactly level 9 in either of the record's two places. At level 8 the answer is false, as
  // the next point would be the ninth.
  if (qo_Role == nullptr) return false;
  const uint16_t worn = qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex].item;
  // Only items 15901..15906 count here; for other weapons the table is not searched.
  if (worn < 15901 || worn > 15906) return false;
  const uint16_t serial = qo_Role->WieldedWeaponSerial();
  for (int32_t n = 1; n <= 2; ++n) {
    const AttributeWeaponRecordA* record = AttributeWeaponsA.At(n);
    if (record == nullptr || record->Serial != serial) continue;
    if ((record->Kind1 == 11 && record->Level1 == 9) || (record->Kind2 == 11 && record->Level2 == 9))
      return true;
  }
  return false;
}

void ApplyWeaponAttribute(const TListCallerSlots& slots, int32_t row) {
  const int32_t code = AttributeCodeOfRow(row);
  if (code == 0) return;
  // The burst attribute cannot be sent without an art. List kind 7 asks for it and receives Value1
  // as its payload; ConfirmBurstArt then sends the point and the art.
  if (code == 11) {
    ShowFeatureChoiceList(0, 7, Format("%d", slots.Value1));
    return;
  }
  if (!RewardFitsWord(slots.Value1)) return;
  // The translated code is sent, not the row: row 6 with Value1 200 gives 49/54 with byte 12 and
  // word 200.
  QueueReward(
      TMessagePacker({49, 54}).Byte(static_cast<uint8_t>(code)).Word(static_cast<uint16_t>(slots.Value1)));
}

}  // namespace

void ConfirmWeaponAttribute(const TListCallerSlots& slots, bool ok, int32_t tag) {
  if (!ok) return;
  if (tag == 5 && BurstArtBecomesFixed()) {
    // Asks through AskListQuestion directly and passes on the slots already held. AskReward would
    // capture the window again, which may show another list by now.
    AskListQuestion(tag, GB("投第10点后将无法更换「爆」属性武功！"),
                    [slots](bool answeredOk, int32_t answeredTag) {
                      ConfirmBurstAttribute(slots, answeredOk, answeredTag);
                    });
    return;
  }
  ApplyWeaponAttribute(slots, tag);
}

void ConfirmBurstAttribute(const TListCallerSlots& slots, bool ok, int32_t tag) {
  if (ok) ApplyWeaponAttribute(slots, tag);
}

void ChooseBurstArt(int32_t row) {
  const TDox_Form& form = ListForm();
  if (row < 1 || row > static_cast<int32_t>(form.Lines.size())) return;
  const std::string& text = form.Lines[static_cast<size_t>(row - 1)];
  // The tag is the index from 0, because ConfirmBurstArt uses it to read the art from DataList1.
  AskReward(row - 1, RewardQuestion(text.size() > 2 ? text.substr(2) : std::string()), ConfirmBurstArt);
}

void ConfirmBurstArt(const TListCallerSlots& slots, bool ok, int32_t tag) {
  int32_t art = 0;
  // Everything is checked before the first message, so the attribute point is not sent without its
  // art.
  if (!ok || !RewardEntry(slots.DataList1, tag, art) || !RewardFitsWord(art) || !RewardFitsWord(slots.Value1))
    return;
  const auto value = static_cast<uint16_t>(slots.Value1);
  // The point comes first and the art second, both carrying the same Value1 so that they refer to
  // the same thing. Code 11 is the burst attribute.
  QueueReward(TMessagePacker({49, 54}).Byte(11).Word(value));
  QueueReward(TMessagePacker({49, 56}).Word(static_cast<uint16_t>(art)).Word(value));
}

// --- Kinds 8 and 9: the walking art and its memory points (153/31, 153/32).

void ChooseWalkingArtAction(int32_t row) {
  // Row 1 acts at once and needs none of the checks below. Rows 2 and 3 need art 1305 in the
  // movement slot and go on to list kind 9.
  if (row == 1) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendForceAction(5, std::nullopt);
    return;
  }
  if (row != 2 && row != 3) return;
  constexpr size_t kMovementArtSlot = 7;
  if (qo_Role == nullptr || qo_Role->EquippedArts[kMovementArtSlot] != 1305) return;
  // A true result ends the choice here without a further notice from this function.
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->ShowSceneNotice(5)) return;
  // The refused scenes concern row 3 alone; row 2 still opens its list there.
  if (row == 3 && qo_SceneCtrl != nullptr && IsTravelRefusedScene(qo_SceneCtrl->SceneId)) {
    PostTicker(GB("此场景无法使用此物品"));
    return;
  }
  const TDox_Form& form = ListForm();
  const std::string records = form.DataStrings.empty() ? std::string() : form.DataStrings.front();
  // The first byte of the payload is the row as a raw value, 2 or 3, not the digit character; the
  // records from the first data string follow it unchanged.
  ShowFeatureChoiceList(0, 9, std::string(1, static_cast<char>(row)) + records);
}

void ChooseMemorySlot(int32_t row) {
  if (row < 1 || row > 10) return;
  const int32_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  // Without the services no scene can be confirmed as memorable, so the player gets the same
  // refusal as for a forbidden place.
  if (CompanionServices == nullptr || !CompanionServices->CanRememberScene(scene)) {
    PostTicker(GB("无法记忆这个地点"));
    return;
  }
  AskReward(row, GB("您想记忆这个地点吗？"), ConfirmMemorySlot);
}

void ConfirmMemorySlot(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  if (ok && RewardFitsByte(tag)) QueueReward(TMessagePacker({153, 31}).Byte(static_cast<uint8_t>(tag)));
}

void ChooseMemoryDestination(int32_t row) {
  if (row < 1 || row > 10) return;
  // Sent without a question. The chosen point is noted before the request is queued, so the note
  // is in place by the time any reply is handled.
  RewardRoleMarks.PendingMemoryPoint = static_cast<uint8_t>(row);
  QueueReward(TMessagePacker({153, 32}).Byte(static_cast<uint8_t>(row)));
}

// --- Kind 10: weapons to crystallise (155/62).

void ChooseWeaponToCrystallise(int32_t row) {
  const TDox_Form& form = ListForm();
  if (row < 1 || row > static_cast<int32_t>(form.DataStrings.size())) return;
  // The tag is the index from 0 shared by the parallel lists: DataStrings gives the name here, and
  // DataList1 to DataList3 give the item, word and grade in the answer.
  AskReward(row - 1, RewardQuestion(form.DataStrings[static_cast<size_t>(row - 1)]),
            ConfirmWeaponToCrystallise);
}

void ConfirmWeaponToCrystallise(const TListCallerSlots& slots, bool ok, int32_t tag) {
  int32_t item = 0, word = 0, grade = 0;
  // All three lists must hold the row, and all three values must fit their fields, before anything
  // is packed; a partly filled row sends nothing.
  if (!ok || !RewardEntry(slots.DataList1, tag, item) || !RewardEntry(slots.DataList2, tag, word) ||
      !RewardEntry(slots.DataList3, tag, grade))
    return;
  if (!RewardFitsWord(item) || !RewardFitsWord(word) || !RewardFitsByte(grade)) return;
  QueueReward(TMessagePacker({155, 62})
                  .Word(static_cast<uint16_t>(item))
                  .Word(static_cast<uint16_t>(word))
                  .Byte(static_cast<uint8_t>(grade)));
}

// --- Kind 11: the Q-pet merchant's services.

void ChoosePetMerchantService(int32_t row) {
  const std::string& service = RewardPetService(row);
  AskReward(row + 30, service.empty() ? std::string() : RewardQuoted(service), ConfirmPetMerchantService);
}

void ConfirmPetMerchantService(const TListCallerSlots& slots, bool ok, int32_t tag) {
  if (!ok) return;
  // The facts and the money are read when the answer arrives, not when the question was asked, so
  // a pet sent out or money spent while the box was open still counts.
  const bool follows = RewardFact(TOwnFact::PetCarried) != 0;
  const bool out = RewardFact(TOwnFact::PetOut) != 0;
  const uint32_t money = RewardMoney();
  const char* const noPet = "目前无Q宝跟随,无法使用此指令";
  const char* const shortMoney = "银两不足,无法使用此功能";
  switch (tag - 30) {
    case 1:
      if (!RewardPasses(
              {{RewardFact(TOwnFact::AllPetSlotsUsed) != 0, "你目前拥有的Q宝已达最大数量,无法再雇用!"},
               {follows, "身上已有一只Q宝,无法再购买,请先寄养"}}))
        return;
      UseMerchantCharge(slots);
      if (SpecialFunctionServices != nullptr)
        SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::PetStore, {});
      return;
    case 2:
      // The price test refuses below the limit: 499 is too little for healing, 500 is enough.
      // Boarding and resting work the same way with 1000 and 100.
      if (!RewardPasses({{!follows, noPet}, {out, "目前Q宝外出,无法治疗"}, {money < 500, shortMoney}}))
        return;
      UseMerchantCharge(slots);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendHealQPet();
      return;
    case 3:
      // The pet's money and items are tested first, so that notice wins when several refusals
      // apply.
      if (!RewardPasses({{RewardFact(TOwnFact::PetMoney) != 0 || RewardFact(TOwnFact::PetHasItems) != 0,
                          "目前Q宝还有金钱或物品,无法寄养"},
                         {!follows, noPet},
                         {out, "目前Q宝外出,无法寄放Q宝"},
                         {money < 1000, shortMoney}}))
        return;
      UseMerchantCharge(slots);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendBoardQPet();
      return;
    case 4:
      if (!RewardPasses({{RewardFact(TOwnFact::HasBoardedPet) == 0, "目前无Q宝可供领取"},
                         {follows, "身上已有一只Q宝,无法再领取,请先寄养"}}))
        return;
      UseMerchantCharge(slots);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendClaimQPet();
      return;
    case 5:
      // The supplies shop has no refusals of its own, so the charge is used whether or not a pet
      // follows.
      UseMerchantCharge(slots);
      OpenNpcShop(145);
      return;
    case 6:
      if (!RewardPasses({{!follows, noPet}, {out, "目前Q宝外出,无法休息"}, {money < 100, shortMoney}}))
        return;
      UseMerchantCharge(slots);
      if (qo_MsgSender != nullptr) qo_MsgSender->SendRestQPet();
      return;
    default:
      return;
  }
}

// --- Kind 12: nickname and name.

void ChooseNicknameOrName(int32_t row) {
  if (qo_TextInputForm == nullptr || qo_CommandForm == nullptr) return;
  if (row == 1) {
    qo_TextInputForm->AskText(GB("请输入新的外号"), [](bool ok, const std::string& text) {
      // The form is tested again inside the callback, because the text arrives later and the check
      // made when the box was opened no longer covers that moment.
      if (qo_CommandForm != nullptr) qo_CommandForm->NicknameEntered(ok, text);
    });
  } else if (row == 2 && (qo_Commute == nullptr || !qo_Commute->SecondLinkFlag)) {
    // The name change is offered while SecondLinkFlag is not set; with the flag set, row 2 does
    // nothing.
    qo_TextInputForm->AskText(GB("确定选择「更改名称」(确认后,将扣除游戏点数100点)"),
                              [](bool ok, const std::string& text) {
                                if (qo_CommandForm != nullptr) qo_CommandForm->NewNameEntered(ok, text);
                              });
  }
}

// --- Kind 13: virtual goods (49/62).

void ChooseVirtualGoods(int32_t row) {
  const TDox_Form& form = ListForm();
  int32_t item = 0;
  if (qo_Role == nullptr || !RewardEntry(form.DataList1, row - 1, item) || !RewardFitsWord(item)) return;
  const int32_t weight = ItemWeightOfRecord(ItemRecordOfNumber(static_cast<uint16_t>(item)));
  // Reaching the limit exactly is allowed: with a maximum of 100 and 90 carried, an item of weight
  // 10 passes and one of 11 is refused.
  if (qo_Role->MaxLoad() < weight + qo_Role->CurrentLoad()) {
    PostTicker(GB("空间或负重不足"));
    return;
  }
  // The slot limit is separate from the weight: 299 used slots still pass, 300 do not.
  if (qo_Role->CountCarriedSlots(false) >= 300) {
    PostTicker(GB("空间不足"));
    return;
  }
  AskReward(row - 1, GB("确定购买「") + RewardString(form.DataStrings, row - 1) + GB("」？"),
            ConfirmVirtualGoods);
}

void ConfirmVirtualGoods(const TListCallerSlots& slots, bool ok, int32_t tag) {
  int32_t item = 0;
  if (ok && RewardEntry(slots.DataList1, tag, item) && RewardFitsWord(item))
    QueueReward(TMessagePacker({49, 62}).Word(static_cast<uint16_t>(item)));
}

// --- Kind 14: expelling a gang member; the list stays open.

namespace {

// The expel list still shows the member's row as it was asked about.
bool ExpelRowStands(const std::string& title, int32_t row, const std::string& text) {
  // Reads the global pointer, which may be null, and compares title, row and text together. A row
  // number alone would not do, since the list may have been refilled or replaced while the
  // question was open.
  const TDox_Form* form = Dox_Form;
  return form != nullptr && form->Showing && form->Title == title && row >= 1 &&
         row <= static_cast<int32_t>(form->Lines.size()) && form->Lines[static_cast<size_t>(row - 1)] == text;
}

}  // namespace

void ChooseMemberToExpel(int32_t row) {
  TDox_Form& form = ListForm();
  if (row < 1 || row > static_cast<int32_t>(form.DataStrings.size()) ||
      row > static_cast<int32_t>(form.Lines.size()))
    return;
  const std::string name = form.DataStrings[static_cast<size_t>(row - 1)];
  // The player's own row is ignored without a notice.
  if (qo_Role != nullptr && name == qo_Role->GetOwnName()) return;
  const std::string title = form.Title;
  const std::string text = form.Lines[static_cast<size_t>(row - 1)];
  // Name, title and text are captured as copies, since the form they come from can change before
  // the answer. AskReward is not used because the answer needs these strings to recognise the row
  // again.
  AskListQuestion(row, GB("确定要开除「") + name + GB("」"), [name, title, text](bool ok, int32_t tag) {
    if (ok) {
      // A member found among the known players is expelled by id with an empty name; otherwise the
      // id is 0 and the name identifies the member.
      const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
      const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
      if (player != nullptr) {
        if (qo_MsgSender != nullptr) qo_MsgSender->SendExpelFromGang(static_cast<uint32_t>(player->Id), "");
      } else {
        // The name is stored before the request goes out, so it is available to whatever handles
        // the reply.
        if (qo_SceneCtrl != nullptr) qo_SceneCtrl->ExpelTargetName = name;
        if (qo_MsgSender != nullptr) qo_MsgSender->SendExpelFromGang(0, name);
      }
    }
    // The row goes and the list takes the modality back only while it still shows that member.
    if (!ExpelRowStands(title, tag, text)) return;
    // The row is removed before the modality goes back to the list; after Cancel the row stays and
    // just the modality returns.
    if (ok) RemoveListRow(*Dox_Form, tag);
    ReturnModalityToList(*Dox_Form);
  });
}

// --- Kind 15: rebirth treasures (155/56 with 7, 8 or 9).

void ChooseRebirthTreasure(int32_t row) {
  static const std::vector<std::string> names = RewardTexts({"人物三转", "属性提升", "随机财富"});
  const std::string& name = RewardTableText(names, row);
  AskReward(row, name.empty() ? std::string() : RewardQuoted(name), ConfirmRebirthTreasure);
}

void ConfirmRebirthTreasure(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  if (!ok) return;
  // Rows 2 and 3 have no conditions and become bytes 8 and 9. Row 1 is byte 7 and has to pass the
  // three checks below first.
  if (tag == 2 || tag == 3) {
    QueueReward(TMessagePacker({155, 56}).Byte(static_cast<uint8_t>(tag + 6)));
    return;
  }
  if (tag != 1) return;
  if (RewardRoleMarks.MeridiansOpened == 0) {
    PostTicker(GB("尚未舒精活脉"));
    return;
  }
  if (RewardRoleMarks.ThirdRebirthDone != 0) {
    PostTicker(GB("选项不符,你已完成人物三转"));
    return;
  }
  std::vector<TKnownArt> arts;
  if (qo_Role != nullptr) {
    // The loop stops at ArtsInUse() and not at the end of the array, so unused entries do not
    // reach the art check.
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
      arts.push_back({art.artId, art.level});
    }
  }
  if (!MeetsThirdRebirthArts(arts)) {
    PostTicker(GB("条件不足"));
    return;
  }
  QueueReward(TMessagePacker({155, 56}).Byte(7));
  TSpecialFunctionServices* features = SpecialFunctionServices;
  if (features == nullptr) return;
  // The picker made for the first time marks the third rebirth.
  if (features->OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(TFeatureWindow::FaceOff)) == 0)
    RewardRoleMarks.ThirdRebirthDone = 1;
  features->OpenFeatureWindow(TFeatureWindow::FaceOff,
                              {static_cast<int32_t>(RewardFact(TOwnFact::FactionRank)),
                               static_cast<int32_t>(RewardFact(TOwnFact::Profession)), 3});
}

// --- Kinds 16 and 17: the poke game's jackpot (49/69) and the islands (49/72).

void ChooseJackpotItem(int32_t row) {
  const TDox_Form& form = ListForm();
  if (row < 1 || row > static_cast<int32_t>(form.DataStrings.size())) return;
  // Row 3 is asked with tag 13, and ConfirmJackpotItem subtracts 11 to reach index 2 of DataList1.
  AskReward(row + 10, RewardQuestion(form.DataStrings[static_cast<size_t>(row - 1)]), ConfirmJackpotItem);
}

void ConfirmJackpotItem(const TListCallerSlots& slots, bool ok, int32_t tag) {
  int32_t item = 0;
  if (ok && RewardEntry(slots.DataList1, tag - 11, item) && RewardFitsWord(item))
    QueueReward(TMessagePacker({49, 69}).Word(static_cast<uint16_t>(item)));
}

void ChooseIsland(int32_t row) {
  const std::string& island = RewardIslandName(row);
  if (island.empty()) return;
  AskReward(row + 10, RewardQuestion(island), ConfirmIsland);
}

void ConfirmIsland(const TListCallerSlots& /*slots*/, bool ok, int32_t tag) {
  // The answer checks the range itself and does not rely on ChooseIsland having filtered the row.
  if (ok && tag - 10 >= 1 && tag - 10 <= 4)
    QueueReward(TMessagePacker({49, 72}).Byte(static_cast<uint8_t>(tag - 10)));
}

// --- Hover of the item lists.

namespace {

// The row whose tooltip shows (index and item), so that it is not shown again each frame.
int32_t rewardTooltipIndex = -1;
int32_t rewardTooltipItem = -1;

}  // namespace

void ForgetHoveredItemTooltip() {
  // No real row has index -1, so after this call the next hover cannot match and shows its tooltip
  // afresh. The item is cleared along with it, as the two are compared as a pair.
  rewardTooltipIndex = -1;
  rewardTooltipItem = -1;
}

void ShowHoveredItemTooltip(int32_t index) {
  const TDox_Form& form = ListForm();
  int32_t item = 0, word = 0, grade = 0;
  // The index counts from 0 here, unlike the rows of the choices. A row missing from any of the
  // three lists shows nothing and leaves the remembered row alone.
  if (!RewardEntry(form.DataList1, index, item) || !RewardEntry(form.DataList2, index, word) ||
      !RewardEntry(form.DataList3, index, grade))
    return;
  // While the description still shows for this row it is not shown again; once it is gone it is.
  if (ItemTooltipVisible() && index == rewardTooltipIndex && item == rewardTooltipItem) return;
  // Checked before the row is remembered, so values that do not fit are not recorded as shown.
  if (!RewardFitsWord(item) || !RewardFitsWord(word) || !RewardFitsByte(grade)) return;
  rewardTooltipIndex = index;
  rewardTooltipItem = item;
  if (ItemServices != nullptr)
    ItemServices->ShowItemTooltip(static_cast<uint16_t>(item), static_cast<uint16_t>(word),
                                  static_cast<uint8_t>(grade), 210, 80, -1);
}
