// The channel-switch window, the channel colour list and the colour picker.
#include "features/social/chat_settings.h"

#include <charconv>
#include <string>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/colours16.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Three settings windows, each reached through one global pointer that its destructor clears. The
// channel window edits a copy of the flags and writes it to the settings only on OK. The colour
// list reads the stored colours on every paint, and a press on a row opens the picker for that
// row. The picker also works on a copy: its red, green and blue editors, the components and the
// packed colour are kept in step by CheckEditors, ReadComponents and ShowComponents, and only
// Accept stores the result.
TDox_ChannelHotKey* Dox_ChannelHotKey = nullptr;
TDox_SetNoteColor* Dox_SetNoteColor = nullptr;
TDox_SelectColor* Dox_SelectColor = nullptr;

namespace {

constexpr uint16_t kChatHoverShade = 0x07E0;
constexpr uint16_t kChatHoverText = 0x001F;
constexpr uint16_t kChatFlagOnText = 0x0841;
constexpr uint16_t kChatFlagOffText = 0xF800;
constexpr uint16_t kChatLabelText = 0x0841;
constexpr uint16_t kChatRedLabel = 0xF800;
constexpr uint16_t kChatGreenLabel = 0x0540;
constexpr uint16_t kChatBlueLabel = 0x001F;
// Entry r belongs to colour row r, which ShellServices knows as chat kind r + 1.
constexpr std::array<uint16_t, TDox_SetNoteColor::kRows> kResetColours{0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                                       0xFE04, 0xF01F, 0xFFE0, 0xF816};
constexpr TRect kColourField{75, 71, 277, 230};  // in the picker's picture
constexpr TRect kColourSample{72, 255, 150, 309};

const bool kChannelHotKeyRegistered =
    RegisterWindowFactory("TDox_ChannelHotKey", []() -> Tqo_GrBasic* { return new TDox_ChannelHotKey; });
const bool kSetNoteColorRegistered =
    RegisterWindowFactory("TDox_SetNoteColor", []() -> Tqo_GrBasic* { return new TDox_SetNoteColor; });
const bool kSelectColorRegistered =
    RegisterWindowFactory("TDox_SelectColor", []() -> Tqo_GrBasic* { return new TDox_SelectColor; });

// The label of channel 0..7 in the channel window, set or cleared.
const std::string& ChannelFlagLabel(int32_t channel, bool on) {
  // Each channel has its "on" label followed by its "off" label, so channel 2 switched off reads
  // entry 2 * 2 + 1 = 5. The table keeps addresses, so GB has to return strings that stay alive. A
  // channel out of range makes at() throw.
  static const std::array<const std::string*, kChannelFlags * 2> kLabels{
      &GB("千里传音 开"), &GB("千里传音 关"), &GB("传音入密 开"), &GB("传音入密 关"),
      &GB("轻声细语 开"), &GB("轻声细语 关"), &GB("门派交谈 开"), &GB("门派交谈 关"),
      &GB("组织交谈 开"), &GB("组织交谈 关"), &GB("队伍交谈 开"), &GB("队伍交谈 关"),
      &GB("好友交谈 开"), &GB("好友交谈 关"), &GB("客服中心 开"), &GB("客服中心 关")};
  return *kLabels.at(static_cast<size_t>(channel * 2 + (on ? 0 : 1)));
}

// The label of colour row 0..7.
const std::string& ColourRowLabel(int32_t row) {
  // The first seven names match the channel flags, but the eighth differs, so the two label tables
  // cannot be merged.
  static const std::array<const std::string*, TDox_SetNoteColor::kRows> kLabels{
      &GB("千里传音"), &GB("传音入密"), &GB("轻声细语"), &GB("门派交谈"),
      &GB("组织交谈"), &GB("队伍交谈"), &GB("好友交谈"), &GB("拍卖资讯")};
  return *kLabels.at(static_cast<size_t>(row));
}

// A text with a shade behind it; a shade of 0 leaves the background as it is.
void DrawShadedText(uint8_t fontSize, int32_t x, int32_t y, uint16_t text, uint16_t shade, int32_t width,
                    int32_t lineHeight, const std::string& words) {
  // Because 0 means "no shade", black cannot be used as a shade through this helper.
  DrawWidgetText(fontSize, x, y, shade != 0 ? 0 : 1, text, shade, width, lineHeight, words);
}

bool MouseIn(const TRect& r) {
  return qo_MenuHandler != nullptr && r.Contains(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY());
}

// An editor's digits as a number; an empty (or unreadable) text counts 0.
int32_t EditorNumber(const Tqo_Editor& editor) {
  int32_t value = 0;
  const std::string& text = editor.Text();
  // from_chars leaves the value untouched when it finds no number or one too large, which is why
  // it starts at 0. It stops at the first character that is not a digit, so "12x" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

uint16_t ChannelColour(int32_t row) {
  // Rows count from 0 and chat kinds from 1; every read and write of a colour in these windows
  // needs the same + 1. Without the service the row is white.
  return ShellServices != nullptr ? ShellServices->ChatKindColour(row + 1) : 0xFFFF;
}

// Shown modal with `focus` holding the keyboard.
void ShowModal(Tqo_Form* window, Tqo_GrBasic* focus) {
  ShowOpenedWindow(window);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(focus);
}

Tqo_Button* AddPictureButton(Tqo_Button* button, int32_t x, int32_t y, int32_t w, int32_t h,
                             const char* picture) {
  // The button already has its parent when it arrives. The result has the base type, so a caller
  // that needs the derived pointer must keep its own, as closeBox does.
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

}  // namespace

bool ChannelFlagOn(int32_t channel) {
  // The range check keeps a wrong channel from reading a neighbouring setting; channel 3 reads
  // setting 34 + 3 = 37.
  if (channel < 0 || channel >= kChannelFlags || ShellServices == nullptr) return false;
  return ShellServices->SettingByte(kChannelFlagFirstSetting + channel) != 0;
}

int32_t ColourComponentLimit(int32_t component) {
  // Green has six bits in RGB565, red and blue five each. The component numbers follow the order
  // of the editors: 0 red, 1 green, 2 blue.
  return component == 1 ? 64 : 32;
}

// --- TDox_ChannelHotKey

TDox_ChannelHotKey::TDox_ChannelHotKey() {
  SetBorder(8);
  SetBounds(290, 170, 238, 210);
  UseFrameStyle3();
  pictureId = FindInterfacePictureId("add005");
  okButton = AddPictureButton(new Tqo_ModalButton(this), 50, 165, 48, 20, "yes001");
  okButton->onClick = [this](TObject*, int32_t) { SaveFlags(); };
  // Cancel gets no handler here: the changed flags stay in the array until the next Show loads the
  // stored ones over them.
  cancelButton = AddPictureButton(new Tqo_ModalButton(this), 135, 165, 48, 20, "yes002");
  visible = false;
}

TDox_ChannelHotKey::~TDox_ChannelHotKey() {
  if (Dox_ChannelHotKey == this) Dox_ChannelHotKey = nullptr;
}

void TDox_ChannelHotKey::Show() {
  // The window is reused, so the flags must be loaded on every opening, or toggles dropped by
  // Cancel would reappear.
  LoadFlags();
  ShowModal(this, okButton);
}

void TDox_ChannelHotKey::LoadFlags() {
  for (int32_t i = 0; i < kChannelFlags; ++i) flags[static_cast<size_t>(i)] = ChannelFlagOn(i);
}

void TDox_ChannelHotKey::SaveFlags() {
  if (ShellServices == nullptr) return;
  for (int32_t i = 0; i < kChannelFlags; ++i)
    ShellServices->SetSettingByte(kChannelFlagFirstSetting + i, flags[static_cast<size_t>(i)] ? 1 : 0);
}

TRect TDox_ChannelHotKey::ItemBand(int32_t item) const {
  const int32_t x = left + 20 + 110 * (item % 2);
  const int32_t y = top + 45 + 20 * (item / 2);
  return TRect{x, y, x + 96, y + 16};
}

void TDox_ChannelHotKey::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawShadedText(2, left + 48, top + 15, kChatHoverText, kChatHoverShade, 192, 18, GB("设定切换频道"));
  for (int32_t i = 0; i < kChannelFlags; ++i) {
    const bool on = flags[static_cast<size_t>(i)];
    const int32_t x = left + 20 + 110 * (i % 2);
    const int32_t y = top + 50 + 20 * (i / 2);
    const bool hovered = MouseIn(TRect{x, y, x + 128, y + 18});
    // The hover colour wins over the on and off colours; while an item is lit, only the words of
    // its label tell its state.
    const uint16_t text = hovered ? kChatHoverText : (on ? kChatFlagOnText : kChatFlagOffText);
    DrawShadedText(0, x, y, text, hovered ? kChatHoverShade : 0, 128, 18, ChannelFlagLabel(i, on));
  }
}

void TDox_ChannelHotKey::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (int32_t i = 0; i < kChannelFlags; ++i) {
    if (ItemBand(i).Contains(x, y)) {
      // Only the working copy changes here; SaveFlags carries it into the settings.
      flags[static_cast<size_t>(i)] = !flags[static_cast<size_t>(i)];
      return;
    }
  }
}

