// The ghost pet window TB_DevilForm and the item use's ways into it.
#include "features/growth/points/ghost_pet.h"

#include <algorithm>
#include <array>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/commerce/player_trade_form.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "services/ticker.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/item_grid.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/picture_widgets.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the ghost pet window as one instance held in B_DevilForm. OpenForm makes it hidden, and it
// is then either asked for a name or shown with its food grid. The setters store the pet's values
// and redraw labels, bar and figure; hit points or hunger of zero also close the window, which
// frees it. Answers to the name and discard questions come back through the global, since the
// window may be gone by then. Feeding, naming and discarding send a message, and the pet counts as
// named once SetName has run.
TB_DevilForm* B_DevilForm = nullptr;

namespace {

constexpr uint8_t kDevilDiscard = 41;
constexpr uint8_t kDevilFirstName = 40;
constexpr uint8_t kDevilRename = 42;
constexpr int32_t kDevilColumns = 5;
constexpr int32_t kDevilRows = 4;
constexpr uint32_t kDevilFrameMs = 150;
constexpr uint8_t kDevilFrames = 8;
constexpr uint16_t kDevilLabelColour = 0x0841;
// The notice of a hungry pet: the name with this mark at most 13 bytes, the whole at most 35.
constexpr const char* kDevilHungryMark = "\xBB\xA1\x5F";
constexpr size_t kDevilHungryHead = 13;
constexpr size_t kDevilHungryWhole = 35;

// A window made through this factory is not stored in B_DevilForm, which is why the destructor,
// SetHp and SetHunger compare the global with this before acting on it.
const bool kDevilRegistered =
    RegisterWindowFactory("TB_DevilForm", []() -> Tqo_GrBasic* { return new TB_DevilForm; });

// The trade asks whether a named ghost is out (it leaves with a trade made without the pet item).
const bool kDevilTradeHook = (TradeGhostPetRaisedHook = &DevilRaised, true);

struct TDevilStage {
  int32_t lastStep;  // the highest growth / 6 of the stage
  const char* label;
  uint16_t figure;
  const char* attack;
  const char* skill;  // nullptr keeps the skill text
  uint16_t food;
};

// Ordered by rising lastStep, because SetGrowth takes the first row that fits. Growth 0-143 gives
// the first stage, 144-431 the second and 432-605 the third.
constexpr std::array<TDevilStage, 3> kDevilStages{{
    {23, "魂胎期", 10550, "特殊攻击:无", "特殊技能:无", 46012},
    {71, "成长期", 10551, "特殊攻击:小鬼噬人", "特殊技能:无", 46011},
    {100, "成熟期", 10552, "特殊攻击:小鬼噬人", nullptr, 46010},
}};

constexpr std::array<const char*, 3> kDevilSkills{"特殊技能:万毒燎原", "特殊技能:恶鬼噬人",
                                                  "特殊技能:疯鬼缠身"};

Tqo_Label* DevilLabel(Tqo_Form* form, int32_t x, int32_t y, const std::string& text) {
  auto* label = new Tqo_Label(form);
  label->SetBounds(x, y, 100, 20);
  label->SetTextColor(kDevilLabelColour);
  label->SetBackColor(0);
  label->SetCaption(text);
  return label;
}

TB_Image* DevilImage(Tqo_Form* form, const char* picture, const TRect& source, int32_t x, int32_t y,
                     int32_t w, int32_t h) {
  auto* image = new TB_Image(form);
  image->pictureId = FindInterfacePictureId(picture);
  image->SetBounds(x, y, w, h);
  // An empty source rectangle, passed as {}, leaves the image's own sourceRect untouched.
  if (source.Right > source.Left) image->sourceRect = source;
  return image;
}

void DevilSend(uint8_t subCode, const std::string& name) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDevilCmd(subCode, name);
}

// The discard goes out through this call without a name, while first naming and renaming use
// DevilSend, which carries the text.
void DevilSendCommand(uint8_t subCode) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendQPetCmd(subCode);
}

}  // namespace

