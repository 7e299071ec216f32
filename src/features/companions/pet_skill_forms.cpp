// The pet skill window and the skill-choice window: skill levels, the life-skill table, the errand
// choice and the training choice.
#include "features/companions/pet_skill_forms.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "features/companions/pet.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs two pet windows over the same six life skills: one lists levels and starts errands, the
// other picks a skill to train. Position 0..5 is shared by the text tables, the proficiency and
// level arrays and the lines on screen, while errands and the training message use position + 1.
// An opener makes the window, registers it with qo_MenuHandler and keeps it in its global until it
// closes. In each window painting and clicking share one hit test, so the lit line is the one a
// click takes.
Tmav_PetSkillForm* mav_PetSkillForm = nullptr;
Tmav_SelSkillForm* mav_SelSkillForm = nullptr;

namespace {

constexpr int32_t kSkillGlyphWidth = 8;
constexpr int32_t kSkillLineHeight = 12;
constexpr int32_t kSkillLargeLineHeight = 24;
constexpr int32_t kSkillWrap = 240;
constexpr int32_t kSkillPromptWrap = 252;

// The three tables are indexed by the same position, so their order must agree with one another,
// with the role's errand skills and with FollowerProficiency.
constinit const TextTable<0, kPetLifeSkills> kLifeSkillNames{"贩卖物品", "购买物品", "寄放物品",
                                                             "修复物品", "送东西",   "寻人"};
constinit const TextTable<0, kPetLifeSkills> kLifeSkillOptions{"贩卖物品技能", "购买物品技能", "寄放物品技能",
                                                               "修复物品技能", "送东西技能",   "寻人技能"};
constinit const TextTable<0, kPetLifeSkills> kLifeSkillMissing{
    "没有贩卖物品的生活技能", "没有购买物品的生活技能", "没有寄放物品的生活技能",
    "没有修复物品的生活技能", "没有送东西的生活技能",   "没有寻人的生活技能"};

// Registration is a side effect of initialising this constant, which ties the class name to a
// function that makes the window.
const bool kPetSkillRegistered =
    RegisterWindowFactory("Tmav_PetSkillForm", []() -> Tqo_GrBasic* { return new Tmav_PetSkillForm; });
const bool kSelSkillRegistered =
    RegisterWindowFactory("Tmav_SelSkillForm", []() -> Tqo_GrBasic* { return new Tmav_SelSkillForm; });

// A displayed text cut to its room without a dangling lead byte.
std::string SkillShownText(const std::string& text) {
  return CutToWholeCharacters(text, Tmav_PetSkillForm::kSkillTextBytes);
}

// Small glyphs at (x, y) with the shadow colour as the back colour.
void SkillText(int32_t x, int32_t y, uint16_t colour, uint16_t shadow, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, shadow, kSkillWrap, kSkillLineHeight, text);
}

// A text whose last byte ends at `right`, 8 pixels a byte.
void SkillTextEndingAt(int32_t right, int32_t y, uint16_t colour, uint16_t shadow, const std::string& text) {
  // Right-aligns by moving the start left: "12" ending at 185 starts at 185 - 2 * 8 = 169, so
  // numbers of different lengths line up at their last digit.
  SkillText(right - kSkillGlyphWidth * static_cast<int32_t>(text.size()), y, colour, shadow, text);
}

// The following pet's proficiency in life skill 0..5.
int32_t FollowerProficiency(const Tfy_Pet& pet, int32_t position) {
  // The order must follow the life-skill positions. The position is not checked here; MouseDown
  // has already refused anything outside 0..5.
  const std::array<int32_t, kPetLifeSkills> values{pet.SellSkill,   pet.BuySkill,     pet.DepositSkill,
                                                   pet.RepairSkill, pet.DeliverSkill, pet.FindSkill};
  return values[static_cast<size_t>(position)];
}

}  // namespace

const std::string& PetLifeSkillName(int32_t position) {
  return kLifeSkillNames[position];
}

const std::string& PetLifeSkillOption(int32_t position) {
  return kLifeSkillOptions[position];
}

const std::string& PetLifeSkillMissing(int32_t position) {
  return kLifeSkillMissing[position];
}

// --- Tmav_PetSkillForm ------------------------------------------------------------------------------