void OpenChannelHotKeyWindow() {
  // One window serves every use: its buttons only hide it.
  if (Dox_ChannelHotKey == nullptr) {
    Dox_ChannelHotKey = new TDox_ChannelHotKey;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_ChannelHotKey);
  }
  Dox_ChannelHotKey->Show();
}

// --- TDox_SetNoteColor

TDox_SetNoteColor::TDox_SetNoteColor() {
  SetBounds(290, 110, 260, 350);
  pictureId = FindInterfacePictureId("add011");
  closeBox = new Tqo_CloseButton(this);
  AddPictureButton(closeBox, 264, 10, 16, 16, "cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TDox_SetNoteColor::~TDox_SetNoteColor() {
  if (Dox_SetNoteColor == this) Dox_SetNoteColor = nullptr;
}

void TDox_SetNoteColor::Show() {
  ShowOpenedWindow(this);
}

void TDox_SetNoteColor::CloseForm() {
  CloseOpenedWindow(this, Dox_SetNoteColor);
}

TRect TDox_SetNoteColor::RowBand(int32_t r) const {
  // Bands are 20 high and 20 apart, so they join without a gap: row 2 runs from top + 112 to top +
  // 132.
  const int32_t y = top + 72 + 20 * r;
  return TRect{left + 110, y, left + 206, y + 20};
}

TRect TDox_SetNoteColor::ResetBand() const {
  return TRect{left + 240, top + 55, left + 272, top + 70};
}

void TDox_SetNoteColor::ResetColours() {
  if (ShellServices == nullptr) return;
  // The reset is stored at once, without a question, and the next Paint shows it because it asks
  // for each colour again.
  for (int32_t r = 0; r < kRows; ++r)
    ShellServices->SetChatKindColour(r + 1, kResetColours[static_cast<size_t>(r)]);
}

void TDox_SetNoteColor::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 45, top + 25, 1, kColourYellow, 0, 256, 18, GB("设定频道字型颜色"));
  for (int32_t r = 0; r < kRows; ++r) {
    const uint16_t c = ChannelColour(r);
    // A hovered row turns its own colour into the shade and writes the label in near black on it.
    const bool hovered = MouseIn(RowBand(r));
    DrawShadedText(0, left + 110, top + 72 + 20 * r, hovered ? kColourNearBlack : c, hovered ? c : 0, 256, 18,
                   ColourRowLabel(r));
  }
  const bool overReset = MouseIn(ResetBand());
  DrawShadedText(0, left + 240, top + 55, overReset ? kColourNearBlack : kColourWhite,
                 overReset ? kColourWhite : 0, 64, 18, GB("重设"));
}

