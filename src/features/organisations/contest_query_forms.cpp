// The contest query windows: layout, drawing and menu of the family, the queries they send and the
// lines each reply fills.
#include "features/organisations/contest_query_forms.h"

#include <algorithm>
#include <cstring>

#include "actors/own/contest_choice.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/name_plate_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kContestFormLeft = 250;
constexpr int32_t kContestFormTop = 80;
constexpr int32_t kContestTitleTop = 40;
constexpr int32_t kContestSecondTitleTop = 70;
constexpr int32_t kContestTitleWrap = 192;
constexpr int32_t kContestResultWrap = 256;
constexpr int32_t kContestHoverHeight = 16;
constexpr uint16_t kContestTitleColour = 0xF800;
constexpr uint16_t kContestHoverText = 0x001F;
constexpr uint16_t kContestHoverBack = 0x07E0;
constexpr uint16_t kContestMenuColour = 0x0841;
constexpr uint16_t kContestLineColour = 0x001F;
// The size of the double that Date copies out; the two must stay equal.
constexpr size_t kContestDateBytes = 8;

// The message 155 sub-codes of the queries.
constexpr uint8_t kPersonalQuery = 3;
constexpr uint8_t kPersonalHistoryQuery = 4;
constexpr uint8_t kSchoolQuery = 7;
constexpr uint8_t kSchoolHistoryQuery = 8;
constexpr uint8_t kNpcTeamQuery = 13;

// The payload of a reply read from its start; a field that runs past the end is not taken, so a cut
// payload ends its list where the last whole field ends.
class TContestPayload {
 public:
  // Holds a view, not a copy, so the reply's bytes must outlive the reader. Name and Date eat from
  // the front; the other methods leave the position alone.
  explicit TContestPayload(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return bytes_.empty(); }
  size_t Left() const { return bytes_.size(); }
  // A name: one length byte and that many bytes of text.
  bool Name(std::string& name) {
    if (bytes_.empty()) return false;
    // The cast matters where char is signed: a length above 127 would otherwise turn negative and
    // then huge.
    const size_t length = static_cast<uint8_t>(bytes_[0]);
    // Checked before anything is taken, so a cut name leaves the bytes in place for the caller.
    // The bytes 3, A, B, C, 7 yield "ABC" and leave the 7; a length of 0 is a valid empty name.
    if (bytes_.size() - 1 < length) return false;
    name.assign(bytes_.substr(1, length));
    bytes_.remove_prefix(1 + length);
    return true;
  }
  // An 8-byte date-time double.
  bool Date(double& moment) {
    if (bytes_.size() < kContestDateBytes) return false;
    // Copied bytewise because the date can start at any offset, where reading it through a double
    // pointer could be misaligned.
    std::memcpy(&moment, bytes_.data(), kContestDateBytes);
    bytes_.remove_prefix(kContestDateBytes);
    return true;
  }
  uint8_t ByteAt(size_t index) const {
    // Reads relative to what is left, without taking it. Past the end it gives 0, which the school
    // results use for missing counts.
    return index < bytes_.size() ? static_cast<uint8_t>(bytes_[index]) : 0;
  }
  std::string Rest() const { return std::string(bytes_); }

 private:
  std::string_view bytes_;
};

// "  <wins> 胜 <losses> 负".
std::string ContestScoreLine(int32_t wins, int32_t losses) {
  return "  " + Format("%d", wins) + GB(" 胜 ") + Format("%d", losses) + GB(" 负");
}

// The school's name of the title; codes outside the built-in schools (the own-school action's codes
// above 100) have none.
std::string ContestSchoolName(uint16_t school) {
  // An empty name is a normal result; the titles then show their fixed part alone.
  if (school < kFirstBuiltInSchool || school > kLastBuiltInSchool) return {};
  return BuiltInSchoolName(school);
}

void SendContestQuery(uint8_t subCode, const std::string& fields) {
  // The queries of all these windows pass through here; without a sender they are dropped
  // silently.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(subCode, fields);
}

std::string ContestByte(uint8_t value) {
  // Built by count and character, so that the value 0 still gives a string of one byte.
  return std::string(1, static_cast<char>(value));
}

