// The pet window Tfy_PetForm: layout, the pet copy and its attributes, the food grid and feeding, the
// buttons, and the pet command's opener.
#include "features/companions/pet_form.h"

#include <algorithm>
#include <initializer_list>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "features/companions/pet_pack.h"
#include "features/companions/pet_point_form.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "scene/scene_ctrl.h"
#include "services/companion_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the following pet's figure, attributes and foods, and turns clicks into messages to the
// server. OpenPetForm creates or reuses the one window held in this pointer; Open then copies the
// pet from qo_Role and lists the foods of the bag before showing it. Each paint refreshes that
// copy, and the button handlers decide from it or from the live role. Close hides the window and
// keeps it for reuse, while Release also gives up the growth-point window and ends this one.
Tfy_PetForm* fy_PetForm = nullptr;

namespace {

constexpr int32_t kPetFormLeft = 135;
constexpr int32_t kPetFormTop = 58;
constexpr int32_t kPetFormWidth = 535;
constexpr int32_t kPetFormHeight = 421;
constexpr int32_t kPetFormFirstFood = 54001;
constexpr int32_t kPetFormLastFood = 54017;
constexpr int32_t kPetFormPoorMood = 50;
constexpr int32_t kPetFormLineHeight = 12;
constexpr size_t kPetFormAbandonBytes = 20;
constexpr size_t kPetFormSkillTextBytes = 24;
constexpr uint16_t kPetFormRed = 0xF800;
constexpr uint16_t kPetFormYellow = 0xFFE0;
constexpr uint16_t kPetFormWhite = 0xFFFF;

// How a food is given: the message sent, and the pet kinds that eat it (none listed: every kind).
enum class TPetFeedMessage { ItemUse, Special15, Special14 };
// The kinds member refers to a list and does not own it, so copying a rule does not copy its
// kinds. The lists live as long as the table below because that table has static storage.
struct TPetFoodRule {
  uint16_t food;
  TPetFeedMessage message;
  std::initializer_list<int32_t> kinds;
};
// The table has one rule for each id from 54001 to 54017, the same range IsPetFood accepts.
// Widening that range without adding a rule here would list a food that FeedFood then refuses as
// the wrong one.
const TPetFoodRule kPetFoodRules[] = {
    {54001, TPetFeedMessage::ItemUse, {}},
    {54002, TPetFeedMessage::ItemUse, {52002, 52009}},
    {54003, TPetFeedMessage::ItemUse, {52003}},
    {54004, TPetFeedMessage::ItemUse, {52004}},
    {54005, TPetFeedMessage::ItemUse, {52005, 52013}},
    {54006, TPetFeedMessage::ItemUse, {52006, 52010, 52012}},
    {54007, TPetFeedMessage::ItemUse, {52007}},
    {54008, TPetFeedMessage::ItemUse, {52001}},
    {54009, TPetFeedMessage::Special15, {}},
    {54010, TPetFeedMessage::Special14, {}},
    {54011, TPetFeedMessage::ItemUse, {}},
    {54012, TPetFeedMessage::ItemUse, {52011}},
    {54013, TPetFeedMessage::ItemUse, {}},
    {54014, TPetFeedMessage::ItemUse, {52015}},
    {54015, TPetFeedMessage::ItemUse, {52008, 52017, 52018}},
    {54016, TPetFeedMessage::ItemUse, {52016, 52019}},
    {54017, TPetFeedMessage::ItemUse, {52014}},
};

const TPetFoodRule* PetFoodRule(uint16_t food) {
  for (const TPetFoodRule& rule : kPetFoodRules) {
    if (rule.food == food) return &rule;
  }
  return nullptr;
}

// An empty list suits any kind, even the 0 that FeedFood uses without a role. Otherwise the kind
// must be listed: 54005 suits 52005 and 52013, and a pet of kind 52006 is refused.
bool PetFoodSuits(const TPetFoodRule& rule, int32_t kind) {
  return rule.kinds.size() == 0 || std::find(rule.kinds.begin(), rule.kinds.end(), kind) != rule.kinds.end();
}

// Bands of a value 0..100: red up to `redTop`, yellow up to `yellowTop`, white above.
uint16_t PetFormBand(int32_t value, int32_t redTop, int32_t yellowTop) {
  // Both limits belong to the lower band. Tameness uses 40 and 50, so 40 is red, 41 and 50 are
  // yellow and 51 is white.
  if (value <= redTop) return kPetFormRed;
  if (value <= yellowTop) return kPetFormYellow;
  return kPetFormWhite;
}

// The fatigue as a share of 200: white up to 60 %, yellow up to 90 %, red above.
uint16_t PetFormFatigueColour(uint8_t fatigue) {
  // The division drops the fraction, which moves the limits slightly: 121 gives 60 and stays
  // white, 122 gives 61 and turns yellow, 182 gives 91 and turns red.
  const int32_t percent = fatigue * 100 / 200;
  if (percent <= 60) return kPetFormWhite;
  if (percent <= 90) return kPetFormYellow;
  return kPetFormRed;
}

// The wrap width of a label: 24 pixels a character.
int32_t PetFormLabelWrap(const std::string& label) {
  // The size is in bytes, taken as two per character: a label of 6 bytes gives 3 * 24 = 72 pixels.
  return static_cast<int32_t>(label.size()) / 2 * 24;
}

const char* PetFormPicture(const char* traditional, const char* simplified) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

// Takes messages without arguments only; handlers whose message carries a value test qo_MsgSender
// themselves.
void PetFormSend(void (Tqo_MsgSender::*send)()) {
  if (qo_MsgSender != nullptr) (qo_MsgSender->*send)();
}

// The answer arrives in PetRenameAnswer, which may call this again with another prompt, so asking
// repeats until a name is accepted, refused as forbidden or cancelled.
void PetFormAskName(const std::string& prompt) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, PetRenameAnswer);
}

