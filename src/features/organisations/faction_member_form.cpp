// The faction status and duty window: the status reply's lists in the two modes, the duty slots and their
// holders, the whisper choice and the drawing of both layouts.
#include "features/organisations/faction_member_form.h"

#include <algorithm>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/kit/choice_list_rows.h"
#include "features/kit/menu_utilities.h"
#include "features/organisations/faction_form.h"
#include "hud/dialog_buttons.h"
#include "hud/lookup_input.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the server's status reply in one of two layouts: the assign mode, where duties are given
// to members, and the view mode, a read-only summary. Load parses the reply, BuildLists turns it
// into fixed-width text lines, and drawing and hit testing both work on those lines, cutting names
// back out by column. In assign mode dutyLines holds the text and dutySlots the player ids of the
// same slots; AnswerDutyHolder changes both, and nothing is sent before SaveDuties. Closing goes
// through CloseWindow, which acts only once.
TDox_MyFactionMember* Dox_MyFactionMember = nullptr;

namespace {

// The factory passes no arguments, so a window made by name gets the assign mode. A status reply
// goes through OpenFactionMemberWindow instead, which chooses the mode.
const bool kFactionMemberRegistered = RegisterWindowFactory("TDox_MyFactionMember", []() -> Tqo_GrBasic* {
  return new TDox_MyFactionMember(TDox_MyFactionMember::kAssignMode);
});

constexpr uint8_t kFactionSubSetDuties = 7;
constexpr uint16_t kFactionDutyColour = 0x07FF;
constexpr uint16_t kFactionFeatureColour = 0xF81F;
// Rows repeat every 20 pixels but are only 16 high; the 4 pixels between two rows belong to
// neither.
constexpr int32_t kFactionListPitch = 20;
constexpr int32_t kFactionRowHeight = 16;
// Mode 1: the duty and member rows from y 190, ten to a page; mode 2: the list from y 87, seventeen.
constexpr int32_t kFactionAssignRowTop = 190;
constexpr int32_t kFactionAssignRows = 10;
constexpr int32_t kFactionViewRowTop = 87;
constexpr int32_t kFactionViewRows = 17;
// Also the first index that is not a duty line: MouseDown and DrawView use it to tell holder lines
// from the rest. It depends on the order in which BuildLists fills the list.
constexpr int32_t kFactionViewHeaderRows = 9;  // the header and the eight duty lines, in yellow
// The heading follows the header and eight duty lines, so it has index 9 and the first member has
// index 10.
constexpr int32_t kFactionViewMembersHeading = 9;
// Each duty has two neighbouring slots, so a slot's name is found at slot / 2: slots 4 and 5 both
// belong to the third entry.
constexpr const char* kFactionDutyNames[4] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
// The order must match the feature values in the status block, since name, sign and value are
// joined by index.
constexpr const char* kFactionFeatureNames[kFactionFeatures] = {"毒", "医", "刀",   "剑",   "拳掌",
                                                                "鞭", "棍", "刺术", "暗器", "枪"};

struct TFactionLabel {
  int32_t x;
  int32_t y;
  const char* text;
};
constexpr TFactionLabel kFactionAssignLabels[] = {
    {77, 55, "门派名称"},       {77, 80, "门派掌门"},        {77, 105, "门派金钱"},  {77, 130, "门派支出"},
    {331, 55, "门派付款日"},    {331, 80, "未分配门派点数"}, {331, 105, "技能次数"}, {475, 105, "技能值累计"},
    {331, 130, "门派人数"},     {485, 130, "罢免票数"},      {91, 164, "指令"},      {203, 164, "负责人员"},
    {460, 164, "门派人员清单"},
};
constexpr TFactionLabel kFactionViewLabels[] = {
    {55, 68, "门派名称_"},    {55, 86, "开山祖师_"},   {55, 105, "门派掌门_"},       {224, 105, "并派票数："},
    {55, 125, "门派金钱_"},   {224, 125, "门派支出_"}, {55, 145, "门派人数_"},       {224, 145, "罢免票数_"},
    {55, 165, "门派付款日_"}, {55, 185, "创派日期_"},  {55, 235, "未分配门派点数_"}, {55, 255, "技能值累计_"},
    {55, 275, "技能次数_"},
};

std::string FactionDecimal(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// A background of 0 draws the text without one; any other value fills behind it, as the lit rows
// need.
void DrawFactionText(int32_t x, int32_t y, uint16_t colour, const std::string& text, uint16_t back = 0) {
  DrawSmallWidgetText(x, y, back != 0 ? 0 : 1, colour, back, 300, kFactionRowHeight, text);
}

TDox_ScrollBar* MakeFactionScrollBar(Tqo_Form& form, int32_t x, int32_t y, int32_t height) {
  auto* bar = new TDox_ScrollBar(&form);
  bar->SetBounds(x, y, 25, height);
  bar->SetUpButtonPicture("scr001");
  bar->SetDownButtonPicture("scr002");
  bar->SetThumbPicture("scr003");
  bar->SetTrackPicture("vscrBG1");
  return bar;
}

// The row under the screen point of a list drawn from (x, top) with `rows` rows of `count` lines from the
// bar's first visible item; the line index, -1 for none.
int32_t FactionRowAt(int32_t rx, int32_t ry, int32_t x1, int32_t x2, int32_t top, int32_t rows, int32_t first,
                     size_t count) {
  // With top 190 and first item 3, a point at y 232 lies 42 below the top: row 2, remainder 2, so
  // index 5. At y 228 the remainder is 18, in the gap, and the result is -1. Points above the top
  // are turned away first, because integer division rounds towards zero and would count them as
  // row 0.
  if (rx < x1 || rx >= x2 || ry < top) return -1;
  const int32_t row = (ry - top) / kFactionListPitch;
  if (row >= rows || (ry - top) % kFactionListPitch >= kFactionRowHeight) return -1;
  const int32_t index = row + first;
  return index < static_cast<int32_t>(count) ? index : -1;
}

int32_t FactionFirstItem(const TDox_ScrollBar* bar) {
  // View mode has no duty scroll bar, so null is accepted. Negative positions are raised to 0,
  // which lets callers use the result as an index base.
  return bar != nullptr ? std::max(0, bar->firstVisibleItem) : 0;
}

std::string FactionDutyCommandPart(const std::string& line) {
  return line.substr(0, std::min(line.size(), TDox_MyFactionMember::kCommandColumns));
}

std::string FactionDutyHolderPart(const std::string& line) {
  // The size is tested first because substr throws when its start lies beyond the end of the
  // string.
  return line.size() > TDox_MyFactionMember::kCommandColumns
             ? line.substr(TDox_MyFactionMember::kCommandColumns)
             : std::string();
}

// The holder named by a duty line: characters 13-28 without blanks.
std::string FactionDutyHolderName(const std::string& line) {
  return RowName(FactionDutyHolderPart(line), TDox_MyFactionMember::kHolderColumns);
}

}  // namespace

// Cuts everything up to and including the first year mark, so "3年5月2日" becomes "5月2日". Text
// without the mark, including empty text, comes back unchanged.
std::string FactionDayWithoutYear(const std::string& text) {
  const std::string& year = GB("年");
  const size_t at = text.find(year);
  return at == std::string::npos ? text : text.substr(at + year.size());
}

// Any mode other than assign becomes view, so later code needs to tell only two cases apart. The
// duty scroll bar and the OK and Cancel buttons are made in assign mode only and must not be used
// without checking the mode.
TDox_MyFactionMember::TDox_MyFactionMember(int32_t windowMode)
    : mode(windowMode == kAssignMode ? kAssignMode : kViewMode) {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(25, 80, 750, 408);
  backgroundPicture = FindInterfacePictureId("teach01");
  panelPicture = FindInterfacePictureId("teach07");
  fieldPicture = FindInterfacePictureId("myteam06");
  markPicture = FindInterfacePictureId("amuse22");
  if (mode == kAssignMode) {
    dutyScroll = MakeFactionScrollBar(*this, 345, 162, 206);
    listScroll = MakeFactionScrollBar(*this, 655, 162, 206);
    // Builds both buttons alike, differing in height, picture and action. The action is moved into
    // the click handler, which keeps it alive after this constructor returns.
    const auto button = [this](int32_t y, const char* picture, std::function<void()> press) {
      auto* made = new Tqo_Button(this);
      made->SetBounds(628, y, 56, 30);
      made->pictureId = FindInterfacePictureId(picture);
      made->onClick = [press = std::move(press)](TObject*, int32_t) { press(); };
      return made;
    };
    okButton = button(60, "Buy002", [this] { SaveDuties(); });
    cancelButton = button(100, "Buy003", [this] { LoadDutySlots(); });
  } else {
    listScroll = MakeFactionScrollBar(*this, 655, 63, 358);
  }
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(702, 25, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseWindow(); };
}

TDox_MyFactionMember::~TDox_MyFactionMember() {
  // An instance made by the window factory is not the global one, and its end must not clear the
  // pointer to the open window.
  if (Dox_MyFactionMember == this) Dox_MyFactionMember = nullptr;
}

// Turns the parsed reply into the lines that are drawn and clicked. The fixed column widths are a
// contract: the row helpers recover names by position, so a changed layout here needs the same
// change there.
void TDox_MyFactionMember::BuildLists() {
  for (size_t slot = 0; slot < dutyLines.size(); ++slot) {
    // The duty's name stands only on the first of its two slots. The second gets blanks of the
    // same width, so that its holder starts in the same column.
    const std::string command = slot % 2 == 0
                                    ? PadRight(Utf8ToGb(kFactionDutyNames[slot / 2]), kCommandColumns)
                                    : std::string(kCommandColumns, ' ');
    dutyLines[slot] = command + PadRight(reply.holders[slot], kHolderColumns);
  }
  // Emptied first, so that building again replaces the old lines and does not add to them.
  memberLines.clear();
  listLines.clear();
  for (const TFactionMemberEntry& member : reply.members) {
    // The name is padded to its full width so that the title starts in a fixed column and
    // MouseDown can cut the name out again.
    memberLines.push_back(PadRight(member.name, kNameColumns) + member.title +
                          (member.formal == 1 ? std::string() : GB("(见习生)")));
  }
  // View mode shows one scrolling list: header, eight duty lines, members' heading, members. The
  // separate member lines are then emptied, as this mode draws and hits only listLines.
  if (mode == kViewMode) {
    listLines.push_back(GB("    指令    负责人员"));
    listLines.insert(listLines.end(), dutyLines.begin(), dutyLines.end());
    listLines.push_back(std::string(10, ' ') + GB("门派人员清单"));
    listLines.insert(listLines.end(), memberLines.begin(), memberLines.end());
    memberLines.clear();
  }
}

// Fills the window from a reply body and shows it last, when lists, scroll ranges and texts are
// ready. The holders' names come from the reply, while their ids come from the local faction
// record through LoadDutySlots.
void TDox_MyFactionMember::Load(const std::string& body) {
  reply = ReadFactionStatusReply(body);
  BuildLists();
  if (mode == kAssignMode) {
    dutyScroll->SetItemCount(kFactionDutySlots);
    listScroll->SetItemCount(static_cast<int32_t>(memberLines.size()));
    LoadDutySlots();
  } else {
    listScroll->SetItemCount(static_cast<int32_t>(listLines.size()));
  }
  // A day that cannot be turned into text leaves the field blank.
  const std::string payment = GameTimeToText(reply.status.paymentDay).value_or(std::string());
  paymentDayText = mode == kAssignMode ? FactionDayWithoutYear(payment) : payment;
  foundingDayText = GameTimeToText(reply.status.foundingDay).value_or(std::string());
  for (size_t i = 0; i < signMarks.size(); ++i) {
    signMarks[i].clear();
    // Only the plus has to be added, as a negative number prints its own minus: 3 shows as +3, 0
    // as +0 and -2 as -2.
    if (reply.status.features[i] >= 0) signMarks[i].push_back('+');
  }
  ShowOpenedWindow(this);
}

// Reads the officer ids of the own faction as the directory holds them. Without a record the slots
// keep their values. The copy runs over all officers of the record, so dutySlots must be at least
// as long.
void TDox_MyFactionMember::LoadDutySlots() {
  const Tqo_Faction* record = qo_FactionManager != nullptr
                                  ? qo_FactionManager->FindFaction(CurrentFactionFacts().factionId)
                                  : nullptr;
  if (record == nullptr) return;
  std::copy(record->Officers.begin(), record->Officers.end(), dutySlots.begin());
}

// Writes the ids to the local record at once, without waiting for the server, and then sends them.
// The message is the slots in order, four little-endian bytes each, with 0 for an empty slot;
// eight slots make 32 bytes.
void TDox_MyFactionMember::SaveDuties() {
  Tqo_Faction* record = qo_FactionManager != nullptr
                            ? qo_FactionManager->FindFaction(CurrentFactionFacts().factionId)
                            : nullptr;
  if (record != nullptr) std::copy(dutySlots.begin(), dutySlots.end(), record->Officers.begin());
  std::string ids;
  for (int32_t id : dutySlots) ids += Int32ToLeBytes(id);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(kFactionSubSetDuties, ids);
  PostTicker(GB("权责分配设定完成"));
  CloseWindow();
}

// Takes the name typed for selectedSlot. Each rule that fails posts its notice and leaves the slot
// as it was; only after the last one are text and id changed together, so that they keep
// describing the same person.
void TDox_MyFactionMember::AnswerDutyHolder(bool ok, const std::string& typed) {
  if (!ok || selectedSlot < 0 || selectedSlot >= kFactionDutySlots) return;
  const auto slot = static_cast<size_t>(selectedSlot);
  const std::string name = TrimBlanks(typed);
  std::string& line = dutyLines[slot];
  // Blank input is the way to empty a slot, as the question tells the player. Id 0 marks the slot
  // as free.
  if (name.empty()) {
    line = FactionDutyCommandPart(line) + std::string(kHolderColumns, ' ');
    dutySlots[slot] = 0;
    return;
  }
  const int32_t index = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player == nullptr) {
    PostTicker(GB("此人不在线上"));
    return;
  }
  const int32_t id = player->Id;
  // Flipping the lowest bit gives the other slot of the same duty: 4 becomes 5 and 5 becomes 4.
  // This works because every pair starts at an even index.
  if (dutySlots[slot ^ 1] == id) {
    PostTicker(GB("同一指令不能同一个人"));
    return;
  }
  if (std::count(dutySlots.begin(), dutySlots.end(), id) >= kMostSlotsPerHolder) {
    PostTicker(GB("一人最多只能有三项指令"));
    return;
  }
  // Members in the reply are matched by name, and only an entry marked not formal refuses the
  // person.
  const bool probationer = std::any_of(reply.members.begin(), reply.members.end(), [&](const auto& member) {
    return member.name == name && member.formal == 0;
  });
  if (probationer) {
    PostTicker(GB("不能设定见习生"));
    return;
  }
  // The name is not padded here; the helpers that cut out the holder cope with a shorter line.
  line = FactionDutyCommandPart(line) + name;
  dutySlots[slot] = id;
}

