// The master's teaching window: adding basic and learnt arts under the teaching rules, the levels asked
// and checked against the master's own levels, removal, confirmation, cancel and close, and the art facts
// the three teaching windows share.
#include "features/growth/teaching/teaching_window.h"

#include <algorithm>
#include <array>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/memo_editors.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets a master choose which arts apprentices may learn and up to which level, and holds the art
// rules that the other teaching windows call. The offers live in TVO_KFManager::TrainerArts, not
// in the window. Each slot has a working copy that edits change and a sent copy that confirming
// updates, and the changed flag marks edited slots. Clicks go through LeftItemAt or TeachSlotAt to
// an addition, a removal or a level question, whose answer is checked against the role's own
// levels. Confirming sends the flagged slots, and cancelling copies their sent side back.
Tmav_WuGonTrain* mav_WuGonTrain = nullptr;

namespace {

constexpr int32_t kTrainRowX = 64;
constexpr int32_t kTrainTeachX = 393;
constexpr int32_t kTrainRowTop = 201;
constexpr int32_t kTrainRowPitch = 21;
constexpr int32_t kTrainRowHeight = 16;
constexpr int32_t kTrainBasicRight = 224;
constexpr int32_t kTrainLearntRight = 324;
constexpr int32_t kTrainTeachRight = 653;
constexpr int32_t kTrainIntroBytes = 100;
constexpr uint16_t kTrainTitleColour = 0xFFE0;
constexpr uint16_t kTrainSchoolColour = 0x0015;
constexpr uint16_t kTrainHoverBack = 0xF800;
constexpr uint16_t kTrainMemoColour = 0x001F;
constexpr int32_t kTrainAddColour = 2;
constexpr int32_t kTrainLevelColour = 1;
constexpr double kTrainStrengthMost = 50.0;
constexpr int32_t kTrainSelfMadePowerMost = 31;
constexpr uint16_t kTrainPoisonArt = 8009;
constexpr uint16_t kTrainMedicineArt = 8010;
constexpr int32_t kTrainPoisonLevelMost = 120;
constexpr int32_t kTrainBasicLevelMost = 140;

// The constant exists for its initialiser, which registers the factory under the class name during
// static initialisation.
const bool kTrainRegistered =
    RegisterWindowFactory("Tmav_WuGonTrain", []() -> Tqo_GrBasic* { return new Tmav_WuGonTrain; });

// Arts that are never taught.
constexpr std::array<uint16_t, 22> kTrainBarredArts = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606,
                                                       2611, 2709, 3004, 3605, 3802, 3808, 3811, 3828,
                                                       3842, 3843, 3858, 3865, 3867, 3880};

// Two closed id ranges and the list above are refused. The id stays an int32_t through the
// comparison, so a value beyond 65535 matches nothing instead of wrapping onto a barred id.
bool TrainBarred(int32_t artId) {
  if (artId >= 5500 && artId <= 5529) return true;
  if (artId >= 4127 && artId <= 4130) return true;
  return std::find(kTrainBarredArts.begin(), kTrainBarredArts.end(), artId) != kTrainBarredArts.end();
}

// The editable side of a slot. There is no range check here, so callers must keep the slot within
// 0..kTeachArts - 1.
TTeachArt& TrainEntry(int32_t slot) {
  return TVO_KFManager::TrainerArts[static_cast<size_t>(slot)].working;
}

// The side that RestoreUnconfirmed falls back on; the same slot range applies.
TTeachArt& TrainSaved(int32_t slot) {
  return TVO_KFManager::TrainerArts[static_cast<size_t>(slot)].sent;
}

// Holds for list ids and wire ids alike, since the exchange of 8014 and 8015 stays inside the
// range.
bool TrainIsBasic(uint16_t artId) {
  return artId >= kTeachFirstBasicArt && artId <= kTeachLastBasicArt;
}

// Sends a message of one record under the wire id. Without a sender the corrected level stays
// local.
void TrainSendOne(uint16_t artId, uint16_t level) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDrillArts({{ExchangeBasicArtWireId(artId), level}});
}

std::string TrainAtLeastNotice(int32_t half) {
  return GB("设定此武功等级至少要超过") + std::to_string(half) + GB("级") +
         GB("  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入");
}

std::string TrainCapNotice(int32_t cap) {
  return GB("设定此武功等级不能超过") + std::to_string(cap) + GB("级") +
         GB("  无门派只能要传授武功等级的80% 请重新输入");
}

// The action is moved into the click handler, which drops the sender and number that a click
// passes, so callers can hand over a plain function without arguments.
Tqo_Button* MakeTrainButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                            std::function<void()> press) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  button->onClick = [press = std::move(press)](TObject*, int32_t) { press(); };
  return button;
}

}  // namespace