TB_DevilForm::TB_DevilForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(150, 50, 500, 379);
  visible = false;
  backgroundPicture = FindInterfacePictureId("sghost01");
  const bool simplified = IsSimplifiedChinese(false);
  DevilImage(this, "market03", {}, 45, 105, 232, 168);
  grid = new TB_ItemGrid(this);
  grid->SetBounds(50, 110, 40 * kDevilColumns, 40 * kDevilRows);
  grid->SetLayout(kDevilColumns, kDevilRows);
  for (int32_t r = 0; r < kDevilRows; ++r) {
    // Cells are 32 pixels wide on a 40-pixel pitch, so row 1, column 2 starts at (130, 150).
    for (int32_t c = 0; c < kDevilColumns; ++c) grid->Cell(r, c) = {50 + 40 * c, 110 + 40 * r, 32, 32};
  }
  grid->onRightPress = [this](TObject*, int32_t entry) { FeedFromCell(entry); };
  scrollBar = new TDox_ScrollBar(this);
  scrollBar->SetBounds(251, 105, 28, 168);
  scrollBar->SetUpButtonBounds(254, 109, 18, 20);
  scrollBar->SetDownButtonBounds(254, 248, 18, 20);
  scrollBar->SetThumbBounds(251, 133, 24, 20);
  scrollBar->SetUpButtonPicture("Scr001");
  scrollBar->SetDownButtonPicture("Scr002");
  scrollBar->SetThumbPicture("Scr003");
  nameLabel = DevilLabel(this, 350, 210, std::string());
  nameLabel->SetBounds(350, 210, 80, 20);
  DevilLabel(this, 45, 40, GB("饥饿度:"));
  stageLabel = DevilLabel(this, 365, 173, std::string());
  attackLabel = DevilLabel(this, 325, 260, GB("特殊攻击:"));
  skillLabel = DevilLabel(this, 325, 285, GB("特殊技能:"));
  hpLabel = DevilLabel(this, 325, 310, GB("HP:"));
  experienceLabel = DevilLabel(this, 325, 335, GB("经验值:"));
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(474, 10, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  discardButton = MakePictureButton(this, false, 70, 315, 48, 20, simplified ? "pad008s" : "pad008");
  discardButton->onPress = [this](TObject*, TShiftState, int32_t) { AskDiscard(); };
  renameButton = MakePictureButton(this, false, 195, 315, 48, 20, simplified ? "pad022s" : "pad022");
  renameButton->onPress = [this](TObject*, TShiftState, int32_t) { AskRename(); };
  DevilImage(this, "sghost03", {0, 37, 175, 67}, 106, 36, 175, 67);
  DevilImage(this, "sghost03", {0, 0, 172, 36}, 303, 200, 175, 67);
  DevilImage(this, "sghost02", {}, 325, 40, 130, 155);
  // The bar starts empty: hunger is 0 until the server tells it.
  hungerBar = DevilImage(this, "sghost04", {}, 110, 40, kHungerBarWidth, 22);
  hungerBar->SetBounds(110, 40, 0, 22);
  frameStamp = FrameTick;
}

TB_DevilForm::~TB_DevilForm() {
  // Clears the global only when it points here, so destroying another instance leaves the open
  // window registered.
  if (B_DevilForm == this) B_DevilForm = nullptr;
}

TB_DevilForm* TB_DevilForm::OpenForm() {
  if (B_DevilForm != nullptr) return B_DevilForm;
  // Only the window manager can free a closed window: without it nothing opens.
  if (qo_MenuHandler == nullptr) return nullptr;
  B_DevilForm = new TB_DevilForm;
  qo_MenuHandler->AddWindow(B_DevilForm);
  return B_DevilForm;
}

void TB_DevilForm::ShowForm() {
  ShowOpenedWindow(this);
}

void TB_DevilForm::CloseForm() {
  // Static and working on the global: the window is freed here, so a method that calls it must not
  // touch its members afterwards.
  if (B_DevilForm != nullptr) CloseOpenedWindow(B_DevilForm, B_DevilForm);
}

uint16_t TB_DevilForm::StageFood() const {
  // The index is held to the last row, so a stage beyond the table would still yield the third
  // stage's food.
  return kDevilStages[std::min<size_t>(stage, kDevilStages.size() - 1)].food;
}

void TB_DevilForm::SetFoodCount() {
  scrollBar->rowsPerPage = kDevilRows;
  // The division drops the remainder and one row is added, so an empty grid still counts one row:
  // 0-4 foods give 1, 5 give 2, 20 give 5.
  scrollBar->SetItemCount(grid->Count() / kDevilColumns + 1);
}