// Opens the name input for one slot. The answer arrives later and carries no slot, so the slot is
// kept in selectedSlot until then.
void TDox_MyFactionMember::AskDutyHolder(int32_t slot) {
  selectedSlot = slot;
  if (LookupInputForm() != nullptr) return;
  AskLookupText(
      kLookupOwnEntries,
      GB("请输入指令「") + Utf8ToGb(kFactionDutyNames[slot / 2]) + GB("」的负责人员(清除此栏位请输入空白)"),
      [](int32_t, bool ok, const std::string& name) {
        // The window may have been closed while the input was open, so it is looked up through the
        // global.
        if (Dox_MyFactionMember == nullptr) return;
        Dox_MyFactionMember->AnswerDutyHolder(ok, name);
        // OK closes the input before answering: the window takes the modality back. Cancel answers
        // first and the closing input then ends the modality.
        if (ok && LookupInputForm() == nullptr) ShowOpenedWindow(Dox_MyFactionMember);
      });
  // Only formal members are offered as entries, in line with the refusal of probationers in
  // AnswerDutyHolder.
  std::vector<std::string> formal;
  for (const TFactionMemberEntry& member : reply.members) {
    if (member.formal == 1) formal.push_back(member.name);
  }
  if (AddLookupEntriesHook) AddLookupEntriesHook(formal);
  const std::string holder = FactionDutyHolderName(dutyLines[static_cast<size_t>(slot)]);
  // The present holder is filled in, so the player can see who has the duty and must blank the
  // field to clear it.
  if (!holder.empty() && Dox_TextInputForm != nullptr) Dox_TextInputForm->editor->SetText(holder);
}