Tmav_PetSkillForm::Tmav_PetSkillForm() {
  SetBounds(290, 85, 290, 300);
  SetBorder(8);
  UseFrameStyle2();
  background_ = FindInterfacePictureId("add007");
  pictureId = background_;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(220, 5, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  // Closing has to go through CloseForm, which also cancels the cursor's carry and empties the
  // global; hiding the window alone would leave both as they were.
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
}

Tmav_PetSkillForm::~Tmav_PetSkillForm() {
  // The factory can make further windows of this class, so the global is emptied only when it
  // points at this one. Left set, it would make OpenPetSkillForm reopen a freed window.
  if (mav_PetSkillForm == this) mav_PetSkillForm = nullptr;
}

void Tmav_PetSkillForm::Open() {
  ownSkillId = 0;
  ownSkillName.clear();
  ownSkillExp = 0;
  proficiencies.fill(0);
  if (qo_Role != nullptr) {
    ownSkillId = qo_Role->CurPetProfessionSkill();
    Tqo_Role::PetSkillName(ownSkillId, ownSkillName);
    ownSkillExp = qo_Role->CurPetSkillExp();
    for (int32_t p = 0; p < kPetLifeSkills; ++p)
      proficiencies[static_cast<size_t>(p)] = qo_Role->CurPetErrandSkill(static_cast<size_t>(p));
  }
  // Levels are worked out from the experience and proficiencies stored above, so this follows the
  // reading of the role. Without a role they come from zeros.
  ownSkillLevel = Tqo_Role::PetSkillLevelOfExp(ownSkillExp);
  for (size_t p = 0; p < levels.size(); ++p) levels[p] = Tqo_Role::PetErrandSkillLevel(proficiencies[p]);
  firstRow = 0;
  lastRow = kPetLifeSkills - 1;
  ShowOpenedWindow(this);
}

void Tmav_PetSkillForm::CloseForm() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  CloseOpenedWindow(this, mav_PetSkillForm);
}

int32_t Tmav_PetSkillForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = firstRow; i <= lastRow; ++i) {
    // Rows are 21 pixels apart but 17 high, counting both edges: row 0 covers y 120..136 and row 1
    // covers 141..157 from the window's top. A point at 138 lies in the gap and gives -1.
    const int32_t rowTop = top + kRowHeight * i + kFirstRowY;
    if (x >= left + 10 && x <= left + 258 && y >= rowTop && y <= rowTop + 16) return i;
  }
  return -1;
}

void Tmav_PetSkillForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  DrawWidgetText(2, left + 60, top + 25, 1, kColourOrange, 0, kSkillWrap, kSkillLargeLineHeight,
                 GB("宠物技能等级"));
  SkillText(left + 157, top + 60, kColourBlue, 0, GB("等级/熟练度"));
  SkillText(left + 10, top + 75, kColourBlue, 0, GB("职业技能:"));
  SkillTextEndingAt(left + 120, top + 75, kColourBlue, 0, SkillShownText(ownSkillName));
  SkillTextEndingAt(left + 180, top + 75, kColourBlue, 0, Format("%d", ownSkillLevel));
  SkillTextEndingAt(left + 245, top + 75, kColourBlue, 0, Format("%d", ownSkillExp));
}

void Tmav_PetSkillForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t lit = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t i = firstRow; i <= lastRow; ++i) {
    const int32_t skill = i + listOffset;
    // The same offset and bounds test as in MouseDown: a row whose skill falls outside 0..5 is
    // neither drawn nor clickable, and the arrays are not read past their ends.
    if (skill < 0 || skill >= kPetLifeSkills) continue;
    const bool over = i == lit;
    const uint16_t colour = over ? kColourYellow : kColourBlue;
    const uint16_t shadow = over ? kColourRed : 0;
    const int32_t y = top + kRowHeight * i + kFirstRowY;
    const size_t at = static_cast<size_t>(skill);
    SkillText(left + 10, y, colour, shadow, GB("生活技能:"));
    SkillTextEndingAt(left + 150, y, colour, shadow, SkillShownText(PetLifeSkillName(skill)));
    SkillTextEndingAt(left + 185, y, colour, shadow, Format("%d", levels[at]));
    SkillTextEndingAt(left + 244, y, colour, shadow, Format("%d", proficiencies[at]));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_PetSkillForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t skill = row + listOffset;
  if (skill < 0 || skill >= kPetLifeSkills) return;
  chosenRow = row;
  Tfy_Pet* pet = OwnFollowingPet();
  // The rows show the current pet's values, but the errand depends on the proficiency of the pet
  // that OwnFollowingPet returns. Level 0 counts as not learned, and having no such pet also leads
  // to the notice, then without a name.
  if (pet != nullptr && Tqo_Role::PetErrandSkillLevel(FollowerProficiency(*pet, skill)) > 0) {
    // Errands are numbered from 1, hence skill + 1: the first row sets errand 1, the last errand
    // 6. When ErrandByte gives null no flag is set, but the errand window still opens.
    if (uint8_t* flag = pet->ErrandByte(skill + 1)) *flag = 1;
    // The window is only queued for freeing: the errand window opens after it is closed.
    CloseForm();
    if (CompanionServices != nullptr) CompanionServices->OpenPetErrandWindow();
    return;
  }
  PostTicker((pet != nullptr ? pet->Name : std::string()) + PetLifeSkillMissing(skill), 0);
}