// The constant exists for its initialiser, which registers the class under its name during static
// initialisation. The factory returns a plain new window and does not set fy_PetForm.
const bool kPetFormRegistered =
    RegisterWindowFactory("Tfy_PetForm", []() -> Tqo_GrBasic* { return new Tfy_PetForm; });

}  // namespace

std::vector<TPetAttributeLine> PetAttributeLines(const TPetFormCopy& pet) {
  const auto number = [](int32_t value) { return Format("%d", value); };
  std::string emotion;
  uint16_t emotionColour = kPetFormWhite;
  // An emotion without a case, such as 1, leaves the text empty and white, so the row shows its
  // label alone.
  switch (pet.emotion) {
    case 0:
      emotion = GB("正常");
      break;
    case 2:
      emotion = GB("高兴");
      break;
    case 3:
      emotion = GB("愤怒");
      emotionColour = kPetFormRed;
      break;
    case 4:
      emotion = GB("伤心");
      emotionColour = kPetFormYellow;
      break;
    default:
      break;
  }
  const bool sick = pet.sickness == 1;
  const struct {
    int32_t y;
    const std::string& label;
    std::string value;
    uint16_t colour;
  } rows[] = {
      {65, GB("驯服度"), number(pet.tameness), PetFormBand(pet.tameness, 40, 50)},
      {85, GB("成长值"), number(pet.growth), kPetFormWhite},
      {105, GB("饱食度"), number(pet.fullness), PetFormBand(pet.fullness, 30, 50)},
      {125, GB("疲劳值"), number(pet.fatigue), PetFormFatigueColour(pet.fatigue)},
      {145, GB("学习力"), number(pet.learning), kPetFormWhite},
      {165, GB("力量"), number(pet.strength), kPetFormWhite},
      {185, GB("体能"), number(pet.stamina), kPetFormWhite},
      {205, GB("速度"), number(pet.speed), kPetFormWhite},
      {225, GB("情绪"), emotion, emotionColour},
      {245, GB("状态"), sick ? GB("生病") : GB("正常"), sick ? kPetFormRed : kPetFormWhite},
      {265, GB("成长点数"), number(pet.growthPoints), kPetFormWhite},
  };
  std::vector<TPetAttributeLine> lines;
  for (const auto& row : rows) {
    // The last row has the longest label, four characters, so its value starts 20 pixels further
    // right. The row is recognised by its y, so moving it means changing this test as well.
    const int32_t valueX = row.y == 265 ? 360 : 340;
    lines.push_back({row.y, row.label, 280, PetFormLabelWrap(row.label), row.value, valueX, row.colour});
  }
  return lines;
}