// Whispering needs the player's id, which is found only for someone in the player directory. If
// the name is not there, the window stays open for another choice.
void TDox_MyFactionMember::WhisperTo(const std::string& name) {
  const int32_t index = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player == nullptr) {
    PostTicker(GB("此人不在线上"));
    return;
  }
  if (HudServices != nullptr) HudServices->SetWhisperTarget(player->Id);
  CloseWindow();
}

void TDox_MyFactionMember::CloseWindow() {
  // Makes a second call harmless: the window is handed over for freeing once.
  if (closed_) return;
  closed_ = true;
  memberLines.clear();
  listLines.clear();
  CloseOpenedWindow(this, Dox_MyFactionMember);
}

// Covers only the holder column, 171 to 298 from the window's left edge; the duty's name beside it
// does not react.
int32_t TDox_MyFactionMember::DutyRowAt(int32_t x, int32_t y) const {
  if (mode != kAssignMode) return -1;
  return FactionRowAt(x - left, y - top, 171, 299, kFactionAssignRowTop, kFactionAssignRows,
                      FactionFirstItem(dutyScroll), dutyLines.size());
}

int32_t TDox_MyFactionMember::MemberRowAt(int32_t x, int32_t y) const {
  // In view mode memberLines is empty and the members are reached through ListRowAt.
  if (mode != kAssignMode) return -1;
  return FactionRowAt(x - left, y - top, 390, 518, kFactionAssignRowTop, kFactionAssignRows,
                      FactionFirstItem(listScroll), memberLines.size());
}

