// The composition window: its widgets, the recipe description, the checks and requests of a single and of
// an automatic composition, the equipment choice of upgrade recipes, paging and closing.
#include "features/commerce/composition_form.h"

#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "common/language.h"
#include "common/ranges.h"
#include "features/commerce/recipe_lists.h"
#include "hud/list_form.h"
#include "items/item_info_form.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/list_box_variants.h"
#include "ui/opened_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the window in which the player picks a recipe and asks the server to compose it, once or in
// an automatic run. SelectTool fills the rows, DescribeRecipe makes one product current, and
// ComposeClick or AutoComposeStep puts it through the checks before SendCompose sends the request.
// ReadCurrentRecipe has to follow a change of product, because checks and request work from
// recordNumber and currentRecipe. Upgrade recipes detour through Dox_Form, whose answer comes back
// in EquipmentChosen. Button, question and list callbacks find the window through this global and
// do nothing when it is null.
TLir_ComChooseForm2* Lir_ComChooseForm2 = nullptr;
// Kept outside the window so that it outlives it: ClosePath stamps the time here, and ComposeClick
// in a newly opened window still honours the waiting time.
TLastComposition LastComposition;

namespace {

constexpr uint16_t kTalisman = 58419;
constexpr uint16_t kStoreKey = 58099;
constexpr int32_t kSchoolTool = 58098;
// Matches the 20 own records that the live WeaponAttributeSlotsUsed counts, so the limit is
// reached when each of them is in use.
constexpr int32_t kWeaponLimit = 20;
constexpr uint8_t kStarUpgradeSubCode = 201;
constexpr uint8_t kStarUpgradeType = 150;
constexpr uint8_t kZoneComposeSubCode = 3;
constexpr int32_t kFrameWidth = 400;
constexpr int32_t kFrameHeight = 360;

// Initialised for its side effect: the call ties the class name to a function that creates the
// window.
const bool kComposeFormRegistered =
    RegisterWindowFactory("TLir_ComChooseForm2", []() -> Tqo_GrBasic* { return new TLir_ComChooseForm2; });

// Takes a product number divided by 1000, so 11555 gives kind 11. Kinds 16 and 17 are not
// included.
bool IsWeaponKind(int32_t kind) {
  return (kind >= 11 && kind <= 15) || kind == 18;
}

// The offset of a product within its hundred, and whether it lies in the first ten of x201, x301, x401.
bool InFirstTen(int32_t product, std::initializer_list<int32_t> blockStarts) {
  // The remainder keeps the hundreds digit, so one start stands for the same block in each
  // thousand: 11305 and 12305 both give 305, which lies in the ten that begins at 301.
  const int32_t rest = product % 1000;
  return std::any_of(blockStarts.begin(), blockStarts.end(),
                     [rest](int32_t start) { return rest >= start && rest <= start + 9; });
}

bool IsStoreRecord(int32_t number) {
  return Within(number, 1064, 1179) || Within(number, 1185, 1195);
}

// Narrower than the limit of 200000 from which CheckSkills can skip a condition; a code such as
// 205000 is skipped there but does not count as advanced here.
bool IsAdvancedCode(int32_t code) {
  return code >= 210000 && code <= 240000;
}

bool IsZoneProduct(int32_t product) {
  return Within(product, 49000, 49499);
}

// The picture of a button with written text: the "s" picture under the simplified interface.
int32_t WrittenPicture(const char* name) {
  return FindInterfacePictureId(IsSimplifiedChinese(false) ? std::string(name) + "s" : std::string(name));
}

Tqo_Button* MakeButton(Tqo_Form* owner, int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture,
                       std::function<void(TLir_ComChooseForm2&)> press) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->pictureId = picture;
  button->onClick = [press](TObject*, int32_t) {
    // The window may have been freed by the time the press arrives: the global decides.
    if (Lir_ComChooseForm2 != nullptr) press(*Lir_ComChooseForm2);
  };
  return button;
}

TCompositionFacts& Facts() {
  return CompositionFactsOrLive();
}

void Notice(const std::string& text) {
  PostTicker(text);
}

// The callback holds the method but not the window, so the answer goes to the window that the
// global names at that moment. Without HudServices the question is dropped and no answer follows,
// so whatever waits for it is not sent.
void Ask(const std::string& question, void (TLir_ComChooseForm2::*answer)(bool)) {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, question, [answer](bool ok, int32_t) {
    // A battle or a close may have freed the window while the question was open.
    if (Lir_ComChooseForm2 != nullptr) (Lir_ComChooseForm2->*answer)(ok);
  });
}

}  // namespace

