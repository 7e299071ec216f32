// The choice callbacks of the store group's feature lists and the answers of their questions: each
// question takes a copy of the list's slots, and its answer sends from that copy.
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_lists_stores.h"
#include "features/lists/list_recipes.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "ui/editor.h"
#include "ui/widget_text.h"

namespace {

// First byte of each message queued here; the constant beside it is the second byte and tells the
// actions apart.
constexpr uint8_t kAnswerType = 49;
constexpr uint8_t kAnswerTakeMaterials = 105;
constexpr uint8_t kAnswerStoreMaterial = 106;
constexpr uint8_t kAnswerWeaponBurstArt = 116;
constexpr uint8_t kAnswerForgetAttribute = 118;
constexpr uint8_t kAnswerTakeFromBox = 122;
constexpr uint8_t kAnswerStrikeCrystal = 125;
constexpr uint8_t kAnswerStrikeTwoCrystals = 126;
constexpr uint8_t kAnswerOffering = 141;
constexpr uint8_t kAnswerFlowers = 142;
constexpr uint8_t kAnswerGuardian = 148;
constexpr uint8_t kAnswerDismissGuardian = 149;
constexpr uint8_t kAnswerSkillItem = 162;

constexpr uint16_t kAnswerFlowerItem = 37185;
// With three bytes at most 999 can be typed. The editor is shared, so the limit holds only while a
// material count is being asked.
constexpr int32_t kAnswerCountEditorBytes = 3;
constexpr int32_t kAnswerEditorBytes = 16;
constexpr size_t kAnswerCrystalIdDigits = 5;
// This kind and the next are not sent: they open a follow-up list through ShowFeatureChoiceList.
constexpr int32_t kAnswerMaterialListKind = 21;
constexpr int32_t kAnswerSecondCrystalKind = 29;

// The hint of a true-martial effect: screen point, line height, colour.
constexpr int32_t kHintX = 333;
constexpr int32_t kHintY = 320;
constexpr int32_t kHintLineHeight = 16;
constexpr uint16_t kHintColour = 31;

// Skill items of kinds 37..43.
constexpr int32_t kLifeSkillItem = 28299;
constexpr int32_t kAdvancedSkillItem = 28300;
constexpr int32_t kThirdTierSkillItem = 28301;
// Both ends belong to the range, so 28302, 28303, 28304 and 28305 take their tier from the chosen
// row instead of from the item.
constexpr int32_t kFirstAllTierItem = 28302;
constexpr int32_t kLastAllTierItem = 28305;

using TStoreAnswer = void (*)(const TListCallerSlots& asked, int32_t tag);

// The entry at a 0-based index; outside the list: ERangeError.
int32_t EntryAt(const std::vector<int32_t>& list, int32_t index) {
  // An empty list throws for every index. Callers pass row - 1, so a row of 0 ends here as well.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) throw ERangeError();
  return list[static_cast<size_t>(index)];
}

// The result refers into the given list, so it must not be kept after that list changes or goes
// away.
const std::string& TextAt(const std::vector<std::string>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) throw ERangeError();
  return list[static_cast<size_t>(index)];
}

void QueueAnswer(const TMessagePacker& message) {
  Tqo_MsgSender::Queue(message.Bytes());
}

uint16_t AsWord(int32_t value) {
  return RangeChecked<uint16_t>(value);
}

uint8_t AsByte(int32_t value) {
  return RangeChecked<uint8_t>(value);
}

// The shared OK/Cancel box asks `text` with `tag`; OK runs the answer on the slots as they were asked.
void AskStoreQuestion(int32_t tag, const std::string& text, TStoreAnswer answer) {
  AskListQuestion(tag, text, [asked = ListForm().CaptureSlots(), answer](bool ok, int32_t answeredTag) {
    // Cancel ends here with nothing sent. The tag handed back by the box is the only thing that
    // tells the answer which row was chosen.
    if (ok) answer(asked, answeredTag);
  });
}

// "确定选择「name」？" for the row's name (DataStrings), with the tag.
void AskAboutRowName(int32_t row, int32_t tag, TStoreAnswer answer) {
  // An invalid row throws here, before a question appears. The tag is separate from the row
  // because the answers differ: most index with the tag directly and need row - 1, while the
  // guardian ones subtract 1 themselves and need row. Change both sides together, or the
  // neighbouring entry is sent.
  const std::string& name = TextAt(ListForm().DataStrings, row - 1);
  AskStoreQuestion(tag, GB("确定选择「") + name + GB("」？"), answer);
}

void SetCountEditorBytes(int32_t bytes) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(bytes);
}

