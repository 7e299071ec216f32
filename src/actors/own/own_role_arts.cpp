// Tqo_Role's reading side of the martial arts: the level of an art and its comparisons, the item
// requirement check, the closing of gaps in the art table, skill books, study results (message 104) and
// the healing art used on another person.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "items/item_definition.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "services/battle_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kReadingBook = 35041;
constexpr uint16_t kAuraBook = 35048;
constexpr uint16_t kDrillBook = 35052;
constexpr uint16_t kDrillBookArt = 1007;
// Study results of these ids change a basic skill (8001..8015) or the reading art.
constexpr uint16_t kFirstBasicSkillId = 8001;
constexpr uint16_t kReadingArtId = 55555;
// Either one equipped is enough for BeginHealingArt.
constexpr uint16_t kHealingArts[] = {1906, 1322};
// The pointer slot and kind of reading, and of a click awaited on a person.
constexpr int32_t kReadingCursor = 15;
constexpr int32_t kPersonClickCursor = 6;
constexpr uint8_t kHealingForceAction = 9;

// Without battle services the name is empty, and the notices are still put together around it.
std::string ArtNameOf(uint16_t artId) {
  return BattleServices != nullptr ? TrimBlanks(BattleServices->ArtName(artId)) : std::string();
}

// The checks of a book in their order: the first that fails is told and nothing is sent.
struct BookCheck {
  bool passes;
  const std::string& notice;
};

// Returns true when the book is refused. The conditions are all evaluated before the call, so a
// later one cannot rely on an earlier one having passed. The notices are held by reference and
// need to last only for the call.
bool FirstFailure(std::initializer_list<BookCheck> checks) {
  for (const BookCheck& check : checks) {
    if (!check.passes) {
      PostTicker(check.notice);
      return true;
    }
  }
  return false;
}

}  // namespace

// Searches the used records only and returns the first match or null. The pointer leads into the
// table: RemoveArtRecord and CompactArtRecords move records, so do not keep it across them.
const ArtRecord* Tqo_Role::FindArtRecord(uint16_t artId) const {
  for (int32_t i = 0; i < ArtsInUse(); ++i) {
    if (Arts[static_cast<size_t>(i)].artId == artId) return &Arts[static_cast<size_t>(i)];
  }
  return nullptr;
}

// Shares the const search; casting const away is valid because this object is not const here.
ArtRecord* Tqo_Role::FindArtRecord(uint16_t artId) {
  return const_cast<ArtRecord*>(std::as_const(*this).FindArtRecord(artId));
}

// A result of 0 means either no record or a record at level 0; use FindArtRecord to tell them
// apart.
int32_t Tqo_Role::GetSkillValue(uint16_t artId) const {
  const ArtRecord* art = FindArtRecord(artId);
  return art != nullptr ? art->level : 0;
}

// Without a record the level is not looked at: comparison codes 1 and 3 hold and the others fail.
bool Tqo_Role::TestSkillLevel(uint16_t artId, int32_t comparison, int64_t level) const {
  if (const ArtRecord* art = FindArtRecord(artId)) return CompareValues(art->level, comparison, level);
  return comparison == 1 || comparison == 3;
}