// OfferUpgradeChoices looks for the product numbered one lower in bag 2, so the four products from
// 20533 ask for 20532 to 20535.
bool IsBagTwoUpgradeProduct(int32_t p) {
  // Four products from each start.
  static constexpr int32_t kStarts[] = {20533, 20632, 20732, 22532, 22632, 22732, 25532, 25632,
                                        25732, 26532, 26632, 26732, 27532, 27633, 27733};
  return std::any_of(std::begin(kStarts), std::end(kStarts), [p](int32_t s) { return Within(p, s, s + 3); });
}

bool IsBagOneUpgradeProduct(int32_t p) {
  return Within(p, 11211, 11500) || Within(p, 12202, 12500) || Within(p, 13201, 13500) ||
         Within(p, 14201, 14500) || Within(p, 15201, 15500) || Within(p, 18201, 18500);
}

// Example: 11555 has kind 11 and remainder 555, so it belongs; 16555 fails on its kind and 11605
// on its remainder. These remainders do not overlap the 201 to 500 of the bag-one upgrades, so
// OfferUpgradeChoices leaves such products to ComposeClick.
bool IsStarUpgradeProduct(int32_t p) {
  if (!IsWeaponKind(p / 1000)) return false;
  const int32_t rest = p % 1000;
  return Within(rest, 551, 600) || Within(rest, 651, 700) || Within(rest, 751, 800);
}

// AutoComposeStep sends its request without a chosen piece of equipment, so products that need
// such a choice are kept out. The weapon block starts at remainder 201 and is wider than
// IsBagOneUpgradeProduct: 11205 is excluded here although it is no bag-one upgrade.
bool IsAutoExcludedProduct(int32_t p) {
  const int32_t kind = p / 1000;
  const bool weaponBlock = IsWeaponKind(kind) && Within(p % 1000, 201, 500);
  return weaponBlock || IsStarUpgradeProduct(p) || IsBagTwoUpgradeProduct(p);
}

// The numbers 61532 to 61543 between the two ranges do not count as practice.
bool IsPracticeProduct(int32_t p) {
  return Within(p, 61262, 61531) || Within(p, 61544, 61723);
}

TLir_ComChooseForm2::TLir_ComChooseForm2() {
  // Loads the catalogue together with the window; the destructor, ClosePath and CancelClick
  // release it. Later readers go through EnsureRecipeCatalogue again instead of keeping a
  // reference.
  EnsureRecipeCatalogue();
  // Large enough for every widget; the mouse is claimed where the frame picture is opaque.
  SetBounds(290, 64, kFrameWidth, kFrameHeight);
  framePicture = FindInterfacePictureId("Get003");
  recipeList = new TLir_ListBox3(this);
  recipeList->SetAutoSize(false);
  recipeList->SetRowHeight(18);
  recipeList->SetBounds(40, 44, 180, 260);
  descriptionList = new TLir_ListBox4(this);
  descriptionList->SetAutoSize(false);
  descriptionList->SetRowHeight(18);
  descriptionList->SetBounds(180, 154, 200, 150);
  composeButton = MakeButton(this, 96, 327, 48, 20, WrittenPicture("ivt003"),
                             [](TLir_ComChooseForm2& f) { f.ComposeClick(); });
  autoButton = MakeButton(this, 178, 327, 48, 20, WrittenPicture("ato001"),
                          [](TLir_ComChooseForm2& f) { f.AutoComposeClick(); });
  cancelButton = MakeButton(this, 260, 327, 48, 20, WrittenPicture("ivt004"),
                            [](TLir_ComChooseForm2& f) { f.CancelClick(); });
  upButton = MakeButton(this, 357, 43, 17, 20, FindInterfacePictureId("Scr001"),
                        [](TLir_ComChooseForm2& f) { f.PreviousPage(); });
  downButton = MakeButton(this, 357, 305, 17, 20, FindInterfacePictureId("Scr002"),
                          [](TLir_ComChooseForm2& f) { f.NextPage(); });
  // The window starts hidden; OpenCompositionForm queues it for showing once its rows are built.
  visible = false;
}

