// The members on line with their pages and whisper pick, and the expel window with its checks of the
// typed name and the member-list request.
#include "features/organisations/org_member_windows.h"

#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Runs two modal windows that act on members of an organisation. The member list copies its
// records into three parallel lists, shows one page of them, and turns a click into a whisper
// target through the player directory. The expel window turns a typed name into an expel request,
// by id when the directory knows the player and by name when it does not, or asks for the full
// member list instead. Each window has a global pointer that its opener checks before making one,
// and both close through CloseOpenedWindow. The scene controller's FeatureListPending carries the
// member-list request beyond the life of the expel window.
Tqo_OrgManOnLine* qo_OrgManOnLine = nullptr;
TZeb_ExpelGang* Zeb_ExpelGang = nullptr;

namespace {

constexpr int32_t kOnlineRowLeft = 60;
constexpr int32_t kOnlineRowRight = 400;
constexpr int32_t kOnlineHeadTop = 85;
constexpr int32_t kOnlineRowPitch = 20;
constexpr int32_t kOnlineRowHeight = 16;
constexpr uint16_t kOnlineHeadColour = 0xFFE0;
constexpr uint16_t kOnlineRowColour = 0xFFFF;
constexpr uint16_t kOnlineHoverText = 0x07E0;
constexpr uint16_t kOnlineHoverBack = 0xF800;
// Screen coordinates, not offsets from the window: drawing and hit test both use them without left
// and top, so they must change together with the window's place.
constexpr TRect kExpelListLine{350, 350, 542, 362};
constexpr uint16_t kExpelPromptColour = 0x001F;
constexpr uint16_t kExpelListHoverBack = 0x07E0;
constexpr uint16_t kExpelListColour = 0xF800;

const bool kOrgManOnLineRegistered =
    RegisterWindowFactory("Tqo_OrgManOnLine", []() -> Tqo_GrBasic* { return new Tqo_OrgManOnLine; });
const bool kExpelGangRegistered =
    RegisterWindowFactory("TZeb_ExpelGang", []() -> Tqo_GrBasic* { return new TZeb_ExpelGang; });

// Null both when no directory exists and when the lookup yields no player, so callers cannot tell
// the two apart and have to test the result.
const Tqo_Player* MemberPlayerNamed(const std::string& name) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name))
                                     : nullptr;
}

// Gives 0 while there is no own character.
int32_t MemberOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

}  // namespace

// --- Tqo_OrgManOnLine ------------------------------------------------------------------------------

