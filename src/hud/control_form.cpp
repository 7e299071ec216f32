// The control panel: its children, fold switches, gauges and status line.
#include "hud/control_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/timers.h"
#include "platform/clock.h"
#include "hud/note_form.h"
#include "ui/actor_services.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/shell_services.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tqo_ControlForm* qo_ControlForm = nullptr;

namespace {

constexpr int32_t kFullGaugeWidth = 136, kFullGaugeHeight = 15;
constexpr int32_t kCompactGaugeWidth = 31, kCompactGaugeHeight = 18;
constexpr int32_t kFullGaugeLeft = 13;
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

constinit const TextTable<1, 4> kCounterKindNames{"盗贼", "妖物", "黄金猪", "鬼怪"};
constinit const TextTable<0, 4> kGaugeNames{"精 ", "气 ", "神 ", "内力 "};
constinit const TextTable<0, 8> kChannelNames{"千里传音", "传音入密", "轻声细语", "门派交谈",
                                              "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
constinit const TextTable<0, 3> kLobbyChannelNames{"千里传音", "桌频交谈", "队伍交谈"};

const bool kRegistered =
    RegisterWindowFactory("Tqo_ControlForm", []() -> Tqo_GrBasic* { return new Tqo_ControlForm; });

Tqo_Button* MakeSwitch(Tqo_ControlForm* panel, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                       void (Tqo_ControlForm::*press)()) {
  auto* button = new Tqo_Button(panel);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->onPress = [panel, press](TObject*, TShiftState, int32_t) { (panel->*press)(); };
  button->SetVisible(true);
  return button;
}

// Draws a text whose colour pair is (background, text); a background of 0 leaves the cells transparent.
void PanelText(int32_t x, int32_t y, uint16_t back, uint16_t text, int32_t wrap, int32_t lineHeight,
               const std::string& value) {
  DrawWidgetText(0, x, y, back == 0 ? kTransparentText : 0, text, back, wrap, lineHeight, value);
}

bool StateActive(int32_t state) {
  return qo_Role != nullptr && state >= 0 && state < static_cast<int32_t>(qo_Role->Status.size()) &&
         qo_Role->Status[static_cast<size_t>(state)] != 0;
}

}  // namespace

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

Tqo_ControlForm::Tqo_ControlForm() {
  SetBounds(0, 600, 800, 170);
  SetBorder(0);
  pictureId = FindInterfacePictureId("zav003");
  static constexpr std::array<const char*, 4> kFull = {"zav016", "zav017", "zav014", "zav015"};
  static constexpr std::array<const char*, 4> kCompact = {"zav020", "zav021", "zav018", "zav019"};
  for (size_t i = 0; i < 4; ++i) {
    fullGauges_[i] = FindInterfacePictureId(kFull[i]);
    compactGauges_[i] = FindInterfacePictureId(kCompact[i]);
  }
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
  mailSwitch = MakeSwitch(this, 743, -160, 18, 19, "zav006", &Tqo_ControlForm::CycleNotePanel);
  mailSwitch->onPress = nullptr;  // the mail picture's switch belongs to the mail button

  chatEditor = new Tqo_Editor(this);
  chatEditor->SetBounds(259, -20, 277, 20);
  chatEditor->SetMaxLength(kEditorMaxLength);
  chatEditor->onEnter = [this](TObject*, uint16_t&, TShiftState) { SendChatLine(); };
  chatEditor->onPageUp = [this](TObject*, uint16_t&, TShiftState) { HistoryBack(); };
  chatEditor->onPageDown = [this](TObject*, uint16_t&, TShiftState) { HistoryForward(); };
  chatEditor->SetVisible(true);

  channelListButton = MakeSwitch(this, 164, -20, 18, 18, "zav026", &Tqo_ControlForm::ShowChannelList);
  channelPop = new Tqo_ChannelPop;
  channelPop->owner = this;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(channelPop);

  channelButton = new Tqo_DlgButton(this);
  channelButton->SetBounds(182, -20, 76, 20);
  channelButton->ShowChannel(0);
  channelButton->SetVisible(true);

  lastSendTick = FrameTick;
}

Tqo_ControlForm::~Tqo_ControlForm() {
  if (qo_ControlForm == this) qo_ControlForm = nullptr;
  // A window being destroyed leaves the window list.
  if (channelPop != nullptr) {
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
  if (owner != nullptr) owner->channelPop = nullptr;
}

bool Tqo_ChannelPop::LobbyLayout() {
  return CurrentChatMode() == TChatMode::Lobby && !InMaskedEventScene();
}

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
  const int32_t mouseRow = qo_MenuHandler != nullptr ? RowAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t row = 0; row < (lobby ? kLobbyRows : kRows); ++row) {
    const bool hovered = row == mouseRow;
    DrawWidgetText(0, left + 12, top + (lobby ? kLobbyRowsTop : 14) + kRowHeight * row,
                   hovered ? 0 : kTransparentText, hovered ? 0x07E0 : 0x0841, hovered ? 0xF800 : 0, 200, 15,
                   lobby ? kLobbyChannelNames[row] : kChannelNames[row], hovered ? 0 : 1);
  }
}

