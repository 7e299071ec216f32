// The partner-name window, the recent-partner pop-up and the listening switches window.
#include "hud/chat_windows.h"

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "hud/account_window_parts.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/event_battle_services.h"
#include "services/events.h"
#include "services/input_router.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the small windows around the chat line: typing a private-talk partner, picking a recent
// one, and choosing which channels to listen to. A press on a recent partner only fills the name
// editor; the name takes effect when OK or Enter leads to Confirm, which hands it to whichever
// talk line is in use. The channel window works on its own copy of the switches, loaded by Open
// and written to the settings and the server by Apply. The windows are reached through globals
// that their destructors empty.
Tqo_SelectTalkerForm* qo_SelectTalkerForm = nullptr;
Tqo_TalkerPop* qo_TalkerPop = nullptr;
Tqo_ChannelForm* qo_ChannelForm = nullptr;

namespace {

constexpr uint16_t kDarkText = kColourNearBlack;
constexpr uint16_t kHoverText = 0x07E0, kHoverBack = 0xF800;
constexpr uint8_t kFilled = 0, kTransparent = 1;
constexpr size_t kShownNameBytes = 11;

// Indexed by cell 1..12, not by switch, whereas the settings table below is indexed by switch.
// From cell 9 on the two differ: cell 9 shows the ninth name but controls switch 10, kept in
// setting 25.
constinit const TextTable<1, 12> kSwitchNames{"千里传音", "天外飞仙", "传音入密", "门派交谈",
                                              "组织交谈", "队伍交谈", "轻声细语", "拍卖资讯",
                                              "字花频道", "情话绵绵", "好友交谈", "祈愿天灯"};
// The settings byte of switches 1..13.
constexpr std::array<int32_t, Tqo_ChannelForm::kSwitches> kSwitchSettings = {16, 23, 17, 19, 20, 21, 18,
                                                                             22, 24, 25, 26, 27, 28};

// The bool exists so that its initialiser registers the class under its name at program start; the
// same goes for the two below.
const bool kRegisteredTalker =
    RegisterWindowFactory("Tqo_SelectTalkerForm", []() -> Tqo_GrBasic* { return new Tqo_SelectTalkerForm; });
const bool kRegisteredTalkerPop =
    RegisterWindowFactory("Tqo_TalkerPop", []() -> Tqo_GrBasic* { return new Tqo_TalkerPop; });
const bool kRegisteredChannels =
    RegisterWindowFactory("Tqo_ChannelForm", []() -> Tqo_GrBasic* { return new Tqo_ChannelForm; });

// A row of the pop-ups: green on red under the pointer, else near black on no background.
void DrawPopRow(int32_t x, int32_t y, bool hovered, const std::string& text) {
  DrawWidgetText(0, x, y, hovered ? kFilled : kTransparent, hovered ? kHoverText : kDarkText,
                 hovered ? kHoverBack : 0, 200, 15, text, hovered ? 0 : 1);
}

// Returns 0 both for an unknown name and for a missing player manager, so callers must treat 0 as
// nobody. A slot of 0 or more implies that the manager exists, which makes the second line's
// access valid.
int32_t PlayerIdOfName(const std::string& name) {
  const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
  return player != nullptr ? player->Id : 0;
}

// Overwrites the global without looking at it, so callers test it for null first; otherwise the
// earlier window would be leaked.
template <typename TWindow>
void Register(TWindow*& global) {
  global = new TWindow;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(global);
}

}  // namespace

// --- The partner-name window.

Tqo_SelectTalkerForm::Tqo_SelectTalkerForm() {
  SetBounds(300, 150, 205, 142);
  SetBorder(0);
  pictureId = FindInterfacePictureId("ivt002");
  nameEditor = MakeAccountEditor<Tqo_Editor>(this, 43, 50, 100, kNameBytes, "");
  nameEditor->SetBounds(43, 50, 100, 20);
  nameEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { PressOK(); };
  okButton = MakePictureButton<Tqo_ModalButton>(this, 46, 93, 48, 20, "");
  okButton->pictureId = FindLanguagePicture("ivt003", "ivt003s");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  // Cancel gets no handler here: the typed name is simply not passed on.
  cancelButton = MakePictureButton<Tqo_ModalButton>(this, 115, 93, 48, 20, "");
  cancelButton->pictureId = FindLanguagePicture("ivt004", "ivt004s");
  listButton = MakePictureButton<Tqo_Button>(this, 148, 50, 17, 20, "ivt005");
  listButton->onPress = [](TObject*, TShiftState, int32_t) {
    if (qo_TalkerPop != nullptr) ShowPopupAt(qo_TalkerPop, 0, 0);
  };
  // The casts give the list one element type, as the children are of different classes. The
  // children are made visible while the window itself stays hidden until it is opened.
  for (Tqo_GrBasic* child : {static_cast<Tqo_GrBasic*>(nameEditor), static_cast<Tqo_GrBasic*>(okButton),
                             static_cast<Tqo_GrBasic*>(cancelButton), static_cast<Tqo_GrBasic*>(listButton)})
    child->SetVisible(true);
  visible = false;
}

