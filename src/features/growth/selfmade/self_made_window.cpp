// The self-made martial-art creation window: the four steps, the reference arts, the art-name rules,
// the partner pick and the hand-over to the light choice.
#include "features/growth/selfmade/self_made_window.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "battle/battle_arts.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/growth/selfmade/light_board.h"
#include "features/kit/dialog_actions.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/screen_cursors.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Leads the player through creating a martial art: category, weapon kind, then either the solo
// settings or the combined settings shared with a partner. Each step is a fresh window built by
// OpenSelfMadeStep, which closes the one before, so what must outlive a step is passed as its
// value or kept in the command form's state. A list choice is checked in ChooseEntry, confirmed in
// OKClick or CreateClick, and finally handed to the light choice. Question boxes and the pointer
// call back through the global window pointer, so a late answer finds either the current window or
// none.
TDox_MainWugon* Dox_MainWugon = nullptr;

namespace {

constexpr uint16_t kWugonTextColour = kColourNearBlack;
constexpr uint16_t kWugonGrey = 0x8410;
constexpr int32_t kWugonLineHeight = 20;
constexpr int32_t kWugonRowPitch = 20;
constexpr int32_t kPartnerCursorSlot = 50;
constexpr const char* kPartnerCursorFile = "cursor\\cur24_02.ani";
constexpr uint8_t kCancelCode = 10;
constexpr uint8_t kInviteCode = 5;
constexpr uint8_t kConfirmCode = 7;
constexpr uint8_t kNoWeaponCode = 255;
constexpr int32_t kPalmWeaponCode = 11;
constexpr int32_t kPalmItemGroup = 18;

// The order is that of the rows in the weapon list, while the middle number is the code used to
// index the role's equipped arts and basic skills; row 0, for example, has code 2. Texts are UTF-8
// here and converted before display.
constexpr std::array<TSelfMadeWeaponKind, kSelfMadeWeaponKinds> kWugonWeaponKinds{{
    {"剑", 2, "基本剑法"},
    {"刀", 0, "基本刀法"},
    {"棍", 4, "基本棍法"},
    {"掌", 11, "搏击格斗"},
    {"鞭", 3, "基本鞭法"},
    {"枪", 1, "基本枪法"},
}};

// Catalogue arts that never serve as a reference, whatever their kind.
constexpr std::array<int32_t, 15> kWugonExcludedArts{3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                     3867, 2511, 3811, 1033, 3808, 3873, 3862};

// The double-byte codes an art name may not hold, lead byte first.
constexpr std::array<uint16_t, 60> kWugonExcludedCodes{
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// The second registration runs only when the first returns true. The registered factory builds the
// creation window at step 1, where the value -1 is not used.
const bool kWugonRegistered =
    RegisterWindowFactory("TDox_MainWugon", []() -> Tqo_GrBasic* { return new TDox_MainWugon(1, -1); }) &&
    RegisterWindowFactory("TDox_WugonPop", []() -> Tqo_GrBasic* { return new TDox_WugonPop(1); });

void SendWugon(uint8_t subCode, const std::string& fields) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendComboSkillRequest(subCode, fields);
}

// A linear search is needed, as the table is not sorted.
bool IsExcludedReferenceArt(int32_t id) {
  return std::find(kWugonExcludedArts.begin(), kWugonExcludedArts.end(), id) != kWugonExcludedArts.end();
}

uint32_t OwnPersonId() {
  return qo_Role != nullptr ? qo_Role->OwnId : 0;
}

// The item kind byte of an item (0 for none or an unknown item).
int32_t WugonItemKind(uint16_t item) {
  return item != 0 ? ItemKindOfRecord(ItemRecordOfNumber(item)) : 0;
}

// The weapon code another person's weapon maps to: through its weapon skill (11..15 for the weapon kinds
// 1..5, 0 for no weapon or another item).
uint8_t WeaponCodeOfPersonWeapon(uint16_t item) {
  const int32_t kind = WugonItemKind(item);
  // No weapon gives kind 0 and so skill 0, which WeaponCodeOfSkill turns into the bare-hand code
  // 11; kind 3 becomes skill 13.
  return WeaponCodeOfSkill(kind >= 1 && kind <= 5 ? kind + 10 : 0);
}

std::string BasicArtNameOfCode(uint8_t code) {
  for (const TSelfMadeWeaponKind& kind : kWugonWeaponKinds)
    if (kind.code == code) return Utf8ToGb(kind.basicArt);
  return {};
}

std::string PersonNameOfId(int32_t id) {
  if (qo_ManManager == nullptr) return {};
  const Tqo_Man* man = qo_ManManager->GetMan(qo_ManManager->IndexOfId(id));
  return man != nullptr ? man->GetName() : std::string();
}

// The text x that centres a name of `bytes` in a 128-pixel band.
int32_t CentredInBand(int32_t bandLeft, const std::string& text) {
  // Counts 8 pixels for each byte, so a double-byte character takes 16. A 6-byte name starts (128
  // - 48) / 2 = 40 pixels into the band; one longer than 16 bytes starts left of it.
  return bandLeft + (128 - 8 * static_cast<int32_t>(text.size())) / 2;
}

}  // namespace