void ConfirmMaterialCount(const TListCallerSlots& asked, int32_t row, bool ok, int32_t value) {
  // The normal limit comes back first, before the lookup that can throw and before the early
  // returns, so that no path leaves the editor at three bytes.
  SetCountEditorBytes(kAnswerEditorBytes);
  const int32_t count = EntryAt(asked.DataList2, row - 1);
  // Both ends are allowed: with a count of 5, the values 1 to 5 pass, while 0 and 6 give the
  // ticker text and send nothing.
  if (value > count || value <= 0) {
    PostTicker(GB("请输入正确数字"), 0);
    return;
  }
  if (!ok) return;
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerStoreMaterial})
                  .Byte(0)
                  .Word(AsWord(EntryAt(asked.DataList1, row - 1)))
                  .Word(AsWord(value)));
}

void ConfirmWeaponBurstArt(const TListCallerSlots& asked, int32_t tag) {
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerWeaponBurstArt})
                  .Word(AsWord(EntryAt(asked.DataList1, tag)))
                  .Word(AsWord(asked.Value1)));
}

// The order is the reverse of the weapon burst art message: here the list's own value goes first
// and the chosen entry second.
void ConfirmAttributeToForget(const TListCallerSlots& asked, int32_t tag) {
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerForgetAttribute})
                  .Word(AsWord(asked.Value2))
                  .Word(AsWord(EntryAt(asked.DataList1, tag))));
}

void ConfirmCrystalToStrike(const TListCallerSlots& asked, int32_t tag) {
  // Read and narrowed before the bag item is used, so that a bad entry throws while nothing has
  // been spent.
  const uint16_t crystal = AsWord(EntryAt(asked.DataList1, tag));
  if (qo_Role != nullptr) qo_Role->UseBagItem(3, asked.Value1, 0);
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerStrikeCrystal}).Word(crystal));
}

void ConfirmFirstCrystal(const TListCallerSlots& asked, int32_t tag) {
  const int32_t crystal = EntryAt(asked.DataList1, tag);
  // Joins two numbers as decimal text for the next list: crystal 12345 with Value1 7 gives
  // "123457". ConfirmSecondCrystal splits it again by position, so the crystal id must have
  // exactly five digits.
  ShowFeatureChoiceList(0, kAnswerSecondCrystalKind, Format("%d%d", crystal, asked.Value1));
}

// Value1 holds the first crystal's id in its first five digits and the bag-3 slot of the hammer in the
// rest; a value without a slot raises EConvertError and nothing is used or sent.
void ConfirmSecondCrystal(const TListCallerSlots& asked, int32_t tag) {
  // For example 1234512 splits into crystal 12345 and slot 12. Both parts and the second crystal
  // are worked out before UseBagItem, so a failure in any of them leaves the hammer unused.
  const std::string digits = Format("%d", asked.Value1);
  const uint16_t first = AsWord(StrToInt(digits.substr(0, kAnswerCrystalIdDigits)));
  const int32_t slot =
      StrToInt(digits.size() > kAnswerCrystalIdDigits ? digits.substr(kAnswerCrystalIdDigits) : "");
  const uint16_t second = AsWord(EntryAt(asked.DataList1, tag));
  if (qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerStrikeTwoCrystals}).Word(first).Word(second));
}

// Consigning and recalling share one message number; the byte after it, 1 here and 2 for
// recalling, tells them apart. The tag is the row counted from 1.
void ConfirmGuardianToConsign(const TListCallerSlots& asked, int32_t tag) {
  QueueAnswer(
      TMessagePacker({kAnswerType, kAnswerGuardian}).Byte(1).Byte(AsByte(EntryAt(asked.DataList1, tag - 1))));
}

void ConfirmGuardianToRecall(const TListCallerSlots& asked, int32_t tag) {
  QueueAnswer(
      TMessagePacker({kAnswerType, kAnswerGuardian}).Byte(2).Byte(AsByte(EntryAt(asked.DataList1, tag - 1))));
}

void ConfirmGuardianToDismiss(const TListCallerSlots& asked, int32_t tag) {
  QueueAnswer(
      TMessagePacker({kAnswerType, kAnswerDismissGuardian}).Byte(AsByte(EntryAt(asked.DataList1, tag - 1))));
}

// Skill s, tier, extra byte and the skill item: the item tells which list the row came from.
void ConfirmSkillForItem(const TListCallerSlots& asked, int32_t tag) {
  const uint8_t skill = AsByte(EntryAt(asked.DataList1, tag));
  const int32_t item = asked.Value1;
  // Tier and extra byte depend on the item. With item 28303, a row whose DataList2 is 2 and
  // DataList3 is 4 sends tier 2 and extra 4; with DataList2 at 3 it sends tier 3 and extra 0.
  uint8_t tier = 0;
  int32_t extra = 0;
  if (item == kLifeSkillItem) {
    tier = 1;
  } else if (item == kAdvancedSkillItem) {
    tier = 2;
    // DataList3 is read for tier 2 alone, so the other tiers do not need an entry there.
    extra = EntryAt(asked.DataList3, tag);
  } else if (item == kThirdTierSkillItem) {
    tier = 3;
  } else if (item >= kFirstAllTierItem && item <= kLastAllTierItem) {
    const int32_t rowTier = EntryAt(asked.DataList2, tag);
    // A row with another tier sends nothing, like an item outside the known ones below.
    if (rowTier != 1 && rowTier != 2 && rowTier != 3) return;
    tier = static_cast<uint8_t>(rowTier);
    if (rowTier == 2) extra = EntryAt(asked.DataList3, tag);
  } else {
    return;
  }
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerSkillItem})
                  .Byte(skill)
                  .Byte(tier)
                  .Byte(AsByte(extra))
                  .Word(AsWord(item)));
}