// --- Art facts ----------------------------------------------------------------------------------------

uint16_t BasicArtListId(int32_t position) {
  // BasicArtPosition is the inverse of this mapping and must change with it. A position outside
  // 0..14 is not rejected here, so callers have to pass a valid one.
  if (position == 13) return kTeachLastBasicArt;
  if (position == 14) return kTeachLastBasicArt - 1;
  return static_cast<uint16_t>(kTeachFirstBasicArt + position);
}

// The exchange of the last two ids undoes the crossing in BasicArtListId: 8015 becomes 8014, and
// minus 8001 that is 13. The range test comes first because the cast to uint16_t would fold 73537
// onto 8001.
int32_t BasicArtPosition(int32_t listId) {
  if (listId < kTeachFirstBasicArt || listId > kTeachLastBasicArt) return -1;
  return ExchangeBasicArtWireId(static_cast<uint16_t>(listId)) - kTeachFirstBasicArt;
}

// The swap is its own inverse, so one function serves both directions, and applying it twice gives
// the id back.
uint16_t ExchangeBasicArtWireId(uint16_t id) {
  if (id == kTeachLastBasicArt) return kTeachLastBasicArt - 1;
  if (id == kTeachLastBasicArt - 1) return kTeachLastBasicArt;
  return id;
}

const std::string& BasicArtName(int32_t position) {
  // Indexed by position, not by id: entry 13 goes with id 8015 and entry 14 with 8014. AddBasicArt
  // finds duplicates by these names, so they must stay distinct.
  static const std::array<std::string, kTeachBasicArts> kNames = {
      GB("基本刀法"), GB("基本枪法"), GB("基本剑法"), GB("基本鞭法"), GB("基本棍法"),
      GB("基本内功"), GB("基本刺术"), GB("基本身法"), GB("基本毒术"), GB("基本医术"),
      GB("基本阵法"), GB("搏击格斗"), GB("闪躲纵跃"), GB("拆招卸力"), GB("基本暗器")};
  // The function returns a reference, so the empty answer for a bad position has to outlive the
  // call as well.
  static const std::string kNone;
  if (position < 0 || position >= kTeachBasicArts) return kNone;
  return kNames[static_cast<size_t>(position)];
}

int32_t OwnBasicLevel(int32_t position) {
  if (qo_Role == nullptr || position < 0 || position >= kTeachBasicArts) return 0;
  return qo_Role->BasicSkills[static_cast<size_t>(position)].level;
}

// The answer -1 keeps an art that is not learnt apart from one learnt at level 0. Id 0 is refused
// at once because it marks an empty slot in the teaching list.
int32_t OwnLearntArtLevel(int32_t artId) {
  if (qo_Role == nullptr || artId == 0) return -1;
  for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
    const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
    if (art.artId == artId) return art.level;
  }
  return -1;
}

bool OwnHasSchool() {
  return qo_Role != nullptr && qo_Role->GetFactionId() != 0;
}

int64_t OwnCombatExperience() {
  if (qo_Role == nullptr) return 0;
  // One overflow unit and a rest of 500 give 2,000,000,500. Two units already pass the int32_t
  // range, so both operands are widened before the arithmetic.
  return int64_t{qo_Role->CombatExperience} + int64_t{qo_Role->CombatExperienceOverflow} * 2000000000;
}

// Computes level x 17 / 20 in integers, so an exact half shows as remainder 10 and is not blurred
// by floating point. Level 50 gives 850, quotient 42 and remainder 10; 42 is even and stays. Level
// 70 gives 1190, quotient 59 and remainder 10; 59 is odd and becomes 60.
int32_t NoSchoolTeachCap(int32_t level) {
  const int64_t product = int64_t{level} * 17;
  int64_t quotient = product / 20;
  const int64_t remainder = product % 20;
  if (remainder > 10 || (remainder == 10 && quotient % 2 != 0)) ++quotient;
  return static_cast<int32_t>(quotient);
}

// Entries with id 0 are skipped as unused, so asking for id 0 finds nothing. The returned 0 alone
// cannot tell an unlisted art from one listed with power 0; that is what `found` is for.
int32_t SelfMadeArtPower(int32_t artId, bool* found) {
  for (const TArtLimit& power : TVO_KFManager::MasterArtLimits) {
    if (power.artId != 0 && power.artId == artId) {
      if (found != nullptr) *found = true;
      return power.level;
    }
  }
  if (found != nullptr) *found = false;
  return 0;
}