// Tests sex, required art and basic skill in turn; the first that fails decides.
// TakeOffUnmetEquipment relies on this answer to strip worn items.
bool Tqo_Role::MeetsRequirements(uint16_t item) const {
  const int32_t record = ItemRecordOfNumber(item);
  const uint8_t sex = ItemRequiredSexOfRecord(record);
  // A required sex of 0 admits everyone.
  if (sex != 0 && sex != Sex) return false;
  const uint16_t art = ItemRequiredArtOfRecord(record);
  if (art != 0) {
    const ArtRecord* held = FindArtRecord(art);
    if (held != nullptr && held->level < ItemRequiredArtLevelOfRecord(record)) return false;
  }
  const TSkillRequirement need = DecodeSkillRequirement(ItemRequirementCodeOfRecord(record));
  // Indexed before the kind is examined, so basicArt must be a valid index for every kind, even
  // those that do not use the skill.
  const BasicSkillRecord& skill = BasicSkills[static_cast<size_t>(need.basicArt)];
  switch (need.kind) {
    case TSkillRequirementKind::BasicArtLevel:
      return skill.level >= ItemRequiredValueOfRecord(record);
    case TSkillRequirementKind::BasicArtPoints:
      return skill.proficiency >= ItemRequiredValueOfRecord(record);
    case TSkillRequirementKind::None:
    case TSkillRequirementKind::Reading:
    case TSkillRequirementKind::Trade:
      // This test weighs the basic skills alone; the reading and trade levels are for the item-use
      // rules to check.
      return true;
  }
  return true;
}

// Fills each gap with the nearest used record behind it, which keeps the order: ids 5, 0, 0, 7, 8
// become 5, 7, 0, 0, 8 and then 5, 7, 8, 0, 0. Records move whole, and ArtCount is not touched.
void Tqo_Role::CompactArtRecords() {
  for (size_t i = 0; i + 1 < Arts.size(); ++i) {
    if (Arts[i].artId != 0) continue;
    for (size_t j = i + 1; j < Arts.size(); ++j) {
      if (Arts[j].artId == 0) continue;
      Arts[i] = Arts[j];
      Arts[j] = ArtRecord{};
      break;
    }
  }
}

// Checks the book's conditions locally, then sends the request. No value of the character changes
// here; ApplyStudyResult writes the results.
void Tqo_Role::ReadSkillBook(uint16_t book, uint16_t valueWord, uint8_t uses) {
  bool refused = false;
  switch (book) {
    case kReadingBook:
      refused = FirstFailure({{Spirit >= 15, GB("神不足")}, {ReadingArtLevel <= 50, GB("此书已阅读完毕")}});
      break;
    case kAuraBook:
      refused = FirstFailure({{Spirit >= 20, GB("神不足")}, {KillingAura > 0, GB("煞气已除")}});
      break;
    case kDrillBook: {
      // A character without a record of this art passes, since code 0 fails without one and the
      // result is negated.
      const bool belowLimit = !TestSkillLevel(kDrillBookArt, 0, 30);
      refused = FirstFailure({{Energy >= 20, GB("精不足")},
                              {Spirit >= 20, GB("神不足")},
                              {LearningPoints >= 1, GB("学习点数不足")},
                              {belowLimit, GB("武功等级过高，无法再练")}});
      break;
    }
    default:
      // Insight lowers the spirit needed, but never below 2: Insight 10 asks for 15, while Insight
      // 40 would ask for 0 and still needs 2.
      refused = FirstFailure({{ArtCount < kArtRecords, GB("可以学习的特殊武功已经满了")},
                              {Spirit >= 20 - Insight / 2 && Spirit >= 2, GB("神不足")}});
      break;
  }
  if (refused || qo_MsgSender == nullptr) return;
  if (book == kReadingBook || book == kAuraBook || book == kDrillBook) {
    qo_MsgSender->SendReadBook(book, valueWord, uses);
  } else {
    // The server decides which art another book teaches.
    qo_MsgSender->SendReadBook(book, 0, 0);
  }
  // The reading pointer appears only once the request has gone out. Its slot is loaded before the
  // cursor is switched to it.
  if ((book == kReadingBook || book == kAuraBook) && qo_Cursor != nullptr) {
    ScreenCursors().LoadSlot(kReadingCursor, ResourceRoot + "cursor\\cur29_02.ani");
    qo_Cursor->SetKind(kReadingCursor);
  }
}

