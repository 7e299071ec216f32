// The gold stove window and its explanation window: the treasure list, the level, money, material and load
// checks, the quantity question, the unit requests and the cycle's end, and the stove's painting.
#include "features/growth/lifeskills/gold_stove.h"

#include <algorithm>
#include <array>
#include <limits>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/commerce/recipe_catalogue.h"
#include "features/kit/high_level_skill.h"
#include "hud/dialog_buttons.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "services/actor_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Leads the player from the explanation to a refining request. OpenStoveExplanation shows the
// first window, whose button opens the stove through EnsureGoldStove; there the list form calls
// SelectLevel, the quantity question calls QuantityAnswered, and StartUnit sends the request. Tick
// later reports the end of a cycle. The run's data lies partly in the window (productId,
// largestQuantity, unitStart) and partly in Tmav_HighLevelSkill's static state, so both must be
// kept in step. Callbacks from other forms reach the stove through its global pointer.
Tmav_GoldStoveForm* mav_GoldStoveForm = nullptr;
Tmav_ExplainForm* mav_ExplainForm = nullptr;

namespace {

// Registered during static initialisation, so the window can be made by name. The factory returns
// a new window without setting mav_GoldStoveForm; EnsureGoldStove does that for its own.
const bool kStoveRegistered =
    RegisterWindowFactory("Tmav_GoldStoveForm", []() -> Tqo_GrBasic* { return new Tmav_GoldStoveForm; });
const bool kStoveExplainRegistered =
    RegisterWindowFactory("Tmav_ExplainForm", []() -> Tqo_GrBasic* { return new Tmav_ExplainForm; });

constexpr std::array<int32_t, 6> kStoveRowLevels = {1, 6, 26, 51, 76, 100};
// Rows 1..4 by kind 1 (tools) and 2 (pills).
constexpr std::array<std::array<int32_t, 2>, 4> kStoveServantMoney = {
    {{220, 340}, {220, 370}, {320, 420}, {320, 470}}};
// Product numbers are base + row with rows from 1: pills take 61532 to 61537 and tools 61538 to
// 61543, so the two ranges meet without overlapping.
constexpr uint16_t kStoveToolBase = 61537;
constexpr uint16_t kStovePillBase = 61531;
constexpr int32_t kStoveServantRows = 4;
constexpr int32_t kStoveSpecialServerLevel = 20;
constexpr uint16_t kStoveAutoRefineItem = 23062;
constexpr uint32_t kStoveProgressStepMs = 1500;
constexpr int32_t kStoveMaterialLine = 65;
constexpr std::array<int32_t, 6> kStoveMarkerTops = {38, 69, 100, 130, 161, 192};
const char* const kStoveCursorFile = "cursor\\Cur64_02.ani";

uint8_t StoveKind() {
  return qo_Role != nullptr ? qo_Role->StoveKind : 0;
}

// The alchemy level is kept in a byte.
int32_t StoveLevel() {
  return qo_Role != nullptr ? static_cast<uint8_t>(qo_Role->StoveValue16) : 0;
}

bool StoveServant() {
  return Tmav_HighLevelSkill::StoveServant != 0;
}

// The special server lets low alchemy levels refine without the material count.
bool StoveSkipsMaterials() {
  const bool special = ShellServices != nullptr && ShellServices->SpecialServerFlag();
  // A hired servant lifts the material count at any level, the special server only up to level 20.
  return (special && StoveLevel() <= kStoveSpecialServerLevel) || StoveServant();
}

const RecipeRecord& StoveRecipeOf(uint16_t product) {
  return EnsureRecipeCatalogue().RecordOf(product);
}

// The materials of a recipe up to the first count of 0 or below.
int32_t StoveMaterialCount(const RecipeRecord& recipe) {
  // Every entry before the returned number has a count above 0. StovePossible divides by that
  // count, so it must be given only those entries.
  int32_t n = 0;
  while (n < TLir_ComPos::kMaterials && recipe.materials[static_cast<size_t>(n)].count > 0) ++n;
  return n;
}

int32_t StovePossible(const RecipeMaterial& material) {
  const int32_t slots = qo_Role != nullptr ? qo_Role->CountItemSlots(material.item) : 0;
  // Whole portions only: 7 slots of a material that needs 3 give 2.
  return slots / material.count;
}

Tqo_Button* MakeStoveButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h,
                            const std::string& picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

}  // namespace

// --- The rules -------------------------------------------------------------------------------------

int32_t StoveRowRequirement(int32_t row) {
  // The 0 for a row outside 1 to 6 is what SelectLevel takes as a refusal.
  if (row < 1 || row > static_cast<int32_t>(kStoveRowLevels.size())) return 0;
  return kStoveRowLevels[static_cast<size_t>(row - 1)];
}