void TB_DevilForm::FillFoodGrid() {
  grid->Clear();
  if (qo_Role != nullptr) {
    // The food depends on the stage at this moment; SetGrowth does not refill the grid, so a stage
    // change shows after the next fill.
    const uint16_t food = StageFood();
    for (const BagSlot& slot : qo_Role->BagAt(3)) {
      if (slot.item == food) grid->AddItem({slot.item, slot.valueWord, slot.uses});
    }
  }
  SetFoodCount();
}

int32_t TB_DevilForm::HungerBarWidth(uint8_t value) {
  // h × 167 / 24 rounded on the exact fraction, halves to the even neighbour.
  const int32_t h = std::min<int32_t>(value, kHungerFull);
  // Integer arithmetic keeps the rounding exact. Hunger 5: 835 / 24 is 34 rest 19, and 38 exceeds
  // 24, so 35. Hunger 12: 2004 / 24 is 83 rest 12, an exact half, and 83 is odd, so 84. Hunger 24
  // gives the full 167.
  const int32_t product = h * kHungerBarWidth;
  int32_t width = product / kHungerFull;
  const int32_t twiceRest = 2 * (product % kHungerFull);
  if (twiceRest > kHungerFull || (twiceRest == kHungerFull && width % 2 == 1)) ++width;
  return width;
}

void TB_DevilForm::SetGrowth(uint16_t growth) {
  frame = 0;
  frameStamp = FrameTick;
  const int32_t step = growth / 6;
  for (size_t s = 0; s < kDevilStages.size(); ++s) {
    const TDevilStage& row = kDevilStages[s];
    // Growth of 606 or more passes all rows: stage, figure and labels stay as they were, and only
    // the animation has restarted.
    if (step > row.lastStep) continue;
    stage = static_cast<uint8_t>(s);
    figureId = row.figure;
    stageLabel->SetCaption(Utf8ToGb(row.label));
    attackLabel->SetCaption(Utf8ToGb(row.attack));
    // The third stage has no text of its own, so the label keeps what SetSpecialSkill or an
    // earlier stage wrote.
    if (row.skill != nullptr) skillLabel->SetCaption(Utf8ToGb(row.skill));
    return;
  }
}

void TB_DevilForm::ShowHpLabel() {
  hpLabel->SetCaption(Format("HP:%u/%u", hp, maxHp));
}

void TB_DevilForm::SetHp(uint32_t value) {
  hp = value;
  ShowHpLabel();
  // Closing comes last because it frees this object.
  if (hp == 0 && B_DevilForm == this) CloseForm();
}

void TB_DevilForm::SetMaxHp(uint32_t value) {
  maxHp = value;
  ShowHpLabel();
}

void TB_DevilForm::SetExperience(uint32_t value) {
  experience = value;
  experienceLabel->SetCaption(GB("经验值:") + Format("%u", value));
}

void TB_DevilForm::SetHunger(uint8_t value) {
  const int32_t width = HungerBarWidth(value);
  hungerBar->SetBounds(110, 40, width, 22);
  // The source is cut to the same width as the bounds, so the picture is cropped from the right
  // rather than squeezed.
  hungerBar->sourceRect = {0, 0, width, 22};
  hunger = value;
  if (B_DevilForm != this) return;
  // At zero the discard is sent before the window closes; from 1 to 6 the pet only complains, on
  // each call with such a value.
  if (value == 0) {
    PostTicker(GB("饥饿度已达零，小鬼死亡"), 0);
    DevilSendCommand(kDevilDiscard);
    CloseForm();
  } else if (value <= 6) {
    // A name of 10 bytes plus the 3-byte mark just fills the 13 bytes, so a name set by SetName is
    // not shortened here.
    const std::string head = CutToWholeCharacters(name + kDevilHungryMark, kDevilHungryHead);
    PostTicker(CutToWholeCharacters(head + GB("我饿扁了，快给我东西吃"), kDevilHungryWhole), 0);
  }
}

void TB_DevilForm::SetSpecialSkill(uint8_t value) {
  // Values outside 1-3 are ignored, which keeps the index value - 1 inside the table.
  if (value < 1 || value > kDevilSkills.size()) return;
  specialSkill = value;
  skillLabel->SetCaption(Utf8ToGb(kDevilSkills[value - 1]));
}

void TB_DevilForm::SetName(const std::string& text) {
  name = CutToWholeCharacters(text, kNameBytes);
  nameLabel->SetCaption(name);
  // Centres the text in the 80-pixel label at 8 pixels a byte: 6 bytes start at 366, 10 bytes at
  // 350.
  nameLabel->SetLeft(350 + (80 - 8 * static_cast<int32_t>(name.size())) / 2);
  nameLabel->SetTop(210);
  unnamed = 0;
  // The notice needs a name sent earlier by NameEntered; otherwise the label changes silently.
  if (renamePending != 0) PostTicker(GB("设定小鬼名字成功"), 0);
}