Tfy_PetForm::Tfy_PetForm() {
  SetUpPictureWindow(this, kPetFormLeft, kPetFormTop, kPetFormWidth, kPetFormHeight, "pad001");
  backgroundPicture = pictureId;
  // Buttons are made as children of this window and call the given member function on it, so a
  // handler must not touch members after the window has been freed.
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                             void (Tfy_PetForm::*action)()) {
    Tqo_Button* made = MakePictureButton(this, false, x, y, w, h, picture);
    made->onPress = [this, action](TObject*, TShiftState, int32_t) { (this->*action)(); };
    return made;
  };
  const bool simplified = IsSimplifiedChinese(false);
  scoldButton = button(72, 364, 48, 20, PetFormPicture("pad006", "pad006s"), &Tfy_PetForm::ScoldClick);
  punishButton = button(138, 364, 48, 20, PetFormPicture("pad007", "pad007s"), &Tfy_PetForm::PunishClick);
  abandonButton = button(205, 364, 48, 20, PetFormPicture("pad008", "pad008s"), &Tfy_PetForm::AbandonClick);
  renameButton = button(280, 364, 48, 20, PetFormPicture("pad022", "pad022s"), &Tfy_PetForm::RenameClick);
  // The simplified pictures of this button and the next sit two pixels higher than the traditional
  // ones.
  skillsButton = button(351, simplified ? 362 : 364, 48, 20, simplified ? "pad010s" : "pad010",
                        &Tfy_PetForm::SkillsClick);
  pointsButton = button(419, simplified ? 362 : 364, 48, 20, simplified ? "pad011s" : "pad011",
                        &Tfy_PetForm::GrowthPointsClick);
  packButton = button(172, 390, 48, 20, PetFormPicture("pet002", "pet002s"), &Tfy_PetForm::PetBankClick);
  outingButton = button(314, 390, 48, 20, PetFormPicture("pet003", "pet003s"), &Tfy_PetForm::PetOutingClick);
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(463, 36, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  foodUpButton = button(222, 226, 16, 20, "pad002", &Tfy_PetForm::FoodScrollUp);
  foodDownButton = button(222, 323, 16, 20, "pad003", &Tfy_PetForm::FoodScrollDown);
  foodThumb = new Tqo_ScrollButton(this);
  foodThumb->orientation = kVertical;
  foodThumb->SetBounds(218, kFoodThumbTop, 10, 10);
  foodThumb->pictureId = FindInterfacePictureId("scr003");
  foodThumb->SetMinPos(kFoodThumbTop);
  foodThumb->SetMaxPos(kFoodThumbBottom);
  // Dragging changes the first row at once through onChange. On release the thumb is put at the
  // exact place of that row, since many thumb positions map to the same row.
  foodThumb->onChange = [this](TObject*) { FoodThumbMoved(); };
  foodThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceFoodThumb(); };
  pageLeftButton = button(269, 322, 21, 18, "pad004", &Tfy_PetForm::PreviousPage);
  pageRightButton = button(465, 322, 21, 18, "pad005", &Tfy_PetForm::NextPage);
  pageThumb = new Tqo_ScrollButton(this);
  pageThumb->SetBounds(kPageThumbLeft, 320, 10, 10);
  pageThumb->pictureId = FindInterfacePictureId("scr003");
  pageThumb->SetMinPos(kPageThumbLeft);
  pageThumb->SetMaxPos(kPageThumbRight);
  pageThumb->onChange = [this](TObject*) { PageThumbMoved(); };
  pageThumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlacePageThumb(); };
  // Runs after the thumbs have their ranges and before the cells exist; it touches neither, only
  // the window's own state and the food list.
  Reset();
  CreateFoodCells();
}