// The history lines: the count held, the contest asked and up to `most` names, numbered from 1.
void FillContestHistory(std::vector<std::string>& lines, uint16_t held, uint16_t number,
                        std::string_view names, size_t most) {
  // The lines are replaced, not extended, so a second reply does not pile up under the first.
  lines.clear();
  lines.push_back(GB("比赛已举办 ") + Format("%u", held) + GB(" 届"));
  lines.push_back(GB(" 第 ") + Format("%u", number) + GB(" 届 比赛成绩"));
  TContestPayload payload(names);
  std::string name;
  // The limit is tested before a name is taken. With most = 1 the list stops after one name even
  // if more follow; a cut name ends it early.
  for (size_t k = 1; k <= most && payload.Name(name); ++k)
    lines.push_back("   " + Format("%zu", k) + " " + name);
}

// Every name to the end, each with the prefix.
void AddContestNames(std::vector<std::string>& lines, TContestPayload& payload, const std::string& prefix) {
  std::string name;
  while (payload.Name(name)) lines.push_back(prefix + name);
}

// A heading and every name with the prefix.
void FillContestNameList(std::vector<std::string>& lines, const std::string& heading, std::string_view bytes,
                         const std::string& prefix) {
  lines.clear();
  // The heading goes in before the bytes are looked at, so an empty reply still shows that an
  // answer came.
  lines.push_back(heading);
  TContestPayload payload(bytes);
  AddContestNames(lines, payload, prefix);
}

// "比赛成绩" and the player or team line; false when the name is cut short.
bool StartContestResults(std::vector<std::string>& lines, TContestPayload& payload,
                         const std::string& label) {
  lines.clear();
  lines.push_back(GB("比赛成绩"));
  std::string name;
  // On a cut name the heading stays in the lines, and callers return without adding scores.
  if (!payload.Name(name)) return false;
  lines.push_back(label + name);
  return true;
}

// The preliminary round's wins and losses, and the final's when exactly four bytes follow the name.
void FillContestRounds(std::vector<std::string>& lines, std::string_view bytes, const std::string& label) {
  TContestPayload payload(bytes);
  // Left counts what follows the name. Two or three bytes show the preliminary round alone, four
  // show both, and fewer than two or more than four never reach the final.
  if (!StartContestResults(lines, payload, label) || payload.Left() < 2) return;
  lines.push_back(GB("初赛"));
  // Wins come before losses: the bytes 5, 1, 2, 0 read as 5 wins and 1 loss, then 2 wins and 0
  // losses in the final.
  lines.push_back(ContestScoreLine(payload.ByteAt(0), payload.ByteAt(1)));
  if (payload.Left() != 4) return;
  lines.push_back(GB("决赛"));
  lines.push_back(ContestScoreLine(payload.ByteAt(2), payload.ByteAt(3)));
}

// Whether a schedule's date is shown: the personal contest shows every date but 0, the school contest
// only dates above 0.
bool ContestDateShown(double moment, bool aboveZeroOnly) {
  // The two differ for negative dates alone: the personal contest shows them, the school contest
  // treats them as no schedule.
  return aboveZeroOnly ? moment > 0 : moment != 0;
}

// The own schedule: the opponent and each date to the end, or the text of no schedule.
void FillContestOwnSchedule(std::vector<std::string>& lines, std::string_view bytes, bool aboveZeroOnly,
                            const std::string& none) {
  lines.clear();
  TContestPayload payload(bytes);
  std::string opponent;
  lines.push_back(GB("个人预定赛程"));
  if (!payload.Name(opponent)) return;
  lines.push_back(GB("对手 ") + opponent);
  double moment = 0;
  // Each whole group of eight bytes gives its own entry: 16 bytes after the name make two, and a
  // shorter remainder is ignored.
  while (payload.Date(moment)) {
    if (ContestDateShown(moment, aboveZeroOnly)) {
      lines.push_back(GB("预计比赛时间"));
      lines.push_back("  " + ContestDisplayDate(moment));
    } else {
      lines.push_back(none);
    }
  }
}