void TB_DevilForm::AskName() {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(GB("请输入小鬼的名称(最大五个中文字或十个英文字)"),
                            [](bool ok, const std::string& text) {
                              if (B_DevilForm != nullptr) B_DevilForm->NameEntered(ok, text);
                            });
}

void TB_DevilForm::NameEntered(bool ok, const std::string& text) {
  renamePending = 0;
  bool valid = ok;
  if (ok && text.empty()) {
    PostTicker(GB("请输入文字"), 0);
    valid = false;
  } else if (ok && text.size() > kNameBytes) {
    PostTicker(GB("文字长度超出限制"), 0);
    valid = false;
  }
  // For an unnamed pet a cancelled or invalid answer closes the window; for a named one it merely
  // drops the rename. The new name is not shown here but when SetName is called.
  if (unnamed != 0) {
    if (!valid) {
      CloseForm();
      return;
    }
    DevilSend(kDevilFirstName, text);
    renamePending = 1;
    return;
  }
  if (!valid) return;
  DevilSend(kDevilRename, text);
  renamePending = 1;
}

void TB_DevilForm::FeedFromCell(int32_t index) {
  if (index < 0 || index >= grid->Count() || qo_Role == nullptr) return;
  const TItemGridEntry food = grid->GetItem(index);
  // The linked state is tried only when the normal one yields nothing, so one call never takes
  // from both.
  const bool removed = qo_Role->RemoveItem(food.item, food.secondValue, food.grade, kSlotNormal) ||
                       qo_Role->RemoveItem(food.item, food.secondValue, food.grade, kSlotLinked);
  if (!removed) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDevilItem({food.item, food.secondValue, food.grade});
  // Later entries change their index after the removal, so the food values were copied out
  // beforehand and the row count is renewed afterwards.
  grid->RemoveAt(index);
  SetFoodCount();
}

void TB_DevilForm::AskDiscard() {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(0, GB("确定要丢弃小鬼？"), [](bool ok, int32_t) {
    if (B_DevilForm != nullptr) B_DevilForm->DiscardAnswered(ok);
  });
}

void TB_DevilForm::DiscardAnswered(bool ok) {
  if (!ok) return;
  DevilSendCommand(kDevilDiscard);
  CloseForm();
}

void TB_DevilForm::DrawFigure() {
  // Advances at most one frame per draw and restarts the wait from now, so slow drawing slows the
  // animation instead of skipping frames. A full cycle of 8 frames takes at least 1.2 seconds.
  if (FrameTick - frameStamp > kDevilFrameMs) {
    frameStamp = FrameTick;
    frame = static_cast<uint8_t>((frame + 1) % kDevilFrames);
  }
  if (mainrole == nullptr || DXDraw == nullptr) return;
  DrawFigureInRect(*mainrole, 540, 220, this, figureId, 4, 1, frame, *DXDraw, TRect{}, 0);
}

void TB_DevilForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void TB_DevilForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The grid counts rows from 1 and stores them in one byte, hence the added 1 and the clamp. It
  // must be set before PaintChildren, or the grid would lag the scroll bar by a frame.
  grid->firstRow = static_cast<uint8_t>(std::clamp(scrollBar->firstVisibleItem + 1, 1, 255));
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
  // Drawn after the children so that the figure lies over the background pictures.
  DrawFigure();
}

void OpenDevilNaming() {
  TB_DevilForm* form = TB_DevilForm::OpenForm();
  // The window stays hidden while the name is asked; ShowDevilWindow is what makes it visible.
  if (form != nullptr) form->AskName();
}

void ShowDevilWindow() {
  TB_DevilForm* form = TB_DevilForm::OpenForm();
  if (form == nullptr) return;
  form->ShowForm();
  form->FillFoodGrid();
}

bool DevilRaised() {
  return B_DevilForm != nullptr && B_DevilForm->unnamed == 0;
}

bool DevilNeedsName() {
  // The exact opposite of DevilRaised, so a pet whose name was sent but not yet set by SetName
  // still needs one.
  return B_DevilForm == nullptr || B_DevilForm->unnamed != 0;
}
