// The champion-king registration window and prize box: drawing, scrolling, the checks of founding,
// joining and leaving a team, the member list and the prize count question.
#include "battle/events/king_forms.h"

#include <algorithm>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/event_windows.h"
#include "battle/events/king_tables.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/message_bytes.h"
#include "link/server_link.h"
#include "platform/colours16.h"
#include "services/list_window_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Each request starts with this byte and one action letter. Founding adds an optional password,
// joining a team number and an optional password, leaving a team number, and taking a prize the
// byte 1, the item and the count.
constexpr uint8_t kKingRequest = 49;  // the character "1"
constexpr uint8_t kFoundTeam = 'f';
constexpr uint8_t kJoinTeam = 'g';
constexpr uint8_t kLeaveTeam = 'h';
constexpr uint8_t kTakePrize = 'j';
// The byte limit put back on the shared text input after each question here. Every question sets
// its own limit first, so an answer handler that skipped the reset would leave the next user of
// the input with the wrong length.
constexpr int32_t kPlainTextBytes = 16;
constexpr int32_t kMemberListKind = 20;
constexpr int32_t kRowPitch = 21;
constexpr int32_t kKingLineHeight = 16;
constexpr int32_t kKingLargeLineHeight = 24;
constexpr int32_t kFirstRowTop = 80;
constexpr int32_t kRowHeight = 16;
// The registration window's rows and text buttons.
constexpr int32_t kFormRowLeft = 45;
constexpr int32_t kFormRowRight = 450;
// Screen coordinates, unlike the rows, which are measured from the window's corner. ButtonAt and
// Paint both use these values, so the clickable area and the drawn text stay together only while
// both keep to them.
constexpr int32_t kButtonLeft = 332;
constexpr int32_t kButtonPitch = 114;
constexpr int32_t kButtonWidth = 75;
constexpr int32_t kButtonTop = 444;
constexpr int32_t kButtonBottom = 464;
constexpr int32_t kSecondMemberBytes = 19;
// The prize box's rows.
constexpr int32_t kBoxRowLeft = 45;
constexpr int32_t kBoxRowRight = 260;
constexpr uint16_t kBoxTextColour = 0x0841;
constexpr uint16_t kHeadColour = 0xFE04;

// The constant exists for its initialiser: evaluating it enters the class name in the window
// factory during static initialisation, before any window is asked for by that name.
const bool kKingFormRegistered =
    RegisterWindowFactory("TTov_KingForm", []() -> Tqo_GrBasic* { return new TTov_KingForm; });
const bool kKingBoxRegistered =
    RegisterWindowFactory("TTov_KingBox", []() -> Tqo_GrBasic* { return new TTov_KingBox; });

// Without a server link the request is dropped silently, so callers need no check of their own.
void QueueKingRequest(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

std::string OwnName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

// The own person's party: its team in the scene (null for none).
const Tqo_Group* OwnParty() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Team : nullptr;
}

bool OwnLeadsParty() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->Team != nullptr && own->IsLeader != 0;
}

// A typed password with the forbidden words removed.
std::string CleanPassword(const std::string& text) {
  return Tqo_ControlForm::StripDirtyWords(text, UpperCaseLatinLetters(text));
}

void LimitSharedText(int32_t bytes) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(bytes);
}

// The first team (1..20) that lists the name among its members; 0 for none.
int32_t TeamListing(const std::string& name) {
  for (int32_t t = 1; t <= kKingTeams; ++t)
    if (KingTeams[static_cast<size_t>(t - 1)].Lists(name)) return t;
  return 0;
}

// Team numbers run from 1 while the array starts at 0. Nothing is checked here: 0 or a number
// above kKingTeams would index outside the array, so callers must test the range first.
const KingTeamRecord& Team(int32_t t) {
  return KingTeams[static_cast<size_t>(t - 1)];
}