// An id equal to the limit still goes to the catalogue. Without a KFManager the answer is -1.0,
// which passes an upper limit of 0 or more.
double TeachArtStrength(int32_t artId, int32_t selfMadeLimit) {
  if (artId > selfMadeLimit) {
    bool found = false;
    const int32_t power = SelfMadeArtPower(artId, &found);
    return found ? power : kMissingSelfMadeArtStrength;
  }
  return KFManager != nullptr ? KFManager->ArtPower(artId, 100) : -1.0;
}

// The padding counts bytes, as in printf, and a Chinese character in GB takes two, so names of up
// to 14 such characters keep the numbers aligned. Longer names and numbers above 999 are not cut;
// they widen the row.
std::string TeachRowText(const std::string& name, int32_t level) {
  return Format("%-28s%3s", name.c_str(), std::to_string(level).c_str());
}

std::string TeachMemoText(const TDox_Memo& memo) {
  // Trailing empty lines are left out, while empty lines between text stay. An editor holding
  // nothing but empty lines therefore gives an empty string.
  size_t used = memo.lines.size();
  while (used > 0 && memo.lines[used - 1].empty()) --used;
  std::string text;
  for (size_t i = 0; i < used; ++i) text += memo.lines[i] + "\r\n";
  return text;
}

// Splits at LF and drops a CR before it, so both kinds of line ending are read. A break at the
// very end adds no empty line, because the scan stops at the text's size. The text "ab\r\ncd"
// becomes two lines, and TeachMemoText gives it back with a final CR LF.
void SetTeachMemoText(TDox_Memo& memo, const std::string& text) {
  memo.lines.clear();
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line longer than the memo's lines is cut on whole characters.
    while (line.size() > static_cast<size_t>(TDox_Memo::kLineBreak)) {
      const std::string head = CutToWholeCharacters(line, TDox_Memo::kLineBreak);
      // If not even one whole character fits, erasing nothing would repeat forever, so the loop
      // ends and the rest is stored uncut.
      if (head.empty()) break;
      memo.lines.push_back(head);
      line.erase(0, head.size());
    }
    memo.lines.push_back(line);
    at = end + 1;
  }
  // The first line is read just below, so an empty text still needs one line.
  if (memo.lines.empty()) memo.lines.emplace_back();
  memo.caretLine = 0;
  memo.SetCurrentLine(memo.lines[0]);
}

std::string WithoutFinalLineBreak(const std::string& text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    return text.substr(0, text.size() - 2);
  return text;
}

Tqo_Button* MakeTeachFrame(Tqo_Form& form, std::function<void()> close) {
  form.SetBorder(0);
  form.titleHeight = 0;
  form.SetBounds(25, 52, 750, 408);
  form.pictureId = FindInterfacePictureId("teach01");
  auto* box = new Tqo_CloseButton(&form);
  box->ownerClosesItself = true;
  box->SetBounds(685, 43, 16, 16);
  box->pictureId = FindInterfacePictureId("cls002");
  box->onClick = [close = std::move(close)](TObject*, int32_t) { close(); };
  return box;
}

TDox_ScrollBar* MakeTeachScrollBar(Tqo_Form& form, int32_t x) {
  auto* bar = new TDox_ScrollBar(&form);
  bar->SetBounds(x, 169, 27, 148);
  bar->SetThumbPicture("scr003");
  bar->SetUpButtonPicture("scr001");
  bar->SetDownButtonPicture("scr002");
  return bar;
}

// --- Tmav_WuGonTrain --------------------------------------------------------------------------------------

