// The control panel: its children, fold switches, gauges and status line.
#include "hud/control_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/common_data.h"
#include "common/format.h"
#include "common/game_clock_texts.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "hud/bird_button.h"
#include "hud/command_tags.h"
#include "hud/note_form.h"
#include "hud/note_form2.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/event_battle_services.h"
#include "services/npc_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Draws the control panel from its state flags and answers its switches. PaintAndHitTest runs
// Paint, then the children, then the texts that depend on the mouse, so those texts lie on top.
// The fold switches flip a flag and move their buttons, and the following Paint reads the flag, so
// a picture and its switch have to agree on their offsets. Bars and gauge texts both take their
// numbers from GaugeValues, which chooses between the battle and the own role. The channel button
// holds the chosen channel; the channel list changes it through the panel.
Tqo_ControlForm* qo_ControlForm = nullptr;

namespace {

constexpr int32_t kFullGaugeWidth = 136, kFullGaugeHeight = 15;
constexpr int32_t kCompactGaugeWidth = 31, kCompactGaugeHeight = 18;
constexpr int32_t kFullGaugeLeft = 13;
// Indexed like GaugeValues (精, 气, 神, 内力) from top to bottom. The steps of 23 match the full frames
// that Paint draws from top - 100, which puts each bar 3 below its frame's top.
constexpr std::array<int32_t, 4> kFullGaugeTops = {97, 74, 51, 28};  // above the panel's y
constexpr std::array<int32_t, 4> kCompactGaugeLefts = {6, 46, 85, 124};
constexpr int32_t kCompactGaugeTop = 24;
constexpr std::array<int32_t, 7> kIconLefts = {5, 28, 50, 71, 94, 115, 138};
constexpr int32_t kStateHeavyWound = 23;  // the 气 gauge shows state picture 1
constexpr int32_t kStateColdPoison = 27;  // else state picture 8
constexpr uint8_t kTransparentText = 1;
// The lobby: the channel button cycles 0..2, and the channel list shows three rows in the frame's lower
// part, except in the masked event's scenes.
constexpr int32_t kLastLobbyButtonChannel = 2;
constexpr int32_t kLobbyRows = 3;
constexpr int32_t kLobbyFrameTop = 100;
constexpr int32_t kLobbyRowsTop = 114;

// The first template argument is the lowest index, here 1, so a kind from the server indexes the
// table directly.
constinit const TextTable<1, 4> kCounterKindNames{"盗贼", "妖物", "黄金猪", "鬼怪"};
constinit const TextTable<0, 4> kGaugeNames{"精 ", "气 ", "神 ", "内力 "};
// The own character's states 1..27 by name (the named poisons 11, 12, 16, 17, 18 and 20 included).
constexpr int32_t kLastState = 27;
// Index 0 is an empty filler, so that a state's number is also its index.
constinit const TextTable<0, 28> kStateNames{
    "",     "醉",   "内伤", "麻痹", "走火入魔", "中毒",     "封穴",     "气血失调", "流血", "昏迷",
    "混乱", "蛇毒", "蝎毒", "毒量", "毒等级",   "无力",     "蜈蚣毒",   "蟾蜍毒",   "蛛毒", "寒冰毒",
    "花毒", "冻伤", "烧伤", "重创", "呕血",     "血流不止", "毒气攻心", "寒毒"};
constinit const TextTable<0, 4> kPageHints{"Ctrl+←", "Ctrl+→", "Ctrl+↑", "Ctrl+↓"};
constinit const TextTable<0, 8> kChannelNames{"千里传音", "传音入密", "轻声细语", "门派交谈",
                                              "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
constinit const TextTable<0, 3> kLobbyChannelNames{"千里传音", "桌频交谈", "队伍交谈"};

// The variable exists for its initialiser, which registers the class under its name during static
// initialisation.
const bool kRegistered =
    RegisterWindowFactory("Tqo_ControlForm", []() -> Tqo_GrBasic* { return new Tqo_ControlForm; });

Tqo_Button* MakeSwitch(Tqo_ControlForm* panel, int32_t x, int32_t y, int32_t w, int32_t h,
                       const char* picture, void (Tqo_ControlForm::*press)()) {
  auto* button = new Tqo_Button(panel);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The handler keeps the bare panel pointer, so the button must not outlive the panel.
  button->onPress = [panel, press](TObject*, TShiftState, int32_t) { (panel->*press)(); };
  button->SetVisible(true);
  return button;
}

// Draws a text whose colour pair is (background, text); a background of 0 leaves the cells transparent.
void PanelText(int32_t x, int32_t y, uint16_t back, uint16_t text, int32_t wrap, int32_t lineHeight,
               const std::string& value) {
  DrawWidgetText(0, x, y, back == 0 ? kTransparentText : 0, text, back, wrap, lineHeight, value);
}

// Answers false without a role or for a number outside Status, so callers can pass state constants
// unchecked.
bool StateActive(int32_t state) {
  return qo_Role != nullptr && state >= 0 && state < static_cast<int32_t>(qo_Role->Status.size()) &&
         qo_Role->Status[static_cast<size_t>(state)] != 0;
}

}  // namespace

// Scales a value to pixels, rounding down: 50 of 200 in a width of 136 gives 34, and 1 of 1000
// gives 0. A maximum below 1 returns early, which also keeps the division from meeting a zero. The
// arithmetic is 64-bit, so the product has room for large values.
int32_t GaugeFillLength(int64_t current, int64_t maximum, int32_t width) {
  if (width <= 0 || maximum < 1) return 0;
  if (current >= maximum && current > 0) return width;
  // current < maximum here, so the quotient is below width; a negative current gives 0.
  const int64_t fill = current * width / maximum;
  return static_cast<int32_t>(std::clamp<int64_t>(fill, 0, width));
}

std::string PositionText(int32_t x, int32_t y) {
  return Format("%5d,%5d", x, y);
}

std::string GameDateText(const TGameDate& date) {
  // The clock counts months and days from 0; a value outside its range shows as the first.
  const int32_t month = date.month >= 0 && date.month < 12 ? date.month + 1 : 1;
  const int32_t day = date.day >= 0 && date.day < 30 ? date.day + 1 : 1;
  const int32_t period = date.period >= 0 && date.period < 12 ? date.period : 0;
  // The month is padded to two places and a day below 10 gets a second blank, so the later parts
  // do not shift. Month 0 and day 4 read as month 1 and day 5, with two blanks before the 5.
  return Format("%2d", month) + GB("月") + (day < 10 ? "  " : " ") + Format("%d", day) + GB("日") + " " +
         EarthlyBranchNames[period] + GB("时") + " " + Format("%d", date.quarter) + GB("刻");
}

Tqo_ControlForm::Tqo_ControlForm() {
  // The panel's origin is y 600 and nearly everything sits above it, hence the negative y of the
  // children and the many "top - n" in the painting code.
  SetBounds(0, 600, 800, 170);
  SetBorder(0);
  pictureId = FindInterfacePictureId("zav003");
  static constexpr std::array<const char*, 4> kFull = {"zav016", "zav017", "zav014", "zav015"};
  static constexpr std::array<const char*, 4> kCompact = {"zav020", "zav021", "zav018", "zav019"};
  for (size_t i = 0; i < 4; ++i) {
    fullGauges_[i] = FindInterfacePictureId(kFull[i]);
    compactGauges_[i] = FindInterfacePictureId(kCompact[i]);
  }
  // The format pads to three digits: i = 0 asks for zav047 and i = 8 for zav055, the picture
  // PaintGauges uses for cold poison.
  for (int32_t i = 0; i < kStatePictures; ++i)
    statePictures_[static_cast<size_t>(i)] = FindInterfacePictureId(Format("zav%.3d", 47 + i));
  for (size_t i = 0; i < icons_.size(); ++i)
    icons_[i] = FindInterfacePictureId(Format("zav%.3d", 41 + static_cast<int32_t>(i)));
  gaugeBackground_ = FindInterfacePictureId("zav009");
  gaugeTop_ = FindInterfacePictureId("zav010");
  fullFrame_ = FindInterfacePictureId("zav022");
  compactFrame_ = FindInterfacePictureId("zav023");
  barTop_ = FindInterfacePictureId("zav002");
  barMiddle_ = FindInterfacePictureId("zav003");
  barBottom_ = FindInterfacePictureId("zav001");
  clockPicture_ = FindInterfacePictureId("zav008");

  gaugeSwitch = MakeSwitch(this, 20, -166, 19, 19, "zav011", &Tqo_ControlForm::ToggleGauges);
  barSwitch = MakeSwitch(this, 344, -139, 21, 31, "zav004", &Tqo_ControlForm::ToggleShortcutBar);
  noteSwitch = MakeSwitch(this, 761, -165, 19, 19, "zav007", &Tqo_ControlForm::CycleNotePanel);
  mailSwitch = MakeSwitch(this, 743, -160, 18, 19, "zav006", &Tqo_ControlForm::ToggleMailPicture);

  chatEditor = new Tqo_Editor(this);
  chatEditor->SetBounds(259, -20, 277, 20);
  chatEditor->SetMaxLength(kEditorMaxLength);
  chatEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { SendChatLine(); };
  chatEditor->onPageUp = [this](TObject*, uint16_t&, TShiftState) { HistoryBack(); };
  chatEditor->onPageDown = [this](TObject*, uint16_t&, TShiftState) { HistoryForward(); };
  chatEditor->SetVisible(true);

  channelListButton = MakeSwitch(this, 164, -20, 18, 18, "zav026", &Tqo_ControlForm::ShowChannelList);
  channelPop = new Tqo_ChannelPop;
  // The list is a window of its own, not a child. Panel and list point at each other, and each
  // destructor clears the other's pointer, so either may go first.
  channelPop->owner = this;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(channelPop);
  SetWindowOwner(channelPop, this);

  tagPageUp = MakeSwitch(this, 528, -105, 17, 18, "zav024", &Tqo_ControlForm::PrevTagPage);
  tagPageDown = MakeSwitch(this, 528, -85, 17, 18, "zav025", &Tqo_ControlForm::NextTagPage);
  shortcutBack = MakeSwitch(this, 530, -60, 13, 11, "zav027", &Tqo_ControlForm::PrevShortcutPage);
  shortcutForward = MakeSwitch(this, 530, -38, 13, 11, "zav028", &Tqo_ControlForm::NextShortcutPage);
  CreateTags();

  channelButton = new Tqo_DlgButton(this);
  channelButton->SetBounds(182, -20, 76, 20);
  // Sets the number and the caption together. Channel() reads this button without a null test, so
  // it has to exist before a line can be sent.
  channelButton->ShowChannel(0);
  channelButton->SetVisible(true);

  // The pigeon draws itself at fixed screen places; its rectangle is only its size.
  mailButton = new Tqo_BirdButton(this);
  mailButton->SetVisible(true);

  // The send interval counts from the panel's creation, so the first line has to wait it out too.
  lastSendTick = FrameTick;
}

Tqo_ControlForm::~Tqo_ControlForm() {
  // The global is cleared just when it points at this panel; a panel that has already taken its
  // place stays reachable.
  if (qo_ControlForm == this) qo_ControlForm = nullptr;
  // A window being destroyed leaves the window list.
  if (channelPop != nullptr) {
    // Cleared before the delete, so the list's destructor does not write back into the panel that
    // is being destroyed.
    channelPop->owner = nullptr;
    delete channelPop;
  }
}

void Tqo_ControlForm::ShowChannelList() {
  if (channelPop != nullptr) ShowPopupAt(channelPop, 0, 0);
}

Tqo_ChannelPop::Tqo_ChannelPop() {
  SetBounds(160, 412, 90, 170);
  SetBorder(8);
  UseFrameStyle3();
  pictureId = FindInterfacePictureId("add016");
  visible = false;
}

Tqo_ChannelPop::~Tqo_ChannelPop() {
  // Keeps ShowChannelList and the panel's destructor from using a list that is gone.
  if (owner != nullptr) owner->channelPop = nullptr;
}

// Asked by both Paint and RowAt, so the drawn rows and the rows that react to the mouse come from
// the same layout.
bool Tqo_ChannelPop::LobbyLayout() {
  return CurrentChatMode() == TChatMode::Lobby && !InMaskedEventScene();
}

// Turns a screen point into a row, or -1 outside the rows. A row includes its top line and
// excludes its bottom one, so a point on a border belongs to the lower row. The result is used
// directly as the channel number, so the order of the rows must match the channel order.
int32_t Tqo_ChannelPop::RowAt(int32_t x, int32_t y) const {
  if (x < left + 12 || x >= left + 76) return -1;
  const bool lobby = LobbyLayout();
  const int32_t rowsTop = top + (lobby ? kLobbyRowsTop : 14);
  for (int32_t row = 0; row < (lobby ? kLobbyRows : kRows); ++row) {
    const int32_t rowTop = rowsTop + kRowHeight * row;
    if (y >= rowTop && y < rowTop + kRowHeight) return row;
  }
  return -1;
}

void Tqo_ChannelPop::Paint() {
  const bool lobby = LobbyLayout();
  if (lobby) {
    // The lobby's three rows take only the lower part of the frame.
    DrawInterfacePicturePart(pictureId, left, top + kLobbyFrameTop, TRect{0, kLobbyFrameTop, width, height},
                             true);
  } else {
    DrawInterfacePicture(pictureId, left, top, true);
  }
  const int32_t mouseRow =
      qo_MenuHandler != nullptr ? RowAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t row = 0; row < (lobby ? kLobbyRows : kRows); ++row) {
    const bool hovered = row == mouseRow;
    // The hovered row is drawn green on a solid red ground; the other rows are dark on a
    // transparent one.
    DrawWidgetText(0, left + 12, top + (lobby ? kLobbyRowsTop : 14) + kRowHeight * row,
                   hovered ? 0 : kTransparentText, hovered ? 0x07E0 : 0x0841, hovered ? 0xF800 : 0, 200, 15,
                   lobby ? kLobbyChannelNames[row] : kChannelNames[row], hovered ? 0 : 1);
  }
}