void TDox_SetNoteColor::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (int32_t r = 0; r < kRows; ++r) {
    if (!RowBand(r).Contains(x, y)) continue;
    chosenRow = r;
    // A picker that is already there is used again; OpenFor then replaces its row and colour.
    if (Dox_SelectColor == nullptr) {
      Dox_SelectColor = new TDox_SelectColor;
      if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_SelectColor);
    }
    Dox_SelectColor->OpenFor(r);
    return;
  }
  if (ResetBand().Contains(x, y)) ResetColours();
}

void OpenNoteColourWindow() {
  if (Dox_SetNoteColor == nullptr) {
    Dox_SetNoteColor = new TDox_SetNoteColor;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_SetNoteColor);
  }
  Dox_SetNoteColor->Show();
}

// --- TDox_SelectColor

TDox_SelectColor::TDox_SelectColor() {
  SetBounds(150, 70, 577, 412);
  pictureId = FindInterfacePictureId("clr001");
  // Paint writes the component labels at these same three heights, so the two sets of numbers must
  // change together.
  static constexpr std::array<int32_t, 3> kEditorTops{251, 275, 300};
  for (size_t i = 0; i < editors.size(); ++i) {
    auto* editor = new Tqo_Editor(this);
    editor->SetBounds(225, kEditorTops[i], 65, 18);
    editor->textColor = 0x001F;
    editor->caretPicture = FindInterfacePictureId("crt005");
    // Two digits are enough for the largest component, 63, but also admit 64 to 99, which
    // CheckEditors has to catch.
    editor->SetMaxLength(2);
    editor->SetNumeric(true);
    editors[i] = editor;
  }
  okButton = AddPictureButton(new Tqo_Button(this), 132, 332, 97, 30, "clr002");
  okButton->onClick = [this](TObject*, int32_t) { Accept(); };
  cancelButton = AddPictureButton(new Tqo_Button(this), 347, 332, 97, 30, "clr003");
  cancelButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
  visible = false;
}

TDox_SelectColor::~TDox_SelectColor() {
  if (Dox_SelectColor == this) Dox_SelectColor = nullptr;
}

void TDox_SelectColor::OpenFor(int32_t editedRow) {
  row = editedRow;
  // The picker edits this copy, so closing it without Accept leaves the stored colour alone.
  colour = ChannelColour(row);
  ShowComponents();
  ShowModal(this, editors[0]);
}