const std::array<TSelfMadeWeaponKind, kSelfMadeWeaponKinds>& SelfMadeWeaponKinds() {
  return kWugonWeaponKinds;
}

uint8_t WeaponCodeOfItemKind(int32_t itemKind) {
  const int32_t group = WeaponKindGroup(itemKind);
  // A negative group means the kind has no weapon group; 255 matches none of the codes in the
  // weapon table.
  return group >= 0 ? static_cast<uint8_t>(group) : kNoWeaponCode;
}

uint8_t WeaponCodeOfSkill(int32_t skill) {
  // Skills 0 and 18 both count as bare-hand fighting; the others are brought back to an item kind
  // by taking off 10.
  if (skill == 0 || skill == 18) return kPalmWeaponCode;
  return WeaponCodeOfItemKind(skill - 10);
}

int32_t RequiredBasicArtLevel(int32_t setNumber) {
  if (setNumber == 2) return 80;
  if (setNumber == 3) return 100;
  // Also the answer for set number 0, which ChooseEntry passes when there is no command form.
  return 60;
}

// Takes both windows off the screen and out of the manager. The popup is cut from its owner first,
// and the popup and modal roles are given up before removal so that the manager does not go on
// pointing at windows about to be freed. Freeing is queued because the caller may be inside a
// button handler of this very form. Without a manager the popup is deleted here and its pointer
// cleared, while the form is just hidden.
void ReleaseWugonWindows(Tqo_Form* form, TDox_WugonPop*& popup) {
  ForgetWindowOwner(popup);
  form->SetVisible(false);
  popup->SetVisible(false);
  Tqo_MenuHandler* manager = qo_MenuHandler;
  if (manager == nullptr) {
    delete popup;
    popup = nullptr;
    return;
  }
  if (manager->popupForm == popup) manager->SetPopupForm(nullptr);
  if (manager->modalWindow == form) manager->SetModal(false, form);
  manager->RemoveWindow(popup);
  manager->RemoveWindow(form);
  manager->QueueFree(popup);
  manager->QueueFree(form);
}

// Points into the command form, so the state lasts from one step window to the next. Null without
// that form, which callers have to test.
TSelfMadeCommandState* SelfMadeCommand() {
  return qo_CommandForm != nullptr ? &qo_CommandForm->selfMade : nullptr;
}

// --- TDox_WugonPop -------------------------------------------------------------------------------------

TDox_WugonPop::TDox_WugonPop(uint8_t popKind) : kind(popKind) {
  const bool sounds = kind == kSoundRows;
  SetBounds(90, 50, 184, sounds ? 180 : 120);
  pictureId = FindInterfacePictureId(sounds ? "cwugon29" : "cwugon6");
  rows = sounds ? 7 : 4;
  // A virtual call from a constructor runs this class's own version, which is the one wanted here.
  BuildScrollControls();
  visible = false;
}

void TDox_WugonPop::BuildScrollControls() {
  TDox_PopForm::BuildScrollControls();
  UseNarrowScrollColumn();
}

void TDox_WugonPop::SetRows(std::vector<std::string> texts) {
  // The texts are stored before the count is set, so the count matches the list they came from.
  rowTexts = std::move(texts);
  SetItemCount(static_cast<int32_t>(rowTexts.size()));
}

// Returns the row on screen, not the item number. Rows are 20 pixels apart but 16 high, so row 2
// covers top + 62 to top + 78 and the gap below it gives -1. The level column starts at left + 141
// and is outside the hit area.
int32_t TDox_WugonPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t r = 0; r < visibleCount; ++r) {
    const int32_t rowTop = top + 22 + kWugonRowPitch * r;
    if (TRect{left + 5, rowTop, left + 132, rowTop + 16}.Contains(x, y)) return r;
  }
  return -1;
}

void TDox_WugonPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  // Scrolling is added here: row 1 with a first visible item of 3 is item 4. A list shorter than
  // the visible rows leaves empty rows, which the next test turns away.
  const int32_t item = firstVisibleItem + row;
  if (item >= static_cast<int32_t>(rowTexts.size())) return;
  if (onChoose) onChoose(item);
}