int32_t StoveServantMoneyFloor(int32_t row, uint8_t kind) {
  // Here 0 means no minimum: an unknown kind passes the money test in SelectLevel and is stopped
  // by StoveProductOf instead.
  if (row < 1 || row > kStoveServantRows || kind < 1 || kind > 2) return 0;
  return kStoveServantMoney[static_cast<size_t>(row - 1)][kind - 1];
}

uint16_t StoveProductOf(uint8_t kind, int32_t row) {
  if (row < 1 || row > static_cast<int32_t>(kStoveRowLevels.size())) return 0;
  if (kind == 1) return static_cast<uint16_t>(kStoveToolBase + row);
  if (kind == 2) return static_cast<uint16_t>(kStovePillBase + row);
  return 0;
}

uint16_t StoveRecipeNumber(uint16_t product) {
  if (product == 0) return 0;
  return static_cast<uint16_t>(EnsureRecipeCatalogue().RecordOfProduct(product));
}

// Accepts digits only, so a sign, space or point fails and leaves quantity untouched. Empty text
// is accepted as 0; QuantityAnswered decides whether that is allowed.
bool StoveQuantityOf(const std::string& text, int32_t& quantity) {
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // Limited after each digit, so a long run of digits cannot overflow the 64-bit value either:
    // 99999999999 gives 2147483647.
    value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
  }
  quantity = static_cast<int32_t>(value);
  return true;
}

// --- The stove window ------------------------------------------------------------------------------

