// Practice with advanced-skill books, life-skill practice items and life books: the book tables, the
// starts and their checks, the repetition from the model's tick and the server's step results.
#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"
#include "ui/cursor.h"

namespace {

// The practice pointer: its cursor file, loaded as system cursor 88.
constexpr int32_t kDrillCursorKind = 88;
constexpr const char* kDrillCursorFile = "cursor\\Cur29_02.ani";
constexpr uint8_t kDrillBookMode = 0;
constexpr uint8_t kDrillLifeMode = 2;
// Goes into the role's WorkState; kDrillLifeMode has the same value 2 but goes into
// State.actionByte.
constexpr uint8_t kDrillBusy = 2;
constexpr uint32_t kDrillRepeatMs = 8000;
// The vitality figures are minimums compared with the role's Energy, an exact match being enough;
// these functions deduct nothing.
constexpr int32_t kDrillBookVitality = 40;
constexpr int32_t kDrillItemVitality = 40;
constexpr int32_t kDrillLifeBookVitality = 25;
constexpr int32_t kDrillLevelTotalCap = 400;
constexpr size_t kDrillGainNoticeBytes = 69;
// Life practice books: three ranges of 110 ids, eleven runs of ten books each; the runs' life skills.
constexpr uint16_t kDrillFirstLifeBook = 63182;
constexpr uint16_t kDrillLastLifeBook = 63511;
// Indexed by the book's run within its 110 ids; the values are kinds counted from 1.
constexpr std::array<int32_t, 11> kDrillLifeBookKinds = {6, 7, 8, 9, 3, 4, 5, 1, 10, 2, 11};
constexpr std::array<uint32_t, 3> kDrillLifeBookIntervals = {20000, 15000, 5000};
// Life-skill practice items: band 0 (levels 30..70) and band 1 (levels 71..100).
constexpr uint16_t kDrillFirstBandZeroItem = 58901;
constexpr uint16_t kDrillFirstBandOneItem = 58912;

// Advanced-skill practice books in runs of seven (levels 4..10) and of ten (levels 1..10): the first
// id of each run with its kind and grade.
struct TDrillBookRun {
  uint16_t first;
  uint8_t length;
  uint8_t kind;
  uint8_t grade;
};
// The runs join without gap or overlap from 58679 to 58900, so the order of the rows does not
// matter. Levels are worked out from the id in PracticeBookOf, so a new run must suit one of its
// three formulas.
constexpr TDrillBookRun kDrillBookRuns[] = {
    {58679, 7, 7, 1},   {58686, 7, 7, 2},  {58693, 7, 7, 3},   {58700, 7, 8, 1},  {58707, 7, 8, 2},
    {58714, 7, 8, 3},   {58721, 7, 2, 1},  {58728, 7, 2, 2},   {58735, 7, 2, 3},  {58742, 7, 3, 1},
    {58749, 7, 3, 2},   {58756, 7, 3, 3},  {58763, 7, 4, 1},   {58770, 7, 4, 2},  {58777, 7, 4, 3},
    {58784, 10, 11, 0}, {58794, 7, 5, 0},  {58801, 10, 10, 0}, {58811, 10, 6, 1}, {58821, 10, 6, 2},
    {58831, 10, 6, 3},  {58841, 10, 1, 1}, {58851, 10, 1, 2},  {58861, 10, 1, 3}, {58871, 10, 9, 1},
    {58881, 10, 9, 2},  {58891, 10, 9, 3},
};

int32_t DrillVitality() {
  return qo_Role != nullptr ? qo_Role->Energy : 0;
}

// Clears only the start tick; the next StepPractice sees the 0 and puts back the pointer and the
// role's WorkState.
void DrillStop() {
  Tmav_HighLevelSkill::State.actionStart = 0;
}

void DrillShowPointer() {
  if (qo_Role != nullptr) qo_Role->WorkState = kDrillBusy;
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(1, kDrillCursorKind, kDrillCursorFile);
}

// Kind 0 is refused, so an entry of kind 0 is never matched. A result of 0 or more also proves
// that qo_Role exists, which the callers rely on.
int32_t DrillEntryIndex(uint8_t kind, uint8_t grade) {
  if (qo_Role == nullptr || kind == 0) return -1;
  for (size_t i = 0; i < qo_Role->AdvancedSkills.size(); ++i) {
    const AdvancedSkillRecord& entry = qo_Role->AdvancedSkills[i];
    if (entry.kind == kind && entry.grade == grade) return static_cast<int32_t>(i);
  }
  return -1;
}

// The practice level of a life skill (kind 1..11) as the server's practice table holds it.
int32_t DrillPracticeLevel(int32_t kind) {
  if (qo_Role == nullptr || kind < 1 || kind > kLifeSkills) return 0;
  return qo_Role->ToolStates[static_cast<size_t>(kind - 1)].state;
}

// The chat panel's copies of the running practice follow the model's practice fields.
void DrillMirrorPractice() {
  // A one-way copy: whatever else is written to these four fields lasts until the end of the next
  // StepPractice.
  THighSkillState& s = Tmav_HighLevelSkill::State;
  s.workingValue = s.actionStart != 0 ? 1 : 0;
  s.workMode = s.actionByte;
  s.practiceItem = s.restoreItem;
  s.workIndex = s.restoreKind;
}

}  // namespace