int32_t TDox_MyFactionMember::ListRowAt(int32_t x, int32_t y) const {
  if (mode != kViewMode) return -1;
  // Rows and index both follow the scroll position: with first item 5, the top row gives index 5.
  const int32_t index = FactionRowAt(x - left, y - top, 390, 600, kFactionViewRowTop, kFactionViewRows,
                                     FactionFirstItem(listScroll), listLines.size());
  // The header and the members' heading are not chosen.
  return index == 0 || index == kFactionViewMembersHeading ? -1 : index;
}

void TDox_MyFactionMember::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (mode == kAssignMode) {
    // The two columns do not overlap, so a point matches at most one of these tests.
    if (const int32_t slot = DutyRowAt(x, y); slot >= 0) {
      AskDutyHolder(slot);
    } else if (const int32_t member = MemberRowAt(x, y); member >= 0) {
      WhisperTo(RowName(memberLines[static_cast<size_t>(member)], kNameColumns));
    }
    return;
  }
  const int32_t index = ListRowAt(x, y);
  if (index < 0) return;
  const std::string& line = listLines[static_cast<size_t>(index)];
  // Duty lines and member lines keep the name in different columns, so the index decides how it is
  // cut out.
  WhisperTo(index < kFactionViewHeaderRows ? FactionDutyHolderName(line) : RowName(line, kNameColumns));
}