// The close box, the two scroll buttons and the thumb of both windows.
void AddScrollParts(Tqo_Form* form, int32_t closeX, int32_t scrollX, int32_t downY, int32_t thumbX,
                    int32_t thumbTop, int32_t thumbBottom, Tqo_CloseButton*& closeBox, Tqo_Button*& up,
                    Tqo_Button*& down, Tqo_ScrollButton*& thumb) {
  closeBox = new Tqo_CloseButton(form);
  closeBox->SetBounds(closeX, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  up = MakePictureButton(form, false, scrollX, 32, 12, 12, "scr007");
  down = MakePictureButton(form, false, scrollX, downY, 12, 12, "scr008");
  thumb = new Tqo_ScrollButton(form);
  thumb->orientation = kVertical;
  thumb->SetBounds(thumbX, thumbTop, 15, 27);
  thumb->pictureId = FindInterfacePictureId("cser_2");
  // The thumb's limits are the same top and bottom the callers later pass to OffsetOfThumb and
  // ThumbOfOffset. If they differed, the ends of the track would no longer match the first and
  // last offset.
  thumb->SetMinPos(thumbTop);
  thumb->SetMaxPos(thumbBottom);
}

// The window's close: whatever the pointer carries is cancelled, the window removed and freed.
template <typename TWindow>
void CancelCarryAndClose(TWindow* window, TWindow*& global) {
  // The window is gone once this returns, so a method that calls Close must not touch its own
  // fields afterwards.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  CloseEventWindow(window, global);
}

// The offset a thumb at `position` gives, and the thumb's place for an offset, over `range` offsets.
int32_t OffsetOfThumb(int32_t position, int32_t top, int32_t bottom, int32_t range) {
  if (range <= 0) return 0;
  // The product is formed before the division so that whole-number arithmetic keeps its precision,
  // and the clamp catches a thumb beyond its track. With top 50, bottom 290 and range 10, position
  // 170 gives 10 * 120 / 240 = 5. Top and bottom must differ.
  return std::clamp(range * (position - top) / (bottom - top), 0, range);
}

int32_t ThumbOfOffset(int32_t offset, int32_t top, int32_t bottom, int32_t range) {
  // When nothing can scroll, the thumb rests at the top, which also avoids dividing by a zero
  // range. Otherwise, with top 50, bottom 290 and range 10, offset 5 gives 50 + 240 * 5 / 10 =
  // 170.
  if (range <= 0) return top;
  return top + (bottom - top) * offset / range;
}

}  // namespace

TTov_KingForm* Tov_KingForm = nullptr;
TTov_KingBox* Tov_KingBox = nullptr;

// --- The registration window ------------------------------------------------------------------------

TTov_KingForm::TTov_KingForm() {
  SetUpPictureWindow(this, 280, 40, 500, 450, "cser_1");
  SetBorder(8);
  lockPicture_ = FindInterfacePictureId("seaf75");
  headPicture_ = FindInterfacePictureId("cser_3");
  underlinePicture_ = FindInterfacePictureId("Life07");
  AddScrollParts(this, 452, 455, 370, 453, kThumbTop, kThumbBottom, closeBox, upButton, downButton, thumb);
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollUp(); };
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollDown(); };
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
}

TTov_KingForm::~TTov_KingForm() {
  // The global is cleared only if it points to this very window; an instance made through the
  // factory may be destroyed without disturbing the registered one.
  if (Tov_KingForm == this) Tov_KingForm = nullptr;
}

// Also brings the window back after the password confirmation. Offset is left alone, so the player
// returns to the same rows, while the highlight is cleared until the next frame's hit test.
void TTov_KingForm::ShowForm() {
  Refresh();
  SelectedRow = -1;
  PlaceThumb();
  if (qo_MenuHandler != nullptr)
    qo_MenuHandler->FocusWidget(this);
  else
    SetVisible(true);
}

void TTov_KingForm::Close() {
  CancelCarryAndClose(this, Tov_KingForm);
}

void TTov_KingForm::ScrollUp() {
  if (Offset > 0) --Offset;
  // Runs even when the offset did not change, so a thumb dragged between two steps snaps to the
  // exact place of the current offset.
  PlaceThumb();
}

void TTov_KingForm::ScrollDown() {
  if (Offset < kMaxOffset) ++Offset;
  PlaceThumb();
}

void TTov_KingForm::ThumbMoved() {
  // The thumb is not put back here: it stays where the drag left it while the offset follows in
  // whole steps.
  Offset = OffsetOfThumb(thumb->Position(), kThumbTop, kThumbBottom, kMaxOffset);
}

