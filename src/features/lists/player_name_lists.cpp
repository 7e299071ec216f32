// The player name lists: their windows, their rows from the server's names or the friend list, and the
// whisper choices.
#include "features/lists/player_name_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/server_choice_lists.h"
#include "hud/command_menu.h"
#include "hud/list_form.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "ui/widget_text.h"

namespace {

// Builds lists of player names from server payloads or the friend list, and turns a chosen row
// into a whisper target. Each builder resets the shared window, sets headings and handlers, adds
// rows and shows it. The whisper handlers read the name back out of the row text, so the name must
// stay first in a row and its padding must suit the 16 bytes given to RowName. The player manager
// decides who counts as online.
constexpr uint16_t kNameTitleColour = 0x07FF;
constexpr uint16_t kNameHeadingColour = 0xFFE0;
constexpr uint16_t kNameRowColour = 0xFFFF;
constexpr uint16_t kNameDarkColour = 0x0841;
constexpr int32_t kGameMasterFirstId = 100;
constexpr int32_t kGameMasterLastId = 300;
// A member's fixed text fields of the roster: name 17 bytes, rank title 9 bytes, then the flag.
constexpr size_t kRosterNameField = 17;
constexpr size_t kRosterTitleField = 9;
// 17 + 9 + 1 = 27 bytes, the least that must remain for another roster row to be read.
constexpr size_t kRosterRecord = kRosterNameField + kRosterTitleField + 1;
constexpr size_t kMemberNameBytes = 16;

// Null when there is no manager or it yields no player for the name; the lists below treat that as
// not online.
const Tqo_Player* PlayerNamed(const std::string& name) {
  if (qo_PlayerManager == nullptr) return nullptr;
  return qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
}

const Tqo_Player* PlayerWithId(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

// A player who has left since the list was built is no longer found, and the whisper target stays
// as it was.
void WhisperToName(const std::string& name) {
  const Tqo_Player* player = PlayerNamed(name);
  if (player != nullptr && HudServices != nullptr) HudServices->SetWhisperTarget(player->Id);
}

// Gives an empty text for a missing form or a row outside the lines, so the handlers need no range
// check of their own.
std::string RowOfList(int32_t row) {
  if (Dox_Form == nullptr || row < 1 || static_cast<size_t>(row) > Dox_Form->Lines.size()) return {};
  return Dox_Form->Lines[static_cast<size_t>(row - 1)];
}

// The window of the 260 x 350 name lists: frame "add010", a large cyan title, one yellow heading.
TDox_Form& OpenNameListWindow(const std::string& title, int32_t headingLeft, int32_t rowLeft) {
  TDox_Form& form = ListForm();
  form.SetBounds(290, 85, 260, 350);
  form.FramePicture = "add010";
  form.Title = title;
  form.LargeTitle = true;
  form.TitleColor = kNameTitleColour;
  form.Heading1 = GB("姓名");
  form.Heading1Left = headingLeft;
  form.Heading1Color = kNameHeadingColour;
  form.LineColor = kNameRowColour;
  form.FixedLineLeft = rowLeft;
  return form;
}

void ShowBountyList(const std::string& payload) {
  TDox_Form& form = OpenNameListWindow(GB("悬赏名单"), 48, 10);
  form.Heading2 = GB("累积悬赏金额");
  form.Heading2Left = 128;
  form.Heading2Color = kNameHeadingColour;
  form.HighlightHover = false;
  TListPayload reader(payload);
  // Both the name and its four amount bytes must be there; a record cut short ends the list
  // instead of giving a row with a wrong amount.
  while (!reader.AtEnd() && reader.Has(reader.CountedNameSize() + 4)) {
    const std::string name = reader.CountedName();
    // Read as signed and cast back, so amounts above 2147483647 don't print as negative.
    const auto amount = static_cast<uint32_t>(reader.Long());
    // Name to 16 columns, two spaces, amount right-aligned in 9: an amount of 500 gets six spaces
    // in front, which keeps the digits in line.
    form.AddLine(PadRight(name, 16) + "  " + PadLeft(Format("%u", amount), 9));
  }
  form.ShowInMode(2);
}

// 121 and 144: counted names one after the other; a name cut by the payload's end is dropped.
std::vector<std::string> CountedNames(const std::string& payload) {
  std::vector<std::string> names;
  TListPayload reader(payload);
  while (!reader.AtEnd() && reader.Has(reader.CountedNameSize())) names.push_back(reader.CountedName());
  return names;
}

void ShowGameMasterList(const std::string& payload) {
  TDox_Form& form = OpenNameListWindow(GB("GM上线人员"), 64, 26);
  // These rows have no choice handler, so they don't light up under the mouse either.
  form.HighlightHover = false;
  for (const std::string& name : CountedNames(payload)) {
    const Tqo_Player* player = PlayerNamed(name);
    // A name from the server isn't enough: the player must be known here and have an id from 100
    // to 300, both ends included.
    if (player != nullptr && player->Id >= kGameMasterFirstId && player->Id <= kGameMasterLastId)
      form.AddLine(name);
  }
  form.ShowInMode(2);
}

void ShowTutorList(const std::string& payload) {
  TDox_Form& form = OpenNameListWindow(GB("观看新手导师名单"), 64, 26);
  // A tutor row is the bare name, so this handler takes the whole row, unlike WhisperToMember.
  form.OnChoose = WhisperToTutor;
  for (const std::string& name : CountedNames(payload)) form.AddLine(name);
  form.ShowInMode(2);
}

void ShowSchoolMemberList(const std::string& payload) {
  if (qo_CommandForm != nullptr) qo_CommandForm->schoolMode = 0;
  TDox_Form& form = OpenSchoolMemberWindow(GB("门派成员名单"));
  form.OnChoose = WhisperToMember;
  for (const TMemberRecord& record : ReadMemberRecords(payload)) {
    const Tqo_Player* member = PlayerWithId(record.id);
    // The record carries only the id, so a member the player manager doesn't know has no name to
    // show and gets no row.
    if (member == nullptr) continue;
    // The name takes the first 20 columns, the master the next 20, and the nickname ends the row
    // unpadded. WhisperToMember relies on the name being first.
    std::string row = PadRight(member->GetName(), 20) + PadRight(record.master, 20) + member->GetNickname();
    if (record.flag == 0) row += GB("(见习生)");
    form.AddLine(row);
  }
  form.ShowInMode(2);
}

void ShowSchoolRoster(const std::string& payload) {
  TDox_Form& form = ListForm();
  form.SetBounds(285, 85, 295, 326);
  form.FramePicture = "cwugon2";
  form.Title = GB("门派人员清单");
  form.LargeTitle = true;
  form.TitleColor = kNameDarkColour;
  form.TitleTop = 24;
  form.Heading1 = GB("姓名          ") + GB("位阶封号");
  form.Heading1Left = 64;
  form.Heading1Top = 55;
  form.Heading1Color = 0x001F;
  form.Heading2 = GB("(※见习生)");
  form.Heading2Left = 176;
  form.Heading2Top = 72;
  form.Heading2Color = 0xFFFF;
  form.LineColor = kNameDarkColour;
  form.FixedLineLeft = 30;
  form.OnChoose = WhisperToMember;
  form.OnHover = ShowOnlineMark;
  // The count is skipped: an empty body shows the list without rows.
  TListPayload reader(payload);
  reader.SkipUpTo(2);
  // The bytes left decide the number of rows, not the skipped count, and an incomplete last record
  // is dropped. k counts every record from 1, online or not, so it equals the row number.
  for (int32_t k = 1; reader.Has(kRosterRecord); ++k) {
    // The three reads must follow the record's order, as each one moves the reader on.
    const std::string name = reader.FixedText(kRosterNameField);
    const std::string title = reader.FixedText(kRosterTitleField);
    const uint8_t flag = reader.Byte();
    // Only online rows are noted: with members 1 and 3 online the list holds 1, 3. This is fixed
    // when the list is built, so later logins don't show until it is opened again.
    if (PlayerNamed(name) != nullptr) form.DataList1.push_back(k);
    // The apprentice mark is stored as GB here.
    form.AddLine(PadRight(name, 18) + title + (flag == 0 ? GB("(※)") : std::string()));
  }
  form.ShowInMode(2);
}

void ShowFriendList() {
  TDox_Form& form = OpenNameListWindow(GB("线上好友"), 64, 15);
  form.OnChoose = WhisperToMember;
  const std::vector<std::string> friends =
      ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>();
  for (const std::string& name : friends) {
    // Offline friends get a row too, just without the mark. The mark starts after the 16 name
    // columns, outside the width WhisperToMember asks for.
    form.AddLine(PadRight(name, 16) + (PlayerNamed(name) != nullptr ? " " + GB("上线中") : std::string()));
  }
  form.ShowInMode(2);
}

}  // namespace

// Leaves the window prepared but not shown: the caller still sets OnChoose, adds rows and calls
// ShowInMode. Calling it later would wipe those, because of SetBounds.
TDox_Form& OpenSchoolMemberWindow(const std::string& title) {
  TDox_Form& form = ListForm();
  form.SetBounds(150, 50, 570, 449);
  form.FramePicture = "lote06";
  form.Title = title;
  form.LargeTitle = true;
  form.TitleColor = kNameDarkColour;
  form.TitleTop = 24;
  form.Heading1 = GB("姓名            师承师父            ") + GB("位阶封号");
  form.Heading1Left = 64;
  form.Heading1Top = 55;
  form.Heading1Color = kNameHeadingColour;
  form.LineColor = kNameRowColour;
  form.FixedLineLeft = 30;
  return form;
}

void WhisperToTutor(int32_t row) {
  WhisperToName(RowOfList(row));
}

void WhisperToMember(int32_t row) {
  WhisperToName(RowName(RowOfList(row), kMemberNameBytes));
}

bool RosterMemberOnline(int32_t index) {
  if (Dox_Form == nullptr) return false;
  const std::vector<int32_t>& online = Dox_Form->DataList1;
  // The hover index counts from 0 and the stored rows from 1, hence the + 1: index 2 looks for 3.
  return std::find(online.begin(), online.end(), index + 1) != online.end();
}

void ShowOnlineMark(int32_t index) {
  // Also guards the dereference below, since the check is false when there is no form.
  if (!RosterMemberOnline(index)) return;
  const TDox_Form& form = *Dox_Form;
  // Beside the row where it stands on screen, the scroll position taken off.
  const int32_t shownRow = index - form.ScrollPosition();
  DrawWidgetText(0, form.left - 23, form.top + form.FirstLineTop + shownRow * form.LineSpacing, 0, 0xFFFF,
                 kNameDarkColour, 150, 18, GB("上线中"));
}

// Kinds 185, 191 and 255 count only with their one value; otherwise false is returned before any
// window is touched. That matters for 255, which ShowNoticeList serves with other values.
bool ShowPlayerNameList(int32_t kind, int32_t value, const std::string& payload) {
  switch (kind) {
    case 115:
      ShowBountyList(payload);
      return true;
    case 121:
      ShowGameMasterList(payload);
      return true;
    case 144:
      ShowTutorList(payload);
      return true;
    case 185:
      if (value != 46) return false;
      ShowSchoolMemberList(payload);
      return true;
    case 191:
      if (value != 8) return false;
      ShowSchoolRoster(payload);
      return true;
    case 255:
      if (value != 101) return false;
      ShowFriendList();
      return true;
    default:
      return false;
  }
}