Tmav_WuGonTrain::Tmav_WuGonTrain() {
  // The close box runs CloseForm, which may first put unconfirmed entries back.
  closeBox = MakeTeachFrame(*this, [this] { CloseForm(); });
  namePlatePicture = FindInterfacePictureId("teach02");
  simplifiedPlatePicture = FindInterfacePictureId("teach02s");
  introPicture = FindInterfacePictureId("teach04");
  listPicture = FindInterfacePictureId("teach07");
  // The form's own tag is the active tab for the hit test, the drawing and SelectTab. It has to
  // agree with the tab selected below and with the item count given to leftScroll.
  tag = kBasicTab;

  introduction = new TDox_Memo(this);
  introduction->SetBounds(312, 77, 260, 108);
  introduction->textColor = kTrainMemoColour;

  leftScroll = MakeTeachScrollBar(*this, 329);
  teachScroll = MakeTeachScrollBar(*this, 658);
  leftScroll->SetItemCount(kTeachBasicArts);

  okButton = MakeTrainButton(this, 595, 60, 74, 30, "pad020", [this] { ConfirmChanges(); });
  cancelButton = MakeTrainButton(this, 595, 110, 74, 30, "pad021", [this] { CancelChanges(); });
  // Both tabs share one handler. SelectTab reads the form's tag and not the button's, so the
  // form's tag must already hold the new tab when the handler runs.
  for (Tqo_TabButton** tab : {&basicTab, &learntTab}) {
    const bool basic = tab == &basicTab;
    *tab = new Tqo_TabButton(this);
    (*tab)->SetBounds(basic ? 58 : 146, 140, 88, 20);
    (*tab)->pictureId = FindInterfacePictureId(basic ? "teach08" : "teach03");
    (*tab)->tag = basic ? kBasicTab : kLearntTab;
    (*tab)->onClick = [this](TObject*, int32_t) { SelectTab(); };
  }
  basicTab->SetSelected(true);

  if (qo_Role != nullptr) {
    // Names are looked up once, in the order of qo_Role->Arts. Entry i here and art i there must
    // mean the same art, because rows and clicks use one index for both.
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i)
      learntArtNames.push_back(CatalogueArtName(qo_Role->Arts[static_cast<size_t>(i)].artId));
  }
  // Shown by its opener.
  visible = false;
}

Tmav_WuGonTrain::~Tmav_WuGonTrain() {
  // The global is cleared only if it still names this window, so destroying one window cannot wipe
  // the pointer to another.
  if (mav_WuGonTrain == this) mav_WuGonTrain = nullptr;
}

// A count of 40 gives 31 and a negative count gives 0.
int32_t Tmav_WuGonTrain::EditableSlots() {
  return std::clamp(TVO_KFManager::TrainerCount, 0, kEditSlots);
}

// Appends after the entries already counted and stops when the editable slots are full.
void Tmav_WuGonTrain::PrefillFromRole() {
  int32_t slot = std::clamp(TVO_KFManager::TrainerCount, 0, TVO_KFManager::kTeachArts);
  for (int32_t position = 0; position < kTeachBasicArts && slot < kEditSlots; ++position) {
    const int32_t own = OwnBasicLevel(position);
    // Own levels 0..2 are left out. Level 3 is offered at 1 and level 45 at 22, the same half that
    // AdjustToOwnLevels takes as the lowest, so that pass corrects nothing in these entries.
    if (own <= 2) continue;
    const TTeachArt art{BasicArtListId(position), static_cast<uint16_t>(own / 2), BasicArtName(position)};
    // Both copies start equal, so a later restore returns to the pre-filled entry and not to an
    // empty slot.
    TVO_KFManager::TrainerArts[static_cast<size_t>(slot)] = {art, art};
    TVO_KFManager::TrainerCount = ++slot;
  }
  teachScroll->SetItemCount(TVO_KFManager::TrainerCount);
  // Marks the lists as filled, so the next opening does not append the basic arts a second time.
  TVO_KFManager::TeachListsChanged = 1;
}

// The ceiling is the own level with a school and its 0.85 cap without one; basic arts also have a
// floor of half the own level. With own level 100 and no school, 90 becomes 85 and 40 becomes 50.
// The loop covers all kTeachArts slots, not just the editable ones.
void Tmav_WuGonTrain::AdjustToOwnLevels() {
  const bool school = OwnHasSchool();
  for (int32_t slot = 0; slot < TVO_KFManager::kTeachArts; ++slot) {
    TTeachArt& entry = TrainEntry(slot);
    if (entry.artId == 0) continue;
    int32_t level = entry.value;
    const int32_t position = BasicArtPosition(entry.artId);
    if (position >= 0) {
      const int32_t own = OwnBasicLevel(position);
      const int32_t most = school ? own : NoSchoolTeachCap(own);
      if (level > most) {
        level = most;
      } else if (level < own / 2) {
        level = own / 2;
      }
    } else {
      const int32_t own = OwnLearntArtLevel(entry.artId);
      // An art the role has not learnt has no level to compare with, so its entry keeps its value.
      if (own < 0) continue;
      const int32_t most = school ? own : NoSchoolTeachCap(own);
      if (level > most) level = most;
    }
    // Only a real correction is stored and sent, so opening the window with all levels in range
    // causes no messages.
    if (level == entry.value) continue;
    entry.value = static_cast<uint16_t>(level);
    TrainSendOne(entry.artId, entry.value);
  }
}