// The text holds art id, level, experience, learning points and energy, parted by '@'.
// "8003@12@340@5@60" sets the third basic skill to level 12 and proficiency 340, leaves 5 learning
// points and sets Energy to 60.
void Tqo_Role::ApplyStudyResult(const std::string& text, bool quiet) {
  std::vector<int32_t> numbers;
  size_t start = 0;
  // Stops at five numbers, so whatever follows a fifth '@' is ignored.
  while (numbers.size() < 5) {
    const size_t end = text.find('@', start);
    numbers.push_back(
        StrToInt(std::string_view(text).substr(start, end == std::string::npos ? end : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A text without its five numbers is as malformed as one with a number that is not one.
  if (numbers.size() < 5) throw EConvertError("study result without its five numbers");
  // All five numbers have been read before the first member is written, so a malformed text
  // changes nothing.
  const int32_t artId = numbers[0];
  const int32_t level = numbers[1];
  const int32_t experience = numbers[2];
  LearningPoints = RangeChecked<uint16_t>(numbers[3]);
  Energy = RangeChecked<uint16_t>(numbers[4]);
  if (artId >= kFirstBasicSkillId && artId < kFirstBasicSkillId + kArtClasses) {
    BasicSkillRecord& skill = BasicSkills[static_cast<size_t>(artId - kFirstBasicSkillId)];
    skill.level = RangeChecked<uint16_t>(level);
    skill.proficiency = experience;
  } else if (artId == kReadingArtId) {
    ReadingArtLevel = RangeChecked<uint16_t>(level);
    ReadingArtExperience = experience;
  } else {
    const uint16_t id = RangeChecked<uint16_t>(artId);
    // The art's own record is preferred, then the first empty one, anywhere in the table. If there
    // is neither, the art is not stored, but points and energy stay updated.
    auto held =
        std::find_if(Arts.begin(), Arts.end(), [id](const ArtRecord& art) { return art.artId == id; });
    if (held == Arts.end())
      held = std::find_if(Arts.begin(), Arts.end(), [](const ArtRecord& art) { return art.artId == 0; });
    if (held != Arts.end()) {
      held->artId = id;
      held->level = RangeChecked<uint16_t>(level);
      held->experience = experience;
    }
    // Counted anew because the record may have been an existing one or may have filled a gap.
    ArtCount = static_cast<uint8_t>(
        std::count_if(Arts.begin(), Arts.end(), [](const ArtRecord& art) { return art.artId != 0; }));
  }
  if (!quiet) {
    PostTicker(GB("研读") + ArtNameOf(static_cast<uint16_t>(artId)) + GB("后，") + GB("目前的精：") +
               Format("%d", static_cast<int32_t>(Energy)));
  }
}

// Only prepares the healing: after the checks it arms a click, and the request is sent when a
// person is clicked. Spirit and energy are not tested again at that point.
void Tqo_Role::BeginHealingArt() {
  const bool equipped = std::any_of(EquippedArts.begin(), EquippedArts.end(), [](uint16_t art) {
    return art == kHealingArts[0] || art == kHealingArts[1];
  });
  if (!equipped) {
    PostTicker(GB("必须装备") + ArtNameOf(kHealingArts[0]) + GB("或") + ArtNameOf(kHealingArts[1]) +
               GB("才能为他人疗伤"));
    return;
  }
  if (Spirit == 0) {
    PostTicker(GB("神不足"));
    return;
  }
  if (Energy == 0) {
    PostTicker(GB("精不足"));
    return;
  }
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(kPersonClickCursor);
  // Captures nothing and reads the globals when the click comes, so it works with whatever is
  // under the pointer then.
  qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
    const Tqo_Man* person =
        dynamic_cast<const Tqo_Man*>(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
    // The cast gives null when nothing or something other than a person is under the pointer; such
    // a click sends nothing.
    if (person == nullptr || qo_MsgSender == nullptr) return;
    // A person of kind 2 (the low six bits of its kind-and-status byte) cannot be healed.
    if ((person->KindAndStatus & 0x3F) == 2) return;
    qo_MsgSender->SendForceAction(kHealingForceAction, static_cast<uint32_t>(person->PersonId));
  });
}