Tfy_PetForm::~Tfy_PetForm() {
  // The pointer is cleared only if it still names this window, so freeing another instance made by
  // the factory leaves it alone.
  if (fy_PetForm == this) fy_PetForm = nullptr;
  // A window freed outside Release (the end of the run) takes its growth-point window with it.
  if (pointForm != nullptr) {
    ForgetWindowOwner(pointForm);
    // The manager must drop the child window before the delete, or it would keep a pointer to
    // freed memory.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(pointForm);
    delete pointForm;
  }
}

void Tfy_PetForm::CreateFoodCells() {
  for (int32_t r = 0; r < kFoodRowsShown; ++r) {
    for (int32_t c = 0; c < kFoodColumns; ++c) {
      // A cell keeps its place on screen, not a food: its column and row are combined with
      // firstFoodRow each time it is asked for its entry, so scrolling needs no new cells.
      foodCells[static_cast<size_t>(r * kFoodColumns + c)] =
          new Tfy_PetItemImage(this, 58 + 40 * c, 225 + 40 * r, c, r, 1);
    }
  }
}

void Tfy_PetForm::Reset() {
  direction = 5;
  // Starting from the current tick makes the first frame last a full interval; a tick of 0 would
  // step it on the first draw.
  animation = TPetFigureAnimation{0, FrameTick};
  frameInterval = 150;
  figure = 0;
  page = 1;
  pageCount = 1;
  firstFoodRow = 0;
  foodRows = 0;
  foodRowsShown = kFoodRowsShown;
  ClearFoodList();
}

void Tfy_PetForm::Open() {
  // Without a following pet or a role the copy keeps its earlier values, and the window is still
  // shown.
  ReadCurrentPet();
  FillFoodList();
  ShowOpenedWindow(this);
  // Reads the live mood, not the copy. A mood of 49 posts the notice, 50 does not.
  if (qo_Role != nullptr && qo_Role->CurPetMood() < kPetFormPoorMood)
    PostTicker(GB("Q宝心情不好，无法用心帮你做事"), 0);
}

void Tfy_PetForm::Close() {
  // Without a manager there is no modal state or hide queue to go through, so the window is hidden
  // directly. In both cases the object and fy_PetForm stay for the next opening.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->QueueHide(this);
}

void Tfy_PetForm::Release() {
  // The growth-point window goes first, while this window still holds its pointer. It is unlinked
  // from its owner and the manager, then queued for freeing; the null afterwards keeps the
  // destructor from deleting it a second time.
  if (pointForm != nullptr && qo_MenuHandler != nullptr) {
    ForgetWindowOwner(pointForm);
    qo_MenuHandler->RemoveWindow(pointForm);
    qo_MenuHandler->QueueFree(pointForm);
    pointForm = nullptr;
  }
  CloseOpenedWindow(this, fy_PetForm);
}