void Tmav_WuGonTrain::OpenAndAdjust() {
  if (TVO_KFManager::TeachListsChanged == 0) {
    PrefillFromRole();
  } else {
    // An empty stored text leaves the editor as it is.
    if (!TVO_KFManager::TeachInfoText.empty()) SetTeachMemoText(*introduction, TVO_KFManager::TeachInfoText);
    teachScroll->SetItemCount(TVO_KFManager::TrainerCount);
  }
  // Follows both branches, because it works on the entries that are in the list by then, and comes
  // before the window is shown so that the rows appear with corrected levels.
  AdjustToOwnLevels();
  ShowOpenedWindow(this);
}

std::string Tmav_WuGonTrain::FormatBasicArtRow(int32_t position) const {
  return TeachRowText(BasicArtName(position), OwnBasicLevel(position));
}

std::string Tmav_WuGonTrain::FormatLearntArtRow(int32_t index) const {
  if (qo_Role == nullptr || index < 0 || index >= static_cast<int32_t>(learntArtNames.size())) return {};
  return TeachRowText(learntArtNames[static_cast<size_t>(index)],
                      qo_Role->Arts[static_cast<size_t>(index)].level);
}

std::string Tmav_WuGonTrain::FormatTeachRow(int32_t slot) const {
  const TTeachArt& entry = TrainEntry(slot);
  return TeachRowText(entry.name, entry.value);
}

// Rows are 21 apart but only 16 high, so the 5 pixels under each row hit nothing. A point at ly
// 230 lies 29 below the top, in row 1 at offset 8, and hits; ly 218 is row 0 at offset 17 and
// misses.
int32_t Tmav_WuGonTrain::LeftItemAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  const int32_t right = tag == kLearntTab ? kTrainLearntRight : kTrainBasicRight;
  // Points above the first row must be refused before the division, which rounds toward zero and
  // would put ly 200 into row 0.
  if (lx < kTrainRowX || lx >= right || ly < kTrainRowTop) return -1;
  const int32_t row = (ly - kTrainRowTop) / kTrainRowPitch;
  if (row >= kVisibleRows || ly - kTrainRowTop - row * kTrainRowPitch >= kTrainRowHeight) return -1;
  const int32_t item = row + leftScroll->firstVisibleItem;
  const int32_t count = tag == kLearntTab ? static_cast<int32_t>(learntArtNames.size()) : kTeachBasicArts;
  return item >= 0 && item < count ? item : -1;
}

// Uses the row arithmetic of LeftItemAt with the scroll position of the teaching list.
int32_t Tmav_WuGonTrain::TeachSlotAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  if (lx < kTrainTeachX || lx >= kTrainTeachRight || ly < kTrainRowTop) return -1;
  const int32_t row = (ly - kTrainRowTop) / kTrainRowPitch;
  if (row >= kVisibleRows || ly - kTrainRowTop - row * kTrainRowPitch >= kTrainRowHeight) return -1;
  const int32_t slot = row + teachScroll->firstVisibleItem;
  // Only slots in use among the first 31: a level set on an empty row would make a ghost entry.
  return slot >= 0 && slot < EditableSlots() ? slot : -1;
}

void Tmav_WuGonTrain::PlaceArt(uint16_t artId, const std::string& name, uint16_t level) {
  for (int32_t slot = 0; slot < kEditSlots; ++slot) {
    TTeachArt& entry = TrainEntry(slot);
    // A slot is free when its name is empty and its level is 0. An art placed at level 0 still
    // counts as present through its name, so a name must never be empty there.
    if (!entry.name.empty() || entry.value != 0) continue;
    entry.name = name;
    entry.artId = artId;
    entry.value = level;
    entry.changed = 1;
    // The lowest free slot is taken, so in a list without gaps slot + 1 is the new count.
    TVO_KFManager::TrainerCount = slot + 1;
    teachScroll->SetItemCount(TVO_KFManager::TrainerCount);
    teachScroll->ScrollToEnd();
    saved = 0;
    return;
  }
}

void Tmav_WuGonTrain::AddBasicArt(int32_t position) {
  if (OwnBasicLevel(position) == 0) return PostTicker(GB("此基本武功0级 无法传授"), kTrainAddColour);
  const std::string& name = BasicArtName(position);
  for (int32_t slot = 0; slot < kEditSlots; ++slot) {
    if (TrainEntry(slot).name == name) return PostTicker(GB("此武功已经列入传授栏"), kTrainAddColour);
  }
  // The art enters at level 0. Its level is set later by a click on the row, through AskLevelOf
  // and AnswerTeachLevel.
  PlaceArt(BasicArtListId(position), name, 0);
}