// --- Book tables.

bool Tmav_HighLevelSkill::PracticeBookOf(uint16_t book, TPracticeBook& out) {
  for (const TDrillBookRun& run : kDrillBookRuns) {
    if (book < run.first || book >= run.first + run.length) continue;
    out.kind = run.kind;
    out.grade = run.grade;
    // This run of ten starts on an id ending in 4, so the last-digit rule below would give wrong
    // levels; counting from 58783 makes 58784 level 1 and 58793 level 10.
    if (run.first == 58784) {
      out.level = book - 58783;
    } else if (run.length == 7) {
      // Runs of seven begin at level 4: book 58703 of the run from 58700 is level 7.
      out.level = book - run.first + 4;
    } else {
      // From 58801 on the last digit names the level, 0 meaning 10.
      out.level = book % 10 == 0 ? 10 : book % 10;
    }
    return true;
  }
  return false;
}

bool Tmav_HighLevelSkill::BookFitsPoints(int32_t level, int32_t points) {
  // A level covers ten points, the upper end included: level 4 fits 31..40, while 30 points still
  // need the level 3 book. Points of 0 fit no book.
  return (level - 1) * 10 < points && points <= level * 10;
}

int32_t Tmav_HighLevelSkill::LifeBookSkillKind(uint16_t book) {
  if (book < kDrillFirstLifeBook || book > kDrillLastLifeBook) return 0;
  // The remainder drops the range, so all three ranges share one order of kinds: 63305 is offset
  // 123, remainder 13, run 1, kind 7.
  const int32_t run = ((book - kDrillFirstLifeBook) % 110) / 10;
  return kDrillLifeBookKinds[static_cast<size_t>(run)];
}

int32_t Tmav_HighLevelSkill::LifeBookNumber(uint16_t book) {
  // Runs start on ids ending in 2, so 63182 gives 1, 63190 gives 9 and the tenth book, 63191,
  // gives 0.
  return (book - 1) % 10;
}

uint32_t Tmav_HighLevelSkill::LifeBookInterval(uint16_t book) {
  if (book < kDrillFirstLifeBook || book > kDrillLastLifeBook) return kDrillLifeBookIntervals[0];
  return kDrillLifeBookIntervals[static_cast<size_t>((book - kDrillFirstLifeBook) / 110)];
}

bool Tmav_HighLevelSkill::LifeBookFitsLevel(int32_t number, int32_t practiceLevel) {
  // The formula below yields 10 for levels 90..99, which no book number reaches, so number 0 is
  // handled apart. Level 37 needs book 4; level 100 fits none.
  if (number == 0) return practiceLevel >= 90 && practiceLevel <= 99;
  return practiceLevel / 10 + 1 == number;
}

// --- Starts.

void Tmav_HighLevelSkill::StartBookPractice(uint16_t book) {
  TPracticeBook found;
  if (!PracticeBookOf(book, found)) {
    DrillStop();
    return;
  }
  const int32_t i = DrillEntryIndex(found.kind, found.grade);
  if (i < 0) {
    PostTicker(GB("你尚无此进阶技能"));
    DrillStop();
    return;
  }
  // Counted from 1 and written before the points and vitality checks, so it keeps this entry's
  // number even when one of them stops the practice.
  State.workingSkill = static_cast<uint8_t>(i + 1);
  if (!BookFitsPoints(found.level, qo_Role->AdvancedSkills[static_cast<size_t>(i)].level)) {
    PostTicker(GB("修练书的等级不符"));
    DrillStop();
    return;
  }
  if (DrillVitality() < kDrillBookVitality) {
    DrillStop();
    PostTicker(GB("精不足 无法修炼"));
    return;
  }
  State.actionByte = kDrillBookMode;
  DrillShowPointer();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHighSkillCmd6(found.grade, found.kind);
}