void TDox_SelectColor::ShowComponents() {
  // Splits RGB565 into its 5, 6 and 5 bits: 0xFE04 gives red 31, green 48 and blue 4. Components
  // and editor texts are set together, so CheckEditors finds no difference afterwards.
  red = colour >> 11;
  green = (colour >> 5) & 63;
  blue = colour & 31;
  editors[0]->SetText(Format("%d", red));
  editors[1]->SetText(Format("%d", green));
  editors[2]->SetText(Format("%d", blue));
}

void TDox_SelectColor::ReadComponents() {
  red = EditorNumber(*editors[0]);
  green = EditorNumber(*editors[1]);
  blue = EditorNumber(*editors[2]);
  // Packs the parts again: 31 * 2048 + 48 * 32 + 4 = 65028, which is 0xFE04. There is no range
  // check here; a green of 64 would add 2048 and so count as one more red.
  colour = static_cast<uint16_t>(red * 2048 + green * 32 + blue);
}

void TDox_SelectColor::Accept() {
  // Stores the working colour, not the editor texts, and so relies on the CheckEditors call in
  // Paint to have read the typed digits. It must come before CloseForm, which gives the picker up.
  if (ShellServices != nullptr) ShellServices->SetChatKindColour(row + 1, colour);
  CloseForm();
}

void TDox_SelectColor::CloseForm() {
  // Use no member after this call, since closing frees the picker; what follows works on globals
  // only.
  CloseOpenedWindow(this, Dox_SelectColor);
  if (qo_MenuHandler != nullptr && Dox_SetNoteColor != nullptr)
    qo_MenuHandler->SetModal(true, Dox_SetNoteColor);
}

void TDox_SelectColor::CheckEditors() {
  const std::array<int32_t, 3> current{red, green, blue};
  for (size_t i = 0; i < editors.size(); ++i) {
    Tqo_Editor& editor = *editors[i];
    // Typing 40 for red empties that editor. On the next frame the empty text differs from the
    // stored number, so ReadComponents takes red as 0. An empty text also differs from "0", so it
    // is read again each frame with the same result until a digit is typed.
    if (EditorNumber(editor) >= ColourComponentLimit(static_cast<int32_t>(i))) {
      editor.Clear();
    } else if (editor.Text() != Format("%d", current[i])) {
      ReadComponents();
    }
  }
}

void TDox_SelectColor::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // ColourRowLabel throws for a row outside its table, so the title is drawn only for a valid one.
  if (row >= 0 && row < TDox_SetNoteColor::kRows)
    DrawWidgetText(2, left + 135, top + 30, 1, kChatLabelText, 0, 150, 15, ColourRowLabel(row));
  DrawSmallWidgetText(left + 165, top + 251, 1, kChatRedLabel, 0, 64, 18, GB("红0-31"));
  DrawSmallWidgetText(left + 165, top + 275, 1, kChatGreenLabel, 0, 64, 18, GB("绿0-63"));
  DrawSmallWidgetText(left + 165, top + 300, 1, kChatBlueLabel, 0, 64, 18, GB("蓝0-31"));
  // The working colour stays RGB565; the fill converts the sample on a 15-bit display.
  FillBackRect(TRect{left + kColourSample.Left, top + kColourSample.Top, left + kColourSample.Right,
                     top + kColourSample.Bottom},
               colour);
  // Runs after the sample is filled, so a newly typed value colours the sample from the next frame
  // on.
  CheckEditors();
}

void TDox_SelectColor::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t px = x - left;
  const int32_t py = y - top;
  // The field and the swatches are given in the picture's own coordinates, which GetPixel needs
  // too, so the press is made relative to the window first.
  bool onSwatch = kColourField.Contains(px, py);
  // Five columns of six swatches, each 33 wide and 40 apart; the last one starts at 310 + 160 =
  // 470, 70 + 200 = 270. The onSwatch tests end both loops at the first hit.
  for (int32_t i = 0; i < 5 && !onSwatch; ++i) {
    for (int32_t j = 0; j < 6 && !onSwatch; ++j) {
      const int32_t sx = 310 + 40 * i;
      const int32_t sy = 70 + 40 * j;
      onSwatch = TRect{sx, sy, sx + 33, sy + 33}.Contains(px, py);
    }
  }
  if (onSwatch) colour = qo_CachePicDB != nullptr ? qo_CachePicDB->GetPixel(pictureId, px, py) : 0;
  // Without this the editors would keep the old numbers, and the next typed digit would make
  // ReadComponents rebuild the colour from them. After a press elsewhere it writes the current
  // components back, so an emptied editor shows "0" again.
  ShowComponents();
}