void TTov_KingForm::PlaceThumb() {
  thumb->SetTop(ThumbOfOffset(Offset, kThumbTop, kThumbBottom, kMaxOffset));
}

void TTov_KingForm::Refresh() {
  TeamCount = static_cast<int32_t>(
      std::count_if(KingTeams.begin(), KingTeams.end(), [](const KingTeamRecord& t) { return t.Exists(); }));
}

// Checks run from the general to the personal: room for another team, a party, its leadership, its
// size, and no earlier registration as leader. Only when all pass is the password asked for; the
// request itself is sent by the answer handlers.
void TTov_KingForm::CreateTeam() {
  // TeamCount is a stored value, so it is counted anew before the limit is tested against it.
  Refresh();
  if (TeamCount >= kKingTeams) {
    PostTicker(GB("队伍已满"));
    return;
  }
  const Tqo_Group* party = OwnParty();
  if (party == nullptr) {
    PostTicker(GB("你尚未组队无法报名"));
    return;
  }
  // A party member who is not the leader is turned away without a notice.
  if (!OwnLeadsParty()) return;
  // The party's size counts its leader beside the members.
  if (party->MemberCount + 1 < kLeastPartySize) {
    PostTicker(GB("人数不对"));
    return;
  }
  const std::string own = OwnName();
  // Only the first name of each existing team, its leader, is compared with the own name.
  if (std::any_of(KingTeams.begin(), KingTeams.end(),
                  [&own](const KingTeamRecord& t) { return t.Exists() && t.Members[0].str() == own; })) {
    PostTicker(GB("已报名过.."));
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  LimitSharedText(kPasswordBytes);
  // The handler captures nothing and goes through the global pointer, because the window may have
  // been closed and freed while the question was open. The length limit is restored on cancel as
  // well as on confirm.
  qo_TextInputForm->AskText(GB("请输入密码,(空白将不设定密码)"), [](bool ok, const std::string& text) {
    LimitSharedText(kPlainTextBytes);
    if (Tov_KingForm != nullptr) Tov_KingForm->CreatePasswordAnswer(ok, text);
  });
}

void TTov_KingForm::CreatePasswordAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string password = CleanPassword(text);
  if (static_cast<int32_t>(password.size()) > kPasswordBytes) return;
  // No password left after cleaning means a team without one: the request goes out at once as two
  // bytes, with no confirmation question.
  if (password.empty()) {
    QueueKingRequest(CodeBytes({kKingRequest, kFoundTeam}));
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  // The window is hidden while the confirmation is open; ConfirmPasswordAnswer shows it again
  // whatever the answer.
  if (qo_MenuHandler != nullptr)
    qo_MenuHandler->SetWindowVisible(this, false);
  else
    SetVisible(false);
  // The password is handed to the dialog and comes back as the answer's text, so the window keeps
  // no copy of it in a field.
  qo_OKCancelForm->AskWithText(password, GB("确定将密码设定为: 「") + password + GB("」？"),
                               [](bool answered, const std::string& tagText) {
                                 if (Tov_KingForm != nullptr)
                                   Tov_KingForm->ConfirmPasswordAnswer(answered, tagText);
                               });
}

void TTov_KingForm::ConfirmPasswordAnswer(bool ok, const std::string& password) {
  ShowForm();
  if (ok) QueueKingRequest(CodeBytes({kKingRequest, kFoundTeam}) + password);
}

// Team 0 means the team is not known yet and its leader's name is asked for; 1 to kKingTeams join
// that team directly, by way of a password question if it has one. The own character must be in no
// party and listed in no team.
void TTov_KingForm::JoinTeam(int32_t t) {
  if (OwnParty() != nullptr) {
    PostTicker(GB("组队状况下,不能使用此指令"));
    return;
  }
  // This range test must stay ahead of the calls of Team below, which index the array unchecked.
  if (t < 0 || t > kKingTeams) return;
  if (t > 0 && !Team(t).Exists()) return;
  if (TeamListing(OwnName()) != 0) {
    PostTicker(GB("已报名过.."));
    return;
  }
  if (t == 0) {
    if (qo_TextInputForm == nullptr) return;
    LimitSharedText(kLeaderNameBytes);
    qo_TextInputForm->AskText(GB("请输入队长名称"), [](bool ok, const std::string& name) {
      LimitSharedText(kPlainTextBytes);
      if (Tov_KingForm != nullptr) Tov_KingForm->LeaderNameAnswer(ok, name);
    });
    return;
  }
  if (Team(t).MemberCount() >= kKingTeamMembers) {
    PostTicker(GB("队伍已满"));
    return;
  }
  if (Team(t).HasPassword()) {
    if (qo_TextInputForm == nullptr) return;
    // The text input returns only the typed text, so the team it belongs to is remembered here for
    // JoinPasswordAnswer.
    PasswordTeam = t;
    LimitSharedText(kPasswordBytes);
    qo_TextInputForm->AskText(GB("请输入密码"), [](bool ok, const std::string& text) {
      LimitSharedText(kPlainTextBytes);
      if (Tov_KingForm != nullptr) Tov_KingForm->JoinPasswordAnswer(ok, text);
    });
    return;
  }
  // For team 7 this sends the three bytes 49, 'g', 7.
  QueueKingRequest(CodeBytes({kKingRequest, kJoinTeam, static_cast<uint8_t>(t)}));
}

// Turns the typed name into a team number and starts JoinTeam again, which repeats all its checks.
// The number is then at least 1, so the name question cannot come up a second time.
void TTov_KingForm::LeaderNameAnswer(bool ok, const std::string& name) {
  if (!ok) return;
  int32_t found = 0;
  // The name must match exactly. The loop runs to the end, so if several teams had the same leader
  // name the highest number would win.
  for (int32_t t = 1; t <= kKingTeams; ++t)
    if (Team(t).Exists() && Team(t).Members[0].str() == name) found = t;
  if (found == 0) {
    PostTicker(GB("无此队伍,请输入正确的队长名称"));
    return;
  }
  JoinTeam(found);
}

void TTov_KingForm::JoinPasswordAnswer(bool ok, const std::string& text) {
  // PasswordTeam is checked because it was stored before the question; outside 1 to kKingTeams
  // there is no team to join.
  if (!ok || PasswordTeam < 1 || PasswordTeam > kKingTeams) return;
  const std::string password = CleanPassword(text);
  if (static_cast<int32_t>(password.size()) > kPasswordBytes) return;
  // An empty password adds no bytes, which leaves the same three-byte request as for a team
  // without a password.
  QueueKingRequest(CodeBytes({kKingRequest, kJoinTeam, static_cast<uint8_t>(PasswordTeam)}) + password);
}

void TTov_KingForm::LeaveTeam() {
  const int32_t t = TeamListing(OwnName());
  // The team is found by the own name, not by a selected row; a player listed nowhere sends
  // nothing. The local team table is not changed here.
  if (t != 0) QueueKingRequest(CodeBytes({kKingRequest, kLeaveTeam, static_cast<uint8_t>(t)}));
}

void TTov_KingForm::ShowMembers() {
  const int32_t t = TeamListing(OwnName());
  if (t == 0) {
    PostTicker(GB("你尚未加入队伍"));
    return;
  }
  std::string payload;
  for (const ShortString<16>& member : Team(t).Members)
    if (!member.empty()) payload += Format("%-16s", member.str().c_str());
  if (ListWindowServices != nullptr) ListWindowServices->ShowFeatureChoiceList(0, kMemberListKind, payload);
  // Must come last, since it frees this window.
  Close();
}

// Rows are 21 pixels apart but only 16 high, so the 5 pixels between them hit nothing. With top at
// 40, row 0 covers y 120 to 135 and row 1 starts at 141; y 138 gives -1.
int32_t TTov_KingForm::RowAt(int32_t x, int32_t y) const {
  const int32_t dx = x - left;
  if (dx < kFormRowLeft || dx >= kFormRowRight) return -1;
  for (int32_t row = 0; row < kVisibleRows; ++row) {
    const int32_t rowTop = top + kFirstRowTop + kRowPitch * row;
    if (y >= rowTop && y < rowTop + kRowHeight) return row;
  }
  return -1;
}

// Button j covers 75 pixels from 332 + 114 * j, so button 1 spans x 446 to 520. The order found,
// join, leave, members must agree with the texts in Paint and the cases in MouseDown.
int32_t TTov_KingForm::ButtonAt(int32_t x, int32_t y) const {
  if (y < kButtonTop || y >= kButtonBottom) return -1;
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t buttonLeft = kButtonLeft + kButtonPitch * j;
    if (x >= buttonLeft && x < buttonLeft + kButtonWidth) return j;
  }
  return -1;
}