void Tmav_HighLevelSkill::StartLifeSkillPractice(uint16_t item) {
  if (item >= kDrillFirstLifeBook && item <= kDrillLastLifeBook) {
    StartLifeBookPractice(item);
    return;
  }
  // A 0 marks item practice. With an old book id left here, StepPractice would take mode 2 for
  // book practice and repeat that book's request.
  State.restoreItem = 0;
  if (DrillVitality() < kDrillItemVitality) {
    DrillStop();
    PostTicker(GB("精不足 无法修炼"));
  } else if (qo_Role == nullptr || qo_Role->LifeSkillLevelTotal() >= kDrillLevelTotalCap) {
    PostTicker(GB("已超过技能修练等级"));
    DrillStop();
  } else if (CheckLifeSkillItem(item)) {
    // CheckLifeSkillItem has just filled restoreKind and restoreGrade, which the request below
    // sends.
    State.actionByte = kDrillLifeMode;
    DrillShowPointer();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd49(State.restoreKind, State.restoreGrade);
  } else {
    PostTicker(GB("修练技能等级不符"));
    DrillStop();
  }
}

bool Tmav_HighLevelSkill::CheckLifeSkillItem(uint16_t item) {
  if (qo_Role == nullptr) return false;
  const bool bandZero = item >= kDrillFirstBandZeroItem && item < kDrillFirstBandZeroItem + kLifeSkills;
  const bool bandOne = item >= kDrillFirstBandOneItem && item < kDrillFirstBandOneItem + kLifeSkills;
  if (!bandZero && !bandOne) return false;
  // The position in the band is the skill's index: 58905 and 58916 both give 4, the first needing
  // level 30..70, the second 71..100.
  const int32_t index = item - (bandZero ? kDrillFirstBandZeroItem : kDrillFirstBandOneItem);
  const int32_t level = qo_Role->LifeSkills[static_cast<size_t>(index)].level;
  const bool fits = bandZero ? level >= 30 && level <= 70 : level >= 71 && level <= 100;
  if (!fits) return false;
  // Counted from 0, unlike the life books' kinds 1..11. Both fields are written after the last
  // test, so a refused item leaves the former values.
  State.restoreKind = static_cast<uint8_t>(index);
  State.restoreGrade = bandZero ? 0 : 1;
  return true;
}

void Tmav_HighLevelSkill::StartLifeBookPractice(uint16_t book) {
  if (DrillVitality() < kDrillLifeBookVitality) {
    DrillStop();
    PostTicker(GB("精不足 无法修炼"));
    return;
  }
  const int32_t kind = LifeBookSkillKind(book);
  if (kind == 0) {
    DrillStop();
    return;
  }
  if (!LifeBookFitsLevel(LifeBookNumber(book), DrillPracticeLevel(kind))) {
    PostTicker(GB("修练书的等级不符"));
    DrillStop();
    return;
  }
  State.actionByte = kDrillLifeMode;
  // Set only once the checks have passed; the non-zero id makes StepPractice repeat this book at
  // its own interval.
  State.restoreItem = book;
  DrillShowPointer();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd89(book);
}

// Tests vitality and practice level again before a repeat, as either may have left the book's
// range since the start. A failure ends the practice and forgets the book, but only missing
// vitality posts a notice.
bool Tmav_HighLevelSkill::CheckLifeBookPractice(uint16_t book) {
  const bool vital = DrillVitality() >= kDrillLifeBookVitality;
  if (!vital) PostTicker(GB("精不足 无法修炼"));
  const int32_t kind = LifeBookSkillKind(book);
  if (vital && kind != 0 && LifeBookFitsLevel(LifeBookNumber(book), DrillPracticeLevel(kind))) return true;
  DrillStop();
  State.restoreItem = 0;
  return false;
}

// --- The repetition, step 2 of the model's tick.