Tqo_OrgManOnLine::Tqo_OrgManOnLine() {
  SetUpPictureWindow(this, 230, 65, 469, 370, IsSimplifiedChinese(false) ? "add025s" : "org031");
  previousButton = MakePictureButton(this, false, 200, 300, 36, 20, "org032");
  previousButton->onPress = [this](TObject*, TShiftState, int32_t) { PreviousPage(); };
  nextButton = MakePictureButton(this, false, 240, 300, 36, 20, "org033");
  nextButton->onPress = [this](TObject*, TShiftState, int32_t) { NextPage(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(425, 28, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

Tqo_OrgManOnLine::~Tqo_OrgManOnLine() {
  if (qo_OrgManOnLine == this) qo_OrgManOnLine = nullptr;
}

// Replaces any earlier content. The three lists always grow together, because one index serves all
// of them in DrawRow and MouseDown.
void Tqo_OrgManOnLine::ShowMembers(const std::vector<TOrgListLine>& lines) {
  names.clear();
  ranks.clear();
  titles.clear();
  for (const TOrgListLine& line : lines) {
    names.push_back(line.name);
    ranks.push_back(Format("%u", line.value));
    titles.push_back(line.text);
  }
  const auto count = static_cast<int32_t>(names.size());
  // Rounds up: 9 members give 17 / 9 = 1 page, 20 give 28 / 9 = 3, and none give 0, which makes
  // NextPage return at once.
  pageCount = (count + kPageRows - 1) / kPageRows;
  page = 0;
  // The range is set before the window is shown, so the first painting already has valid indexes.
  SetPageRange();
  ShowOpenedWindow(this);
  // Showing the window shows every child: the arrows follow the page.
  previousButton->SetVisible(false);
  nextButton->SetVisible(count > kPageRows);
}

// Call it after each change of page or of the lists. With 20 members, page 1 covers 9 to 17 and
// page 2 covers 18 to 19, since 20 - 18 = 2 is less than a full page. An empty list gives 0 to -1,
// and the loops over the range then do nothing.
void Tqo_OrgManOnLine::SetPageRange() {
  const auto count = static_cast<int32_t>(names.size());
  firstIndex = kPageRows * page;
  lastIndex = count - firstIndex < kPageRows ? count - 1 : firstIndex + kPageRows - 1;
}

void Tqo_OrgManOnLine::PreviousPage() {
  if (page <= 0) return;
  --page;
  SetPageRange();
  // Having gone back one page, there is a page ahead for certain, so only the previous arrow needs
  // a test.
  nextButton->SetVisible(true);
  previousButton->SetVisible(page > 0);
}

void Tqo_OrgManOnLine::NextPage() {
  if (page + 1 >= pageCount) return;
  ++page;
  SetPageRange();
  previousButton->SetVisible(true);
  nextButton->SetVisible(page + 1 < pageCount);
}

// Edges count at the left and top but not at the right and bottom. Rows are 16 high at a pitch of
// 20, so 4 pixels between them hit nothing: with top at 65 the first row covers y 170 to 185, the
// second starts at 190, and y 188 gives -1.
int32_t Tqo_OrgManOnLine::MemberAt(int32_t x, int32_t y) const {
  if (x < left + kOnlineRowLeft || x >= left + kOnlineRowRight) return -1;
  for (int32_t index = firstIndex; index <= lastIndex; ++index) {
    const int32_t rowTop = top + kOnlineHeadTop + kOnlineRowPitch * (index - firstIndex + 1);
    if (y >= rowTop && y < rowTop + kOnlineRowHeight) return index;
  }
  return -1;
}

// The index range is emptied along with the lists: Paint, MemberAt and DrawRow use it without
// checking the list sizes, so old indexes would read past the end if the window were painted once
// more.
void Tqo_OrgManOnLine::Close() {
  names.clear();
  ranks.clear();
  titles.clear();
  firstIndex = 0;
  lastIndex = -1;
  CloseOpenedWindow(this, qo_OrgManOnLine);
}

// The index counts through the whole list and must lie in the current page. The + 1 leaves the
// first line to the column heads; index 10 on page 1 is the second row, at top + 85 + 40.
void Tqo_OrgManOnLine::DrawRow(int32_t index, uint8_t drawMode, uint16_t colour, uint16_t back) const {
  const auto i = static_cast<size_t>(index);
  const int32_t y = top + kOnlineHeadTop + kOnlineRowPitch * (index - firstIndex + 1);
  DrawSmallWidgetText(left + kOnlineRowLeft, y, drawMode, colour, back, 144, kOnlineRowPitch, names[i]);
  DrawSmallWidgetText(left + 236, y, drawMode, colour, back, 16, kOnlineRowPitch, ranks[i]);
  DrawSmallWidgetText(left + 270, y, drawMode, colour, back, 80, kOnlineRowPitch, titles[i]);
}

void Tqo_OrgManOnLine::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const int32_t y = top + kOnlineHeadTop;
  DrawSmallWidgetText(left + 125, y, 1, kOnlineHeadColour, 0, 114, kOnlineRowPitch, GB("姓名"));
  DrawSmallWidgetText(left + 220, y, 1, kOnlineHeadColour, 0, 32, kOnlineRowPitch, GB("位阶"));
  DrawSmallWidgetText(left + 315, y, 1, kOnlineHeadColour, 0, 80, kOnlineRowPitch, GB("封号"));
  for (int32_t index = firstIndex; index <= lastIndex; ++index) DrawRow(index, 1, kOnlineRowColour, 0);
}

void Tqo_OrgManOnLine::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Tqo_Form::PaintAndHitTest(manager);
  const int32_t hovered = MemberAt(manager.MouseX(), manager.MouseY());
  // Drawn after the base class has painted, otherwise the plain row would cover the highlight.
  // MemberAt gives only indexes of the current page, so the row exists.
  if (hovered >= 0) DrawRow(hovered, 0, kOnlineHoverText, kOnlineHoverBack);
}

void Tqo_OrgManOnLine::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t index = MemberAt(x, y);
  if (index < 0) return;
  const Tqo_Player* player = MemberPlayerNamed(names[static_cast<size_t>(index)]);
  // A listed member may be missing from the player directory, and then there is no id to whisper
  // to. Such a click, like one on the own name, leaves the window open.
  if (player == nullptr || player->Id == MemberOwnId()) return;
  // The ship control bar goes first; the control panel gets the target only when the bar is not
  // showing.
  if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
    SeaServices->SetShipWhisperTarget(player->Id);
  } else if (HudServices != nullptr && HudServices->ControlForm() != nullptr &&
             HudServices->ControlForm()->visible) {
    HudServices->SetWhisperTarget(player->Id);
  }
  Close();
}

// While a list is open, the records of a further message are dropped and the open list stays as it
// is.
void OpenOrgOnlineMembers(const std::vector<TOrgListLine>& lines) {
  if (qo_OrgManOnLine != nullptr) return;
  Tqo_OrgManOnLine* window = MakeOpenedWindow(qo_OrgManOnLine);
  if (window != nullptr) window->ShowMembers(lines);
}