TLir_ComChooseForm2::~TLir_ComChooseForm2() {
  // A window that the global no longer names leaves both the global and the catalogue alone, as a
  // newer window may be using them.
  if (Lir_ComChooseForm2 == this) {
    Lir_ComChooseForm2 = nullptr;
    FreeRecipeCatalogue();
  }
}

int32_t TLir_ComChooseForm2::RowCount() const {
  return recipeList->Count();
}

std::string TLir_ComChooseForm2::RowText(int32_t index) const {
  return std::string(recipeList->Line(index));
}

// --- The list and the description ----------------------------------------------------------------------

void TLir_ComChooseForm2::SelectTool(int32_t code) {
  toolCode = code;
  // The rows come first, since the tooltips are worked out from productSlots, which
  // BuildRecipeList refills.
  BuildRecipeList(code);
  FillRowTooltips();
}

void TLir_ComChooseForm2::BuildRecipeList(int32_t code) {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
  // Zero marks a slot without a row, and FillRowTooltips stops at the first zero; a leftover
  // product from a longer list would be taken for a row.
  productSlots.fill(0);
  freeMaterial = false;
  recipeList->Clear();
  // Nothing of an earlier list stays described.
  page = 0;
  // With product at 0 both click handlers stop before sending, so nothing can be composed until a
  // row of the new list has been described.
  product = 0;
  describedIndex = -1;
  descriptionList->Clear();
  const TRecipeListResult result = BuildRecipeRows(code, EnsureRecipeCatalogue(), Facts());
  for (size_t i = 0; i < result.rows.size(); ++i) {
    recipeList->AddItem(result.rows[i].text);
    // Row text and product share the index i, which is how a row number leads back to its product.
    productSlots[i] = result.rows[i].product;
  }
  // A negative pointer or work kind means that the recipe list sets none, and the previous value
  // stays.
  if (result.pointer >= 0) workPointerFile = RecipePointerFile(result.pointer);
  if (result.workKind >= 0) Facts().SetWorkKind(static_cast<uint8_t>(result.workKind));
  freeMaterial = result.freeMaterial;
}

void TLir_ComChooseForm2::FillRowTooltips() {
  tooltipUses.fill(0);
  for (int32_t i = 0; i < kSlots && productSlots[static_cast<size_t>(i)] != 0; ++i) {
    tooltipUses[static_cast<size_t>(i)] =
        ItemMaxUsesOfRecord(ItemRecordOfNumber(productSlots[static_cast<size_t>(i)]));
  }
}

void TLir_ComChooseForm2::ReadCurrentRecipe() {
  const TLir_ComPos& catalogue = EnsureRecipeCatalogue();
  // A product outside 1 to 65535 would be cut to another number by the 16-bit cast, so it falls
  // back to record 0.
  recordNumber =
      product > 0 && product <= 0xFFFF ? catalogue.RecordOfProduct(static_cast<uint16_t>(product)) : 0;
  currentRecipe = catalogue.Record(recordNumber);
}

void TLir_ComChooseForm2::DescribeRecipe(uint16_t newProduct) {
  // This is the product that the compose and automatic buttons act on afterwards.
  product = newProduct;
  ReadCurrentRecipe();
  descriptionList->Clear();
  for (const std::string& line : DescribeRecipeLines(newProduct, currentRecipe))
    descriptionList->AddItem(line);
}

// --- Checks --------------------------------------------------------------------------------------------

bool TLir_ComChooseForm2::CheckWeaponLimit() {
  if (Facts().WeaponAttributeSlotsUsed() < kWeaponLimit) return true;
  Notice(GB("「超过数量上限」"));
  return false;
}

bool TLir_ComChooseForm2::CheckPracticeLimit() {
  int32_t tier = 0;
  int32_t kind = 0;
  // A product without a practice entry passes. For the others a table value of 100 or more refuses
  // further practice.
  if (!PracticeEntryOfProduct(product, tier, kind) || Facts().SkillTableValue(tier, kind) < 100) return true;
  Notice(GB("技能等级已是最高级，无需再练习"));
  return false;
}