void Tmav_HighLevelSkill::StepPractice() {
  THighSkillState& s = State;
  const uint32_t now = FrameTick;
  if (s.actionStart != 0) {
    // Unsigned subtraction stays right when the tick counter wraps past 0.
    const uint32_t elapsed = now - s.actionStart;
    if (s.actionByte == kDrillLifeMode && s.restoreItem != 0) {
      const uint16_t book = s.restoreItem;
      // The interval is tested first because the check posts notices and can stop the practice,
      // which must not happen on every tick.
      if (elapsed > LifeBookInterval(book) && CheckLifeBookPractice(book)) {
        if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd88(book);
        s.actionStart = now;
      }
    } else if (s.actionByte == kDrillLifeMode) {
      if (elapsed > kDrillRepeatMs) {
        if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd48(s.restoreKind);
        s.actionStart = now;
      }
    } else if (s.actionByte == kDrillBookMode && elapsed > kDrillRepeatMs) {
      // The book in use is the command window's; a repeat that failed is tried again after the same time.
      StartBookPractice(qo_CommandForm != nullptr ? qo_CommandForm->pendingItemId : 0);
      s.actionStart = now;
    }
  } else if (qo_Cursor != nullptr && qo_Cursor->cursorKind == kDrillCursorKind) {
    // Reached with the practice stopped; the test for cursor 88 leaves a pointer set for another
    // purpose alone, and WorkState with it.
    qo_Cursor->SetKind(0);
    qo_Cursor->SetTargeting(false);
    if (qo_Role != nullptr) qo_Role->WorkState = 0;
  }
  // Comes last so that the copies show a stop or a new start tick within the same tick.
  DrillMirrorPractice();
}

// --- A practice step's result.

void Tmav_HighLevelSkill::ApplyPracticeResult(const std::string& body) {
  // Item id in bytes 0..1, second value in 2..3, count in 4, grade, kind and points in 5..7,
  // experience in 8..11. A body of 5..11 bytes can still deliver items.
  if (body.size() < 5) return;
  const uint16_t item = ReadWord(body);
  const uint16_t secondValue = ReadWord(body.substr(2, 2));
  const uint8_t count = static_cast<uint8_t>(body[4]);
  if (count != 0) {
    PostTicker(
        CutToWholeCharacters(GB("得到 ") + ItemNameOfRecord(DefinedItemRecord(item)), kDrillGainNoticeBytes));
    if (qo_Role != nullptr) qo_Role->ChangeItemCount(item, count, secondValue);
  }
  // The skill part is read only when it is all there.
  if (body.size() < 12 || qo_Role == nullptr) return;
  const uint8_t grade = static_cast<uint8_t>(body[5]);
  const uint8_t kind = static_cast<uint8_t>(body[6]);
  const uint8_t points = static_cast<uint8_t>(body[7]);
  const int32_t experience = ReadLong(body.substr(8, 4));
  const int32_t i = DrillEntryIndex(kind, grade);
  // With an item gained, the new values are stored without rise notices and the entry flashes;
  // PracticeCompositionPending is not touched.
  if (count != 0) {
    if (i < 0) return;
    AdvancedSkillRecord& entry = qo_Role->AdvancedSkills[static_cast<size_t>(i)];
    entry.level = points;
    entry.experience = experience;
    State.flashSkill = static_cast<uint8_t>(i + 1);
    State.flashStart = FrameTick;
    return;
  }
  if (!PracticeCompositionPending) {
    PostTicker(GB("合成失败"));
    return;
  }
  if (points >= 100) {
    PostTicker(GB("技能等级已是最高级，无需再练习"));
    PracticeCompositionPending = false;
    return;
  }
  if (i < 0) return;
  AdvancedSkillRecord& entry = qo_Role->AdvancedSkills[static_cast<size_t>(i)];
  // Both comparisons must precede the overwriting of the entry below. Points going from 32 to 35
  // post a rise of 3; a fall is stored without a rise notice.
  const bool pointsRose = points > entry.level;
  const bool experienceRose = experience >= 0 && experience > entry.experience;
  if (pointsRose) PostTicker(GB("等级上升") + Format("%d", points - entry.level));
  if (experienceRose) {
    // Widened to 64 bits because the difference of two 32-bit values can exceed 32 bits when the
    // stored one is negative.
    const int64_t rise = static_cast<int64_t>(experience) - entry.experience;
    PostTicker(GB("经验值上升") + Format("%lld", static_cast<long long>(rise)));
  }
  if (!pointsRose && !experienceRose) PostTicker(GB("练习技能"));
  entry.level = points;
  entry.experience = experience;
  PracticeCompositionPending = false;
}