void Tqo_ChannelPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // While the team battle panel stands in for the control panel, the row is its channel.
  if (EventBattleServices != nullptr && EventBattleServices->WarKind19SelectChannel(row)) return;
  if (qo_ControlForm != nullptr) qo_ControlForm->SelectChannel(row);
}

int32_t Tqo_ControlForm::StatePicture(int32_t index) const {
  return index >= 0 && index < kStatePictures ? statePictures_[static_cast<size_t>(index)] : -1;
}

// The panel keeps no copy of the channel, so ShowChannel on the button is enough to change where
// the next line goes.
int32_t Tqo_ControlForm::Channel() const {
  return channelButton->channel;
}

void Tqo_ControlForm::ToggleGauges() {
  compactFlag ^= 1;
  // Both offsets put the switch 8 below the gaugeTop_ picture, which Paint draws at top - 174 or
  // top - 66. Move picture and switch together.
  gaugeSwitch->SetBounds(20, compactFlag != 0 ? -58 : -166, 19, 19);
}

void Tqo_ControlForm::ToggleShortcutBar() {
  barHidden ^= 1;
  PlaceBarWidgets();
}

// Runs on a toggle and again in Paint, so the visibility of the four page buttons follows
// barHidden; a value set elsewhere is overwritten at the next paint. The switch shares its y with
// the barTop_ picture, 139 or 53 above the panel.
void Tqo_ControlForm::PlaceBarWidgets() {
  const bool shown = barHidden == 0;
  barSwitch->SetBounds(344, shown ? -139 : -53, 21, 31);
  for (Tqo_Button* button : {tagPageUp, tagPageDown, shortcutBack, shortcutForward})
    button->SetVisible(shown);
}