void TDox_WugonPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, height}, true);
  const int32_t trackLeft = left + width - 16;
  // The track is painted in two pieces that meet: at a height of 120 the upper one runs from 20 to
  // 91 and the 10-pixel end piece starts at 120 - 29 = 91.
  DrawInterfacePicturePart(trackPicture, trackLeft, top + 20, TRect{0, 0, 15, height - 49}, true);
  DrawInterfacePicturePart(trackPicture, trackLeft, top + height - 29, TRect{0, 190, 15, 200}, true);
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < visibleCount; ++r) {
    const auto item = static_cast<size_t>(firstVisibleItem + r);
    if (item >= rowTexts.size()) break;
    const int32_t y = top + 22 + kWugonRowPitch * r;
    const bool lit = r == hovered;
    DrawWidgetText(0, left + 5, y, lit ? 0 : 1, lit ? kColourGreen : kColourBlue, lit ? kColourRed : 0, 200,
                   15, rowTexts[item]);
    // The levels belong to the main window and are empty in the category and weapon steps, so the
    // size test also keeps numbers out of those lists.
    if (kind == kCreationRows && rowLevels != nullptr && item < rowLevels->size()) {
      const int32_t level = (*rowLevels)[item];
      DrawSmallWidgetText(left + 141, y, 1,
                          level < TDox_MainWugon::kMinReferenceLevel ? kColourRed : kColourBlue, 0, 40, 15,
                          std::to_string(level));
    }
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// --- TDox_MainWugon ------------------------------------------------------------------------------------

Tqo_Button* AddWugonButton(Tqo_Form* form, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                           std::function<void()> press) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The press action is moved into the handler, which drops the sender, shift state and last
  // argument the callers have no use for.
  button->onPress = [press = std::move(press)](TObject*, TShiftState, int32_t) { press(); };
  return button;
}

// The meaning of value depends on the step: unused for the category step, the category for the
// weapon step, the weapon code for the solo step and the role for the combined step. The popup is
// built first, since filling the reference list writes its rows.
TDox_MainWugon::TDox_MainWugon(uint8_t stepNumber, int32_t value) : step(stepNumber) {
  const bool simplified = IsSimplifiedChinese(false);
  fieldPicture = FindInterfacePictureId("cwugon26");
  popup = new TDox_WugonPop(TDox_WugonPop::kCreationRows);
  popup->onChoose = [this](int32_t row) { ChooseEntry(row); };
  // The popup keeps a pointer to this window's vector, so later changes to the levels show without
  // another call.
  popup->rowLevels = &artLevels;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(popup);
  SetWindowOwner(popup, this);
  auto makeEditor = [this](int32_t x, int32_t y) {
    editor = new Tqo_Editor(this);
    editor->SetBounds(x, y, 150, 32);
    editor->SetTextColor(kColourYellow);
    editor->SetMaxLength(kNameBytes);
  };
  const char* createPicture = simplified ? "cwugon12" : "cwugon11";
  if (step <= kWeaponStep) {
    SetBounds(280, 130, 274, 184);
    pictureId = FindInterfacePictureId("cwugon1");
    dropButton = AddWugonButton(this, 213, 86, 17, 20, "ivt005", [this] { DropDownClick(); });
    okButton = AddWugonButton(this, 67, 135, 48, 20, "yes001", [this] { OKClick(); });
    cancelButton = AddWugonButton(this, 157, 135, 48, 20, "yes002", [this] { CancelClick(); });
    std::vector<std::string> rowTexts;
    if (step == kCategoryStep) {
      title = GB("选择自创武功分类");
      rowTexts = {GB("一般武学"), GB("合体技武学")};
    } else {
      title = GB("自创武功种类设定");
      category = static_cast<uint8_t>(value);
      for (const TSelfMadeWeaponKind& kind : kWugonWeaponKinds) rowTexts.push_back(Utf8ToGb(kind.text));
    }
    popup->SetRows(std::move(rowTexts));
  } else if (step == kSoloStep) {
    SetBounds(280, 110, 295, 326);
    pictureId = FindInterfacePictureId("cwugon2");
    title = GB("自创武功设定");
    weaponCode = static_cast<uint8_t>(value);
    makeEditor(55, 201);
    dropButton = AddWugonButton(this, 223, 127, 17, 20, "ivt005", [this] { DropDownClick(); });
    createButton = AddWugonButton(this, 102, 259, 90, 25, createPicture, [this] { CreateClick(); });
    closeBox = AddWugonButton(this, 264, 15, 16, 16, "cls002", [this] { CloseForm(); });
    CollectReferenceArts(true, weaponCode);
  } else {
    SetBounds(190, 90, 520, 361);
    pictureId = FindInterfacePictureId("cwugon3");
    title = GB("自创合体技武功设定");
    // Anything other than kPartner is taken as the creator.
    role = static_cast<uint8_t>(value == kPartner ? kPartner : kCreator);
    picture25 = FindInterfacePictureId("cwugon25");
    picture16 = FindInterfacePictureId("cwugon16");
    if (role == kCreator) {
      makeEditor(48, 232);
      dropButton = AddWugonButton(this, 213, 164, 17, 20, "ivt005", [this] { DropDownClick(); });
      okButton = AddWugonButton(this, 113, 275, 48, 20, "yes001", [this] { OKClick(); });
      createButton = AddWugonButton(this, 92, 305, 90, 25, createPicture, [this] { CreateClick(); });
      closeBox = AddWugonButton(this, 488, 17, 16, 16, "cls002", [this] { CloseForm(); });
    } else {
      // The partner gets a list and an OK button in the right-hand column, but no name editor,
      // create button or close box, so the editor must be tested before use where both roles come
      // through.
      dropButton = AddWugonButton(this, 457, 164, 17, 20, "ivt005", [this] { DropDownClick(); });
      okButton = AddWugonButton(this, 357, 275, 48, 20, "yes001", [this] { OKClick(); });
    }
    const TSelfMadeCommandState* command = SelfMadeCommand();
    // The weapon kind was stored in the command state by SelfChallengePassed, in an earlier window
    // that is closed by now.
    CollectReferenceArts(true, static_cast<uint8_t>(command != nullptr ? command->combinedKind : 0));
  }
  visible = false;
}