// A player's schedule: the player, one date and, when it is shown, the opponent (the rest of the
// payload) and the date.
void FillContestPlayerSchedule(std::vector<std::string>& lines, std::string_view bytes, bool aboveZeroOnly,
                               const std::string& none) {
  lines.clear();
  TContestPayload payload(bytes);
  std::string player;
  lines.push_back(GB("玩家赛程"));
  if (!payload.Name(player)) return;
  lines.push_back(GB("选手 ") + player);
  double moment = 0;
  if (!payload.Date(moment)) return;
  if (ContestDateShown(moment, aboveZeroOnly)) {
    // The opponent here has no length byte: everything after the date is the name. Hence the date
    // must be taken first, although it is shown last.
    lines.push_back(GB("对手 ") + payload.Rest());
    lines.push_back(GB("预计比赛时间"));
    lines.push_back("  " + ContestDisplayDate(moment));
  } else {
    lines.push_back(none);
  }
}

const bool kWugonRaceRegistered =
    RegisterWindowFactory("Tqo_WugonRaceForm", []() -> Tqo_GrBasic* { return new Tqo_WugonRaceForm; });
const bool kWugonHistoryRegistered =
    RegisterWindowFactory("Tqo_WugonHistoryForm", []() -> Tqo_GrBasic* { return new Tqo_WugonHistoryForm; });
const bool kFactionRaceRegistered =
    RegisterWindowFactory("Tqo_FactionRaceForm", []() -> Tqo_GrBasic* { return new Tqo_FactionRaceForm; });
const bool kFactionHistoryRegistered = RegisterWindowFactory(
    "Tqo_FactionHistoryForm", []() -> Tqo_GrBasic* { return new Tqo_FactionHistoryForm; });
const bool kNpcRaceRegistered =
    RegisterWindowFactory("Tzeb_NpcRaceForm", []() -> Tqo_GrBasic* { return new Tzeb_NpcRaceForm; });

// The window of the global, made and registered when missing.
template <typename Form>
Form& ContestFormOf(Form*& global) {
  if (global == nullptr) {
    // The parameter is a reference to the global pointer, so this assignment is what later calls
    // and the reply handlers find.
    global = new Form;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
  }
  return *global;
}

}  // namespace

Tqo_WugonRaceForm* qo_WugonRaceForm = nullptr;
Tqo_WugonHistoryForm* qo_WugonHistoryForm = nullptr;
Tqo_FactionRaceForm* qo_FactionRaceForm = nullptr;
Tqo_FactionHistoryForm* qo_FactionHistoryForm = nullptr;
Tzeb_NpcRaceForm* zeb_NpcRaceForm = nullptr;

std::string ContestDisplayDate(double moment) {
  try {
    return DateTimeToDisplayText(moment);
  } catch (const EConvertError&) {
    // A number that is no valid date gives an empty text, so one bad value in a reply does not
    // lose the lines around it.
    return {};
  }
}

// --- The family -------------------------------------------------------------------------------------