int32_t Tqo_ControlForm::SecondPanelTop() {
  return qo_NoteForm2 != nullptr ? qo_NoteForm2->top : Tqo_NoteForm2::kTop;
}

// panelTop is a screen y, while the bounds count from the panel's 600. Subtracting 657 and 652
// therefore puts the switches 57 and 52 above the given edge: an edge at 492 gives -165 and -160,
// the places from the constructor.
void Tqo_ControlForm::PlaceNoteSwitches(int32_t panelTop) {
  noteSwitch->SetBounds(761, panelTop - 657, 19, 19);
  mailSwitch->SetBounds(743, panelTop - 652, 18, 19);
}

// Steps through 0, 1, 2 and back to 0, where 0 is the state with the second message panel shown.
// Leaving 0 for 1 hides it, 1 to 2 keeps it hidden, and the press in state 2 shows it again while
// the raised value 3 is set back to 0 at the end.
void Tqo_ControlForm::CycleNotePanel() {
  const int32_t previous = notePanelState;
  notePanelState = previous + 1;
  if (previous == 2) {
    if (qo_NoteForm2 != nullptr) qo_NoteForm2->SetVisible(true);
    PlaceNoteSwitches(SecondPanelTop());
  } else {
    if (qo_NoteForm2 != nullptr) qo_NoteForm2->SetVisible(false);
    // The same 57 and 52 as in PlaceNoteSwitches, measured here from the control panel's own top.
    noteSwitch->SetBounds(761, -57, 19, 19);
    mailSwitch->SetBounds(743, -52, 18, 19);
  }
  if (notePanelState > 2) notePanelState = 0;
}

void Tqo_ControlForm::ToggleMailPicture() {
  if (mailButton != nullptr) mailButton->ToggleMailPicture();
}