TDox_MainWugon::~TDox_MainWugon() {
  if (Dox_MainWugon == this) Dox_MainWugon = nullptr;
  // Once closed the pop-up is the window manager's to free; otherwise it goes with the window.
  if (!closed_) {
    // The owner link and the manager's entry have to go before the popup does, or they would be
    // left pointing at freed memory.
    ForgetWindowOwner(popup);
    if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(popup);
    delete popup;
  }
}

void TDox_MainWugon::Open(const std::string& data) {
  if (step == kCombinedStep && !data.empty()) {
    creatorId = ByteStringToLongInt(data);
    // The data holds the creator's id in the first four bytes and the partner's after them. substr
    // throws when its start is past the end, so the start is held to the size: 3 bytes of data
    // give an empty rest.
    partnerId = ByteStringToLongInt(data.substr(std::min<size_t>(4, data.size())));
    creatorName = PersonNameOfId(creatorId);
    partnerName = PersonNameOfId(partnerId);
  }
  SetVisible(true);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  }
}

// Hides without closing: the global pointer, the chosen weapon and the category all stay for the
// answer that is still to come. Modality is given up only if this window holds it.
void TDox_MainWugon::HideForm() {
  SetVisible(false);
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
}

void TDox_MainWugon::CloseForm() {
  if (closed_) return;
  // Set before anything else, so that a second call does nothing and the destructor leaves the
  // popup to ReleaseWugonWindows.
  closed_ = true;
  // The cancel message is sent for an unfinished solo window or an unfinished creator's window;
  // the first two steps and the partner close without one.
  if (finished == 0 && (step == kSoloStep || (step == kCombinedStep && role == kCreator)))
    SendWugon(kCancelCode, std::string());
  artIds.clear();
  artLevels.clear();
  // Cleared before the release, so that callbacks arriving while the queued window still exists no
  // longer reach it.
  if (Dox_MainWugon == this) Dox_MainWugon = nullptr;
  ReleaseWugonWindows(this, popup);
}

void TDox_MainWugon::DropDownClick() {
  if (step <= kWeaponStep) {
    popup->PopUpAt(left + 44, top + 105);
  } else if (step == kSoloStep) {
    popup->PopUpAt(left + 55, top + 145);
  } else if (confirmed == 0) {
    popup->PopUpAt(left + (role == kCreator ? 45 : 289), top + 184);
  }
}

