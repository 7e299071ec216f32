// The confirmation box Tzeb_OkCancelForm and its three openers.
#include "features/lists/confirm_form.h"

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/character/info_form.h"
#include "hud/control_form.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "services/amusement_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs a modal box that asks for a yes or no and, on OK, queues the message of the kind it was
// opened for. An opener checks its own conditions, then OpenOkCancelForm makes the box if needed
// and hands it kind and value. While the box is visible, PaintAndHitTest draws it, keeps it modal
// and highlights the stance row under the mouse. The stance kind edits the control window's flags
// in place, so the stance is saved at opening and CloseBox puts it back after OK, Cancel or the
// close box alike. OkClick therefore has to queue its message before it calls CloseBox.
Tzeb_OkCancelForm* zeb_OkCancelForm = nullptr;

namespace {

constexpr int32_t kConfirmTextX = 26;
constexpr int32_t kConfirmFirstLineY = 25;
constexpr int32_t kConfirmLineHeight = 20;
constexpr int32_t kConfirmWrapWidth = 200;
constexpr int32_t kConfirmToggleRight = 194;
constexpr int32_t kConfirmToggleHeight = 16;
constexpr int32_t kConfirmTopRows = 50;
constexpr int32_t kConfirmBottomRows = 80;
constexpr int32_t kConfirmPointerSlot = 102;
constexpr uint16_t kConfirmLearningPointsNeeded = 16300;
constexpr uint8_t kConfirmResistanceCap = 80;

// The initialiser is here for its side effect, the registration under the class name. The lambda
// makes a box without setting zeb_OkCancelForm, unlike OpenOkCancelForm.
const bool kConfirmRegistered =
    RegisterWindowFactory("Tzeb_OkCancelForm", []() -> Tqo_GrBasic* { return new Tzeb_OkCancelForm; });

// The control window's stance flags as bytes (0 and 1), or 0 without a control window.
uint8_t ConfirmReinforcementByte() {
  return qo_ControlForm != nullptr && qo_ControlForm->ReinforcementFlag() ? 1 : 0;
}
uint8_t ConfirmActionStateByte() {
  return qo_ControlForm != nullptr && qo_ControlForm->ActionStateFlag() ? 1 : 0;
}

void ConfirmSetSlotMachineShown(bool shown) {
  if (AmusementServices != nullptr) AmusementServices->SetSlotMachineShown(shown);
}

}  // namespace