// Called by Open and again on each paint through DrawAttributes, so the copy that ScoldClick,
// PunishClick and SkillsClick test is as fresh as the last paint.
void Tfy_PetForm::ReadCurrentPet() {
  const Tfy_Pet* follower = OwnFollowingPet();
  if (follower == nullptr || qo_Role == nullptr) return;
  figure = follower->Figure;
  Tqo_Role& role = *qo_Role;
  pet.kind = role.CurPetKind();
  // The cut is in bytes but does not split a character, so the name can come out shorter than
  // kNameBytes.
  pet.name = CutToWholeCharacters(role.CurPetName(), kNameBytes);
  pet.learning = role.CurPetLearning();
  pet.stamina = role.CurPetStamina();
  pet.strength = role.CurPetStrength();
  pet.speed = role.CurPetSpeed();
  pet.tameness = role.CurPetTameness();
  pet.growth = role.CurPetGrowth();
  pet.fullness = role.CurPetFullness();
  pet.fatigue = role.CurPetFatigue();
  pet.mood = role.CurPetMood();
  pet.emotion = role.CurPetEmotion();
  pet.sickness = role.CurPetSick();
  pet.growthPoints = role.CurPetGrowthPoints();
  pet.skillExperience = role.CurPetSkillExp();
  pet.professionSkill = role.CurPetProfessionSkill();
  // The order here is sell, buy, deposit, repair, deliver, find. The errand window's modes start
  // with buy, so the two indexes are not interchangeable.
  pet.skillValues = {role.CurPetSellSkill(),   role.CurPetBuySkill(),     role.CurPetDepositSkill(),
                     role.CurPetRepairSkill(), role.CurPetDeliverSkill(), role.CurPetFindSkill()};
}

// --- Foods -------------------------------------------------------------------------------------------

bool Tfy_PetForm::IsPetFood(uint16_t item) {
  return item >= kPetFormFirstFood && item <= kPetFormLastFood;
}

void Tfy_PetForm::ClearFoodList() {
  foods.clear();
}

void Tfy_PetForm::AddFood(uint16_t item, uint16_t secondValue, int32_t value, uint8_t grade) {
  // Once kMaxFoods entries are held, further foods are dropped without a notice.
  if (static_cast<int32_t>(foods.size()) >= kMaxFoods) return;
  // Value and grade swap places here: the entry stores grade before value, while the parameters
  // come the other way round.
  foods.push_back({item, secondValue, grade, value});
}

void Tfy_PetForm::FillFoodList() {
  ClearFoodList();
  if (qo_Role != nullptr) {
    constexpr int32_t kFoodBag = 3;
    const auto& bag = qo_Role->BagAt(kFoodBag);
    // BagAt counts bags from 1 and BagLength from 0, so bag 3 has its length at index 2. The clamp
    // keeps a negative or oversized length from reading outside the bag.
    const int32_t length = std::clamp(qo_Role->BagLength[kFoodBag - 1], 0, static_cast<int32_t>(bag.size()));
    for (int32_t s = 0; s < length; ++s) {
      const BagSlot& slot = bag[static_cast<size_t>(s)];
      // Slots with other items are skipped, so the list has no gaps and an index in it is not a
      // bag slot number.
      if (IsPetFood(slot.item)) AddFood(slot.item, slot.valueWord, slot.timedValue, slot.uses);
    }
  }
  const int32_t n = static_cast<int32_t>(foods.size());
  foodRowsShown = kFoodRowsShown;
  // Counts the filled rows, a partly filled one included, plus two blank rows at the end. Two full
  // rows and one extra food give 2 + 2 + 1 = 5; an empty list gives 2.
  foodRows = n / kFoodColumns + 2 + (n % kFoodColumns != 0 ? 1 : 0);
}

void Tfy_PetForm::FeedFood(int32_t index) {
  // Covers empty cells, whose index lies past the list, and foods from index kFeedableFoods on,
  // which are shown but do nothing when pressed. No notice is posted for either.
  if (index < 0 || index >= static_cast<int32_t>(foods.size()) || index >= kFeedableFoods) return;
  const uint16_t food = foods[static_cast<size_t>(index)].item;
  const int32_t kind = qo_Role != nullptr ? qo_Role->CurPetKind() : 0;
  // The rule settles both who may eat the food and which message goes out. The list is not changed
  // after sending: a used food stays visible until FillFoodList reads the bag again.
  const TPetFoodRule* rule = PetFoodRule(food);
  if (rule == nullptr || !PetFoodSuits(*rule, kind)) {
    PostTicker(GB("你喂错饲料啦...."), 0);
    return;
  }
  if (qo_MsgSender == nullptr) return;
  switch (rule->message) {
    case TPetFeedMessage::ItemUse:
      qo_MsgSender->SendQPetItemUse(food);
      break;
    case TPetFeedMessage::Special15:
      qo_MsgSender->SendQPetCmd15(food);
      break;
    case TPetFeedMessage::Special14:
      qo_MsgSender->SendQPetCmd14();
      break;
  }
}