void TDox_MainWugon::ChooseEntry(int32_t row) {
  // Emptied first, so each early return below leaves no choice and OKClick then does nothing.
  chosenText.clear();
  if (row < 0 || row >= static_cast<int32_t>(popup->rowTexts.size())) return;
  if (step == kCategoryStep) {
    chosenCode = static_cast<uint8_t>(row);
  } else if (step == kWeaponStep) {
    if (row >= kSelfMadeWeaponKinds || qo_Role == nullptr) return;
    const uint8_t code = kWugonWeaponKinds[static_cast<size_t>(row)].code;
    chosenCode = code;
    const Tqo_Role& own = *qo_Role;
    const TSelfMadeCommandState* command = SelfMadeCommand();
    const int32_t required = RequiredBasicArtLevel(command != nullptr ? command->setNumber : 0);
    // The order of the three tests decides which message the player sees: art not equipped, wrong
    // weapon in hand, basic art too low.
    if (own.EquippedArts[code] == 0) {
      PostTicker(GB("此类武功尚未装备"));
      return;
    }
    const uint16_t weapon = own.Equipment[Tqo_Role::kWeaponSlotIndex].item;
    // Codes below 5 need a weapon of the same group in hand. The remaining code, 11, wants an
    // empty hand or an item numbered 18000 to 18999, since 18042 / 1000 is 18.
    const bool fits = code < 5 ? weapon != 0 && WeaponCodeOfItemKind(WugonItemKind(weapon)) == code
                               : weapon == 0 || weapon / 1000 == kPalmItemGroup;
    if (!fits) {
      PostTicker(GB("自创武功必须搭配相对应的武器"));
      return;
    }
    const uint16_t level = own.BasicSkills[code].level;
    if (level < required) {
      PostTicker(BasicArtNameOfCode(code) + GB("等级必须") + std::to_string(required) + GB("级"));
      return;
    }
    // Kept in the shared state because this window is gone by the time HandOverToLights reads it
    // as the weapon level.
    if (TSelfMadeCommandState* state = SelfMadeCommand()) state->artField = level;
  } else {
    if (step == kSoloStep && !artLevels.empty() && row < static_cast<int32_t>(artLevels.size()) &&
        artLevels[static_cast<size_t>(row)] < kMinReferenceLevel) {
      PostTicker(GB("参考武学等级必须60级以上"));
      return;
    }
    chosenCode = static_cast<uint8_t>(row);
  }
  chosenText = popup->rowTexts[static_cast<size_t>(row)];
  if (step >= kSoloStep) {
    // The ids and levels were filled in step with the popup's rows, so one row number serves all
    // three lists.
    if (row < static_cast<int32_t>(artIds.size())) {
      referenceId = static_cast<uint16_t>(artIds[static_cast<size_t>(row)]);
      referenceLevel = static_cast<uint16_t>(artLevels[static_cast<size_t>(row)]);
    }
    if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
  }
}

// Works in two ways. With fill it rebuilds the id, level and text lists together and shows
// low-level arts too, which the popup marks in red. Without fill it touches no list and stops at
// the first art of sufficient level that fits the weapon code. Without a role or a catalogue
// nothing is found, and a fill leaves the popup empty.
bool TDox_MainWugon::CollectReferenceArts(bool fill, uint8_t code) {
  std::vector<std::string> rowTexts;
  if (fill) {
    artIds.clear();
    artLevels.clear();
  }
  bool found = false;
  if (qo_Role != nullptr && KFManager != nullptr) {
    const TVO_KFManager& catalogue = *KFManager;
    for (const ArtRecord& art : qo_Role->Arts) {
      const int32_t id = art.artId;
      if (id == 0) continue;
      if (!fill && art.level < kMinReferenceLevel) continue;
      const uint8_t teachClass = catalogue.ArtTeachClass(id);
      if (IsExcludedReferenceArt(id) || id > 10000 || teachClass == 1 || teachClass == 4 ||
          catalogue.ArtCategory(id) == 1)
        continue;
      // Arts numbered 100 and up are dropped when their power at level 100 reaches 50; lower ids
      // skip this test.
      if (id >= 100 && catalogue.ArtPower(id, 100) >= 50.0) continue;
      const int32_t index = catalogue.ArtIndex(id);
      if (index == -1) continue;
      bool matches = false;
      if (id <= 9999) {
        const KFCatalogueEntry* entry = catalogue.CatalogueEntry(id);
        // The catalogue's kinds are one higher than the weapon codes, so code 11 is looked up as
        // 12.
        matches = entry != nullptr &&
                  std::find(entry->Kinds.begin(), entry->Kinds.end(), code + 1) != entry->Kinds.end();
      } else {
        // Ids above 10000 were skipped earlier, so id 10000 is the one that gets here; it is
        // matched by its index.
        matches = index == code;
      }
      if (!matches) continue;
      found = true;
      if (!fill) return true;
      rowTexts.push_back(catalogue.ArtName(id));
      artIds.push_back(id);
      artLevels.push_back(art.level);
    }
  }
  if (fill) popup->SetRows(std::move(rowTexts));
  return found;
}