bool TLir_ComChooseForm2::CheckEnergy() {
  TCompositionFacts& f = Facts();
  // The relief lowers both thresholds. With an EnergyRelief of 80 it is 10: below 90 a refill is
  // tried, and below 20 the composition is refused. Energy is read again after the refill, so a
  // successful one counts at once.
  const int32_t relief = f.EnergyRelief() / 8;
  if (f.Energy() < 100 - relief) f.AutoRefillEnergy();
  if (f.Energy() >= 30 - relief) return true;
  Notice(GB("(神不足)脑中一片混乱..."));
  return false;
}

bool TLir_ComChooseForm2::CheckMerchant() {
  const int32_t profession = Facts().Profession();
  // Professions 11 to 18 and 138 to 145 are refused; the others pass.
  if (!Within(profession, 11, 18) && !Within(profession, 138, 145)) return true;
  Notice(GB("商人,不能使用此指令"));
  return false;
}

bool TLir_ComChooseForm2::CheckLoad() {
  // Load matters for products 49501 to 49530 alone, and there a load equal to the maximum is
  // already refused.
  if (!Within(product, 49501, 49530) || Facts().MaxLoad() > Facts().CurrentLoad()) return true;
  Notice(GB("负重超载,无法合成"));
  return false;
}

bool TLir_ComChooseForm2::CheckRank() {
  // Rank 0 asks for nothing. For a recipe of rank 3, own rank 4 is refused and own rank 3 or 2
  // passes. An own rank of -1 stands for no rank and passes only recipes of rank 5 or above.
  const int32_t r = currentRecipe.rank;
  if (r == 0) return true;
  const int32_t g = Facts().OwnGuildRank();
  // A smaller rank number is the higher rank.
  if ((g == -1 && r < 5) || (g != -1 && r < g)) {
    Notice(GB("组织位阶不够"));
    return false;
  }
  return true;
}

bool TLir_ComChooseForm2::MaterialStoreAvailable() const {
  // Needs the carried key item as well as a record number in the store ranges. The record number
  // comes from ReadCurrentRecipe, which must have run for the current product.
  return CompositionFactsOrLive().CountItemSlots(kStoreKey) > 0 && IsStoreRecord(recordNumber);
}

bool TLir_ComChooseForm2::StoredMaterialsSuffice() {
  if (!MaterialStoreAvailable()) return false;
  const int32_t n = RecipeMaterialCount(currentRecipe);
  for (int32_t i = 0; i < n; ++i) {
    const RecipeMaterial& m = currentRecipe.materials[static_cast<size_t>(i)];
    // The stored count has to cover each material by itself; pieces found by HasItemCount are not
    // added. Without an own character the live facts answer -1, which fails for a needed count of
    // zero or more.
    if (Facts().StoredMaterialCount(m.item) < m.count) return false;
  }
  return true;
}

bool TLir_ComChooseForm2::CheckMaterials() {
  if (freeMaterial) return true;
  const int32_t n = RecipeMaterialCount(currentRecipe);
  for (int32_t i = 0; i < n; ++i) {
    const RecipeMaterial& m = currentRecipe.materials[static_cast<size_t>(i)];
    if (Facts().HasItemCount(m.item, m.count)) continue;
    // One material that is short switches the whole question to the store. That check goes through
    // the full recipe, so its yes settles the remaining materials too.
    if (StoredMaterialsSuffice()) return true;
    Notice(GB("原料不够"));
    return false;
  }
  return true;
}

bool TLir_ComChooseForm2::CheckSkills(bool skipAdvanced) {
  TCompositionFacts& f = Facts();
  const int32_t skills = RecipeSkillCount(currentRecipe);
  for (int32_t i = 0; i < skills; ++i) {
    const RecipeSkill& s = currentRecipe.skills[static_cast<size_t>(i)];
    // ComposeClick skips codes from 200000 up and sends the request without testing them here;
    // AutoComposeClick tests them as well.
    if (skipAdvanced && s.code >= 200000) continue;
    // Codes below 10000 name a martial art and are tested as such. Larger ones are first turned
    // into an attribute condition by RecipeConditionCode.
    const bool held = s.code < 10000 ? f.HasArtLevel(static_cast<uint16_t>(s.code), s.level)
                                     : f.HasAttribute(RecipeConditionCode(s.code), s.level);
    if (!held) {
      Notice(GB("技能不足"));
      return false;
    }
  }
  return true;
}

bool TLir_ComChooseForm2::IsPractice() const {
  return IsPracticeProduct(product);
}

bool TLir_ComChooseForm2::CarriesTalisman() {
  return Facts().HasItemCount(kTalisman, 1);
}