bool Tfy_PetForm::PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) {
  // With firstFoodRow 2, the cell in row 1, column 0 shows entry 3 * kFoodColumns.
  // PetCellRightPressed uses the same formula, so the food fed is the one displayed; change both
  // together.
  const int32_t index = (firstFoodRow + cell.row) * kFoodColumns + cell.column;
  if (index < 0 || index >= static_cast<int32_t>(foods.size())) return false;
  const PetFoodEntry& food = foods[static_cast<size_t>(index)];
  entry = TPetCellEntry{food.item, food.secondValue, food.grade, food.value};
  return true;
}

bool Tfy_PetForm::PetCellRightPressed(const Tfy_PetItemImage& cell) {
  // An empty cell still reports the press as handled, because FeedFood does the range check and
  // returns nothing.
  FeedFood((firstFoodRow + cell.row) * kFoodColumns + cell.column);
  return true;
}

// --- Buttons -----------------------------------------------------------------------------------------

void Tfy_PetForm::ScoldClick() {
  if (pet.sickness == 1) {
    PostTicker(GB("生病的Q宝,对你的责骂毫无反应"), 0);
    return;
  }
  PetFormSend(&Tqo_MsgSender::SendScoldQPet);
}

void Tfy_PetForm::PunishClick() {
  if (pet.sickness == 1) {
    PostTicker(GB("生病的Q宝,对你的处罚毫无反应"), 0);
    return;
  }
  PetFormSend(&Tqo_MsgSender::SendPunishQPet);
}

void Tfy_PetForm::AbandonClick() {
  // Money or items held by the pet block the question altogether. The live role is asked, since
  // the window's copy holds neither.
  if (qo_Role != nullptr && (qo_Role->CurPetMoney() != 0 || qo_Role->CurPetHasItems())) {
    PostTicker(GB("目前Q宝还有金钱或物品,无法抛弃"), 0);
    return;
  }
  if (qo_OKCancelForm == nullptr) return;
  // The question is cut to 20 bytes; a character the cut would split is left out.
  const std::string question = CutToWholeCharacters(GB("确定要抛弃") + pet.name, kPetFormAbandonBytes);
  // The answer comes later, when this window may be gone, so the callback captures nothing and
  // goes through the globals with null tests. The pet number is read at that moment too.
  qo_OKCancelForm->AskWithTag(0, question, [](bool ok, int32_t) {
    if (!ok) return;
    if (qo_MsgSender != nullptr && qo_Role != nullptr) qo_MsgSender->SendQPetCmd12(qo_Role->CurrentPet);
    if (fy_PetForm != nullptr) fy_PetForm->Close();
  });
}

void Tfy_PetForm::RenameClick() {
  PetFormAskName(GB("请输入新的名字"));
}

void PetRenameAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  // Tested before the length. A forbidden text ends the renaming with a message, whereas an empty
  // or overlong one asks again.
  if (IsForbiddenText(text)) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("请输入正确名称"));
    return;
  }
  if (text.empty()) {
    PetFormAskName(GB("名字不可为空白!请输入新的名字"));
  } else if (text.size() <= Tfy_PetForm::kNameBytes) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendRenameQPet(text);
  } else {
    PetFormAskName(GB("名称最长五个中文字(十个英文字)!请输入新的名字"));
  }
}