// --- TZeb_ExpelGang --------------------------------------------------------------------------------

TZeb_ExpelGang::TZeb_ExpelGang() {
  const bool simplified = IsSimplifiedChinese(false);
  SetUpPictureWindow(this, 300, 200, 238, 200, "add003");
  SetBorder(8);
  nameEditor = new Tqo_Editor(this);
  nameEditor->SetBounds(30, 45, 140, 32);
  nameEditor->SetMaxLength(kNameBytes);
  nameEditor->pictureId = FindInterfacePictureId("yes003");
  nameEditor->SetTextColor(0xFFE0);
  nameEditor->SetBackColor(0);
  nameEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { Confirm(); };
  okButton = MakePictureButton(this, false, 30, 92, 48, 20, simplified ? "flw002s" : "flw002");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 112, 92, 48, 20, simplified ? "flw003s" : "flw003");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  // Each new window starts with the flag down; AskMemberList is what raises it.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FeatureListPending = 0;
}

TZeb_ExpelGang::~TZeb_ExpelGang() {
  if (Zeb_ExpelGang == this) Zeb_ExpelGang = nullptr;
}

void TZeb_ExpelGang::Show() {
  ShowOpenedWindow(this);
  // The editor gets the focus after the window has been shown, so that typing goes straight into
  // the name.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(nameEditor);
}

// Reached from the OK button and from Enter in the editor. The checks run from the least known to
// the best known: no text, a name without a player, a player of another organisation, a rank
// holder, and last a plain member. The two refusals return without Close so that the name can be
// corrected.
void TZeb_ExpelGang::Confirm() {
  const std::string name = nameEditor->Text();
  if (name.empty()) {
    Close();
    return;
  }
  const Tqo_Player* player = MemberPlayerNamed(name);
  if (player == nullptr) {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->ExpelTargetName = name;
    // Id 0 goes with the name here, while the request for a known player below carries the id and
    // an empty name. The name is also kept in the scene controller, because this window is about
    // to close.
    if (qo_MsgSender != nullptr) qo_MsgSender->SendExpelFromGang(0, name);
    Close();
    return;
  }
  const uint16_t ownOrg = qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
  if (player->OrgId != ownOrg) {
    PostTicker(GB("此人不是帮内人"));
    return;
  }
  const Tqo_Organization* org = qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(ownOrg) : nullptr;
  // A rank of 0 or more marks a rank holder, who cannot be expelled here. When the organisation is
  // not in the directory this check is skipped and the request goes out.
  if (org != nullptr && org->RankOfMember(player->Id) >= 0) {
    PostTicker(GB("此人不是帮众"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendExpelFromGang(static_cast<uint32_t>(player->Id), {});
  Close();
}

void TZeb_ExpelGang::AskMemberList() {
  // The flag is raised before the request is sent, so it is already set when the reply arrives.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FeatureListPending = 1;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOrgMemberListRequest();
  Close();
}

void TZeb_ExpelGang::Close() {
  CloseOpenedWindow(this, Zeb_ExpelGang);
}

bool TZeb_ExpelGang::OnMemberListLine(int32_t x, int32_t y) {
  return x >= kExpelListLine.Left && x < kExpelListLine.Right && y >= kExpelListLine.Top &&
         y < kExpelListLine.Bottom;
}

void TZeb_ExpelGang::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawSmallWidgetText(left + 20, top + 20, 1, kExpelPromptColour, 0, 264, 12, GB("请输入要开除的帮众名称"));
}

void TZeb_ExpelGang::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Tqo_Form::PaintAndHitTest(manager);
  const bool hovered = OnMemberListLine(manager.MouseX(), manager.MouseY());
  DrawSmallWidgetText(kExpelListLine.Left, kExpelListLine.Top, hovered ? 0 : 1,
                      hovered ? kExpelPromptColour : kExpelListColour, hovered ? kExpelListHoverBack : 0,
                      kExpelListLine.Right - kExpelListLine.Left, 12, GB("列出所有帮众名单"));
}

void TZeb_ExpelGang::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (OnMemberListLine(x, y)) AskMemberList();
}

// An existing window is shown again with its typed text, and the constructor's reset of the flag
// does not run again. Only making a new one needs the menu handler, since the window must be
// registered there.
void OpenExpelGang() {
  if (Zeb_ExpelGang == nullptr) {
    if (qo_MenuHandler == nullptr) return;
    Zeb_ExpelGang = new TZeb_ExpelGang;
    qo_MenuHandler->AddWindow(Zeb_ExpelGang);
  }
  Zeb_ExpelGang->Show();
}
