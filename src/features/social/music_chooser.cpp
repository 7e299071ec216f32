// The background-music chooser: its rows, the preview, the confirmation and the fall-back to the
// scene's own music.
#include "features/social/music_chooser.h"

#include <array>
#include <string>

#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "media/sound_player.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player try pieces of background music and keep one. A click runs through MouseDown to
// PreviewRow, which plays the row at once and notes it in chosenRow, with nothing stored yet.
// Confirm asks about a piece and AnswerConfirm hands it to ShellServices; Cancel and the close box
// go through Restore, which puts the kept music back. These ways out end in CloseForm, and
// B_SetBackMusicForm names the open window for the dialog's answer.
TB_SetBackMusicForm* B_SetBackMusicForm = nullptr;

namespace {

constexpr int32_t kMusicRowWidth = 150;
constexpr int32_t kMusicRowHeight = 20;
constexpr uint16_t kMusicCaptionColour = 0x0540;
constexpr uint16_t kMusicHoverShade = 0x07E0;
constexpr uint16_t kMusicHoverText = 0x0841;
constexpr uint16_t kMusicRowText = 0x001F;
// The longest piece name the settings keep.
constexpr size_t kMusicNameBytes = 20;

// Indexed by row, so the order must match the labels in BackMusicRowLabel. A missing entry would
// still compile and leave a null pointer. The empty last one stands for the scene row, which the
// callers here branch off before playing.
constexpr std::array<const char*, TB_SetBackMusicForm::kRows> kMusicPieces{
    "scene1", "sea", "bak001", "scene2", "fight3", "fight", ""};

const bool kMusicRegistered =
    RegisterWindowFactory("TB_SetBackMusicForm", []() -> Tqo_GrBasic* { return new TB_SetBackMusicForm; });

// The current scene's music again; a scene whose music kind has no piece leaves the music playing.
void PlayCurrentSceneMusic() {
  if (qo_SceneCtrl == nullptr) return;
  if (const char* piece = SceneMusicPiece(qo_SceneCtrl->MusicKind)) PlayBackgroundMusic(piece);
}

}  // namespace

// The label pointers are collected once, on the first call, so this relies on GB returning strings
// that stay in place. A row outside 0 to 6 makes at() throw std::out_of_range.
const std::string& BackMusicRowLabel(int32_t row) {
  static const std::array<const std::string*, TB_SetBackMusicForm::kRows> kLabels{
      &GB("《江湖路》"),         &GB("《勇闯海波浪》"), &GB("《英侠聚霁川》"), &GB("《孤剑行》"),
      &GB("《风起云涌震九州》"), &GB("《铁拳无双》"),   &GB("《预设值》")};
  return *kLabels.at(static_cast<size_t>(row));
}

const char* BackMusicRowPiece(int32_t row) {
  return kMusicPieces.at(static_cast<size_t>(row));
}

TB_SetBackMusicForm::TB_SetBackMusicForm() {
  SetBounds(300, 80, 295, 326);
  pictureId = FindInterfacePictureId("Cwugon2");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(268, 12, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { Restore(); };
  okButton = new Tqo_Button(this);
  okButton->SetBounds(50, 260, 48, 20);
  okButton->pictureId = FindInterfacePictureId("yes001");
  okButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  cancelButton = new Tqo_Button(this);
  cancelButton->SetBounds(190, 260, 48, 20);
  cancelButton->pictureId = FindInterfacePictureId("yes002");
  cancelButton->onClick = [this](TObject*, int32_t) { Restore(); };
  visible = false;
}

TB_SetBackMusicForm::~TB_SetBackMusicForm() {
  if (B_SetBackMusicForm == this) B_SetBackMusicForm = nullptr;
}

// Rows start 25 pixels apart but are 20 high, so a click in the gap between them hits no row. With
// the window at (300, 80), row 2 runs from (370, 205) to (520, 225).
TRect TB_SetBackMusicForm::RowRect(int32_t row) const {
  const int32_t rowTop = top + 75 + 25 * row;
  return TRect{left + 70, rowTop, left + 70 + kMusicRowWidth, rowTop + kMusicRowHeight};
}

void TB_SetBackMusicForm::ShowForm() {
  ShowOpenedWindow(this);
}

void TB_SetBackMusicForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 60, top + 40, 1, kMusicCaptionColour, 0, 200, 20, GB("请选择音乐类别"));
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  for (int32_t row = 0; row < kRows; ++row) {
    const TRect r = RowRect(row);
    const bool hovered = r.Contains(mouseX, mouseY);
    DrawSmallWidgetText(r.Left, r.Top, hovered ? 0 : 1, hovered ? kMusicHoverText : kMusicRowText,
                        hovered ? kMusicHoverShade : 0, 200, kMusicRowHeight, BackMusicRowLabel(row));
  }
}

void TB_SetBackMusicForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  for (int32_t row = 0; row < kRows; ++row) {
    if (RowRect(row).Contains(x, y)) {
      PreviewRow(row);
      return;
    }
  }
}

void TB_SetBackMusicForm::PreviewRow(int32_t row) {
  if (row < 0 || row >= kRows) return;
  chosenRow = row;
  if (row == kSceneRow) {
    PlayCurrentSceneMusic();
  } else {
    PlayBackgroundMusic(BackMusicRowPiece(row));
  }
}

void TB_SetBackMusicForm::Confirm() {
  // Neither case needs a question. The choice is dropped first, because Restore then asks
  // ShellServices which piece is kept.
  if (chosenRow < 0 || chosenRow == kSceneRow) {
    if (ShellServices != nullptr) ShellServices->SetMusicChoice(false, std::string());
    Restore();
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  // The row travels as the dialog's tag, so the answer concerns the row asked about even if
  // chosenRow changes meanwhile. The lambda holds no window pointer and does nothing once the
  // chooser is closed.
  qo_OKCancelForm->AskWithTag(chosenRow, GB("现在选择的是") + BackMusicRowLabel(chosenRow),
                              [](bool ok, int32_t row) {
                                if (B_SetBackMusicForm != nullptr) B_SetBackMusicForm->AnswerConfirm(ok, row);
                              });
}

void TB_SetBackMusicForm::AnswerConfirm(bool ok, int32_t row) {
  // Cancelling here also closes the chooser; it does not lead back to the rows.
  if (!ok || row < 0 || row >= kSceneRow) {
    if (ShellServices != nullptr) ShellServices->SetMusicChoice(false, std::string());
    Restore();
    return;
  }
  // The previewed piece goes on playing.
  const std::string piece = std::string(BackMusicRowPiece(row)).substr(0, kMusicNameBytes);
  // The cut to 20 bytes leaves the names in kMusicPieces whole, the longest having six.
  if (ShellServices != nullptr) ShellServices->SetMusicChoice(true, piece);
  CloseForm();
}

void TB_SetBackMusicForm::Restore() {
  const std::string kept = ShellServices != nullptr ? ShellServices->FixedMusic() : std::string();
  if (!kept.empty()) {
    PlayBackgroundMusic(kept);
  } else {
    PlayCurrentSceneMusic();
  }
  CloseForm();
}

void TB_SetBackMusicForm::CloseForm() {
  CloseOpenedWindow(this, B_SetBackMusicForm);
}

void OpenBackMusicForm() {
  // An open chooser is shown again with its chosen row kept; a new one starts at -1, no row.
  if (B_SetBackMusicForm == nullptr) {
    B_SetBackMusicForm = new TB_SetBackMusicForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_SetBackMusicForm);
  }
  B_SetBackMusicForm->ShowForm();
}