// Lists what holds, separated by blanks, and falls back to 无 so that the state icon has a text to
// show even without a role.
std::string Tqo_ControlForm::GetStatusText() const {
  std::string text;
  for (int32_t state = 1; state <= kLastState; ++state) {
    if (StateActive(state)) text += kStateNames[state] + " ";
  }
  // The character window's two resistance texts (empty while no resistance holds), then the pregnancy.
  if (qo_Role != nullptr) {
    for (const std::string* condition : {&qo_Role->CommonPoisonResistText, &qo_Role->ItemPoisonResistText}) {
      if (!condition->empty()) text += *condition + " ";
    }
    if (qo_Role->PregnancyStart != 0) text += GB("怀孕中");
  }
  if (text.empty()) text = GB("无");
  return text;
}

// Looks at the whole Status array, index 0 included, while GetStatusText names states 1 to 27 and
// adds resistances and pregnancy, which are not read here.
bool Tqo_ControlForm::HasActiveState() const {
  return qo_Role != nullptr && std::any_of(qo_Role->Status.begin(), qo_Role->Status.end(),
                                           [](int16_t value) { return value != 0; });
}

bool Tqo_ControlForm::IsCounterModeScene() const {
  if (counterKind != 4 || ActorServices == nullptr) return false;
  const int32_t scene = ActorServices->OwnMapNumber();
  // Scene 3306 lies inside the run of numbers but is not one of these scenes.
  return (scene >= 3301 && scene <= 3305) || scene == 3307;
}

// Returns two pairs for each gauge: current and maximum set the length of the bar, shownCurrent
// and shownMaximum the text. They are equal unless a battle kind below separates them, so a change
// to one pair does not reach the other by itself.
std::array<Tqo_ControlForm::TGaugeValues, 4> Tqo_ControlForm::GaugeValues() const {
  auto same = [](int64_t current, int64_t maximum) {
    return TGaugeValues{current, maximum, current, maximum};
  };
  TBattleServices* battle = BattleServices;
  // Kind 0 stands for "no battle" here and leads to the role's own values.
  const int32_t kind = battle != nullptr && battle->InBattle() ? battle->BattleKind() : 0;
  if (kind == 11 || kind == 13 || kind == 15) {
    // 精 and 神 are full; 气 and 内力 come from the battle.
    constexpr int64_t kBattleScale = 1000;
    // Any equal pair fills a bar, so 1 of 1 is enough, while the text reads 1000/1000.
    const TGaugeValues full{1, 1, kBattleScale, kBattleScale};
    const int64_t display = battle->DisplayCurrent(), displayMaximum = battle->DisplayMaximum();
    const int64_t force = battle->BattleInnerForce();
    TGaugeValues health = same(display, displayMaximum);
    TGaugeValues inner = same(force, kBattleScale);
    if (kind == 13) {
      inner = same(force, battle->CurrentArtInnerForceLimit());
    } else if (kind == 15) {
      // Kind 15 measures the 气 bar against 1000 but keeps the battle's own pair in the text: 250
      // of 500 fills a quarter of the bar, 34 of 136, and still reads 250/500. The inner force bar
      // is full while its text keeps the real force.
      health.current = displayMaximum >= 1 ? display : 0;
      health.maximum = kBattleScale;
      inner.current = inner.maximum = 1;
    }
    return {{full, health, full, inner}};
  }
  if (qo_Role == nullptr) return {};
  const Tqo_Role& role = *qo_Role;
  return {{same(role.Energy, role.MaxEnergy), same(role.Health, role.MaxHealth),
           same(role.Spirit, role.MaxSpirit), same(role.InnerForce, role.MaxInnerForce)}};
}

void Tqo_ControlForm::PaintGauges() {
  const std::array<TGaugeValues, 4> values = GaugeValues();
  const bool compact = compactFlag != 0;
  const int32_t w = compact ? kCompactGaugeWidth : kFullGaugeWidth;
  const int32_t h = compact ? kCompactGaugeHeight : kFullGaugeHeight;
  for (size_t i = 0; i < 4; ++i) {
    int32_t picture = compact ? compactGauges_[i] : fullGauges_[i];
    // These states change just the 气 gauge, and the heavy wound wins when both are active.
    if (i == 1 && StateActive(kStateHeavyWound))
      picture = StatePicture(1);
    else if (i == 1 && StateActive(kStateColdPoison))
      picture = StatePicture(8);
    const int32_t fill = GaugeFillLength(values[i].current, values[i].maximum, w);
    if (fill <= 0) continue;
    const int32_t gx = compact ? left + kCompactGaugeLefts[i] : left + kFullGaugeLeft;
    const int32_t gy = compact ? top - kCompactGaugeTop : top - kFullGaugeTops[i];
    // The part is cut from the right end of the picture but drawn at the gauge's left. A fill of
    // 34 in 136 takes columns 102 to 136, so the picture's right edge forms the moving end of the
    // bar.
    DrawInterfacePicturePart(picture, gx, gy, TRect{w - fill, 0, w, h}, true);
  }
}

void Tqo_ControlForm::PaintGmMapLines() {
  // A game master on a map that hides names sees, above the status line, the scene number and the id
  // of the scene map in memory, in red on white.
  if (barHidden != 0 || ActorServices == nullptr || !ActorServices->GmFlag()) return;
  if (NpcServices == nullptr || !NpcServices->NameHiddenMap() || SceneServices == nullptr) return;
  PanelText(left + 192, top - 90, 0xFFFF, 0xF800, 200, 20, Format("%d", SceneServices->SceneId()));
  PanelText(left + 192, top - 70, 0xFFFF, 0xF800, 200, 20, GB("驹:") + SceneServices->LoadedMapId());
}