Tzeb_OkCancelForm::Tzeb_OkCancelForm() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(300, 200, 254, 240);
  pictureId = FindInterfacePictureId("ash002");
  okButton = MakePictureButton(this, false, 50, 80, 48, 20, "flw002");
  okButton->onClick = [this](TObject*, int32_t) { OkClick(); };
  cancelButton = MakePictureButton(this, false, 142, 80, 48, 20, "flw003");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseBox(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(214, 8, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  // The close box takes the same path as Cancel, so a changed stance is undone and a hidden slot
  // machine comes back here too.
  closeBox->onClick = [this](TObject*, int32_t) { CloseBox(); };
  visible = false;
}

Tzeb_OkCancelForm::~Tzeb_OkCancelForm() {
  // The box is freed some time after CloseBox has emptied the global, and a new box may have been
  // made by then. The test keeps the old box's end from clearing the pointer to the new one.
  if (zeb_OkCancelForm == this) zeb_OkCancelForm = nullptr;
}

void Tzeb_OkCancelForm::OpenForKind(uint8_t newKind, uint8_t newLayout, int32_t newValue) {
  kind = newKind;
  layout = newLayout;
  value = newValue;
  if (kind == kGambleKind) ConfirmSetSlotMachineShown(false);
  ShowOpenedWindow(this);
}

void Tzeb_OkCancelForm::OkClick() {
  switch (kind) {
    case kResistanceKind:
      Tqo_MsgSender::Queue(std::string{'\x31', '\x1E', static_cast<char>(value)});
      // The waiting pointer; the scene's timed work ends it after the kind's 10,000 ms.
      if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(2, kConfirmPointerSlot, "cursor\\cur29_02.ani");
      break;
    case kStanceKind:
      // The flags are read live from the control window, so they carry the toggles made in the
      // box. The brace list keeps zero bytes: with both flags off the message is the four bytes 9B
      // 3F 00 00.
      Tqo_MsgSender::Queue(std::string{static_cast<char>(0x9B), '\x3F',
                                       static_cast<char>(ConfirmReinforcementByte()),
                                       static_cast<char>(ConfirmActionStateByte())});
      break;
    case kGambleKind:
      Tqo_MsgSender::Queue(std::string{'\x31', '\x41', static_cast<char>(value)});
      break;
    default:
      break;
  }
  CloseBox();
}

void Tzeb_OkCancelForm::CloseBox() {
  if (kind == kStanceKind && qo_ControlForm != nullptr) {
    // The server's answer sets the confirmed stance; until then the old one stands.
    qo_ControlForm->ReinforcementFlag() = savedReinforcement == 1;
    qo_ControlForm->ActionStateFlag() = savedActionState == 1;
  }
  if (kind == kGambleKind) ConfirmSetSlotMachineShown(true);
  CloseOpenedWindow(this, zeb_OkCancelForm);
}

std::vector<Tzeb_OkCancelForm::TBodyLine> Tzeb_OkCancelForm::BodyLines() const {
  std::vector<TBodyLine> lines;
  switch (kind) {
    case kResistanceKind: {
      // A value outside 1 to 5 gives an empty name between the brackets instead of a lookup out of
      // range.
      const std::string name = value >= 1 && value <= 5 ? ResistanceName(value) : std::string();
      lines.push_back({kConfirmTextX, kConfirmFirstLineY,
                       GB("确定增加「") + name + GB("」") + GB("属性") + GB("的点数") + GB("？")});
      break;
    }
    case kStanceKind:
      // The order of these two lines is fixed: PaintAndHitTest uses the row of ToggleRowAt as an
      // index into them. The texts follow the live flags, so a click shows at the next paint.
      lines.push_back({kConfirmTextX, kConfirmFirstLineY,
                       ConfirmReinforcementByte() != 0 ? GB("战斗中(增援)") : GB("战斗中(不增援)")});
      lines.push_back({kConfirmTextX, kConfirmFirstLineY + kConfirmLineHeight,
                       ConfirmActionStateByte() != 0 ? GB("行动状态(主动)") : GB("行动状态(被动)")});
      break;
    case kGambleKind:
      lines.push_back({kConfirmTextX, kConfirmFirstLineY, GB("赌大小输了将没收奖励！是否愿意「赌大小」？")});
      break;
    default:
      break;
  }
  return lines;
}

// Takes screen coordinates and tests them against the window's present place. With the box at
// (300, 200), x must lie in 326 to 493; y from 225 to 240 is row 0 and 245 to 260 is row 1. The
// four pixels between the rows belong to neither and give -1.
int32_t Tzeb_OkCancelForm::ToggleRowAt(int32_t x, int32_t y) const {
  if (kind != kStanceKind || x < left + kConfirmTextX || x >= left + kConfirmToggleRight) return -1;
  for (int32_t row = 0; row < 2; ++row) {
    const int32_t rowTop = top + kConfirmFirstLineY + kConfirmLineHeight * row;
    if (y >= rowTop && y < rowTop + kConfirmToggleHeight) return row;
  }
  return -1;
}

void Tzeb_OkCancelForm::Paint() {
  // The 240 rows of the picture are drawn as a box of 130: rows 0 to 49 stay at the top and rows
  // 160 to 239 follow directly below them. The buttons, placed at y 80, fall inside the lower
  // part.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, kConfirmTopRows}, true);
  DrawInterfacePicturePart(pictureId, left, top + kConfirmTopRows,
                           TRect{0, height - kConfirmBottomRows, width, height}, true);
  for (const TBodyLine& line : BodyLines()) {
    DrawSmallWidgetText(left + line.x, top + line.y, 1, kTextColour, 0, kConfirmWrapWidth, kConfirmLineHeight,
                        line.text);
  }
}

void Tzeb_OkCancelForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (kind == kStanceKind) {
    const int32_t row = ToggleRowAt(manager.MouseX(), manager.MouseY());
    const std::vector<TBodyLine> lines = BodyLines();
    // Comes after Paint, because it draws the same line again over the normal text. A row of 0 or
    // 1 is given for the stance kind alone, whose body has exactly two lines, so the index holds.
    if (row >= 0) {
      const TBodyLine& line = lines[static_cast<size_t>(row)];
      // A glyph mode of 0 draws the cells with their background.
      DrawSmallWidgetText(left + line.x, top + line.y, 0, kToggleHoverText, kToggleHoverBack,
                          kConfirmWrapWidth, kConfirmLineHeight, line.text);
    }
  }
  if (kind == kGambleKind) ConfirmSetSlotMachineShown(false);
  // Runs at every paint but takes focus and modality only when this box does not already hold the
  // modality, for example after another window has claimed it.
  if (!manager.modal || manager.modalWindow != this) {
    manager.FocusWidget(this);
    manager.SetModal(true, this);
  }
  // Set before PaintChildren so that a change of buttonsShown already counts in this frame.
  okButton->SetVisible(buttonsShown != 0);
  cancelButton->SetVisible(buttonsShown != 0);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tzeb_OkCancelForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = ToggleRowAt(x, y);
  if (row < 0 || qo_ControlForm == nullptr) return;
  // The reference flips the control window's own flag, with no copy kept in the box. This is what
  // lets the body text and the OK message see the new state, and why CloseBox has to restore the
  // saved one.
  bool& flag = row == 0 ? qo_ControlForm->ReinforcementFlag() : qo_ControlForm->ActionStateFlag();
  flag = !flag;
}