Tmav_GoldStoveForm::Tmav_GoldStoveForm() : kindText(KindText()), levelBarRect{17, 196, 247, 222} {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(280, 120, 236, 312);
  pictureId = FindInterfacePictureId("lote02");
  stovePicture = FindInterfacePictureId("gstove");
  progressFramePicture = FindInterfacePictureId("life05");
  progressPicture = FindInterfacePictureId("life06");
  levelFramePicture = FindInterfacePictureId("gstove1");
  levelBarPicture = FindInterfacePictureId("gstove2");
  refineButton = MakeStoveButton(this, 82, 292, 90, 40, IsSimplifiedChinese(false) ? "gstove4s" : "gstove4");
  refineButton->onClick = [this](TObject*, int32_t) { OpenLevelList(); };
  auto* box = new Tqo_CloseButton(this);
  box->ownerClosesItself = true;
  box->SetBounds(232, 0, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  box->onClick = [this](TObject*, int32_t) { CloseForm(); };
  closeButton = box;
  visible = false;
}

Tmav_GoldStoveForm::~Tmav_GoldStoveForm() {
  // Compared first because a window made by the factory need not be the global one and must not
  // clear the pointer to the one in use.
  if (mav_GoldStoveForm == this) mav_GoldStoveForm = nullptr;
}

std::string Tmav_GoldStoveForm::KindText() {
  switch (StoveKind()) {
    case 1:
      return GB("<<炼工具>> ");
    case 2:
      return GB("<<炼丹>> ");
    default:
      return {};
  }
}

bool Tmav_GoldStoveForm::WearsAutoRefineItem() {
  if (qo_Role == nullptr) return false;
  return std::any_of(qo_Role->Equipment.begin(), qo_Role->Equipment.end(),
                     [](const EquipSlot& slot) { return slot.item == kStoveAutoRefineItem; });
}

void Tmav_GoldStoveForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_GoldStoveForm::CloseForm() {
  CloseOpenedWindow(this, mav_GoldStoveForm);
}

void Tmav_GoldStoveForm::OpenLevelList() {
  TDox_Form& list = ListForm();
  list.FramePicture = "add005";
  list.SetBounds(280, 120, 238, 210);
  list.Title = GB("炼金术") + kindText;
  list.TitleTop = 14;
  list.TitleColor = 0x0841;
  list.LineColor = kTextColour;
  // The list form is an object of its own, so its handlers find the stove through the global
  // pointer instead of capturing this; the destructor clears that pointer, and a late call then
  // does nothing. SelectLevel counts rows from 1, DrawMaterials from 0.
  list.OnChoose = [](int32_t row) {
    if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->SelectLevel(row);
  };
  list.OnHover = [](int32_t row) {
    if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->DrawMaterials(row);
  };
  list.Value1 = FindInterfacePictureId("add004");
  for (const std::string* line : {&GB("第一级虚拟宝物"), &GB("第二级虚拟宝物"), &GB("第三级虚拟宝物"),
                                  &GB("第四级虚拟宝物"), &GB("第五级虚拟宝物"), &GB("第六级虚拟宝物")})
    list.AddLine(*line);
  list.ShowInMode(1);
  list.SetLineSpacing(28);
  list.SetFirstLineTop(40);
}

void Tmav_GoldStoveForm::SelectLevel(int32_t row) {
  // Stored before any check, so a refused row is remembered too; the clamp keeps the cast to a
  // byte from wrapping.
  Tmav_HighLevelSkill::StoveServantLevel = static_cast<uint8_t>(std::clamp(row, 0, 255));
  const int32_t needed = StoveRowRequirement(row);
  if (needed == 0 || StoveLevel() < needed) {
    PostTicker(GB("等级不足"));
    return;
  }
  if (StoveServant()) {
    if (row > kStoveServantRows) {
      PostTicker(GB("请先取消雇用仆人才能练制5级以上虚拟宝物"));
      return;
    }
    const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
    if (money < static_cast<uint32_t>(StoveServantMoneyFloor(row, StoveKind()))) {
      PostTicker(GB("雇用仆人状态下 金钱不足"));
      return;
    }
  }
  const uint16_t product = StoveProductOf(StoveKind(), row);
  if (product == 0) return;
  // A product the catalogue has no recipe for would be asked for with record 0: refused.
  if (StoveRecipeNumber(product) == 0) {
    PostTicker(GB("原料不够"));
    return;
  }
  // Kept for StartUnit, which runs after the question is answered and is not given the row.
  productId = product;
  Tmav_HighLevelSkill::State.stoveValue = product;
  const RecipeRecord& recipe = StoveRecipeOf(product);
  const int32_t materials = StoveMaterialCount(recipe);
  int32_t largest = 0;
  for (int32_t i = 0; i < materials; ++i) {
    const int32_t possible = StovePossible(recipe.materials[static_cast<size_t>(i)]);
    // Ends as the smallest number of portions over the materials: 6, 2 and 4 give 2. The first
    // material sets the starting value even when it is 0.
    if (i == 0 || (possible != 0 && possible < largest)) largest = possible;
    // The order of the next steps matters. When materials are not needed, the loop stops after the
    // first one, before any check. Otherwise automatic refining answers the question itself with
    // kAutoRefineUnits, even if this material is short; only after that does a missing material
    // refuse the choice.
    if (StoveSkipsMaterials()) break;
    const bool autoRefine = Tmav_HighLevelSkill::MerchantToolInUse != 0 || WearsAutoRefineItem();
    if (autoRefine) {
      largestQuantity = kAutoRefineUnits;
      QuantityAnswered(true, Format("%d", kAutoRefineUnits));
      return;
    }
    if (possible == 0) {
      PostTicker(GB("原料不够"));
      return;
    }
  }
  largestQuantity = largest;
  const bool special = ShellServices != nullptr && ShellServices->SpecialServerFlag();
  std::string question;
  if ((special && largest == 0) || StoveServant()) {
    question = GB("你要系统自动帮你合成吗？");
  } else {
    question = GB("目前身上有") + Format("%d", largest) + GB("份原料可以合成「") +
               ItemDefinitionOfId(product).Name.str() + GB("」，你要系统自动帮你合成吗？");
  }
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(question, [](bool ok, const std::string& text) {
    if (mav_GoldStoveForm != nullptr) mav_GoldStoveForm->QuantityAnswered(ok, text);
  });
}

void Tmav_GoldStoveForm::QuantityAnswered(bool ok, const std::string& text) {
  int32_t typed = 0;
  // Empty text reads as 0 and passes only with a servant, whose number of units is
  // kAutoRefineUnits whatever digits were typed.
  if (!StoveQuantityOf(text, typed) || (text.empty() && !StoveServant())) {
    PostTicker(GB("请输入正确数字"));
    return;
  }
  if (!ok) return;
  const int32_t remaining = StoveServant() ? kAutoRefineUnits : typed;
  if (!StoveSkipsMaterials() && remaining > largestQuantity) {
    PostTicker(GB("超过可合成数量数量"));
    return;
  }
  Tmav_HighLevelSkill::StoveRounds = remaining;
  StartUnit();
}

// Setting unitStart to 0 halts Tick and hides the progress bar in Paint. StoveRounds is left
// alone, so ending the whole run means clearing it as well, as StartUnit does when it refuses.
void Tmav_GoldStoveForm::StopTimer() {
  unitStart = 0;
  Tmav_HighLevelSkill::State.stoveWorking = false;
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(0);
    qo_Cursor->SetTargeting(false);
  }
}