// --- Tmav_SelSkillForm ------------------------------------------------------------------------------

Tmav_SelSkillForm::Tmav_SelSkillForm() {
  SetBounds(300, 200, 254, 240);
  SetBorder(8);
  background_ = FindInterfacePictureId("add002");
  pictureId = background_;
  closeButton = new Tqo_Button(this);
  closeButton->SetBounds(90, 198, 48, 20);
  closeButton->pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  closeButton->onClick = [this](TObject*, int32_t) { CloseForm(); };
}

Tmav_SelSkillForm::~Tmav_SelSkillForm() {
  // Keeps OpenSelSkillForm from showing a freed window, and leaves the global alone when another
  // window holds it.
  if (mav_SelSkillForm == this) mav_SelSkillForm = nullptr;
}

void Tmav_SelSkillForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_SelSkillForm::CloseForm() {
  CloseOpenedWindow(this, mav_SelSkillForm);
}

int32_t Tmav_SelSkillForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kPetLifeSkills; ++i) {
    // Options lie 23 pixels apart and take y 45..61, 68..84 and so on, both edges included, so a
    // point between two of them picks neither.
    const int32_t optionTop = top + kOptionStep * i + kFirstOptionY;
    const int32_t right = left + kOptionGlyph * static_cast<int32_t>(PetLifeSkillOption(i).size());
    if (x >= left + 28 && x <= right && y >= optionTop && y <= optionTop + kOptionHeight) return i;
  }
  return -1;
}

void Tmav_SelSkillForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
}

void Tmav_SelSkillForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawSmallWidgetText(left + 38, top + 20, 1, kColourBlue, 0, kSkillPromptWrap, kSkillLineHeight,
                      GB("请选择Q宝要开发的技能"));
  const int32_t lit = OptionAt(manager.MouseX(), manager.MouseY());
  for (int32_t i = 0; i < kPetLifeSkills; ++i) {
    const std::string& option = PetLifeSkillOption(i);
    DrawSmallWidgetText(left + 28, top + kOptionStep * i + kFirstOptionY, 1,
                        i == lit ? kColourRed : kColourBlue, 0,
                        kOptionGlyph * static_cast<int32_t>(option.size()), kSkillLineHeight, option);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_SelSkillForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option < 0) return;
  // Any proficiency above 0 counts as developed, whatever its level. The window stays open after
  // the notice, so another skill can be chosen.
  if (qo_Role != nullptr && qo_Role->CurPetErrandSkill(static_cast<size_t>(option)) > 0) {
    PostTicker(GB("你的Q宝已开发过此生活技能"), 0);
    return;
  }
  // The message carries one raw byte, not a digit: option 0 goes out as byte 1, option 5 as byte
  // 6.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTrainQPet(std::string(1, static_cast<char>(option + 1)));
  CloseForm();
}

// --- Openers ----------------------------------------------------------------------------------------

void OpenPetSkillForm() {
  // Only the window manager can free a window that closes itself: without one nothing opens.
  if (qo_MenuHandler == nullptr) return;
  // A window that is still open is reused, and Open then reloads its values. A new one is added to
  // the manager before Open, which shows it focused and modal.
  if (mav_PetSkillForm == nullptr) {
    mav_PetSkillForm = new Tmav_PetSkillForm;
    qo_MenuHandler->AddWindow(mav_PetSkillForm);
  }
  mav_PetSkillForm->Open();
}

void OpenSelSkillForm() {
  if (qo_MenuHandler == nullptr) return;
  if (mav_SelSkillForm == nullptr) {
    mav_SelSkillForm = new Tmav_SelSkillForm;
    qo_MenuHandler->AddWindow(mav_SelSkillForm);
  }
  // Nothing is loaded for this window: it keeps no copy of the pet's skills, and MouseDown asks
  // qo_Role at the moment of the click.
  mav_SelSkillForm->ShowForm();
}