void TDox_MainWugon::OKClick() {
  if (chosenText.empty()) return;
  if (step == kCategoryStep) {
    // Row 0 becomes category 1, the solo path, and row 1 category 2. It is worked out before
    // CloseForm, so the next window needs nothing from this one.
    const auto chosenCategory = static_cast<int32_t>(chosenCode + 1);
    CloseForm();
    OpenSelfMadeStep(kWeaponStep, chosenCategory);
    return;
  }
  if (step == kWeaponStep) {
    if (!CollectReferenceArts(false, chosenCode)) {
      PostTicker(GB("身上没有符合此种类的武功或等级不足60级"));
      CloseForm();
      return;
    }
    weaponCode = chosenCode;
    // Hidden and not closed, because SelfChallengePassed still needs this window's category and
    // weapon code.
    HideForm();
    AskSelfChallenge(chosenCode);
    return;
  }
  if (step != kCombinedStep) return;
  if (role == kCreator) {
    const std::string name = StripBlankCodes(editor->Text());
    // The stripped name is written back, as AnswerReferenceAsk reads the editor again when it
    // builds the message.
    editor->SetText(name);
    if (name.empty()) return;
    if (IsInvalidArtName(name)) {
      PostTicker(GB("请正确输入武功名称"));
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
      return;
    }
    if (KFManager != nullptr && KFManager->IsArtNameTaken(name)) return;
  }
  // The partner comes straight here without a name. After a confirmation the question is not asked
  // again.
  if (confirmed == 0) AskReference();
}

void TDox_MainWugon::AskReference() {
  if (HudServices == nullptr) return;
  // The answer comes through the global and not a captured this, since the window may be closed
  // while the question is open.
  HudServices->AskWithTag(0, GB("确定选择参考「") + chosenText + GB("」武功？"), [](bool ok, int32_t) {
    if (Dox_MainWugon != nullptr) Dox_MainWugon->AnswerReferenceAsk(ok);
  });
}

void TDox_MainWugon::AnswerReferenceAsk(bool ok) {
  if (ok) {
    // The own id decides the message. The creator sends the partner's id, the reference and the
    // name; the partner sends the creator's id and the reference alone. An id of 300 travels as
    // the bytes 2C 01 00 00 and a reference of 1000 as E8 03.
    if (static_cast<int32_t>(OwnPersonId()) == creatorId) {
      const std::string name = editor != nullptr ? editor->Text() : std::string();
      SendWugon(kConfirmCode, Int32ToLeBytes(partnerId) + Int16ToLeBytes(referenceId) + name);
      artName = name;
    } else {
      SendWugon(kConfirmCode, Int32ToLeBytes(creatorId) + Int16ToLeBytes(referenceId));
    }
    confirmed = 1;
  }
  // Either answer makes this window modal again; after a refusal the player can choose another
  // art.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(true, this);
}

void TDox_MainWugon::CancelClick() {
  CloseForm();
}

void TDox_MainWugon::CreateClick() {
  if (step == kSoloStep) {
    // This test reads the text as typed, before blanks are stripped, and answers with a message
    // box; the later tests see the stripped name.
    if (IsForbiddenText(editor->Text())) {
      if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("请输入正确名称"));
      return;
    }
    const std::string name = StripBlankCodes(editor->Text());
    editor->SetText(name);
    if (chosenText.empty()) return;
    if (name.empty() || IsInvalidArtName(name)) {
      PostTicker(GB("请正确输入武功名称"));
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
      return;
    }
    if (KFManager != nullptr && KFManager->IsArtNameTaken(name)) {
      PostTicker(GB("武功名称已经有人命名"));
      editor->Clear();
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
      return;
    }
    HandOverToLights(kSelfMadeSolo, weaponCode);
    return;
  }
  if (step != kCombinedStep || role != kCreator || confirmed == 0) return;
  // Stays 0 until SetPartnerChoice has stored the partner's reference, so both sides must have
  // confirmed before the lights are chosen.
  if (otherReferenceId == 0) {
    PostTicker(GB("对方尚未确认"));
    return;
  }
  const TSelfMadeCommandState* command = SelfMadeCommand();
  HandOverToLights(kSelfMadeCombined, static_cast<uint8_t>(command != nullptr ? command->combinedKind : 0));
}

// Copies all the light choice needs into a setup of its own while this window's fields are still
// filled. The other reference is passed for a combined art and is 0 for a solo one.
void TDox_MainWugon::HandOverToLights(uint8_t purpose, uint8_t kind) {
  const TSelfMadeCommandState* command = SelfMadeCommand();
  TLightChoiceSetup setup;
  setup.referenceId = referenceId;
  setup.referenceLevel = referenceLevel;
  setup.weaponLevel = command != nullptr ? command->artField : 0;
  setup.artName = editor != nullptr ? editor->Text() : artName;
  setup.kind = kind;
  setup.purpose = purpose;
  setup.otherReferenceId = purpose == kSelfMadeCombined ? otherReferenceId : 0;
  StartLightChoice(setup);
  // Must come before CloseForm, which would otherwise send the cancel message for an art that is
  // still being made.
  finished = 1;
  CloseForm();
}