void Tqo_ChannelPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0 && qo_ControlForm != nullptr) qo_ControlForm->SelectChannel(row);
}

int32_t Tqo_ControlForm::StatePicture(int32_t index) const {
  return index >= 0 && index < kStatePictures ? statePictures_[static_cast<size_t>(index)] : -1;
}

int32_t Tqo_ControlForm::Channel() const {
  return channelButton->channel;
}

void Tqo_ControlForm::ToggleGauges() {
  compactFlag ^= 1;
  gaugeSwitch->SetBounds(20, compactFlag != 0 ? -58 : -166, 19, 19);
}

void Tqo_ControlForm::ToggleShortcutBar() {
  barHidden ^= 1;
  PlaceBarWidgets();
}

void Tqo_ControlForm::PlaceBarWidgets() {
  barSwitch->SetBounds(344, barHidden != 0 ? -53 : -139, 21, 31);
}

void Tqo_ControlForm::CycleNotePanel() {
  const int32_t previous = notePanelState;
  notePanelState = previous + 1;
  // The second message panel is not part of this HUD yet: its switches keep their folded places.
  noteSwitch->SetBounds(761, -57, 19, 19);
  mailSwitch->SetBounds(743, -52, 18, 19);
  if (notePanelState > 2) notePanelState = 0;
}

std::array<Tqo_ControlForm::TGaugeValues, 4> Tqo_ControlForm::GaugeValues() const {
  if (qo_Role == nullptr) return {};
  const Tqo_Role& role = *qo_Role;
  return {{{role.Energy, role.MaxEnergy},
           {role.Health, role.MaxHealth},
           {role.Spirit, role.MaxSpirit},
           {role.InnerForce, role.MaxInnerForce}}};
}

void Tqo_ControlForm::PaintGauges() {
  const std::array<TGaugeValues, 4> values = GaugeValues();
  const bool compact = compactFlag != 0;
  const int32_t w = compact ? kCompactGaugeWidth : kFullGaugeWidth;
  const int32_t h = compact ? kCompactGaugeHeight : kFullGaugeHeight;
  for (size_t i = 0; i < 4; ++i) {
    int32_t picture = compact ? compactGauges_[i] : fullGauges_[i];
    if (i == 1 && StateActive(kStateHeavyWound))
      picture = StatePicture(1);
    else if (i == 1 && StateActive(kStateColdPoison))
      picture = StatePicture(8);
    const int32_t fill = GaugeFillLength(values[i].current, values[i].maximum, w);
    if (fill <= 0) continue;
    const int32_t gx = compact ? left + kCompactGaugeLefts[i] : left + kFullGaugeLeft;
    const int32_t gy = compact ? top - kCompactGaugeTop : top - kFullGaugeTops[i];
    DrawInterfacePicturePart(picture, gx, gy, TRect{w - fill, 0, w, h}, true);
  }
}

void Tqo_ControlForm::PaintStatusLine() {
  const int32_t lineY = top - (barHidden != 0 ? 44 : 130);
  PanelText(left + 174, lineY, 0, 0xFFFF, 200, 20, sceneName);
  const Tqo_Man* own = qo_ManManager != nullptr ? qo_ManManager->OwnPerson() : nullptr;
  if (own != nullptr) PanelText(left + 234, lineY, 0, 0xFFFF, 200, 20, PositionText(own->X, own->Y));
}

void Tqo_ControlForm::PaintCounterLine() {
  // The kind arrives from the server: only the four named kinds draw a line.
  if (counterKind < kCounterKindNames.Low() || counterKind > kCounterKindNames.High()) return;
  if (counterKind <= 3 && counterDisplay == 0) return;
  const std::string text = GB("剩余") + kCounterKindNames[counterKind] + GB("：") +
                           Format("%u", static_cast<uint32_t>(counterRemaining));
  const int32_t lineY = counterKind == 4 || notePanelState != 0 ? top - 60 : top - 100;
  DrawWidgetText(2, left + 570, lineY, kTransparentText, 0xFC00, 0, 200, 15, text);
}