// The first check that fails posts its notice and ends the call, so the order decides which notice
// the player sees. Without a KFManager the strength is -1.0 and the class 0, which the strength
// and class tests let through.
void Tmav_WuGonTrain::AddLearntArt(int32_t index) {
  if (qo_Role == nullptr || index < 0 || index >= static_cast<int32_t>(learntArtNames.size())) return;
  const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(index)];
  const int32_t id = art.artId;
  const bool school = OwnHasSchool();
  const double strength = KFManager != nullptr ? KFManager->ArtPower(id, 100) : -1.0;
  const uint8_t teachClass = KFManager != nullptr ? KFManager->ArtTeachClass(id) : 0;
  // The comparison is strict: a strength of exactly 50 is still accepted.
  if (strength > kTrainStrengthMost) return PostTicker(GB("武功威力过大 无法传授"), kTrainAddColour);
  if (teachClass == 1 || teachClass == 2 || teachClass == 4 || TrainBarred(id))
    return PostTicker(GB("此武功无法传授"), kTrainAddColour);
  // Only a master without a school meets this limit. A listed power of 31 passes, 32 is refused,
  // and an unlisted art passes.
  if (!school && id > kTeachSelfMadeFirst) {
    bool found = false;
    const int32_t power = SelfMadeArtPower(id, &found);
    if (found && power > kTrainSelfMadePowerMost)
      return PostTicker(GB("自创武功威力过大 无法传授"), kTrainAddColour);
  }
  if (!school && id < kTeachSelfMadeFirst)
    return PostTicker(GB("你尚无门派 只能传授基本武功和自创武功"), kTrainAddColour);
  const std::string& name = learntArtNames[static_cast<size_t>(index)];
  for (int32_t slot = 0; slot < kEditSlots; ++slot) {
    const TTeachArt& entry = TrainEntry(slot);
    // PlaceArt fills the lowest free slot and removal closes the gap, so the first free slot ends
    // the list. The test has to match the one in PlaceArt.
    if (entry.name.empty() && entry.value == 0) break;
    if (entry.name == name) return PostTicker(GB("此武功已经列入传授栏"), kTrainAddColour);
  }
  // Self-made arts start at the 0.85 cap of the own level, with or without a school: level 60
  // gives 1020 / 20 = 51. Other arts start at 0.
  const int32_t level = id > kTeachSelfMadeFirst ? NoSchoolTeachCap(art.level) : 0;
  PlaceArt(static_cast<uint16_t>(id), name, static_cast<uint16_t>(level));
}

void Tmav_WuGonTrain::AskLevelOf(int32_t slot) {
  // The old mark is cleared before selectedEntry moves on, because its slot is not known
  // afterwards.
  if (selectedEntry < TVO_KFManager::kTeachArts) TrainEntry(selectedEntry).selected = 0;
  selectedEntry = static_cast<uint8_t>(slot);
  TrainEntry(slot).selected = 1;
  if (qo_TextInputForm == nullptr) return;
  // The answer can come after the window is gone, so the callback goes through the global pointer
  // and does not capture `this`. The slot it belongs to waits in selectedEntry.
  qo_TextInputForm->AskNumber(GB("输入欲传授等级"), 0, [](bool ok, int32_t value) {
    if (mav_WuGonTrain != nullptr) mav_WuGonTrain->AnswerTeachLevel(ok, value);
  });
}

// The left list ends at 324 at most and the teaching rows start at 393, so one point never hits
// both.
void Tmav_WuGonTrain::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t item = LeftItemAt(x, y);
  if (item >= 0) {
    if (tag == kLearntTab) return AddLearntArt(item);
    return AddBasicArt(item);
  }
  const int32_t slot = TeachSlotAt(x, y);
  if (slot >= 0) AskLevelOf(slot);
}

void Tmav_WuGonTrain::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t u = TeachSlotAt(x, y);
  // Basic arts cannot be taken out this way; the click is ignored without a notice.
  if (u < 0 || TrainIsBasic(TrainEntry(u).artId)) return;
  saved = 0;
  // Closes the gap by moving each later slot up by one. The fields are copied singly so that the
  // changed flag is set and not taken from the neighbour. Removing slot 2 flags slots 2..30, so
  // the next confirmation sends 29 records, the empty ones with id 0 and level 0.
  for (int32_t slot = u; slot < kEditSlots - 1; ++slot) {
    TTeachArt& entry = TrainEntry(slot);
    const TTeachArt& next = TrainEntry(slot + 1);
    entry.name = next.name;
    entry.value = next.value;
    entry.artId = next.artId;
    entry.selected = next.selected;
    // Each moved slot needs the flag, or RestoreUnconfirmed would bring back only part of the old
    // order.
    entry.changed = 1;
  }
  // The last slot has no successor to copy from, so it is emptied by hand; otherwise an art
  // standing there would appear twice.
  TTeachArt& last = TrainEntry(kEditSlots - 1);
  last.name.clear();
  last.value = 0;
  last.artId = 0;
  last.selected = 0;
  last.changed = 1;
  TVO_KFManager::TrainerCount = std::max(TVO_KFManager::TrainerCount - 1, 0);
  teachScroll->SetItemCount(TVO_KFManager::TrainerCount);
  teachScroll->ScrollToTop();
}