void Tqo_ControlForm::PaintStatusLine() {
  // The line moves with the shortcut bar: 130 above the panel while the bar is open, 44 when it is
  // folded.
  const int32_t lineY = top - (barHidden != 0 ? 44 : 130);
  PanelText(left + 174, lineY, 0, 0xFFFF, 200, 20, sceneName);
  const Tqo_Man* own = OwnPersonOrNull();
  if (own != nullptr) {
    const int32_t originX = SceneServices != nullptr ? SceneServices->MapOriginX() : 0;
    const int32_t originY = SceneServices != nullptr ? SceneServices->MapOriginY() : 0;
    // The person's coordinates count from the loaded map's origin, so the origin is added to get
    // the position shown.
    PanelText(left + 234, lineY, 0, 0xFFFF, 200, 20, PositionText(own->X + originX, own->Y + originY));
  }
  if (SceneServices != nullptr)
    PanelText(left + 386, lineY, 0, 0xFFFF, 200, 20, GameDateText(SceneServices->GameDate()));
}

void Tqo_ControlForm::PaintCounterLine() {
  // The kind arrives from the server: only the four named kinds draw a line.
  if (counterKind < kCounterKindNames.Low() || counterKind > kCounterKindNames.High()) return;
  // Kinds 1 to 3 wait for counterDisplay; kind 4 draws without it.
  if (counterKind <= 3 && counterDisplay == 0) return;
  const std::string text = GB("剩余") + kCounterKindNames[counterKind] + GB("：") +
                           Format("%u", static_cast<uint32_t>(counterRemaining));
  // The || binds tighter than the ?:, so kind 4 or a hidden second panel gives the lower line, 60
  // above the panel. Otherwise the line moves up to 100.
  const int32_t lineY = counterKind == 4 || notePanelState != 0 ? top - 60 : top - 100;
  DrawWidgetText(2, left + 570, lineY, kTransparentText, 0xFC00, 0, 200, 15, text);
}

// Shared by PaintClock and PaintClockTexts, so the hover area moves along with the clock.
int32_t Tqo_ControlForm::ClockTop() const {
  return notePanelState == 0 ? SecondPanelTop() : top;
}

void Tqo_ControlForm::PaintClock() {
  // With the second message panel shown the clock sits on its top edge.
  const int32_t base = ClockTop();
  DrawInterfacePicture(clockPicture_, left + 548, base - 66, true);
  const TSystemTime now = GetLocalTime();
  PanelText(left + 690, base - 42, 0x0841, 0xFFFF, 200, 20,
            Format("%.2u:%.2u", static_cast<uint32_t>(now.hour), static_cast<uint32_t>(now.minute)));
}

// Draws from back to front: the gauge frames come before PaintGauges so that the fills lie over
// them, and the bar pictures before the page number and the status line.
void Tqo_ControlForm::Paint() {
  if (compactFlag == 0) {
    DrawInterfacePicture(gaugeBackground_, left, top - 108, true);
    DrawInterfacePicture(gaugeTop_, left, top - 174, true);
    for (size_t i = 0; i < icons_.size(); ++i)
      DrawInterfacePicture(icons_[i], left + kIconLefts[i], top - 131, true);
    for (int32_t i = 0; i < 4; ++i) DrawInterfacePicture(fullFrame_, left + 8, top - 100 + 23 * i, true);
  } else {
    DrawInterfacePicture(gaugeTop_, left, top - 66, true);
    for (int32_t i = 0; i < 4; ++i) DrawInterfacePicture(compactFrame_, left + 2 + 39 * i, top - 27, true);
  }
  PaintGauges();
  if (barHidden != 0) {
    DrawInterfacePicture(barTop_, left + 162, top - 53, true);
  } else {
    DrawInterfacePicture(barTop_, left + 162, top - 139, true);
    DrawInterfacePicture(barMiddle_, left + 162, top - 108, true);
  }
  DrawInterfacePicture(barBottom_, left + 162, top - 22, true);
  if (barHidden == 0) {
    const TTagSettings tagSettings = TagSettings();
    if (tagSettings.currentPage != nullptr)
      PanelText(left + 169, top - 96, 0x0841, 0xFFFF, 16, 15, Format("%d", *tagSettings.currentPage));
  }
  PaintClock();
  PaintGmMapLines();
  PaintStatusLine();
  PlaceBarWidgets();
  PaintCounterLine();
  // This test is needed here because PaintEventCounters uses BattleServices without checking it.
  if (BattleServices != nullptr && BattleServices->InBattle()) PaintEventCounters();
}

// Chooses the counters for a battle from its kind and, for kinds 5, 14 and 28, also its event
// number; the ranges include both ends. A pair not listed gives None, so a new event draws nothing
// until it is added here.
TEventCounterRow EventCounterRowOf(int32_t kind, uint32_t event) {
  using R = TEventCounterRow;
  switch (kind) {
    case 5:
      return event >= 9606 && event <= 9613 ? R::PersonKills : R::None;
    case 14:
      switch (event) {
        case 211200:
          return R::NpcKills;
        case 211400:
          return R::Score;
        case 251200:
        case 251301:
          return R::KillCount;
        case 1713300:
          return R::TimedText;
        case 1713400:
          return R::Escort;
        case 1736404:
          return R::EnemiesKilled;
        case 1736603:
          return R::Torches;
        default:
          return R::None;
      }
    case 23:
    case 31:
      return R::SideScores;
    case 25:
      return R::SectKills;
    case 26:
      return R::SkillLines;
    case 28:
      return event >= 1739000 && event <= 1739600 ? R::Ranking : R::None;
    case 29:
      return R::Trees;
    default:
      return R::None;
  }
}