void TTov_KingForm::DrawRow(int32_t row, int32_t ownTeam) const {
  // Row 0 shows team Offset + 1. Offset must stay within kMaxOffset, because Team does not check
  // the number.
  const int32_t t = Offset + row + 1;
  const KingTeamRecord& team = Team(t);
  const int32_t x = left;
  const int32_t y = top + kFirstRowTop + kRowPitch * row;
  const bool hovered = row == SelectedRow;
  const uint16_t colour = hovered ? kColourYellow : kColourWhite;
  const uint16_t back = hovered ? kColourRed : 0;
  const uint8_t mode = hovered ? 0 : 1;
  const std::string number = Format("%d.", t);
  // Right-aligned by taking 8 pixels per character: "7." starts at x + 56 and "12." at x + 48,
  // both ending at x + 72.
  DrawSmallWidgetText(x + 72 - 8 * static_cast<int32_t>(number.size()), y, mode, colour, back, 40,
                      kKingLineHeight, number);
  // A free place still shows its number but nothing else.
  if (!team.Exists()) return;
  // Only the lock is drawn for a team with a password, never the password itself.
  if (team.HasPassword()) DrawInterfacePicture(lockPicture_, x + 36, y, true);
  const std::string count = Format("%d/10", team.MemberCount());
  const std::string leader = team.Members[0].str();
  // The dots are added before cutting; a name of 16 bytes and three dots just fill the 19 bytes.
  // Cutting at whole characters keeps a multi-byte character from being split.
  const std::string second = CutToWholeCharacters(team.Members[1].str() + "...", kSecondMemberBytes);
  // The own team gets a blue background, but the red of the row under the mouse takes precedence.
  const uint16_t ownBack = t == ownTeam && !hovered ? kColourBlue : back;
  const uint8_t ownMode = t == ownTeam || hovered ? 0 : 1;
  DrawSmallWidgetText(x + 91, y, ownMode, colour, ownBack, 150, kKingLineHeight, leader);
  DrawSmallWidgetText(x + 426 - 8 * static_cast<int32_t>(count.size()), y, mode, colour, back, 60,
                      kKingLineHeight, count);
  if (!hovered) {
    DrawSmallWidgetText(x + 242, y, ownMode, kColourWhite, ownBack, 170, kKingLineHeight, second);
    return;
  }
  // The row under the mouse lists its members from the second on, one per line downward.
  for (int32_t m = 1; m < kKingTeamMembers; ++m) {
    const std::string name = team.Members[static_cast<size_t>(m)].str();
    if (name.empty()) continue;
    // Line m - 1 belongs to member m, so the second member stands level with the row itself. An
    // empty place in the middle leaves a gap, as the following names do not move up.
    DrawSmallWidgetText(x + 242, y + kRowPitch * (m - 1), 0, kColourYellow, kColourRed, 170, kKingLineHeight,
                        name);
  }
}