// --- Requests ------------------------------------------------------------------------------------------

void TLir_ComChooseForm2::SendCompose(uint16_t item, uint16_t word, uint8_t uses) {
  if (qo_MsgSender == nullptr) return;
  // Products 49000 to 49499 travel in a different command that carries the record number but no
  // equipment, so item, word and uses matter only in the other branch.
  if (IsZoneProduct(product)) {
    qo_MsgSender->SendZoneItemCmd(kZoneComposeSubCode, static_cast<uint16_t>(recordNumber), std::string());
  } else {
    qo_MsgSender->SendComposeItem(static_cast<uint16_t>(recordNumber), item, word, uses);
  }
}

void TLir_ComChooseForm2::ClosePath() {
  // The facts are fetched before the window closes, and after CloseOpenedWindow no member is
  // touched, because the window may be gone by then. Callers likewise use no member once this
  // returns.
  TCompositionFacts& f = Facts();
  LastComposition = {true, f.Now()};
  CloseOpenedWindow(this, Lir_ComChooseForm2);
  FreeRecipeCatalogue();
  f.RelinkRememberedQuickBarEntry();
}

bool TLir_ComChooseForm2::OfferUpgradeChoices() {
  equipmentChoices.clear();
  if (IsBagTwoUpgradeProduct(product)) {
    CollectBagTwoChoices(static_cast<uint16_t>(product - 1));
  } else if (IsBagOneUpgradeProduct(product)) {
    // The piece to upgrade is derived from the product number. 11305 lies in the first ten of its
    // hundred and asks for 11305 + 320 = 11625; 11215 does not and asks for 11205.
    CollectBagOneChoices(
        static_cast<uint16_t>(InFirstTen(product, {201, 301, 401}) ? product + 320 : product - 10));
  } else {
    return false;
  }
  // The recipe window is hidden, not closed, since EquipmentChosen still needs its choices and
  // product.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(this);
  ShowEquipmentChoices();
  return true;
}

void TLir_ComChooseForm2::ComposeClick() {
  TCompositionFacts& f = Facts();
  f.ClearResourceWork();
  if (product == 0) return;
  // The time is stamped in ClosePath, so this wait applies after a composition that closed the
  // window, not after a cancel or a request that left it open.
  if (LastComposition.set && f.Now() - LastComposition.tick < kComposeGuardMs) return;
  if (!CheckMerchant() || !CheckWeaponLimit()) return;
  // The products from 61544 to 61723 count as practice too but are not held to the limit on this
  // path; AutoComposeStep tests both ranges.
  if (Within(product, 61262, 61531) && !CheckPracticeLimit()) return;
  if (Within(product, 49058, 49063)) {
    // Each of the six products owns four consecutive words. Product 49060 gives group 8, so words
    // 8 to 11 are read, and it is refused only when all four are set. It also needs a beast level
    // of at least 2, its distance from 49058.
    const int32_t group = (product - 49058) * 4;
    bool allUsed = true;
    for (int32_t i = 0; i < 4; ++i) allUsed = allUsed && f.HolyBeastWord(group + i) != 0;
    if (allUsed) {
      Notice(GB("「超过数量上限」"));
      return;
    }
    if (f.HolyBeastLevel() < product - 49058) {
      Notice(GB("蛟龙圣兽等级不足"));
      return;
    }
  }
  if (!CheckEnergy()) return;
  // Has to come before the rank, material and skill checks, which read currentRecipe and
  // recordNumber.
  ReadCurrentRecipe();
  if (!CheckRank()) return;
  if (!freeMaterial) {
    const int32_t n = RecipeMaterialCount(currentRecipe);
    for (int32_t i = 0; i < n; ++i) {
      const RecipeMaterial& m = currentRecipe.materials[static_cast<size_t>(i)];
      // With another tool code, too low a count ends the press before the store is considered.
      // With the school tool this test is passed over, and HasItemCount together with the store
      // decides.
      if (f.CountItemSlots(m.item) / m.count == 0 && toolCode != kSchoolTool) {
        Notice(GB("原料不够"));
        return;
      }
      if (!f.HasItemCount(m.item, m.count)) {
        // Leaving the loop is enough, since the store check has already covered every material of
        // the recipe.
        if (StoredMaterialsSuffice()) break;
        Notice(GB("原料不够"));
        return;
      }
    }
  }
  if (!CheckSkills(true) || !CheckLoad()) return;
  if (OfferUpgradeChoices()) return;
  // Zone products close the window at once, without the talisman question.
  if (IsZoneProduct(product)) {
    SendCompose();
    f.SetPendingAuxiliarySlot(0);
    ClosePath();
    return;
  }
  const bool practice = IsPractice();
  // An advanced first condition keeps the window open after the request; the ordinary case at the
  // end goes through ClosePath.
  if (IsAdvancedCode(currentRecipe.skills[0].code)) {
    if (IsStarUpgradeProduct(product)) {
      equipmentChoices.clear();
      if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(this);
      const bool firstTen = InFirstTen(product, {551, 651, 751});
      // Same idea as for the bag-one upgrades with other distances: 11555 asks for 11295, while
      // 11565 asks for 11555.
      CollectBagOneChoices(static_cast<uint16_t>(firstTen ? product - 260 : product - 10));
      ShowEquipmentChoices();
      return;
    }
    if (CarriesTalisman() && !practice && currentRecipe.talismanMark == 0) {
      // Nothing has been sent yet: TalismanAnswer sends the request for a yes and for a no alike,
      // so the window has to stay until then.
      Ask(GB("你身上有鬼首明符要使用它吗?"), &TLir_ComChooseForm2::TalismanAnswer);
    } else {
      SendCompose();
    }
    f.SetPendingAuxiliarySlot(0);
    return;
  }
  SendCompose();
  f.SetPendingAuxiliarySlot(0);
  ClosePath();
}