void TDox_MainWugon::SelfChallengePassed() {
  if (category == 1) {
    // Copied before CloseForm, so that opening the next step does not depend on the closed window.
    const uint8_t code = weaponCode;
    CloseForm();
    OpenSelfMadeStep(kSoloStep, code);
    return;
  }
  HideForm();
  // The partner's weapon is checked against this kind, and the combined window later lists its
  // reference arts by it.
  if (TSelfMadeCommandState* command = SelfMadeCommand()) command->combinedKind = weaponCode;
  AskForSelfMadePartner();
}

void TDox_MainWugon::SetPartnerChoice(const std::string& data) {
  // The first two bytes are the partner's reference art and the rest is the art name; with just
  // two bytes the name already held is kept.
  otherReferenceId = ByteStringToWord(data);
  otherReferenceName = KFManager != nullptr ? KFManager->ArtName(otherReferenceId) : std::string();
  if (data.size() > 2) artName = data.substr(2);
}

void TDox_MainWugon::AnswerInviteAsk(bool ok) {
  if (ok) {
    if (qo_Cursor != nullptr) {
      // The partner pointer is an armed click, not a targeting pointer: a right click that gives up the
      // pick (which asks again) must leave the question box free to take its answer.
      ScreenCursors().LoadSlot(kPartnerCursorSlot, ResourceRoot + kPartnerCursorFile);
      qo_Cursor->SetKind(kPartnerCursorSlot);
      // The pick goes through the global, so a click made after this window has closed does
      // nothing here.
      qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
        if (Dox_MainWugon != nullptr) Dox_MainWugon->PickPartner();
      });
    }
    return;
  }
  if (TSelfMadeCommandState* command = SelfMadeCommand()) command->combinedKind = 0;
  // Sent explicitly, because CloseForm sends no cancel message from the weapon step.
  SendWugon(kCancelCode, std::string());
  CloseForm();
}

void TDox_MainWugon::PickPartner() {
  // The armed pointer is given up first, whatever was clicked; each retry below arms it again
  // through the invitation question.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  const auto* man =
      dynamic_cast<const Tqo_Man*>(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  // A click on anything but a person known to the manager counts as a miss and brings the question
  // back.
  if (man == nullptr || man->Id() <= 0 || qo_ManManager == nullptr ||
      qo_ManManager->IndexOfId(man->Id()) < 0) {
    AskForSelfMadePartner();
    return;
  }
  if (static_cast<uint32_t>(man->Id()) == OwnPersonId()) return;
  if (man->Team != nullptr) {
    PostTicker(GB("组队状态不能邀请"));
    AskForSelfMadePartner();
    return;
  }
  TSelfMadeCommandState* command = SelfMadeCommand();
  const int32_t kind = command != nullptr ? command->combinedKind : 0;
  // The partner needs a weapon of the same kind as the creator's; empty hands count as code 11.
  if (WeaponCodeOfPersonWeapon(man->WornItems[2].item) != kind) {
    PostTicker(GB("对方装备武器不符"));
    AskForSelfMadePartner();
    return;
  }
  // Four bytes of the person's id and one of the weapon kind.
  SendWugon(kInviteCode, Int32ToLeBytes(man->Id()) + std::string(1, static_cast<char>(kind)));
  PostTicker(GB("讯息已送出，等待对方回应"));
  if (command != nullptr) command->invitePending = 1;
  if (qo_Role != nullptr) qo_Role->ComboArtFlag = 1;
}

bool TDox_MainWugon::IsInvalidNameChar(uint8_t lead, uint8_t trail) {
  // Lead 0xA1 and trail 0x40 make 0xA140, which is the form the table uses.
  const auto code = static_cast<uint16_t>(lead << 8 | trail);
  return std::find(kWugonExcludedCodes.begin(), kWugonExcludedCodes.end(), code) != kWugonExcludedCodes.end();
}

// Walks the name by characters and not by bytes. An empty name passes this loop, so callers test
// for it themselves.
bool TDox_MainWugon::IsInvalidArtName(const std::string& name) {
  if (IsForbiddenText(name)) return true;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<uint8_t>(name[i]);
    if (byte >= 0x80) {
      // A lead byte without its second byte counts as a broken name.
      if (i + 1 >= name.size()) return true;
      if (IsInvalidNameChar(byte, static_cast<uint8_t>(name[i + 1]))) return true;
      // Steps over the second byte, which may itself be below 0x80 and must not be judged as a
      // character of its own.
      ++i;
    } else if (byte == 0 || byte == ' ') {
      return true;
    }
  }
  return false;
}