Tqo_SelectTalkerForm::~Tqo_SelectTalkerForm() {
  if (qo_SelectTalkerForm == this) qo_SelectTalkerForm = nullptr;
}

void Tqo_SelectTalkerForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(0, left + 40, top + 24, kTransparent, kDarkText, 0, 200, 18, GB("请输入传音对象"));
}

bool Tqo_SelectTalkerForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The mouse position is on the screen and the picture test wants picture coordinates, so the
  // window's corner is subtracted. The result is true even over a transparent pixel; only the
  // hover claim is left out there.
  if (InterfacePictureOpaqueAt(pictureId, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

void Tqo_SelectTalkerForm::ResetAndFocus() {
  nameEditor->Clear();
  // Without a window manager the window can still be shown, but the editor does not get the focus.
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  qo_MenuHandler->SetWindowVisible(this, true);
  qo_MenuHandler->FocusWidget(nameEditor);
}

void Tqo_SelectTalkerForm::PressOK() {
  // Goes through the button instead of calling Confirm, so Enter takes the same path as a mouse
  // press on OK. The button's own corner serves as the press point.
  okButton->MouseDown(0, okButton->left, okButton->top);
}

// The order of the tests is the order of precedence, and the first line in use ends the search
// even if it can't use the name. For example, an unknown name typed while the ship control is
// visible gives id 0: the old target stays and no other line is tried. If no line is in use, the
// name is dropped.
void Tqo_SelectTalkerForm::Confirm() {
  const std::string name = nameEditor->Text();
  if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
    if (const int32_t id = PlayerIdOfName(name); id != 0) SeaServices->SetShipWhisperTarget(id);
    return;
  }
  // This target takes the name itself, so no player lookup is made and an unknown name is passed
  // on as typed.
  if (SeaServices != nullptr && SeaServices->BuildStockPresent()) {
    SeaServices->SetStockWhisperTargetByName(name);
    return;
  }
  // The war HUD gets the name only while the control panel is hidden; with both visible the panel
  // takes it.
  const bool panelShown = qo_ControlForm != nullptr && qo_ControlForm->visible;
  if (!panelShown && EventBattleServices != nullptr && EventBattleServices->WarKind19Visible()) {
    if (const int32_t id = PlayerIdOfName(name); id != 0) EventBattleServices->SetWarKind19TalkTarget(id);
    return;
  }
  if (panelShown) qo_ControlForm->SetWhisperTargetByName(true, name);
}

// --- The recent-partner pop-up.

Tqo_TalkerPop::Tqo_TalkerPop() {
  SetBounds(341, 222, 106, 200);
  SetBorder(0);
  pictureId = FindInterfacePictureId("ivt006");
  visible = false;
}

Tqo_TalkerPop::~Tqo_TalkerPop() {
  if (qo_TalkerPop == this) qo_TalkerPop = nullptr;
}

// Partners are matched by id, not by name. One already listed keeps both its place and its stored
// name, so the order is that of first contact, not of the latest talk.
void Tqo_TalkerPop::AddRecentTalker(int32_t id, const std::string& name) {
  for (int32_t i = 0; i < count; ++i) {
    if (talkers[static_cast<size_t>(i)].id == id) return;
  }
  // With ten listed, entries 1..9 move to 0..8 and the count drops to 9, so the new partner lands
  // at index 9 and the array is never overrun.
  if (count == kCapacity) {
    for (int32_t i = 1; i < kCapacity; ++i)
      talkers[static_cast<size_t>(i - 1)] = talkers[static_cast<size_t>(i)];
    --count;
  }
  talkers[static_cast<size_t>(count++)] = {name, id};
}

std::string Tqo_TalkerPop::ShownName(const std::string& name) {
  // Cut on a character boundary: testing the 11th byte alone would split a character that a
  // single-byte one earlier in the name shifted.
  return Tqo_NoteForm::LeftBytes(name, kShownNameBytes);
}

// Rows are 18 apart but only 16 high, so the two pixels between rows hit nothing. With the
// window's top at 222, row 0 covers y 234 to 249 and row 1 starts at 252. Rows past the count are
// not tested, so a result of 0 or more is a valid index.
int32_t Tqo_TalkerPop::RowAt(int32_t x, int32_t y) const {
  if (x < left + 8 || x >= left + 8 + 88) return -1;
  for (int32_t row = 0; row < count; ++row) {
    const int32_t rowTop = top + 12 + kRowHeight * row;
    if (y >= rowTop && y < rowTop + 16) return row;
  }
  return -1;
}

void Tqo_TalkerPop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The highlight uses the same RowAt as the press, so the row shown in green is the one a press
  // would take.
  const int32_t mouseRow =
      qo_MenuHandler != nullptr ? RowAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t row = 0; row < count; ++row)
    DrawPopRow(left + 8, top + 12 + kRowHeight * row, row == mouseRow,
               ShownName(talkers[static_cast<size_t>(row)].name));
}