void Tfy_PetForm::SkillsClick() {
  // Any skill experience or one skill value above 0 is enough; professionSkill is not consulted.
  const bool anySkill = pet.skillExperience > 0 || std::any_of(pet.skillValues.begin(), pet.skillValues.end(),
                                                               [](int32_t v) { return v > 0; });
  if (!anySkill) {
    if (qo_MessageForm != nullptr)
      qo_MessageForm->ShowText(CutToWholeCharacters(pet.name + GB("未学会任何技能"), kPetFormSkillTextBytes));
    return;
  }
  // Releases this window before the skill window opens, and only globals are used afterwards. The
  // window closes even when CompanionServices is null.
  Release();
  if (CompanionServices != nullptr) CompanionServices->OpenPetSkillWindow();
}

void Tfy_PetForm::GrowthPointsClick() {
  if (qo_MenuHandler == nullptr) return;
  // Made on the first click and reused on later ones. The owner link and the manager entry set
  // here are the ones Release and the destructor undo.
  if (pointForm == nullptr) {
    pointForm = new Tfy_PetPointForm;
    qo_MenuHandler->AddWindow(pointForm);
    SetWindowOwner(pointForm, this);
  }
  pointForm->Open();
}

void Tfy_PetForm::PetBankClick() {
  // If no pet follows, or the bank is already present, the click does nothing and this window
  // stays open.
  if (OwnFollowingPet() == nullptr || CompanionServices == nullptr || CompanionServices->PetBankPresent())
    return;
  CompanionServices->OpenPetPackWindow();
  Release();
}

void Tfy_PetForm::PetOutingClick() {
  // The tick, the wandering flag and the zeroed time are set locally before the message goes out,
  // without waiting for a reply. The message is sent and the window closed even if no pet follows.
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->PetErrandTick = FrameTick;
  if (Tfy_Pet* follower = OwnFollowingPet()) {
    follower->Wandering = 1;
    follower->ErrandTimeSpent = 0;
  }
  PetFormSend(&Tqo_MsgSender::SendQPetCmd35);
  Release();
}

// --- Scrolling ---------------------------------------------------------------------------------------

void Tfy_PetForm::FoodScrollUp() {
  // Stops at row 0. The thumb is placed even when the row did not change.
  if (firstFoodRow >= 1) --firstFoodRow;
  PlaceFoodThumb();
}

void Tfy_PetForm::FoodScrollDown() {
  // The last first row is foodRows - kFoodRowsShown: with 5 rows and 3 shown, scrolling stops at
  // row 2.
  if (firstFoodRow < foodRows - kFoodRowsShown) ++firstFoodRow;
  PlaceFoodThumb();
}

void Tfy_PetForm::PlaceFoodThumb() {
  // Without rows to scroll (three or fewer) the thumb rests at the top.
  const int32_t scrollable = foodRows - kFoodRowsShown;
  // Multiplying before dividing keeps the fraction. With 5 rows, 3 shown and firstFoodRow 1, the
  // thumb lands halfway down its track; dividing 1 by 2 first would leave it at the top. The test
  // for 0 or less also avoids a division by zero.
  const int32_t y = scrollable <= 0
                        ? kFoodThumbTop
                        : kFoodThumbTop + (kFoodThumbBottom - kFoodThumbTop) * firstFoodRow / scrollable;
  foodThumb->SetTop(std::clamp(y, kFoodThumbTop, kFoodThumbBottom));
}

void Tfy_PetForm::FoodThumbMoved() {
  // The inverse of PlaceFoodThumb, rounded down, so the last row is reached only at the bottom of
  // the track. With fewer rows than shown the product is negative or zero, and the max below turns
  // it into row 0.
  const int32_t row = (foodThumb->Position() - kFoodThumbTop) * (foodRows - kFoodRowsShown) /
                      (kFoodThumbBottom - kFoodThumbTop);
  firstFoodRow = std::max(row, 0);
}

void Tfy_PetForm::PreviousPage() {
  if (page > 1) --page;
  PlacePageThumb();
}