// --- Openers -------------------------------------------------------------------------------------------

void OpenOkCancelForm(uint8_t kind, uint8_t layout, int32_t value) {
  if (zeb_OkCancelForm == nullptr) {
    zeb_OkCancelForm = new Tzeb_OkCancelForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(zeb_OkCancelForm);
  }
  // The stance must be saved before the box takes clicks, since CloseBox has nothing else to
  // restore it from.
  if (kind == Tzeb_OkCancelForm::kStanceKind) {
    zeb_OkCancelForm->savedReinforcement = ConfirmReinforcementByte();
    zeb_OkCancelForm->savedActionState = ConfirmActionStateByte();
  }
  zeb_OkCancelForm->OpenForKind(kind, layout, value);
}

void AskRaiseResistance(int32_t resistance) {
  if (qo_Role == nullptr || resistance < 1 || resistance > 5) return;
  // Exactly 16300 points are enough; 16299 bring the notice. The test reads the points but takes
  // none off.
  if (qo_Role->LearningPoints < kConfirmLearningPointsNeeded) {
    PostTicker(GB("学点不足"));
    return;
  }
  // Resistances count from 1 and the array from 0, so resistance 5 reads element 4. A resistance
  // at 79 may still be raised, one at 80 may not.
  if (qo_Role->ResistancePoints[static_cast<size_t>(resistance - 1)] >= kConfirmResistanceCap) {
    PostTicker(GB("此绝技点数已达上限！"));
    return;
  }
  // The two notices come first: a box already open (another kind's, or a click's before) only stops
  // the request itself.
  if (zeb_OkCancelForm != nullptr) return;
  OpenOkCancelForm(Tzeb_OkCancelForm::kResistanceKind, Tzeb_OkCancelForm::kCompactLayout, resistance);
}

void AskBattleStance() {
  OpenOkCancelForm(Tzeb_OkCancelForm::kStanceKind, Tzeb_OkCancelForm::kCompactLayout, 0);
}

void AskSlotMachineGamble(int32_t bet) {
  if (bet != 1 && bet != 2) {
    PostTicker(GB("请压选大或小"));
    return;
  }
  ConfirmSetSlotMachineShown(false);
  // The bet travels as the box's value and becomes the third byte of the message: a bet of 2 sends
  // 31 41 02.
  OpenOkCancelForm(Tzeb_OkCancelForm::kGambleKind, Tzeb_OkCancelForm::kCompactLayout, bet);
}