void TDox_MainWugon::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (step <= kWeaponStep) {
    DrawInterfacePicture(fieldPicture, left + 37, top + 80, true);
    DrawSmallWidgetText(left + 72, top + 40, 1, kColourBlue, 0, 200, kWugonLineHeight, title);
    DrawSmallWidgetText(left + 47, top + 89, 1, kColourYellow, 0, 160, kWugonLineHeight, chosenText);
    return;
  }
  if (step == kSoloStep) {
    DrawInterfacePicture(fieldPicture, left + 48, top + 121, true);
    DrawInterfacePicture(fieldPicture, left + 48, top + 200, true);
    DrawWidgetText(2, left + 72, top + 50, 1, kWugonTextColour, 0, 200, kWugonLineHeight, title);
    DrawSmallWidgetText(left + 96, top + 100, 1, kColourBlue, 0, 160, kWugonLineHeight, GB("自创参考武功"));
    DrawSmallWidgetText(left + 96, top + 180, 1, kColourBlue, 0, 160, kWugonLineHeight, GB("自创武功命名"));
    DrawSmallWidgetText(left + 58, top + 130, 1, kColourYellow, 0, 160, kWugonLineHeight, chosenText);
    return;
  }
  // The combined window has the creator on the left and the partner on the right for both players.
  // The viewer's own reference heading is blue and the other's grey, and the field picture is
  // drawn on the viewer's side.
  const bool creator = role == kCreator;
  DrawInterfacePicture(fieldPicture, left + (creator ? 38 : 282), top + 158, true);
  if (creator) DrawInterfacePicture(fieldPicture, left + 38, top + 232, true);
  DrawInterfacePicture(picture25, left + (creator ? 357 : 113), top + 275, true);
  DrawInterfacePicture(picture16, left + (creator ? 336 : 92), top + 305, true);
  // The creator's side already has the real create button in the left column, so the second
  // picture is painted for the partner alone.
  if (!creator) DrawInterfacePicture(picture16, left + 336, top + 305, true);
  DrawWidgetText(2, left + 150, top + 35, 1, kWugonTextColour, 0, 300, kWugonLineHeight, title);
  DrawSmallWidgetText(left + CentredInBand(72, creatorName), top + 102, 1, kWugonTextColour, 0, 128,
                      kWugonLineHeight, creatorName);
  DrawSmallWidgetText(left + CentredInBand(316, partnerName), top + 102, 1, kWugonTextColour, 0, 128,
                      kWugonLineHeight, partnerName);
  const std::string reference = GB("自创参考武功");
  const std::string naming = GB("自创武功命名");
  DrawSmallWidgetText(left + 88, top + 138, 1, creator ? kColourBlue : kWugonGrey, 0, 160, kWugonLineHeight,
                      reference);
  DrawSmallWidgetText(left + 333, top + 138, 1, creator ? kWugonGrey : kColourBlue, 0, 160, kWugonLineHeight,
                      reference);
  DrawSmallWidgetText(left + 88, top + 212, 1, kColourBlue, 0, 160, kWugonLineHeight, naming);
  DrawSmallWidgetText(left + 333, top + 212, 1, kWugonGrey, 0, 160, kWugonLineHeight, naming);
  // The viewer's own choice is in chosenText and the other's in otherReferenceName, so the two
  // swap sides with the role.
  const std::string& creatorReference = creator ? chosenText : otherReferenceName;
  const std::string& partnerReference = creator ? otherReferenceName : chosenText;
  DrawSmallWidgetText(left + 48, top + 167, 1, kColourYellow, 0, 160, kWugonLineHeight, creatorReference);
  DrawSmallWidgetText(left + 293, top + 167, 1, kColourYellow, 0, 160, kWugonLineHeight, partnerReference);
  DrawSmallWidgetText(left + 295, top + 241, 1, kColourYellow, 0, 160, kWugonLineHeight, artName);
  // The creator has the editor in this place, so the name is painted on the left for the partner
  // alone.
  if (!creator)
    DrawSmallWidgetText(left + 48, top + 241, 1, kColourYellow, 0, 160, kWugonLineHeight, artName);
}

void TDox_MainWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

// --- Openers --------------------------------------------------------------------------------------------

TDox_MainWugon* OpenSelfMadeStep(uint8_t step, int32_t value, const std::string& data) {
  if (qo_MenuHandler == nullptr) return nullptr;
  // Closing an unfinished solo or creator's window this way also sends its cancel message.
  if (Dox_MainWugon != nullptr) Dox_MainWugon->CloseForm();
  auto* window = new TDox_MainWugon(step, value);
  // Set before Open, so that callbacks going through the global find the new window. The caller
  // must not delete the result; CloseForm queues it for freeing in the manager.
  Dox_MainWugon = window;
  qo_MenuHandler->AddWindow(window);
  window->Open(data);
  return window;
}

void AskForSelfMadePartner() {
  if (HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("请邀请合体技对象"), [](bool ok, int32_t) {
    // Asked anew after each failed pick. If the window has closed in the meantime the answer is
    // dropped.
    if (Dox_MainWugon != nullptr) Dox_MainWugon->AnswerInviteAsk(ok);
  });
}