TContestQueryForm::TContestQueryForm(int32_t menuTopY, int32_t firstResultY, int32_t titleX)
    : menuTop(menuTopY), firstResultTop(firstResultY), titleLeft(titleX) {
  SetBounds(kContestFormLeft, kContestFormTop, kWidth, kHeight);
  backgroundPicture = FindInterfacePictureId("ash004");
  visible = false;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(264, 16, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
}

int32_t TContestQueryForm::MenuLineAt(int32_t x, int32_t y) const {
  // The point comes in screen coordinates and is made relative to the window, because the line
  // positions are.
  const int32_t mx = x - left;
  const int32_t my = y - top;
  const std::vector<std::string>& menu = MenuLines();
  for (size_t i = 0; i < menu.size(); ++i) {
    const int32_t lineTop = menuTop + kMenuPitch * static_cast<int32_t>(i);
    // Eight pixels per byte of text plus two: a line of 16 bytes reacts up to 130 pixels right of
    // kMenuLeft. Paint uses the same sum as its wrap width, so change both together.
    const int32_t right = kMenuLeft + 2 + 8 * static_cast<int32_t>(menu[i].size());
    // All four edges belong to the line; where two lines touch, the upper one wins because it is
    // tested first.
    if (mx >= kMenuLeft && mx <= right && my >= lineTop && my <= lineTop + kContestHoverHeight)
      return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t TContestQueryForm::ResultLineAdvance(const std::string& line) {
  // Rounds up to whole rows: kBytesPerRow bytes take one row and one byte more takes two. An empty
  // line advances by 0, so a visible gap needs a line with at least a space.
  return kLineHeight * static_cast<int32_t>((line.size() + kBytesPerRow - 1) / kBytesPerRow);
}

void TContestQueryForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  const std::vector<std::string> titles = TitleLines();
  const int32_t titleTops[] = {kContestTitleTop, kContestSecondTitleTop};
  // There are positions for two titles; further ones would be left out.
  for (size_t i = 0; i < titles.size() && i < std::size(titleTops); ++i)
    DrawWidgetText(2, left + titleLeft, top + titleTops[i], 1, kContestTitleColour, 0, kContestTitleWrap,
                   kLineHeight, titles[i]);
  // Worked out on each paint with the test that clicks use, so the highlighted line is the one a
  // click would choose. Without a window manager nothing is highlighted.
  const int32_t hovered =
      qo_MenuHandler != nullptr ? MenuLineAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  const std::vector<std::string>& menu = MenuLines();
  for (size_t i = 0; i < menu.size(); ++i) {
    const int32_t lineTop = top + menuTop + kMenuPitch * static_cast<int32_t>(i);
    const int32_t wrap = 8 * static_cast<int32_t>(menu[i].size()) + 2;
    if (static_cast<int32_t>(i) == hovered) {
      DrawSmallWidgetText(left + kMenuLeft, lineTop, 0, kContestHoverText, kContestHoverBack, wrap,
                          kLineHeight, menu[i]);
    } else {
      DrawSmallWidgetText(left + kMenuLeft, lineTop, 1, kContestMenuColour, 0, wrap, kLineHeight, menu[i]);
    }
  }
  int32_t y = top + firstResultTop;
  for (const std::string& line : lines) {
    DrawSmallWidgetText(left + kMenuLeft, y, 1, kContestLineColour, 0, kContestResultWrap, kLineHeight, line);
    // Moves on by the rows the line wraps to, so a long name does not run into the next line.
    y += ResultLineAdvance(line);
  }
}

bool TContestQueryForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The point is tested against the picture itself, so transparent parts of the background do not
  // claim the pointer.
  if (InterfacePictureOpaqueAt(backgroundPicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

void TContestQueryForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t line = MenuLineAt(x, y);
  // Clicks beside the menu give -1 and do nothing; the derived window decides what a line number
  // means.
  if (line >= 0) MenuLineChosen(line);
}

void TContestQueryForm::FocusForm() {
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  // A hide still queued from an earlier close is withdrawn before the window gets the focus, or it
  // could vanish again after opening.
  qo_MenuHandler->UnqueueHide(this);
  qo_MenuHandler->FocusWidget(this);
}

void TContestQueryForm::AskPlayerName(std::function<void(const std::string& name)> send) {
  if (qo_TextInputForm == nullptr) return;
  // The answer comes through a callback, so send is moved into it and must not refer to locals of
  // the function that asked. A cancelled or empty answer sends nothing.
  qo_TextInputForm->AskText(GB("请输入玩家姓名"), [send = std::move(send)](bool ok, const std::string& name) {
    if (ok && !name.empty()) send(name);
  });
}

void TContestQueryForm::AskContestNumber(std::function<void(uint16_t number)> send) {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(GB("请输入查询届数"), 0, [send = std::move(send)](bool ok, int32_t number) {
    // The range is checked before the cast: 65536 would otherwise be sent as 0. Numbers outside it
    // are dropped without a notice.
    if (ok && number >= 1 && number <= 65535) send(static_cast<uint16_t>(number));
  });
}

// --- The personal contest -------------------------------------------------------------------------

Tqo_WugonRaceForm::Tqo_WugonRaceForm() : TContestQueryForm(80, 170) {}

Tqo_WugonRaceForm::~Tqo_WugonRaceForm() {
  // Resets the global for the shared instance alone, as the factory registered above can create
  // separate ones.
  if (qo_WugonRaceForm == this) qo_WugonRaceForm = nullptr;
}

std::vector<std::string> Tqo_WugonRaceForm::TitleLines() const {
  return {GB("请点选查询项目")};
}

const std::vector<std::string>& Tqo_WugonRaceForm::MenuLines() const {
  // Static because a reference is returned and both painting and hit testing ask for it
  // repeatedly. The order is fixed by the cases of MenuLineChosen.
  static const std::vector<std::string> menu = {GB("本身赛程预定时间"), GB("玩家下一场比赛对手及时间"),
                                                GB("玩家比赛成绩"), GB("晋级前八强名单")};
  return menu;
}

void Tqo_WugonRaceForm::Open(uint8_t kind) {
  contestKind = kind;
  // Drops the last reply, which may belong to another contest kind.
  lines.clear();
  FocusForm();
}

void Tqo_WugonRaceForm::MenuLineChosen(int32_t line) {
  // The personal menu's query numbers: own schedule 1, a player's schedule 2, the last eight 3 and a
  // player's results 4.
  const uint8_t kind = contestKind;
  // Kind is copied into the callback, so a name typed later goes with the contest that was open
  // when the question was asked. For kind 2 and query 4 the fields are the bytes 2 and 4, then the
  // name without a length byte.
  const auto sendWithName = [kind](uint8_t query) {
    return [kind, query](const std::string& name) {
      SendContestQuery(kPersonalQuery, ContestByte(kind) + ContestByte(query) + name);
    };
  };
  switch (line) {
    case 0:
      SendContestQuery(kPersonalQuery, ContestByte(kind) + ContestByte(1));
      break;
    case 1:
      AskPlayerName(sendWithName(2));
      break;
    case 2:
      // Menu order and query numbers part here: the third line asks query 4 and the fourth asks
      // query 3. Reordering the menu means moving these cases too.
      AskPlayerName(sendWithName(4));
      break;
    case 3:
      SendContestQuery(kPersonalQuery, ContestByte(kind) + ContestByte(3));
      break;
    default:
      break;
  }
}

void Tqo_WugonRaceForm::ShowOwnSchedule(std::string_view bytes) {
  // False picks the personal rule for dates, under which just 0 means no schedule.
  FillContestOwnSchedule(lines, bytes, false, GB("已无赛程"));
}

void Tqo_WugonRaceForm::ShowPlayerSchedule(std::string_view bytes) {
  FillContestPlayerSchedule(lines, bytes, false, GB("已无赛程"));
}

void Tqo_WugonRaceForm::ShowResults(std::string_view bytes) {
  FillContestRounds(lines, bytes, GB("选手 "));
}

void Tqo_WugonRaceForm::ShowTopEight(std::string_view bytes) {
  FillContestNameList(lines, GB("前八强名单"), bytes, "  ");
}

// --- The personal contest's history ----------------------------------------------------------------

Tqo_WugonHistoryForm::Tqo_WugonHistoryForm() : TContestQueryForm(80, 170) {}

Tqo_WugonHistoryForm::~Tqo_WugonHistoryForm() {
  if (qo_WugonHistoryForm == this) qo_WugonHistoryForm = nullptr;
}

std::vector<std::string> Tqo_WugonHistoryForm::TitleLines() const {
  return {GB("请点选查询项目")};
}

const std::vector<std::string>& Tqo_WugonHistoryForm::MenuLines() const {
  static const std::vector<std::string> menu = {GB("查询历届成绩")};
  return menu;
}

void Tqo_WugonHistoryForm::MenuLineChosen(int32_t line) {
  if (line != 0) return;
  // The contest kind is read when the number is confirmed, not when the line is clicked. Number 3
  // with kind 2 is sent as 3, 0, 2; with no kind chosen, as 3, 0.
  AskContestNumber([](uint16_t number) {
    // The contest kind the contest menu chose for the own character, sent only when one was chosen.
    const uint8_t kind = OwnChosenContestKind;
    SendContestQuery(kPersonalHistoryQuery, Int16ToLeBytes(number) + (kind != 0 ? ContestByte(kind) : ""));
  });
}

void Tqo_WugonHistoryForm::ShowHistory(uint16_t held, uint16_t number, std::string_view names) {
  // The byte count serves as "no limit": each name takes at least one byte, so there cannot be
  // more names than that.
  FillContestHistory(lines, held, number, names, names.size());
  // A history reply brings its window up by itself, whereas the schedule and result replies just
  // replace the lines.
  FocusForm();
}

// --- The school contest ---------------------------------------------------------------------------

Tqo_FactionRaceForm::Tqo_FactionRaceForm() : TContestQueryForm(110, 200) {}

Tqo_FactionRaceForm::~Tqo_FactionRaceForm() {
  if (qo_FactionRaceForm == this) qo_FactionRaceForm = nullptr;
}

std::vector<std::string> Tqo_FactionRaceForm::TitleLines() const {
  // The first title changes with the school and is built from the name stored by Open.
  return {schoolName + GB("门派竞技"), GB("请点选查询项目")};
}

const std::vector<std::string>& Tqo_FactionRaceForm::MenuLines() const {
  // The first three lines of the personal menu.
  static const std::vector<std::string> menu = {GB("本身赛程预定时间"), GB("玩家下一场比赛对手及时间"),
                                                GB("玩家比赛成绩")};
  return menu;
}

void Tqo_FactionRaceForm::Open(uint16_t school) {
  schoolCode = school;
  // Kept beside the code because the title is asked for on each paint.
  schoolName = ContestSchoolName(school);
  lines.clear();
  FocusForm();
}

void Tqo_FactionRaceForm::MenuLineChosen(int32_t line) {
  // The school menu's query numbers: own schedule 1, a player's schedule 2, a player's results 3.
  const std::string code = Int16ToLeBytes(schoolCode);
  // The school code is captured by value, so reopening the window for another school does not
  // alter a question already on screen. School 5 with query 3 sends 5, 0, 3 and then the name.
  const auto sendWithName = [code](uint8_t query) {
    return [code, query](const std::string& name) {
      SendContestQuery(kSchoolQuery, code + ContestByte(query) + name);
    };
  };
  switch (line) {
    case 0: {
      const uint16_t own = qo_Role != nullptr ? qo_Role->GetFactionId() : 0;
      // The own schedule makes sense just for a member of the school shown, so others get a notice
      // and no query goes out. The lines about other players skip this test. Without an own role
      // the code compared is 0.
      if (own != schoolCode) {
        PostTicker(GB("门派不符合"));
        return;
      }
      SendContestQuery(kSchoolQuery, code + ContestByte(1));
      break;
    }
    case 1:
      AskPlayerName(sendWithName(2));
      break;
    case 2:
      AskPlayerName(sendWithName(3));
      break;
    default:
      break;
  }
}

void Tqo_FactionRaceForm::ShowOwnSchedule(std::string_view bytes) {
  // True picks the school rule: a date of 0 or below is shown as running or finished.
  FillContestOwnSchedule(lines, bytes, true, GB("比赛正在进行或已无赛程"));
}

void Tqo_FactionRaceForm::ShowPlayerSchedule(std::string_view bytes) {
  FillContestPlayerSchedule(lines, bytes, true, GB("比赛正在进行或已无赛程"));
}

void Tqo_FactionRaceForm::ShowResults(std::string_view bytes) {
  TContestPayload payload(bytes);
  if (!StartContestResults(lines, payload, GB("选手 "))) return;
  // Two bytes are the wins and losses; otherwise both rounds are added (bytes missing at the end count
  // as 0). Each sum is a byte: one past 255 ends the reply with the title and player lines shown.
  if (payload.Left() == 2) {
    lines.push_back(ContestScoreLine(payload.ByteAt(0), payload.ByteAt(1)));
    return;
  }
  // Added as 32-bit numbers so that a sum past 255 can be seen: 3, 1, 2, 1 gives 5 wins and 2
  // losses, while wins of 200 and 60 make 260 and raise the error.
  const int32_t wins = int32_t{payload.ByteAt(0)} + payload.ByteAt(2);
  const int32_t losses = int32_t{payload.ByteAt(1)} + payload.ByteAt(3);
  if (wins > UINT8_MAX || losses > UINT8_MAX) throw ERangeError("school contest result past a byte");
  lines.push_back(ContestScoreLine(wins, losses));
}

// --- The school hall of fame ----------------------------------------------------------------------

Tqo_FactionHistoryForm::Tqo_FactionHistoryForm() : TContestQueryForm(110, 200) {}

Tqo_FactionHistoryForm::~Tqo_FactionHistoryForm() {
  if (qo_FactionHistoryForm == this) qo_FactionHistoryForm = nullptr;
}

std::vector<std::string> Tqo_FactionHistoryForm::TitleLines() const {
  return {schoolName + GB("英雄榜"), GB("请点选查询项目")};
}

const std::vector<std::string>& Tqo_FactionHistoryForm::MenuLines() const {
  static const std::vector<std::string> menu = {GB("查询历届成绩")};
  return menu;
}

void Tqo_FactionHistoryForm::MenuLineChosen(int32_t line) {
  if (line != 0) return;
  // Copied for the callback, which then asks about the school shown at the click, even if another
  // reply changes schoolCode meanwhile.
  const uint16_t school = schoolCode;
  AskContestNumber([school](uint16_t number) {
    SendContestQuery(kSchoolHistoryQuery, Int16ToLeBytes(school) + Int16ToLeBytes(number));
  });
}

void Tqo_FactionHistoryForm::ShowHistory(uint16_t school, uint16_t held, std::string_view names,
                                         uint16_t number) {
  // Stored as well as shown, so the next query from the menu asks about the same school.
  schoolCode = school;
  schoolName = ContestSchoolName(school);
  // One school lists seven names, the others just the first; names beyond the limit are ignored.
  FillContestHistory(lines, held, number, names, school == kSevenNameSchool ? 7 : 1);
  FocusForm();
}

// --- The NPC-team contest ---------------------------------------------------------------------------

Tzeb_NpcRaceForm::Tzeb_NpcRaceForm() : TContestQueryForm(80, 170, 50) {}

Tzeb_NpcRaceForm::~Tzeb_NpcRaceForm() {
  if (zeb_NpcRaceForm == this) zeb_NpcRaceForm = nullptr;
}

std::vector<std::string> Tzeb_NpcRaceForm::TitleLines() const {
  return {GB("请点选查询项目")};
}

const std::vector<std::string>& Tzeb_NpcRaceForm::MenuLines() const {
  static const std::vector<std::string> menu = {GB("查询自己团队的比赛成员"), GB("查询其他团队的比赛成员")};
  return menu;
}

namespace {

void StopOwnContestPerson() {
  // Does nothing while there is no own person, so the window can be opened and answered without
  // one.
  if (Tqo_Man* own = OwnPersonOrNull()) own->StopAtCurrentPosition();
}

}  // namespace

void Tzeb_NpcRaceForm::Open() {
  lines.clear();
  // Stops the walk before the window becomes modal.
  StopOwnContestPerson();
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->UnqueueHide(this);
  // This window, unlike its sisters, is modal, which is why it repeats the steps of FocusForm with
  // this call between them.
  qo_MenuHandler->SetModal(true, this);
  qo_MenuHandler->FocusWidget(this);
}

void Tzeb_NpcRaceForm::MenuLineChosen(int32_t line) {
  if (line == 0) {
    // The own team needs no name, so query 5 goes out at once; query 6 carries the player's name
    // as typed.
    SendContestQuery(kNpcTeamQuery, ContestByte(5));
  } else if (line == 1 && qo_TextInputForm != nullptr) {
    // Asks directly instead of through AskPlayerName, whose callback is skipped on cancel and
    // would then not stop the person.
    qo_TextInputForm->AskText(GB("请输入玩家姓名"), [](bool ok, const std::string& name) {
      // The own person is stopped whatever the answer.
      StopOwnContestPerson();
      if (ok && !name.empty()) SendContestQuery(kNpcTeamQuery, ContestByte(6) + name);
    });
  }
}

namespace {

// The schedules of 169/14 and 15: the heading, the team, the date when one follows and the members. The
// own team's schedule keeps the date's label above "已无赛程"; the other team's drops it and shows only
// "已无赛程", and follows a real date with a blank line.
void FillNpcTeamSchedule(std::vector<std::string>& lines, std::string_view bytes, const std::string& heading,
                         bool otherTeam) {
  lines.clear();
  lines.push_back(heading);
  TContestPayload payload(bytes);
  std::string team;
  if (!payload.Name(team)) return;
  lines.push_back(GB("比赛队伍") + team);
  double moment = 0;
  // With fewer than eight bytes left no date is taken, and those bytes are read as member names
  // below.
  if (!payload.AtEnd() && payload.Date(moment)) {
    // For a date of 0 the own team gets the label and the notice, the other team just the notice;
    // any other date gives both the label.
    if (moment != 0 || !otherTeam) lines.push_back(GB("预计比赛时间"));
    if (moment != 0) {
      lines.push_back("  " + ContestDisplayDate(moment));
      // A space and not an empty string, because ResultLineAdvance gives an empty line no height.
      if (otherTeam) lines.push_back(" ");
    } else {
      lines.push_back(GB("已无赛程"));
    }
  }
  // Runs with or without a date, so the members are listed even when no match is planned.
  AddContestNames(lines, payload, GB("队员: "));
}

}  // namespace

void Tzeb_NpcRaceForm::ShowOwnTeamSchedule(std::string_view payload) {
  FillNpcTeamSchedule(lines, payload, GB("个人预定赛程"), false);
}

void Tzeb_NpcRaceForm::ShowOtherTeamSchedule(std::string_view payload) {
  FillNpcTeamSchedule(lines, payload, GB("其他玩家赛程"), true);
}

void Tzeb_NpcRaceForm::ShowTopEight(std::string_view bytes) {
  FillContestNameList(lines, GB("前八强名单"), bytes, "  ");
}

void Tzeb_NpcRaceForm::ShowTeamResults(std::string_view bytes) {
  FillContestRounds(lines, bytes, GB("队伍名称"));
}

void Tzeb_NpcRaceForm::ShowMembers(std::string_view bytes) {
  FillContestNameList(lines, GB("团队的成员"), bytes, GB("队员: "));
}

void Tzeb_NpcRaceForm::ShowTeamRoster(std::string_view bytes) {
  FillContestNameList(lines, GB("队伍名称"), bytes, GB("队员: "));
}

void Tzeb_NpcRaceForm::ShowPage(uint8_t page, std::string_view payload) {
  using Fill = void (Tzeb_NpcRaceForm::*)(std::string_view);
  // The position in this table is the page number less one: page 2 calls ShowOtherTeamSchedule.
  // New pages belong at the end, or the numbers of the existing ones shift.
  static constexpr Fill kFills[] = {
      &Tzeb_NpcRaceForm::ShowOwnTeamSchedule, &Tzeb_NpcRaceForm::ShowOtherTeamSchedule,
      &Tzeb_NpcRaceForm::ShowTopEight,        &Tzeb_NpcRaceForm::ShowTeamResults,
      &Tzeb_NpcRaceForm::ShowMembers,         &Tzeb_NpcRaceForm::ShowTeamRoster};
  // Page 0 is ruled out before the subtraction; 0 and pages past 6 leave the present lines
  // standing.
  if (page >= 1 && page <= std::size(kFills)) (this->*kFills[page - 1])(payload);
}

// --- The windows ------------------------------------------------------------------------------------

Tqo_WugonRaceForm& WugonRaceForm() {
  // The first call builds and registers the window, hidden; showing it is left to Open or to a
  // history reply.
  return ContestFormOf(qo_WugonRaceForm);
}

Tqo_WugonHistoryForm& WugonHistoryForm() {
  return ContestFormOf(qo_WugonHistoryForm);
}

Tqo_FactionRaceForm& FactionRaceForm() {
  return ContestFormOf(qo_FactionRaceForm);
}

Tqo_FactionHistoryForm& FactionHistoryForm() {
  return ContestFormOf(qo_FactionHistoryForm);
}

Tzeb_NpcRaceForm& NpcRaceForm() {
  return ContestFormOf(zeb_NpcRaceForm);
}

void FreeContestQueryForms() {
  // A window being destroyed leaves the window manager by itself.
  delete qo_WugonRaceForm;
  delete qo_WugonHistoryForm;
  delete qo_FactionRaceForm;
  delete qo_FactionHistoryForm;
  delete zeb_NpcRaceForm;
}