// Without an own role the offering messages still go out, with slot 0.
uint8_t OfferingSlotByte() {
  return qo_Role != nullptr ? qo_Role->OfferingSlot : 0;
}

}  // namespace

void ChooseMaterialToStore(int32_t row) {
  // One copy serves both the prompt and the answer, so the count shown is the one the typed number
  // is checked against.
  TListCallerSlots asked = ListForm().CaptureSlots();
  const std::string& name = TextAt(asked.DataStrings, row - 1);
  const int32_t count = EntryAt(asked.DataList2, row - 1);
  const std::string prompt =
      GB("确定选择「") + name + GB("」？") + GB("  请输入数量 1..") + Format("%d", count);
  // Set after the lookups that can throw and before the number is asked; ConfirmMaterialCount
  // undoes it.
  SetCountEditorBytes(kAnswerCountEditorBytes);
  AskListNumber(prompt, [asked = std::move(asked), row](bool ok, int32_t value) {
    ConfirmMaterialCount(asked, row, ok, value);
  });
}

void ChooseMaterialBoxAction(int32_t row) {
  if (row == 1) {
    ShowFeatureChoiceList(0, kAnswerMaterialListKind, "");
  } else if (row == 2) {
    QueueAnswer(TMessagePacker({kAnswerType, kAnswerTakeMaterials}));
  }
}

void ChooseWeaponBurstArt(int32_t row) {
  const std::string& line = TextAt(ListForm().Lines, row - 1);
  // Drops the first two bytes of the shown line, which is one full-width GB character or two ASCII
  // ones. The size test keeps substr from throwing on a shorter line; such a line gives an empty
  // name.
  const std::string art = line.size() > 2 ? line.substr(2) : std::string();
  AskStoreQuestion(row - 1, GB("确定选择「") + art + GB("」？"), ConfirmWeaponBurstArt);
}

void ChooseAttributeToForget(int32_t row) {
  AskAboutRowName(row, row - 1, ConfirmAttributeToForget);
}

void ChooseStorageBoxAction(int32_t row) {
  if (row == 1) {
    // Sent at once without a question, so Value1 is read from the live list and no copy is needed.
    QueueAnswer(TMessagePacker({kAnswerType, kAnswerTakeFromBox}).Byte(AsByte(ListForm().Value1)));
  } else if (row == 2) {
    if (GrowthServices != nullptr) GrowthServices->OpenStorageBoxWindow(0);
  }
}

void ChooseCrystalToStrike(int32_t row) {
  AskAboutRowName(row, row - 1, ConfirmCrystalToStrike);
}

// Sends nothing itself: OK opens the second crystal list, and only the answer there uses the
// hammer and sends both ids.
void ChooseFirstCrystal(int32_t row) {
  AskAboutRowName(row, row - 1, ConfirmFirstCrystal);
}

void ChooseSecondCrystal(int32_t row) {
  AskAboutRowName(row, row - 1, ConfirmSecondCrystal);
}

void ChooseOffering(int32_t row) {
  const uint16_t item = AsWord(EntryAt(ListForm().DataList1, row - 1));
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerOffering}).Word(item).Byte(OfferingSlotByte()));
}

void OfferFlowers(int32_t /*row*/) {
  QueueAnswer(TMessagePacker({kAnswerType, kAnswerFlowers}).Word(kAnswerFlowerItem).Byte(OfferingSlotByte()));
}

void ChooseGuardianToConsign(int32_t row) {
  AskAboutRowName(row, row, ConfirmGuardianToConsign);
}

void ChooseGuardianToRecall(int32_t row) {
  AskAboutRowName(row, row, ConfirmGuardianToRecall);
}

void ChooseGuardianToDismiss(int32_t row) {
  AskAboutRowName(row, row, ConfirmGuardianToDismiss);
}

void ChooseSkillForItem(int32_t row) {
  AskAboutRowName(row, row - 1, ConfirmSkillForItem);
}

void ShowTrueMartialHint(int32_t index) {
  const std::string hint = Utf8ToGb(TrueMartialEffect(index).hint);
  // The length is counted in GB bytes, so the conversion must come first. Each byte adds 10 to the
  // wrap width: eight full-width characters are 16 bytes and give 160.
  const auto wrap = static_cast<int32_t>(hint.size()) * 10;
  DrawWidgetText(0, kHintX, kHintY, 1, kHintColour, 0, wrap, kHintLineHeight, hint);
}