void Tmav_GoldStoveForm::StartUnit() {
  // A load equal to the maximum already refuses the unit. Both refusals in this method clear the
  // rounds and stop the timer, so no earlier cycle goes on.
  if (qo_Role == nullptr || qo_Role->MaxLoad() <= qo_Role->CurrentLoad()) {
    PostTicker(GB("负重超载,无法合成"));
    Tmav_HighLevelSkill::StoveRounds = 0;
    StopTimer();
    return;
  }
  const uint16_t recipe = StoveRecipeNumber(productId);
  if (recipe == 0) {
    Tmav_HighLevelSkill::StoveRounds = 0;
    StopTimer();
    return;
  }
  THighSkillState& state = Tmav_HighLevelSkill::State;
  // The shared state is filled before the request goes out. unitStart is not touched, so sending a
  // request does not by itself start the cycle clock.
  state.stoveWorking = true;
  state.stoveValue = productId;
  state.stoveState = Tmav_HighLevelSkill::StoveRounds;
  state.stoveRequestPending = StoveServant();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendGoldStoveCmd(recipe);
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kCursorKind, kStoveCursorFile);
}

void Tmav_GoldStoveForm::Tick() {
  if (unitStart == 0 || Tmav_HighLevelSkill::StoveRounds == 0) return;
  const bool gm = ActorServices != nullptr && ActorServices->GmFlag();
  if (FrameTick - unitStart < (gm ? kGmCycleMs : kCycleMs)) return;
  // One end message uses up finishAllowed, so a cycle that ends while it is 0 sends nothing; the
  // clock starts again in both cases.
  if (finishAllowed != 0) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendGoldStoveCmd30();
    finishAllowed = 0;
  }
  unitStart = FrameTick;
}

void Tmav_GoldStoveForm::DrawMaterials(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(kStoveMarkerTops.size())) return;
  const TDox_Form& list = ListForm();
  const int32_t y = kStoveMarkerTops[static_cast<size_t>(row)];
  DrawInterfacePicture(list.Value1, list.left + 175, list.top + y, true);
  const RecipeRecord& recipe = StoveRecipeOf(StoveProductOf(StoveKind(), row + 1));
  const int32_t materials = StoveMaterialCount(recipe);
  for (int32_t i = 1; i <= materials; ++i) {
    const RecipeMaterial& material = recipe.materials[static_cast<size_t>(i - 1)];
    const std::string tail = Format("x%d", material.count);
    // The name gives way to the count: a tail of x12 leaves 62 bytes for it, cut so that no
    // multi-byte character is split. The comparison keeps the unsigned subtraction from wrapping
    // below zero.
    const size_t room =
        kStoveMaterialLine > static_cast<int32_t>(tail.size()) ? kStoveMaterialLine - tail.size() : 0;
    const std::string line = CutToWholeCharacters(ItemDefinitionOfId(material.item).Name.str(), room) + tail;
    DrawSmallWidgetText(list.left + 185, list.top + y + 10 + 20 * i, 1, kTextColour, 0,
                        10 * static_cast<int32_t>(line.size()), 16, line);
  }
}

void Tmav_GoldStoveForm::DrawSkillInfo(Tqo_MenuHandler& manager) {
  const TRect area{left + levelBarRect.Left, top + levelBarRect.Top, left + levelBarRect.Right,
                   top + levelBarRect.Bottom};
  if (!area.Contains(manager.MouseX(), manager.MouseY())) {
    hoverOffset = 0;
    return;
  }
  kindText = KindText();
  // The text slides down 3 a frame and, because the test comes before the step, rests at 27 and
  // not at 25. Leaving the bar sets it back to 0.
  if (hoverOffset < 25) hoverOffset = static_cast<uint8_t>(hoverOffset + 3);
  const int32_t experience = qo_Role != nullptr ? qo_Role->StoveValue32 : 0;
  const std::string text = kindText + "Lv:" + Format("%d", StoveLevel()) + " Exp:" + Format("%d", experience);
  DrawSmallWidgetText(left + 132 - static_cast<int32_t>(text.size()) * 4, top + 210 + hoverOffset, 1,
                      kTextColour, 0, 210, 20, text);
}