void TTov_KingForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(headPicture_, left + 24, top + 40, true);
  DrawWidgetText(2, 465, top + 15, 1, kColourCyan, 0, 300, kKingLargeLineHeight, GB("冠军王报名选单"));
  // The array holds addresses instead of copies, which relies on GB returning a reference to a
  // string that outlives this call.
  const std::string* const texts[] = {&GB("成立队伍"), &GB("加入队伍"), &GB("脱离队伍"), &GB("队员查询")};
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t buttonLeft = kButtonLeft + kButtonPitch * j;
    DrawWidgetText(0, buttonLeft, kButtonTop, 1, kColourGreen, 0, 100, kKingLineHeight, *texts[j], 1);
    DrawInterfacePicturePart(underlinePicture_, buttonLeft, kButtonBottom - 2, TRect{0, 0, 80, 2}, true);
  }
  DrawWidgetText(0, left + 45, top + 55, 1, kHeadColour, 0, 80, kKingLineHeight, GB("密码"), 1);
  DrawWidgetText(0, left + 110, top + 55, 1, kHeadColour, 0, 120, kKingLineHeight, GB("队长名称"), 1);
  DrawWidgetText(0, left + 260, top + 55, 1, kHeadColour, 0, 120, kKingLineHeight, GB("队伍成员"), 1);
  DrawWidgetText(0, left + 380, top + 55, 1, kHeadColour, 0, 120, kKingLineHeight, GB("目前人数"), 1);
  // Looked up once per frame and passed to each row, so the member lists are not searched again
  // for every line.
  const int32_t ownTeam = TeamListing(OwnName());
  // The row under the mouse goes last: its member list runs over the rows below it.
  for (int32_t row = 0; row < kVisibleRows; ++row)
    if (row != SelectedRow) DrawRow(row, ownTeam);
  if (SelectedRow >= 0) DrawRow(SelectedRow, ownTeam);
}