void TLir_ComChooseForm2::TalismanAnswer(bool ok) {
  // The talisman command goes out ahead of the compose request it is meant for.
  if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd57();
  SendCompose();
  ClosePath();
}

// --- Equipment choice ----------------------------------------------------------------------------------

void TLir_ComChooseForm2::CollectBagOneChoices(uint16_t item) {
  for (TEquipmentChoice& c : Facts().BagChoices(1, item)) equipmentChoices.push_back(std::move(c));
}

void TLir_ComChooseForm2::CollectBagTwoChoices(uint16_t item) {
  for (TEquipmentChoice& c : Facts().BagChoices(2, item)) equipmentChoices.push_back(std::move(c));
}

void TLir_ComChooseForm2::ShowEquipmentChoices() {
  // Remembered separately because product changes when another recipe is described or the list is
  // rebuilt while the choice is open; EquipmentChosen puts it back.
  choiceProduct = product;
  TDox_Form* list = Dox_Form;
  if (list == nullptr) return;
  list->FramePicture = "add005";
  list->SetBounds(280, 120, 238, 210);
  list->Title = GB("选择装备");
  list->TitleColor = 2113;
  list->TitleTop = 25;
  list->LineColor = 31;
  // Line and tooltip share the index, so choices beyond the tooltip slots get no line either.
  for (size_t i = 0; i < equipmentChoices.size() && i < list->TooltipItems.size(); ++i) {
    const TEquipmentChoice& c = equipmentChoices[i];
    list->AddLine(c.name);
    list->TooltipItems[i] = {c.item, c.attributeWord, c.uses};
  }
  list->ItemTooltips = true;
  list->OnChoose = [](int32_t line) {
    if (Lir_ComChooseForm2 != nullptr) Lir_ComChooseForm2->EquipmentChosen(line);
  };
  list->OnHover = &ShowEquipmentRowTooltip;
  list->ShowInMode(2);
}

void ShowEquipmentRowTooltip(int32_t index) {
  // A tooltip already shown for this row is left as it is. Row numbers count from 0 here, whereas
  // EquipmentChosen receives them counted from 1.
  if (ItemTooltipVisible() && Dox_Form != nullptr && index == Dox_Form->HoverIndex) return;
  if (Lir_ComChooseForm2 == nullptr || ItemServices == nullptr) return;
  const auto& entries = Lir_ComChooseForm2->equipmentChoices;
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return;
  const TEquipmentChoice& entry = entries[static_cast<size_t>(index)];
  ItemServices->ShowItemTooltip(entry.item, entry.attributeWord, entry.uses, 25, 25, -1);
}