namespace {

// The names of the three sides whose scores battles of kinds 23 and 31 show.
constinit const TextTable<1, 3> kEventSideNames{"第一方", "第二方", "第三方"};
constinit const TextTable<1, 3> kRankingTitles{"第1名:", "第2名:", "第3名:"};

std::string Number(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

}  // namespace

// Places its rows by fixed screen coordinates, apart from the tree counter. It is not purely
// drawing: the timed text branch also ends expired texts and stages, so those end when they are
// painted.
void Tqo_ControlForm::PaintEventCounters() {
  constexpr uint8_t kLarge = 2;
  constexpr uint8_t kStyled = 1;
  auto text = [](uint8_t font, int32_t x, int32_t y, uint16_t colour, const std::string& value,
                 uint8_t style) {
    DrawWidgetText(font, x, y, kTransparentText, colour, 0, 800, 15, value, style);
  };
  // The yellow, styled small text most rows use.
  auto plain = [&](int32_t x, int32_t y, const std::string& value) {
    text(0, x, y, kColourYellow, value, kStyled);
  };
  // Whole seconds, rounded down, so 12,999 milliseconds are still 12. The unsigned difference also
  // survives a wrap of the tick counter.
  auto secondsSince = [](uint32_t tick) { return static_cast<int32_t>((FrameTick - tick) / 1000); };
  // The own character's kill value and its person ranking: entries 1..5 as "j. name: count".
  auto personRanking = [&](int32_t x, bool shownOnlyCounted) {
    if (qo_Role == nullptr) return;
    plain(700, 14, GB("人斩值:") + Number(qo_Role->PersonKillValue));
    for (int32_t j = 1; j <= 5; ++j) {
      const Tqo_Role::TitledValue& entry = qo_Role->TitledValues[static_cast<size_t>(j - 1)];
      // Skipped entries leave their row empty, because y comes from j: entry 1 sits at 214 and
      // entry 3 at 242 whether or not entry 2 is drawn.
      if (shownOnlyCounted && entry.value == 0) continue;
      plain(x, 200 + 14 * j, Format("%d. %s: %d", j, entry.text.c_str(), static_cast<int32_t>(entry.value)));
    }
  };
  const TBattleEventDisplay shown = BattleServices->EventDisplay();
  switch (EventCounterRowOf(BattleServices->BattleKind(), BattleServices->BattleNumber())) {
    case TEventCounterRow::PersonKills:
      personRanking(600, true);
      break;
    case TEventCounterRow::NpcKills:
      text(kLarge, 460, 14, kColourOrange, GB("累积击杀的NPC数量:") + Number(killCount), kStyled);
      break;
    case TEventCounterRow::Score: {
      static constexpr std::array<const char*, 4> kThresholds = {"0", "1260", "900", "540"};
      // The rank picks the score to reach, so rank 1 shows 1260. A rank beyond the table shows no
      // number.
      const char* threshold = scoreRank < kThresholds.size() ? kThresholds[scoreRank] : "";
      text(kLarge, 460, 14, kColourOrange, GB("累积分数:") + Number(score) + " " + GB("≥") + threshold,
           kStyled);
      // Counts up rather than down, and since seconds are rounded down the 12 stays until 13
      // seconds have passed.
      if (sentenceDisplay == 1 && countdownOver == 0 && secondsSince(countdownStart) <= 12)
        text(kLarge, 430, 240, kColourRed, Format("%d", secondsSince(countdownStart)), kStyled);
      break;
    }
    case TEventCounterRow::KillCount:
      text(0, 580, 14, kColourRed, GB("击杀数量:") + Number(shown.kills), 0);
      break;
    case TEventCounterRow::TimedText:
      if (!timedEventText.empty()) {
        // A negative duration is raised to 0 first; cast to unsigned it would become a huge time.
        // Once the time is over the text is emptied, so this check stops running until a new text
        // arrives.
        if (FrameTick - timedEventStart < static_cast<uint32_t>(std::max(timedEventSeconds, 0)) * 1000u) {
          text(kLarge, 255, 14, kColourOrange, timedEventText, kStyled);
        } else {
          timedEventText.clear();
        }
      }
      if (stageByte == 2 && stageStart != 0) {
        text(kLarge, 430, 240, kColourRed, Format("%d", secondsSince(stageStart)), kStyled);
        // The paint that first reaches 11 seconds still draws its number and then resets the
        // stage, which also empties event table 2.
        if (secondsSince(stageStart) > 10) {
          stageByte = 0;
          stageStart = 0;
          eventTables[2].fill(0);
        }
      }
      break;
    case TEventCounterRow::Escort:
      text(kLarge, 260, 14, kColourOrange, GB("成功护送:") + Number(shown.escorted) + GB("位村民逃离"),
           kStyled);
      text(0, 580, 14, kColourRed, GB("「被杀死村民数量」:") + Number(shown.killed), 0);
      break;
    case TEventCounterRow::EnemiesKilled:
      plain(700, 14, GB("歼敌数:") + Number(shown.kills));
      break;
    case TEventCounterRow::Torches:
      plain(634, 14, GB("目前捡取火把:") + Number(shown.pickUps) + "/30");
      break;
    case TEventCounterRow::SideScores: {
      static constexpr std::array<std::pair<int32_t, uint16_t>, 3> kSides = {
          {{120, kColourYellow}, {350, kColourOrange}, {580, kColourCyan}}};
      for (int32_t i = 0; i < 3; ++i) {
        const auto& [x, colour] = kSides[static_cast<size_t>(i)];
        // The name table starts at 1 and the scores at 0, hence i + 1.
        text(0, x, 14, colour, kEventSideNames[i + 1] + ":" + Number(shown.scores[static_cast<size_t>(i)]),
             kStyled);
      }
      break;
    }
    case TEventCounterRow::SectKills:
      personRanking(650, false);
      if (qo_Role != nullptr) {
        for (int32_t j = 1; j <= 5; ++j) {
          const Tqo_Role::SectRankEntry& entry = qo_Role->SectRanking[static_cast<size_t>(j - 1)];
          plain(650, 350 + 14 * j,
                Format("%d. %s: %d", j, SectNameById(entry.sectCode).c_str(),
                       static_cast<int32_t>(entry.value)));
        }
      }
      break;
    case TEventCounterRow::SkillLines: {
      // For each skill line the x of name, level and proficiency, then the shared y. The third
      // line sits under the first. There are three places, so skillLines must not grow beyond
      // three without a new entry here.
      static constexpr std::array<std::array<int32_t, 4>, 3> kPlaces = {
          {{10, 156, 246, 6}, {420, 566, 656, 6}, {10, 156, 246, 22}}};
      for (size_t i = 0; i < skillLines.size(); ++i) {
        const TSkillLine& line = skillLines[i];
        if (!line.shown) continue;
        const std::array<int32_t, 4>& place = kPlaces[i];
        plain(place[0], place[3], line.name);
        plain(place[1], place[3], GB("等级:") + Number(line.level));
        plain(place[2], place[3], GB("熟练度:") + Number(line.proficiency));
      }
      break;
    }
    case TEventCounterRow::Ranking:
      if (qo_Role != nullptr) {
        const auto& table = qo_Role->ContestMarks.TopThree;
        for (int32_t j = 1; j <= 3; ++j) {
          const TOwnContestMarks::TopThreeEntry& entry = table[static_cast<size_t>(j - 1)];
          const std::string holder =
              entry.PersonId == 0 ? GB("从缺") : entry.Name + "(" + Number(entry.Score) + ")";
          plain(10, 16 * j - 11, kRankingTitles[j] + holder);
        }
        // The fourth entry of TopThree holds the own score. Its y of 53 continues the spacing of
        // the ranks above: 5, 21, 37, 53.
        plain(10, 53, GB("自 己:") + Number(table[3].Score));
      }
      break;
    case TEventCounterRow::Trees:
      // Tied to the mail switch, so the text moves when CycleNotePanel moves that switch.
      text(kLarge, 596, mailSwitch->top + 550, kColourOrange, GB("剩余圣诞树:") + Number(shown.livingNpcs),
           kStyled);
      break;
    case TEventCounterRow::None:  // battles without counters
      break;
  }
}

// Full gauges show the text in place, for the gauge under the mouse or for all four while Ctrl is
// held. Compact gauges show it beside the mouse, and not while Ctrl is held. The numbers are the
// shown pair, which can differ from the bar.
void Tqo_ControlForm::PaintGaugeTexts(int32_t mouseX, int32_t mouseY) {
  const std::array<TGaugeValues, 4> values = GaugeValues();
  static constexpr std::array<uint16_t, 4> kBacks = {0x0540, 0xA800, 0xAD60, 0x0015};
  auto text = [&](size_t i) {
    return kGaugeNames[i] + Format("%lld/%lld", static_cast<long long>(values[i].shownCurrent),
                                   static_cast<long long>(values[i].shownMaximum));
  };
  for (size_t i = 0; i < 4; ++i) {
    const int32_t wrap = i == 3 ? 160 : 120;
    if (compactFlag == 0) {
      const int32_t gy = top - kFullGaugeTops[i];
      const bool over = mouseX >= left + kFullGaugeLeft &&
                        mouseX <= left + kFullGaugeLeft + kFullGaugeWidth && mouseY >= gy &&
                        mouseY < gy + kFullGaugeHeight;
      if (ctrlHeld != 0 || over) PanelText(left + kFullGaugeLeft, gy, kBacks[i], 0xFFFF, wrap, 20, text(i));
    } else if (ctrlHeld == 0) {
      // The hover boxes of the compact gauges, from the panel's x (they do not follow the pictures).
      static constexpr std::array<std::array<int32_t, 2>, 4> kCompactBoxes = {
          {{6, 37}, {44, 76}, {83, 116}, {123, 156}}};
      const bool over = mouseX >= left + kCompactBoxes[i][0] && mouseX <= left + kCompactBoxes[i][1] &&
                        mouseY >= top - 25 && mouseY <= top - 4;
      if (over) PanelText(mouseX, mouseY - 15, kBacks[i], 0xFFFF, wrap, 20, text(i));
    }
  }
}

void Tqo_ControlForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // HitTest repeats the two claiming steps in the same order, the shortcut area before the
  // children, so keep both methods in line.
  Paint();
  ClaimShortcutArea(manager);
  PaintChildren(manager);
  if (barHidden == 0) {
    PanelText(left + 166, top - 50, 0x0841, 0xFFFF, 16, 15,
              Format("%.2d", ShellServices != nullptr ? ShellServices->ShortcutPage() : 0));
  }
  PaintPageHints(manager.MouseX(), manager.MouseY());
  PaintClockTexts(manager.MouseX(), manager.MouseY());
  PaintIconTexts(manager.MouseX(), manager.MouseY());
  PaintGaugeTexts(manager.MouseX(), manager.MouseY());
}