// Draws the assign layout from the window's corner: panels first, then labels, values and the two
// lists. It changes nothing and gets the pointer position only for the hover look.
void TDox_MyFactionMember::DrawAssignment(int32_t mx, int32_t my) const {
  const TFactionStatusBlock& s = reply.status;
  DrawInterfacePicture(panelPicture, left + 66, top + 154, true);
  DrawInterfacePicture(panelPicture, left + 376, top + 154, true);
  for (const TFactionLabel& label : kFactionAssignLabels)
    DrawFactionText(left + label.x, top + label.y, kColourYellow, Utf8ToGb(label.text));
  // The positions are matched by hand to the labels in kFactionAssignLabels; moving a label means
  // moving its value here.
  const struct {
    int32_t x;
    int32_t y;
    std::string text;
  } values[] = {
      {165, 55, FactionFieldText(s.factionName)},
      {165, 80, FactionFieldText(s.leaderName)},
      {165, 105, FactionDecimal(s.money)},
      {165, 130, FactionDecimal(s.expenses)},
      {470, 55, paymentDayText},
      {470, 80, FactionDecimal(s.unallocatedPoints)},
      {419, 105, FactionDecimal(s.skillCount)},
      {582, 105, FactionDecimal(s.skillValue)},
      {419, 130, FactionDecimal(s.memberCount)},
      {574, 130, FactionDecimal(s.deposeVotes)},
  };
  for (const auto& value : values) {
    // The field picture starts 6 to the left of and 4 above the text, so the text sits inside its
    // frame.
    DrawInterfacePicturePart(fieldPicture, left + value.x - 6, top + value.y - 4, TRect{0, 0, 88, 24}, true);
    DrawFactionText(left + value.x, top + value.y, kColourWhite, value.text);
  }
  // The same test as for a click, so the lit row is the one MouseDown would take.
  const int32_t hoverDuty = DutyRowAt(mx, my);
  const int32_t firstDuty = FactionFirstItem(dutyScroll);
  for (int32_t row = 0; row < kFactionAssignRows; ++row) {
    const int32_t index = firstDuty + row;
    if (index >= kFactionDutySlots) break;
    const std::string& line = dutyLines[static_cast<size_t>(index)];
    const int32_t y = top + kFactionAssignRowTop + kFactionListPitch * row;
    DrawFactionText(left + 75, y, kFactionDutyColour, FactionDutyCommandPart(line));
    const bool lit = index == hoverDuty;
    // Only the holder part lights up, as it alone can be clicked.
    DrawFactionText(left + 171, y, lit ? kColourRed : kColourWhite, FactionDutyHolderPart(line),
                    lit ? kColourGreen : 0);
  }
  const int32_t hoverMember = MemberRowAt(mx, my);
  const int32_t firstMember = FactionFirstItem(listScroll);
  for (int32_t row = 0; row < kFactionAssignRows; ++row) {
    // The cast to an unsigned index is sound because FactionFirstItem never returns a negative
    // number.
    const auto index = static_cast<size_t>(firstMember + row);
    if (index >= memberLines.size()) break;
    const bool lit = static_cast<int32_t>(index) == hoverMember;
    DrawFactionText(left + 390, top + kFactionAssignRowTop + kFactionListPitch * row,
                    lit ? kColourRed : kColourWhite, memberLines[index], lit ? kColourGreen : 0);
  }
}