void TTov_KingForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Refresh();
  // The hit test comes before Paint so that the highlight fits this frame's mouse position. The
  // children are painted last, or the window's picture would cover the buttons.
  SelectedRow = RowAt(manager.MouseX(), manager.MouseY());
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TTov_KingForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // A click on a row is already the wish to join that team; the text buttons are tried only when
  // no row was hit.
  if (row >= 0) {
    JoinTeam(Offset + row + 1);
    return;
  }
  switch (ButtonAt(x, y)) {
    case 0:
      CreateTeam();
      break;
    case 1:
      JoinTeam(0);
      break;
    case 2:
      LeaveTeam();
      break;
    case 3:
      ShowMembers();
      break;
    default:
      break;
  }
}

// --- The prize box ----------------------------------------------------------------------------------

TTov_KingBox::TTov_KingBox() {
  SetUpPictureWindow(this, 280, 120, 290, 340, "child02");
  SetBorder(8);
  AddScrollParts(this, 262, 260, 302, 260, kThumbTop, kThumbBottom, closeBox, upButton, downButton, thumb);
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  upButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollUp(); };
  downButton->onPress = [this](TObject*, TShiftState, int32_t) { ScrollDown(); };
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
}

TTov_KingBox::~TTov_KingBox() {
  if (Tov_KingBox == this) Tov_KingBox = nullptr;
}

int32_t TTov_KingBox::MaxOffset() const {
  // The highest offset that still fills every row: with 25 prizes and ten rows it is 15. A list
  // that fits entirely gives 0, not a negative number.
  return std::max(0, PrizeCount - kMaxRows);
}

void TTov_KingBox::ShowList(int32_t n) {
  // The count is held to the size of the prize table, since AskCount and Paint index the table by
  // it.
  PrizeCount = std::clamp(n, 0, kKingPrizes);
  VisibleRows = std::min(kMaxRows, PrizeCount);
  // A new list starts at the top, because an old offset could lie beyond a shorter list. The thumb
  // is placed only after PrizeCount is set, as its position depends on MaxOffset.
  Offset = 0;
  PlaceThumb();
  if (qo_MenuHandler != nullptr)
    qo_MenuHandler->FocusWidget(this);
  else
    SetVisible(true);
}

void TTov_KingBox::Close() {
  CancelCarryAndClose(this, Tov_KingBox);
}

void TTov_KingBox::ScrollUp() {
  if (Offset > 0) --Offset;
  PlaceThumb();
}

void TTov_KingBox::ScrollDown() {
  if (Offset < MaxOffset()) ++Offset;
  PlaceThumb();
}

void TTov_KingBox::ThumbMoved() {
  // With ten prizes or fewer the thumb moves nothing (the rule would divide by zero).
  Offset = OffsetOfThumb(thumb->Position(), kThumbTop, kThumbBottom, MaxOffset());
}

void TTov_KingBox::PlaceThumb() {
  thumb->SetTop(ThumbOfOffset(Offset, kThumbTop, kThumbBottom, MaxOffset()));
}