void Tfy_PetForm::NextPage() {
  if (page < pageCount) ++page;
  PlacePageThumb();
}

void Tfy_PetForm::PlacePageThumb() {
  // A single page would divide by zero, so the thumb rests at the left. Otherwise page 1 is the
  // left end and the last page the right end; page 2 of 3 lies in the middle.
  const int32_t x = pageCount <= 1
                        ? kPageThumbLeft
                        : kPageThumbLeft + (kPageThumbRight - kPageThumbLeft) * (page - 1) / (pageCount - 1);
  pageThumb->SetLeft(x);
}

void Tfy_PetForm::PageThumbMoved() {
  const int32_t moved =
      (pageThumb->Position() - kPageThumbLeft) * (pageCount - 1) / (kPageThumbRight - kPageThumbLeft) + 1;
  // Pages count from 1, hence the added 1 above. Clamping before the cast keeps the value within a
  // byte, and it needs pageCount to be at least 1, as Reset sets it.
  page = static_cast<uint8_t>(std::clamp(moved, 1, static_cast<int32_t>(pageCount)));
}

// --- Drawing -----------------------------------------------------------------------------------------

void Tfy_PetForm::DrawPetFigure() {
  // Worked out on each paint, so a change of sickness or emotion alters the speed at once. The
  // figure is drawn before DrawAttributes refreshes the copy, so it uses the values of the
  // previous read.
  frameInterval = PetFigureInterval(pet.sickness, pet.emotion);
  ::DrawPetFigure(TPetFigureWindow::PetWindow, figure, left, top, frameInterval, animation);
}

void Tfy_PetForm::DrawAttributes() {
  ReadCurrentPet();
  const auto n = static_cast<int32_t>(pet.name.size());
  // Centres the name in a 168-pixel field that starts 62 pixels from the left, counting 14 pixels
  // a byte: 6 bytes give (168 - 84) / 2 + 62 = 104.
  DrawWidgetText(2, left + (168 - 14 * n) / 2 + 62, top + 189, 1, 0x07FF, 0, 24 * n, 24, pet.name, 1);
  DrawSmallWidgetText(left + 124, top + 22, 1, 0xA815, 0, 420, kPetFormLineHeight,
                      GB("欲喂食Q宝请在饲料图形上按下滑鼠右键"));
  // The name and the feeding hint above appear on every page, the attributes on page 1 only.
  if (page != 1) return;
  for (const TPetAttributeLine& line : PetAttributeLines(pet)) {
    DrawSmallWidgetText(left + line.labelX, top + line.y, 1, kPetFormYellow, 0, line.labelWrap,
                        kPetFormLineHeight, line.label);
    DrawSmallWidgetText(left + line.valueX, top + line.y, 1, line.colour, 0,
                        12 * static_cast<int32_t>(line.value.size()), kPetFormLineHeight, line.value);
  }
}

void Tfy_PetForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

void Tfy_PetForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Later calls paint over earlier ones: background, pet, texts, then the buttons and food cells
  // as children.
  Paint();
  DrawPetFigure();
  DrawAttributes();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- Opener ------------------------------------------------------------------------------------------

void OpenPetForm() {
  // Only the window manager can free a released window: without it nothing opens.
  if (qo_MenuHandler == nullptr) return;
  // A window hidden by Close is still in the pointer and is reused, so it is added to the manager
  // once.
  if (fy_PetForm == nullptr) {
    fy_PetForm = new Tfy_PetForm;
    qo_MenuHandler->AddWindow(fy_PetForm);
  }
  fy_PetForm->Open();
}

void FreePetForm() {
  if (fy_PetForm == nullptr) return;
  Tfy_PetForm* form = fy_PetForm;
  // Cleared first, so nothing reaches the window through the global while it is destroyed. The
  // delete is immediate, not queued as in Release, so this must not be called from one of the
  // window's own handlers. The destructor takes the growth-point window along.
  fy_PetForm = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(form);
  delete form;
}