void TLir_ComChooseForm2::EquipmentChosen(int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(equipmentChoices.size())) return;
  const TEquipmentChoice& c = equipmentChoices[static_cast<size_t>(line - 1)];
  // Star upgrades send the chosen piece in a message of their own, which carries no recipe number,
  // so the recipe is not read again.
  if (IsStarUpgradeProduct(choiceProduct)) {
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendPrebuilt(TMessagePacker({kStarUpgradeType, kStarUpgradeSubCode})
                                     .Word(c.item)
                                     .Word(c.attributeWord)
                                     .Byte(c.uses)
                                     .Bytes());
    }
    return;
  }
  product = choiceProduct;
  // recordNumber may belong to another product by now, and SendCompose sends that number.
  ReadCurrentRecipe();
  SendCompose(c.item, c.attributeWord, c.uses);
}

// --- Automatic composition -----------------------------------------------------------------------------

void TLir_ComChooseForm2::AutoComposeClick() {
  if (IsAutoExcludedProduct(product)) {
    Notice(GB("此装备无法自动合成"));
    return;
  }
  TCompositionFacts& f = Facts();
  f.ClearResourceWork();
  if (product == 0) return;
  if (!CheckEnergy() || !CheckMerchant()) return;
  ReadCurrentRecipe();
  int32_t portions = 0;
  if (!freeMaterial) {
    const bool store = MaterialStoreAvailable();
    const int32_t n = RecipeMaterialCount(currentRecipe);
    for (int32_t i = 0; i < n; ++i) {
      const RecipeMaterial& m = currentRecipe.materials[static_cast<size_t>(i)];
      int64_t pieces = f.CountItemSlots(m.item);
      const int32_t stored = f.StoredMaterialCount(m.item);
      // Only a positive count is added, which keeps out the -1 that stands for no own character.
      if (store && stored > 0) pieces += stored;
      const int64_t own = pieces / m.count;
      if (own == 0) {
        Notice(GB("原料不够"));
        return;
      }
      // The scarcest material sets the number of portions. If a recipe takes 2 of one and 3 of
      // another, 7 and 6 pieces give 3 and 2 portions, so the question names 2. The number is only
      // shown; it does not limit the run.
      portions = i == 0 ? static_cast<int32_t>(own) : std::min(portions, static_cast<int32_t>(own));
    }
  }
  if (!CheckSkills(false) || !CheckLoad()) return;
  const std::string name = RowText(describedIndex);
  std::string question;
  if (freeMaterial) {
    question = GB("你是否要系统自动帮你逐一合成？");
  } else if (Within(product, 61262, 61531)) {
    question = GB("目前身上有") + Format("%d", portions) + GB("份原料可以练习「") + name +
               GB("」，你是否要自动逐一练习？");
  } else {
    question = GB("目前身上有") + Format("%d", portions) + GB("份原料可以合成「") + name +
               GB("」，你是否要系统自动帮你逐一合成？");
  }
  Ask(question, &TLir_ComChooseForm2::AutoConfirmAnswer);
}