void Tqo_TalkerPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0 || qo_SelectTalkerForm == nullptr) return;
  // The editor receives the full stored name, not the shortened one the row shows, because Confirm
  // looks players up by it.
  qo_SelectTalkerForm->nameEditor->Clear();
  qo_SelectTalkerForm->nameEditor->SetText(talkers[static_cast<size_t>(row)].name);
}

// --- The listening switches window.

Tqo_ChannelForm::Tqo_ChannelForm() {
  PlaceAccountWindow(*this, 290, 200, 238, 210);
  pictureId = FindInterfacePictureId("add005");
  okButton = MakePictureButton<Tqo_ModalButton>(this, 50, 165, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Apply(); };
  cancelButton = MakePictureButton<Tqo_ModalButton>(this, 135, 165, 48, 20, "yes002");
  okButton->SetVisible(true);
  cancelButton->SetVisible(true);
  visible = false;
}

Tqo_ChannelForm::~Tqo_ChannelForm() {
  if (qo_ChannelForm == this) qo_ChannelForm = nullptr;
}

// Skips switch 9: cell 8 gives 8, cell 9 gives 10 and cell 12 gives 13.
int32_t Tqo_ChannelForm::SwitchOfCell(int32_t cell) {
  return cell <= 8 ? cell : cell + 1;
}

int32_t Tqo_ChannelForm::SettingOfSwitch(int32_t number) {
  return number >= 1 && number <= kSwitches ? kSwitchSettings[static_cast<size_t>(number - 1)] : 0;
}

// Reloads every switch from the settings, so toggles left unsaved at an earlier opening are gone.
// Any stored value other than 0 counts as on; without shell services all switches start off.
void Tqo_ChannelForm::Open() {
  for (int32_t n = 1; n <= kSwitches; ++n) {
    const uint8_t stored = ShellServices != nullptr ? ShellServices->SettingByte(SettingOfSwitch(n)) : 0;
    switches[static_cast<size_t>(n - 1)] = stored != 0 ? 1 : 0;
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(this, true);
  OpenModalWindow(*this, okButton);
}

// Writes all 13 switches, including number 9, which has no cell and so goes back as the on or off
// state Open loaded. The array for the server is filled even when there are no settings to write
// to.
void Tqo_ChannelForm::Apply() {
  bool on[kSwitches] = {};
  for (int32_t n = 1; n <= kSwitches; ++n) {
    on[n - 1] = switches[static_cast<size_t>(n - 1)] != 0;
    if (ShellServices != nullptr) ShellServices->SetSettingByte(SettingOfSwitch(n), on[n - 1] ? 1 : 0);
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChannelSwitches(on);
}

// Odd cells form the left column and even cells the right one, two to a row. Cell 5 is in the left
// column at row (5 - 1) / 2 = 2; with the window at (290, 200) it covers x 310 to 405 and y 265 to
// 280.
int32_t Tqo_ChannelForm::CellAt(int32_t x, int32_t y) const {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const int32_t cellLeft = left + (cell % 2 == 1 ? 20 : 130);
    const int32_t cellTop = top + 25 + 20 * ((cell - 1) / 2);
    if (x >= cellLeft && x < cellLeft + 96 && y >= cellTop && y < cellTop + 16) return cell;
  }
  return 0;
}

void Tqo_ChannelForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const int32_t mouseCell =
      qo_MenuHandler != nullptr ? CellAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : 0;
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const bool on = switches[static_cast<size_t>(SwitchOfCell(cell) - 1)] != 0;
    const std::string label = kSwitchNames[cell] + (on ? GB(" 开") : GB(" 关"));
    // The same positions as in CellAt; change both together, or presses will miss the labels.
    const int32_t x = left + (cell % 2 == 1 ? 20 : 130), y = top + 25 + 20 * ((cell - 1) / 2);
    // The hovered cell has one colour pair whether on or off, so there only the label's ending
    // tells the state.
    if (cell == mouseCell) {
      DrawWidgetText(0, x, y, kFilled, 0x001F, 0x07E0, 128, 18, label);
    } else {
      DrawWidgetText(0, x, y, kTransparent, on ? kDarkText : 0xF800, 0, 128, 18, label);
    }
  }
}

void Tqo_ChannelForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t cell = CellAt(x, y);
  if (cell == 0) return;
  // Only the window's copy changes here; the settings and the server learn of it in Apply.
  uint8_t& value = switches[static_cast<size_t>(SwitchOfCell(cell) - 1)];
  value = value != 0 ? 0 : 1;
}

void CreateTalkerWindows() {
  // The windows are tested separately, so a repeated call makes only one that is absent.
  if (qo_SelectTalkerForm == nullptr) Register(qo_SelectTalkerForm);
  if (qo_TalkerPop == nullptr) Register(qo_TalkerPop);
}

void FreeChatWindows() {
  // A window being destroyed leaves the window list; each destructor empties its global.
  delete qo_TalkerPop;
  // Deleting a null pointer does nothing, so this also works when the channel window was never
  // opened.
  delete qo_SelectTalkerForm;
  delete qo_ChannelForm;
}

void OpenChannelForm() {
  if (qo_ChannelForm == nullptr) Register(qo_ChannelForm);
  qo_ChannelForm->Open();
}