void TTov_KingBox::AskCount(int32_t row) {
  const int32_t n = Offset + row;
  // Also absorbs the -1 that MouseDown passes on for a click beside the rows.
  if (row < 0 || row >= VisibleRows || n < 0 || n >= PrizeCount) return;
  const KingPrizeEntry& prize = KingPrizes[static_cast<size_t>(n)];
  if (prize.ItemId == 0 || qo_TextInputForm == nullptr) return;
  // The item's id is remembered rather than its place, so the answer finds the right entry even if
  // the table changes while the question is open.
  ChosenItem = prize.ItemId;
  qo_TextInputForm->Editor().SetMaxLength(kCountDigits);
  qo_TextInputForm->AskNumber(GB("  请输入数量 1..") + Format("%u", prize.Count), 0,
                              [](bool ok, int32_t number) {
                                LimitSharedText(kPlainTextBytes);
                                if (Tov_KingBox != nullptr) Tov_KingBox->CountAnswer(ok, number);
                              });
}

void TTov_KingBox::CountAnswer(bool ok, int32_t number) {
  const auto prize = std::find_if(KingPrizes.begin(), KingPrizes.end(),
                                  [this](const KingPrizeEntry& p) { return p.ItemId == ChosenItem; });
  if (prize == KingPrizes.end()) return;
  // The limit is the count held now, at the time of the answer, not the one shown in the question.
  if (number > prize->Count || number < 1) {
    PostTicker(GB("请输入正确数字"));
    return;
  }
  if (!ok) return;
  // Item and count follow as two bytes each, low byte first: item 300, count 5 ends in 0x2C, 0x01,
  // 0x05, 0x00.
  QueueKingRequest(CodeBytes({kKingRequest, kTakePrize, 1}) + Int16ToLeBytes(ChosenItem) +
                   Int16ToLeBytes(static_cast<uint16_t>(number)));
}

int32_t TTov_KingBox::RowAt(int32_t x, int32_t y) const {
  const int32_t dx = x - left;
  if (dx < kBoxRowLeft || dx >= kBoxRowRight) return -1;
  // Only VisibleRows are tried, so the blank area under a short list neither lights up nor reacts
  // to clicks.
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const int32_t rowTop = top + kFirstRowTop + kRowPitch * row;
    if (y >= rowTop && y < rowTop + kRowHeight) return row;
  }
  return -1;
}

void TTov_KingBox::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, 330, top + 15, 1, kColourOrange, 0, 250, kKingLargeLineHeight, GB("请选择欲提领物品"));
  for (int32_t row = 0; row < VisibleRows; ++row) {
    const int32_t n = Offset + row;
    if (n >= PrizeCount) break;
    const KingPrizeEntry& prize = KingPrizes[static_cast<size_t>(n)];
    const int32_t y = top + kFirstRowTop + kRowPitch * row;
    const std::string number = Format("%d.", n + 1);
    const bool hovered = row == HoverRow;
    const uint16_t colour = hovered ? kColourYellow : kBoxTextColour;
    const uint16_t back = hovered ? kColourRed : 0;
    const uint8_t mode = hovered ? 0 : 1;
    // The number keeps its plain colours even under the mouse; only name and count are
    // highlighted. It is right-aligned at left + 42, again with 8 pixels per character.
    DrawSmallWidgetText(left + 42 - 8 * static_cast<int32_t>(number.size()), y, 1, kBoxTextColour, 0, 48,
                        kKingLineHeight, number);
    DrawSmallWidgetText(left + 50, y, mode, colour, back, 160, kKingLineHeight, prize.Name);
    DrawSmallWidgetText(left + 210, y, mode, colour, back, 60, kKingLineHeight, Format("x%u", prize.Count));
  }
}

void TTov_KingBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Only the hovered row is worked out per frame; the number of prizes stays as ShowList set it,
  // while names and counts are read from the table at each drawing.
  HoverRow = RowAt(manager.MouseX(), manager.MouseY());
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TTov_KingBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  AskCount(RowAt(x, y));
}

void ShowKingForm() {
  MakeEventWindow(Tov_KingForm).ShowForm();
}

void RefreshKingForm() {
  // Does not open the window: with none open there is nothing to recount.
  if (Tov_KingForm != nullptr) Tov_KingForm->Refresh();
}

void ShowKingBox(int32_t n) {
  MakeEventWindow(Tov_KingBox).ShowList(n);
}

void CloseKingBox() {
  if (Tov_KingBox != nullptr) Tov_KingBox->Close();
}

void FreeKingWindows() {
  // Goes straight to freeing, without the CancelCarry step that closing by the player takes.
  FreeEventWindow(Tov_KingForm);
  FreeEventWindow(Tov_KingBox);
}