void Tmav_GoldStoveForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The frame reaches lower than one copy of its picture: rows 10 to 60 are laid again at 288,
  // then rows 292 to 312 at 333 close it, covering the end of the strip before.
  DrawInterfacePicturePart(pictureId, left, top + 288, TRect{0, 10, 262, 60}, true);
  DrawInterfacePicturePart(pictureId, left, top + 333, TRect{0, 292, 262, 312}, true);
  DrawInterfacePicture(stovePicture, left + 11, top + 12, true);
  DrawInterfacePicturePart(progressFramePicture, left + 11, top + 260, TRect{0, 0, 230, 26}, true);
  DrawInterfacePicturePart(progressFramePicture, left + 240, top + 260, TRect{292, 0, 302, 26}, true);
  if (unitStart != 0) {
    // Dividing first makes the bar grow in steps of 1500 ms: 15000 ms are 10 steps and a width of
    // 11, while the first 1499 ms show nothing.
    const int32_t width = static_cast<int32_t>((FrameTick - unitStart) / kStoveProgressStepMs) * 110 / 100;
    DrawInterfacePicturePart(progressPicture, left + 22, top + 266, TRect{0, 0, width, 26}, true);
  }
}

void Tmav_GoldStoveForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Drawn before the level frame, so the frame covers the sliding text wherever the two overlap.
  DrawSkillInfo(manager);
  DrawInterfacePicture(levelFramePicture, left + 11, top + 190, true);
  // Level 100 gives the full width of 230, level 50 gives 115.
  DrawInterfacePicturePart(levelBarPicture, left + 17, top + 196, TRect{0, 0, StoveLevel() * 230 / 100, 26},
                           true);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

Tmav_GoldStoveForm* EnsureGoldStove() {
  // Creates the window once, and again after the destructor has cleared the pointer. Without a
  // menu handler the result can be null, so callers must test it.
  if (mav_GoldStoveForm == nullptr && qo_MenuHandler != nullptr) {
    mav_GoldStoveForm = new Tmav_GoldStoveForm;
    qo_MenuHandler->AddWindow(mav_GoldStoveForm);
  }
  return mav_GoldStoveForm;
}

// --- The explanation window ------------------------------------------------------------------------

Tmav_ExplainForm::Tmav_ExplainForm() {
  SetBorder(8);
  titleHeight = 0;
  SetBounds(240, 30, 317, 449);
  pictureId = FindInterfacePictureId("lote04");
  okButton = MakeStoveButton(this, 126, 392, 48, 20, IsSimplifiedChinese(false) ? "flw002s" : "flw002");
  okButton->onClick = [this](TObject*, int32_t) { OpenGoldStove(); };
  visible = false;
}

Tmav_ExplainForm::~Tmav_ExplainForm() {
  if (mav_ExplainForm == this) mav_ExplainForm = nullptr;
}

void Tmav_ExplainForm::ShowForm() {
  ShowOpenedWindow(this);
}

void Tmav_ExplainForm::CloseForm() {
  CloseOpenedWindow(this, mav_ExplainForm);
}

void Tmav_ExplainForm::OpenGoldStove() {
  if (StoveKind() == 0) {
    PostTicker(GB("无炼金术技能 无法使用此工具"));
  } else if (Tmav_GoldStoveForm* stove = EnsureGoldStove()) {
    stove->ShowForm();
  }
  // The explanation closes in every case, also when the role has no stove skill and only the
  // message is posted.
  CloseForm();
}

void Tmav_ExplainForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(2, left + 69, top + 25, 1, Tmav_GoldStoveForm::kTextColour, 0, 300, 20,
                 GB("炼金炉使用说明"));
  const std::array<const std::string*, 3> paragraphs = {
      &GB("1.想要学习炼金术，必须要到四座城的出生点附近找炼金术士并向其学习炼金术。"),
      &GB("2.炼金术分为炼丹药与炼器具两种，两种都能炼制出虚拟宝物，但是一个人只能选择其中一种修炼。"),
      &GB("3."
          "由于炼制宝物不易，所以每炼制一次需要耗时游戏时间半个时辰，且每次炼制除了有机会炼制出宝物以外还能让"
          "熟练度有所增加。")};
  for (size_t i = 0; i < paragraphs.size(); ++i)
    DrawSmallWidgetText(left + 34, top + 80 + 95 * static_cast<int32_t>(i), 1,
                        Tmav_GoldStoveForm::kTextColour, 0, 240, 25, *paragraphs[i]);
}

void Tmav_ExplainForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  PaintChildren(manager);
}

// Gives the children their hit test without painting; a hidden window passes nothing on.
void Tmav_ExplainForm::HitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  HitTestChildren(manager);
}

void OpenStoveExplanation() {
  // Without a menu handler there is nothing to add the window to, so the call does nothing.
  if (qo_MenuHandler == nullptr) return;
  if (mav_ExplainForm == nullptr) {
    mav_ExplainForm = new Tmav_ExplainForm;
    qo_MenuHandler->AddWindow(mav_ExplainForm);
  }
  mav_ExplainForm->ShowForm();
}