void Tmav_WuGonTrain::AnswerTeachLevel(bool ok, int32_t value) {
  // The slot is tested against the present count, because the list may have become shorter while
  // the question was open.
  if (!ok || selectedEntry >= EditableSlots()) return;
  TTeachArt& entry = TrainEntry(selectedEntry);
  const bool school = OwnHasSchool();
  const int32_t position = BasicArtPosition(entry.artId);
  if (position >= 0) {
    const int32_t own = OwnBasicLevel(position);
    // The fixed ceilings come before the own-level tests, so with an own level of 130 an answer of
    // 125 for one of these two arts gets the notice about 120.
    if ((entry.artId == kTrainPoisonArt || entry.artId == kTrainMedicineArt) && value > kTrainPoisonLevelMost)
      return PostTicker(GB("此基本武功传授不能超过120级"), kTrainLevelColour);
    if (value > kTrainBasicLevelMost) return PostTicker(GB("此基本武功传授不能超过140级"), kTrainLevelColour);
    if (school && value > own)
      return PostTicker(GB("要传授的武功等级大于此武功的等级 请重新输入"), kTrainLevelColour);
    // With own level 100, a master without a school may set 50 to 85, and one with a school 50 to
    // 100.
    if (!school && value > NoSchoolTeachCap(own))
      return PostTicker(TrainCapNotice(NoSchoolTeachCap(own)), kTrainLevelColour);
    if (value < own / 2) return PostTicker(TrainAtLeastNotice(own / 2), kTrainLevelColour);
  } else if (qo_Role != nullptr) {
    // Learnt arts have a ceiling but no floor, so 0 is accepted for them.
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
      if (art.artId != entry.artId) continue;
      if (school && art.level < value)
        return PostTicker(GB("要传授的武功等级大于此武功的等级 请重新输入"), kTrainLevelColour);
      if (!school && NoSchoolTeachCap(art.level) < value)
        return PostTicker(TrainCapNotice(NoSchoolTeachCap(art.level)), kTrainLevelColour);
    }
  }
  // The level is stored in 16 bits, so it is clamped first; a bare cast would turn 65537 into 1.
  entry.value = static_cast<uint16_t>(std::clamp(value, 0, 65535));
  entry.changed = 1;
}

void Tmav_WuGonTrain::ConfirmChanges() {
  std::vector<Tqo_MsgSender::ArtDrillEntry> records;
  for (int32_t slot = 0; slot < kEditSlots; ++slot) {
    TTeachArt& entry = TrainEntry(slot);
    if (entry.changed == 0) continue;
    // The sent copy takes the new values here, which makes them the state a later cancel returns
    // to.
    TTeachArt& before = TrainSaved(slot);
    before.artId = entry.artId;
    before.value = entry.value;
    before.name = entry.name;
    // Only the record carries the wire id; both stored copies keep the list id.
    records.push_back({ExchangeBasicArtWireId(entry.artId), entry.value});
    entry.changed = 0;
  }
  if (!records.empty()) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendDrillArts(records);
    PostTicker(GB("你要传授的武功等级已经设定成功"), kTrainLevelColour);
  }
  // The introduction goes when the editor's text (with its final line break) differs from the stored one,
  // sent without that final line break; an empty one is sent empty. The server's introduction has no
  // final line break, so the first confirmation after it sends the text once more.
  const std::string text = CutToWholeCharacters(TeachMemoText(*introduction), kTrainIntroBytes);
  // The stored text is the one already cut to 100 bytes, line breaks included. Comparing cut text
  // with cut text keeps a longer introduction from being sent again at each confirmation.
  if (text != TVO_KFManager::TeachInfoText) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendDrillArtsChanged(WithoutFinalLineBreak(text));
    TVO_KFManager::TeachInfoText = text;
  }
  saved = 1;
}

void Tmav_WuGonTrain::RestoreUnconfirmed() {
  for (int32_t slot = 0; slot < kEditSlots; ++slot) {
    TTeachArt& entry = TrainEntry(slot);
    if (entry.changed == 0) continue;
    entry = TrainSaved(slot);
  }
  // Additions and removals have moved the count, so it is taken from the restored slots: the
  // number of ids before the first 0, at most 31.
  int32_t count = 0;
  while (count < kEditSlots && TrainEntry(count).artId != 0) ++count;
  TVO_KFManager::TrainerCount = count;
  saved = 1;
}