void Tqo_ControlForm::PaintClock() {
  // The second message panel is not part of this HUD: the clock keeps its place on the panel.
  DrawInterfacePicture(clockPicture_, left + 548, top - 66, true);
  const TSystemTime now = GetLocalTime();
  PanelText(left + 690, top - 42, 0x0841, 0xFFFF, 200, 20,
            Format("%.2u:%.2u", static_cast<uint32_t>(now.hour), static_cast<uint32_t>(now.minute)));
}

void Tqo_ControlForm::Paint() {
  if (compactFlag == 0) {
    DrawInterfacePicture(gaugeBackground_, left, top - 108, true);
    DrawInterfacePicture(gaugeTop_, left, top - 174, true);
    for (size_t i = 0; i < icons_.size(); ++i) DrawInterfacePicture(icons_[i], left + kIconLefts[i], top - 131, true);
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
  PaintClock();
  PaintStatusLine();
  PlaceBarWidgets();
  PaintCounterLine();
}

void Tqo_ControlForm::PaintGaugeTexts(int32_t mouseX, int32_t mouseY) {
  const std::array<TGaugeValues, 4> values = GaugeValues();
  static constexpr std::array<uint16_t, 4> kBacks = {0x0540, 0xA800, 0xAD60, 0x0015};
  auto text = [&](size_t i) {
    return kGaugeNames[i] + Format("%lld/%lld", static_cast<long long>(values[i].current),
                                      static_cast<long long>(values[i].maximum));
  };
  for (size_t i = 0; i < 4; ++i) {
    const int32_t wrap = i == 3 ? 160 : 120;
    if (compactFlag == 0) {
      const int32_t gy = top - kFullGaugeTops[i];
      const bool over = mouseX >= left + kFullGaugeLeft && mouseX <= left + kFullGaugeLeft + kFullGaugeWidth &&
                        mouseY >= gy && mouseY < gy + kFullGaugeHeight;
      if (ctrlHeld != 0 || over) PanelText(left + kFullGaugeLeft, gy, kBacks[i], 0xFFFF, wrap, 20, text(i));
    } else if (ctrlHeld == 0) {
      const int32_t gx = left + kCompactGaugeLefts[i];
      const bool over = mouseX >= gx && mouseX <= gx + kCompactGaugeWidth + 1 && mouseY >= top - 25 &&
                        mouseY <= top - 4;
      if (over) PanelText(mouseX, mouseY - 15, kBacks[i], 0xFFFF, wrap, 20, text(i));
    }
  }
}

void Tqo_ControlForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimShortcutArea(manager);
  PaintChildren(manager);
  if (barHidden == 0) {
    PanelText(left + 166, top - 50, 0x0841, 0xFFFF, 16, 15,
              Format("%.2d", ShellServices != nullptr ? ShellServices->ShortcutPage() : 0));
  }
  PaintGaugeTexts(manager.MouseX(), manager.MouseY());
}

void Tqo_ControlForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  ClaimShortcutArea(manager);
  HitTestChildren(manager);
}

void Tqo_ControlForm::ClaimShortcutArea(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX(), my = manager.MouseY();
  if (barHidden == 0 && mx >= 190 && mx <= 518 && my >= 537 && my <= 569) manager.ClaimHover(this);
}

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

void Tqo_DlgButton::ShowChannel(int32_t index) {
  channel = index;
  SetCaption(index >= 0 && index < kChannelCount ? names[static_cast<size_t>(index)] : std::string());
}

void Tqo_DlgButton::PaintAndHitTest(Tqo_MenuHandler& manager) {
  PaintAndClaimRectangle(manager);
}

void Tqo_DlgButton::HitTest(Tqo_MenuHandler& manager) {
  Tqo_GrBasic::HitTest(manager);
}

void Tqo_DlgButton::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  int32_t next = channel + 1;
  if (next > (CurrentChatMode() == TChatMode::Lobby ? kLastLobbyButtonChannel : 6)) next = 0;
  ShowChannel(next);
  if (qo_MenuHandler != nullptr && qo_ControlForm != nullptr) qo_MenuHandler->FocusWidget(qo_ControlForm->chatEditor);
}