void Tqo_ControlForm::PaintPageHints(int32_t mouseX, int32_t mouseY) {
  if (barHidden != 0) return;
  struct THint {
    int32_t textTop, left, top, right, bottom;  // tops and bottoms above the panel's y
  };
  // Distances above the panel's y make the top value larger than the bottom one: the first box
  // runs from 537 to 558. Boxes 0 and 1 lie over the shortcut page buttons, 2 and 3 over the tag
  // page buttons, in the order of kPageHints.
  static constexpr std::array<THint, 4> kHints = {
      {{62, 528, 63, 545, 42}, {41, 528, 46, 570, 26}, {102, 528, 105, 545, 88}, {85, 528, 88, 570, 68}}};
  for (size_t i = 0; i < kHints.size(); ++i) {
    const THint& hint = kHints[i];
    if (mouseX >= hint.left && mouseX <= hint.right && mouseY >= top - hint.top &&
        mouseY <= top - hint.bottom) {
      PanelText(548, top - hint.textTop, 0x001F, 0xFFFF, 120, 20, kPageHints[i]);
      // Neighbouring boxes overlap slightly, for example at y 554 to 558, so the first match wins
      // and two hints are not drawn together.
      return;
    }
  }
}

void Tqo_ControlForm::PaintClockTexts(int32_t mouseX, int32_t mouseY) {
  const bool panelShown = notePanelState == 0;
  const int32_t base = ClockTop();
  // With the second panel shown the area ends 28 above the clock's base; without it the area
  // reaches one line below the base.
  const int32_t bottom = panelShown ? base - 28 : base + 1;
  if (mouseX < left + 690 || mouseX > left + 730 || mouseY < base - 42 || mouseY > bottom) return;
  const TSystemTime now = GetLocalTime();
  const int32_t gameYear = SceneServices != nullptr ? SceneServices->GameDate().year : 0;
  PanelText(left + 580, base - 42, 0x0841, 0xFFFF, 200, 20,
            Format("%u", static_cast<uint32_t>(now.year)) + GB("年") +
                Format("%u", static_cast<uint32_t>(now.month)) + GB("月") +
                Format("%u", static_cast<uint32_t>(now.day)) + GB("日") + GB("霁川") +
                Format("%d", gameYear + 1) + GB("年"));
  // No input method is ever active in this client: the plain letters and digits.
  if (panelShown) PanelText(left + 765, base - 42, 0x0841, 0xFFFF, 200, 20, GB("英数"));
}