void TDox_MyFactionMember::DrawView(int32_t mx, int32_t my) const {
  const TFactionStatusBlock& s = reply.status;
  // The panel picture is stretched by drawing it in two overlapping parts: the first 170 rows,
  // then rows 70 to 208 directly below at 55 + 170 = 225. Together they cover 308 rows.
  DrawInterfacePicturePart(panelPicture, left + 376, top + 55, TRect{0, 0, 306, 170}, true);
  DrawInterfacePicturePart(panelPicture, left + 376, top + 225, TRect{0, 70, 306, 208}, true);
  DrawInterfacePicture(markPicture, left + 210, top + 256, true);
  DrawInterfacePicture(markPicture, left + 360, top + 256, true);
  DrawFactionText(left + 67, top + 45, kColourYellow, GB("门派基本状况"));
  DrawFactionText(left + 67, top + 210, kColourYellow, GB("门派特色"));
  for (const TFactionLabel& label : kFactionViewLabels)
    DrawFactionText(left + label.x, top + label.y, kFactionDutyColour, Utf8ToGb(label.text));
  const struct {
    int32_t x;
    int32_t y;
    std::string text;
  } values[] = {
      {135, 68, FactionFieldText(s.factionName)},
      {135, 86, FactionFieldText(s.founderName)},
      {135, 105, FactionFieldText(s.leaderName)},
      {304, 105, FactionDecimal(s.mergeVotes)},
      {135, 125, FactionDecimal(s.money)},
      {304, 125, FactionDecimal(s.expenses)},
      {135, 145, FactionDecimal(s.memberCount)},
      {304, 145, FactionDecimal(s.deposeVotes)},
      {151, 165, paymentDayText},
      {151, 185, foundingDayText},
      {183, 235, FactionDecimal(s.unallocatedPoints)},
      {151, 255, FactionDecimal(s.skillValue)},
      {135, 275, FactionDecimal(s.skillCount)},
  };
  for (const auto& value : values) DrawFactionText(left + value.x, top + value.y, kColourWhite, value.text);
  // Ten features in two columns of five. Feature 7 goes into the second column at x 290, in row 7
  // % 5 = 2, so at y 263 + 40 = 303.
  for (int32_t i = 0; i < kFactionFeatures; ++i) {
    const auto feature = static_cast<size_t>(i);
    DrawFactionText(
        left + (i < 5 ? 220 : 290), top + 263 + 20 * (i % 5), kFactionFeatureColour,
        Utf8ToGb(kFactionFeatureNames[feature]) + signMarks[feature] + FactionDecimal(s.features[feature]));
  }
  const int32_t hover = ListRowAt(mx, my);
  const int32_t first = FactionFirstItem(listScroll);
  for (int32_t row = 0; row < kFactionViewRows; ++row) {
    const int32_t index = first + row;
    if (index >= static_cast<int32_t>(listLines.size())) break;
    const bool lit = index == hover;
    // The hover colours win over the others. Header and duty lines are yellow; from the members'
    // heading on, the lines are white.
    DrawFactionText(left + 390, top + kFactionViewRowTop + kFactionListPitch * row,
                    lit ? kColourRed : (index < kFactionViewHeaderRows ? kColourYellow : kColourWhite),
                    listLines[static_cast<size_t>(index)], lit ? kColourGreen : 0);
  }
}

// Only the background: the rest depends on the pointer position, which PaintAndHitTest gets from
// the manager.
void TDox_MyFactionMember::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void TDox_MyFactionMember::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // A hidden window neither draws nor claims the pointer.
  if (!visible) return;
  Paint();
  if (mode == kAssignMode) {
    DrawAssignment(manager.MouseX(), manager.MouseY());
  } else {
    DrawView(manager.MouseX(), manager.MouseY());
  }
  ClaimWindowArea(manager);
  // Children are painted last, so that buttons and scroll bars lie over the panels.
  PaintChildren(manager);
}

// While a window exists, a further status reply is ignored and its body dropped. The window is
// registered before Load, because Load ends by showing it.
void OpenFactionMemberWindow(int32_t mode, const std::string& body) {
  if (Dox_MyFactionMember != nullptr || qo_MenuHandler == nullptr) return;
  Dox_MyFactionMember = new TDox_MyFactionMember(mode);
  qo_MenuHandler->AddWindow(Dox_MyFactionMember);
  Dox_MyFactionMember->Load(body);
}