void TLir_ComChooseForm2::StartAutoRun() {
  // Set before the first step, because AutoComposeStep saves this flag, clears it and puts it back
  // only on success. If it is still false afterwards, the run has failed and the window is not
  // made modal.
  autoRun = true;
  AutoComposeStep();
  if (!autoRun) return;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TLir_ComChooseForm2::AutoConfirmAnswer(bool ok) {
  if (!ok) return;
  if (IsAdvancedCode(currentRecipe.skills[0].code) && CarriesTalisman() && !IsPractice()) {
    Ask(GB("你身上有鬼首明符要使用它吗?"), &TLir_ComChooseForm2::AutoTalismanAnswer);
    return;
  }
  StartAutoRun();
}

void TLir_ComChooseForm2::AutoTalismanAnswer(bool ok) {
  if (ok) talismanUse = true;
  StartAutoRun();
}

void TLir_ComChooseForm2::AutoComposeStep() {
  TCompositionFacts& f = Facts();
  f.ClearResourceWork();
  // Every failure ends the run.
  const bool wasRunning = autoRun;
  // Cleared up front so that each early return below leaves the run stopped; only the last line
  // restores it.
  autoRun = false;
  if (product == 0) return;
  if (!CheckWeaponLimit()) return;
  const bool practice = IsPractice();
  if (practice) {
    // Drops the mark of the previous practice step. It is set again below once the request is out,
    // so a failed step leaves the work kind at 0.
    f.SetWorkKind(0);
    if (!CheckPracticeLimit()) return;
  }
  if (!CheckEnergy() || !CheckLoad()) return;
  ReadCurrentRecipe();
  if (!CheckRank() || !CheckMaterials()) return;
  const int32_t skills = RecipeSkillCount(currentRecipe);
  for (int32_t i = 0; i < skills; ++i) {
    const RecipeSkill& s = currentRecipe.skills[static_cast<size_t>(i)];
    if (s.code < 10000) {
      // A missing martial art ends the run without a notice.
      if (!f.HasArtLevel(static_cast<uint16_t>(s.code), s.level)) return;
    } else if (!f.HasAttribute(RecipeConditionCode(s.code), s.level)) {
      Notice(GB("技能不足"));
      return;
    }
  }
  // Goes out before the compose request, and again in each step for as long as a talisman is
  // carried.
  if (!IsZoneProduct(product) && talismanUse && CarriesTalisman() && qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd57();
  SendCompose();
  f.StartWorkPointer(workPointerFile);
  int32_t tier = 0;
  int32_t kind = 0;
  if (practice && PracticeEntryOfProduct(product, tier, kind)) {
    const int32_t position = f.SkillTableIndex(tier, kind);
    // 255 stands for no entry in the table. Otherwise the work kind is 100 plus the position, so
    // position 7 gives 107.
    if (position != 255) f.SetWorkKind(static_cast<uint8_t>(100 + position));
  }
  autoRun = wasRunning;
}

// --- Cancel, pages and drawing -------------------------------------------------------------------------

void TLir_ComChooseForm2::CancelClick() {
  TCompositionFacts& f = Facts();
  // As in ClosePath, only the facts are used after this call. LastComposition is left alone, so
  // cancelling starts no waiting time.
  CloseOpenedWindow(this, Lir_ComChooseForm2);
  FreeRecipeCatalogue();
  f.RelinkRememberedQuickBarEntry();
  f.SetWorkKind(0);
  f.ClearAdvancedWorkMark();
}

void TLir_ComChooseForm2::NextPage() {
  // Rounds up to whole pages and counts from 0. An empty list gives -1, so the page stays at 0.
  const int32_t last = (RowCount() + kRowsPerPage - 1) / kRowsPerPage - 1;
  if (page >= last) return;
  ++page;
  // The selection counts within the page, so keeping it would point at a different recipe on the
  // new page.
  recipeList->selected = -1;
}

void TLir_ComChooseForm2::PreviousPage() {
  if (page <= 0) return;
  --page;
  recipeList->selected = -1;
}

void TLir_ComChooseForm2::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
}

bool TLir_ComChooseForm2::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The frame picture is tested at the mouse position relative to the window, so its transparent
  // parts do not claim the mouse.
  if (InterfacePictureOpaqueAt(framePicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}

void TLir_ComChooseForm2::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // While a tool use is pending the window is neither drawn nor hit-tested, though it stays
  // visible.
  if (!visible || Facts().ToolUsePending()) return;
  // Turns the row on the page into a row of the whole list. The description is hidden when nothing
  // is selected or when the row lies past the last recipe.
  const int32_t position = recipeList->selected < 0 ? -1 : page * kRowsPerPage + recipeList->selected;
  descriptionList->visible = position >= 0 && position < RowCount();
  Tqo_Form::PaintAndHitTest(manager);
}

// --- Openers ---------------------------------------------------------------------------------------------

void OpenCompositionForm(int32_t code) {
  // Only the window manager can free a window once it closes.
  if (qo_MenuHandler == nullptr) return;
  // An open window is reused and refilled for the new tool, so it is added to the manager just
  // once.
  if (Lir_ComChooseForm2 == nullptr) {
    Lir_ComChooseForm2 = new TLir_ComChooseForm2;
    qo_MenuHandler->AddWindow(Lir_ComChooseForm2);
  }
  Lir_ComChooseForm2->SelectTool(code);
  qo_MenuHandler->QueueShow(Lir_ComChooseForm2);
}

bool FreeCompositionForm() {
  TLir_ComChooseForm2* form = Lir_ComChooseForm2;
  if (form == nullptr) return false;
  // The pointer was copied first, since the global is handed to the closing call as well. The
  // result tells whether there was a window to close.
  CloseOpenedWindow(form, Lir_ComChooseForm2);
  return true;
}