void Tqo_ControlForm::PaintIconTexts(int32_t mouseX, int32_t mouseY) {
  // The icons are drawn with the full gauges, so their texts are off in compact form. The fourth
  // icon gets a wrap width of 450 because its text can list many states.
  if (compactFlag != 0 || qo_Role == nullptr || mouseY < top - 133 || mouseY > top - 115) return;
  static constexpr std::array<std::array<int32_t, 2>, 7> kBoxes = {
      {{7, 22}, {28, 45}, {50, 66}, {72, 88}, {94, 110}, {117, 132}, {138, 155}}};
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    if (mouseX < left + kBoxes[i][0] || mouseX > left + kBoxes[i][1]) continue;
    PanelText(left + kBoxes[i][0], top - 149, 0x001F, 0xFFFF, i == 3 ? 450 : 120, 20, IconText(i));
    return;
  }
}

// The index is the icon's place from left to right, as in kIconLefts and kBoxes; a new icon needs
// an entry in both and a case here. Index 6 falls to the default.
std::string Tqo_ControlForm::IconText(size_t icon) const {
  if (qo_Role == nullptr) return {};
  const Tqo_Role& role = *qo_Role;
  switch (icon) {
    case 0:
      return GB("饮食 ") + Format("%u", static_cast<uint32_t>(role.Satiety));
    case 1:
      return GB("饮水 ") + Format("%u", static_cast<uint32_t>(role.Thirst));
    case 2:
      return GB("金钱 ") + Format("%u", role.Money);
    case 3:
      return GB("状态 ") + GetStatusText();
    case 4:
      return GB("善恶 ") + Format("%d", static_cast<int32_t>(role.GoodEvil));
    case 5:
      return GB("学点 ") + Format("%u", static_cast<uint32_t>(role.LearningPoints));
    default:
      // The whole figure: the units of 2,000,000,000 beyond 32 bits included.
      return GB("实战 ") + Format("%llu", static_cast<unsigned long long>(role.TotalCombatExperience()));
  }
}

void Tqo_ControlForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  ClaimShortcutArea(manager);
  HitTestChildren(manager);
}

void Tqo_ControlForm::ClaimShortcutArea(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX(), my = manager.MouseY();
  // Fixed screen coordinates, unlike the rest of the panel: moving the panel would leave this area
  // behind. With the bar folded nothing is claimed.
  if (barHidden == 0 && mx >= 190 && mx <= 518 && my >= 537 && my <= 569) manager.ClaimHover(this);
}

// Covers channels 0 to 7. Channel 8 has no entry in the table and gives an empty text; its name
// exists just in the channel button.
std::string ChannelTableName(int32_t channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= kChannelNames.Size()) return std::string();
  return kChannelNames[static_cast<size_t>(channel)];
}

// The names are chosen once, by the chat mode at the time of construction, so a later change of
// mode does not rename them. In lobby mode the constructor fills entries 0 to 2 and leaves the
// rest as they were initialised.
Tqo_DlgButton::Tqo_DlgButton(Tqo_GrBasic* parent) : Tqo_Button(parent) {
  SetTextColor(0xFFE0);
  pictureId = -1;
  if (CurrentChatMode() == TChatMode::Lobby) {
    for (size_t i = 0; i < kLobbyChannelNames.Size(); ++i) names[i] = kLobbyChannelNames[i];
    return;
  }
  for (size_t i = 0; i < kChannelNames.Size(); ++i) names[i] = kChannelNames[i];
  const bool gm = ActorServices != nullptr && ActorServices->GmFlag();
  names[8] = gm ? GB("天外飞仙") : GB("千里传音");
}

// The number is stored even when it has no name; the caption is then empty, and the send code
// ignores a channel it does not know.
void Tqo_DlgButton::ShowChannel(int32_t index) {
  channel = index;
  SetCaption(index >= 0 && index < kChannelCount ? names[static_cast<size_t>(index)] : std::string());
}

void Tqo_DlgButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

void Tqo_DlgButton::HitTest(Tqo_MenuHandler& manager) {
  // Goes straight to the Tqo_GrBasic version instead of the one in Tqo_Button.
  Tqo_GrBasic::HitTest(manager);
}

void Tqo_DlgButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  int32_t next = channel + 1;
  // A click cycles 0 to 6, or 0 to 2 in the lobby. Channels beyond the limit are reached in other
  // ways, and a click there returns to 0: the lobby's whisper channel 3 gives 4, which is above 2.
  if (next > (CurrentChatMode() == TChatMode::Lobby ? kLastLobbyButtonChannel : 6)) next = 0;
  ShowChannel(next);
  // The war panel's editor while that panel stands in for the hidden control panel, else the panel's.
  if (EventBattleServices != nullptr && EventBattleServices->FocusWarKind19TalkEditor()) return;
  if (qo_MenuHandler != nullptr && qo_ControlForm != nullptr)
    qo_MenuHandler->FocusWidget(qo_ControlForm->chatEditor);
}