void Tmav_WuGonTrain::CancelChanges() {
  RestoreUnconfirmed();
  teachScroll->SetItemCount(TVO_KFManager::TrainerCount);
  teachScroll->ScrollToTop();
}

void Tmav_WuGonTrain::CloseForm() {
  // The entries are static data that outlast the window, so the restore has to run here, before
  // the window closes. After a confirmation `saved` is 1 and the step is skipped.
  if (saved == 0) RestoreUnconfirmed();
  CloseOpenedWindow(this, mav_WuGonTrain);
}

void Tmav_WuGonTrain::SelectTab() {
  basicTab->SetSelected(tag == kBasicTab);
  learntTab->SetSelected(tag == kLearntTab);
  // The two tabs hold lists of different length. The count is set first, then the scroll returns
  // to the top so that an offset from one list is not applied to the other.
  leftScroll->SetItemCount(tag == kLearntTab ? static_cast<int32_t>(learntArtNames.size()) : kTeachBasicArts);
  leftScroll->ScrollToTop();
}

// Later pictures lie over earlier ones, so the background comes first. The list texts are not
// drawn here but in DrawRows, over the list pictures.
void Tmav_WuGonTrain::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(namePlatePicture, left + 76, top + 65, true);
  if (IsSimplifiedChinese(false)) DrawInterfacePicture(simplifiedPlatePicture, left + 83, top + 70, true);
  DrawInterfacePicture(introPicture, left + 300, top + 65, true);
  DrawInterfacePicture(listPicture, left + 55, top + 160, true);
  DrawInterfacePicture(listPicture, left + 383, top + 160, true);
  const auto title = [this](int32_t x, int32_t y, const std::string& text) {
    DrawSmallWidgetText(left + x, top + y, 1, kTrainTitleColour, 0, 256, 20, text);
  };
  title(300, 50, GB("自我介绍"));
  title(64, 170, GB("武功一览"));
  title(282, 170, GB("等级"));
  title(393, 170, GB("徒弟可学武功"));
  title(578, 170, GB("可学级数"));
  std::string school = GB("无");
  if (OwnHasSchool()) {
    const Tqo_Man* own = OwnPersonOrNull();
    const Tqo_Player* player = own != nullptr ? own->Player() : nullptr;
    // With a school but no player object, the field stays blank and does not show the word for
    // none.
    school = player != nullptr ? CutToWholeCharacters(player->GetFactionName(), 16) : std::string();
  }
  DrawSmallWidgetText(left + 140, top + 75, 1, kTrainSchoolColour, 0, 90, 30, school);
}

// Rows are placed with the same top, pitch and first visible item as in the hit tests, so the row
// lit by the mouse is the one a click acts on. Change these together.
void Tmav_WuGonTrain::DrawRows(Tqo_MenuHandler& manager) {
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  const auto row = [&](int32_t x, int32_t r, bool lit, const std::string& text) {
    DrawSmallWidgetText(left + x, top + kTrainRowTop + kTrainRowPitch * r, lit ? 0 : 1,
                        lit ? kTrainTitleColour : kColourWhite, lit ? kTrainHoverBack : 0, 256, 20, text);
  };
  const int32_t hoverItem = LeftItemAt(mx, my);
  const int32_t leftCount = tag == kLearntTab ? static_cast<int32_t>(learntArtNames.size()) : kTeachBasicArts;
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const int32_t item = r + leftScroll->firstVisibleItem;
    if (item < 0 || item >= leftCount) break;
    row(kTrainRowX, r, item == hoverItem,
        tag == kLearntTab ? FormatLearntArtRow(item) : FormatBasicArtRow(item));
  }
  const int32_t hoverSlot = TeachSlotAt(mx, my);
  // Entries beyond the first 31 are drawn too, but TeachSlotAt does not accept them, so they never
  // light up under the mouse.
  const int32_t teachCount = std::clamp(TVO_KFManager::TrainerCount, 0, TVO_KFManager::kTeachArts);
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const int32_t slot = r + teachScroll->firstVisibleItem;
    if (slot < 0 || slot >= teachCount) break;
    row(kTrainTeachX, r, slot == hoverSlot || TrainEntry(slot).selected != 0, FormatTeachRow(slot));
  }
}

void Tmav_WuGonTrain::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  DrawRows(manager);
  ClaimWindowArea(manager);
  // The child controls are painted last so that they stay above the background and the rows.
  PaintChildren(manager);
}
