// The name input of the social features with its drop-down of friends or organisations.
#include "features/organisations/social_text_input.h"

#include <utility>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "features/organisations/friends_file.h"
#include "features/organisations/pick_list.h"
#include "link/game_state_hooks.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/standard_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// A modal box asks for a name and hands the typed text to a stored callback. AskName resets the
// box and stores prompt, callback and list kind; OK or Cancel then ends modality, runs the
// callback and closes the list. The drop-down list is a separate window, made on first use and
// refilled at each opening, and a pick is copied into the editor. nameListOpen decides whether the
// next press of the drop-down button opens or closes the list, and AskName clears it for each new
// question.
constexpr int32_t kMaxNameBytes = 16;
constexpr int32_t kEditorTop = 107;
constexpr int32_t kEditorLeftAlone = 20;
// Moved left to make room for the drop-down button: the 140-pixel editor then ends at 152, clear
// of the button at 161.
constexpr int32_t kEditorLeftWithList = 12;
// A player id of 300 or less is none that a friend can have on line.
constexpr int32_t kLastReservedPlayerId = 300;

// Windows made through this factory do not become fy_TextInputForm; only the maker in
// InstallSocialTextInput sets that pointer.
const bool kTextInputRegistered =
    RegisterWindowFactory("Tfy_TextInputForm", []() -> Tqo_GrBasic* { return new Tfy_TextInputForm; });

}  // namespace

Tfy_TextInputForm* fy_TextInputForm = nullptr;

Tfy_TextInputForm::Tfy_TextInputForm() : TStandardDialog(300, 200, 194, 195, "add001", true) {
  okButton = AddButton(30, 149, "yes001", [this] { OkClick(); });
  cancelButton = AddButton(112, 149, "yes002", [this] { CancelClick(); });
  okButton->SetTextColor(kColourYellow);
  cancelButton->SetTextColor(kColourYellow);
  dropDownButton = new Tqo_Button(this);
  dropDownButton->SetBounds(161, 114, 16, 20);
  dropDownButton->pictureId = FindInterfacePictureId("lvr006");
  dropDownButton->onPress = [this](TObject*, TShiftState, int32_t) { ToggleNameList(); };
  editor = new Tqo_Editor(this);
  editor->SetBounds(kEditorLeftAlone, kEditorTop, 140, 32);
  editor->SetMaxLength(kMaxNameBytes);
  editor->SetTextColor(kColourYellow);
  editor->caretPicture = FindInterfacePictureId("crt007");
  editor->pictureId = FindInterfacePictureId("yes003");
  editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { EnterPressed(); };
}

Tfy_TextInputForm::~Tfy_TextInputForm() {
  // The list is registered as a window of its own and is not a child, so it is freed here. It may
  // never have been made, and deleting null does nothing.
  delete nameList;
  if (fy_TextInputForm == this) fy_TextInputForm = nullptr;
}

void Tfy_TextInputForm::AskName(const std::string& prompt, TNameListKind newKind, TTextAnswer answer) {
  Reset();
  editor->SetAlignment(0);
  editor->SetNumeric(false);
  editor->Clear();
  ShowModalFocused(editor);
  textAnswer = std::move(answer);
  text = prompt;
  PlaceText(prompt);
  okButton->state = 0;
  // With None the button is hidden. ToggleNameList treats every kind but Organisations as friends,
  // so hiding the button is what keeps a plain question from offering a list.
  const bool offersList = newKind != TNameListKind::None;
  editor->SetLeft(offersList ? kEditorLeftWithList : kEditorLeftAlone);
  dropDownButton->SetVisible(offersList);
  kind = newKind;
}

void Tfy_TextInputForm::Reset() {
  nameListOpen = false;
  // The flag is cleared even when no list was made yet; the rest needs the list.
  if (nameList == nullptr) return;
  nameList->selectedIndex = 0;
  nameList->topIndex = 0;
  nameList->PlaceThumb();
}

void Tfy_TextInputForm::ToggleNameList() {
  const bool wasOpen = nameListOpen;
  nameListOpen = !nameListOpen;
  if (wasOpen) {
    CloseNameList();
    return;
  }
  if (nameList == nullptr) {
    nameList = new Tfy_AirLightList("add007");
    // The list receives the address of this pointer. The destructor deletes through nameList, so
    // it must hold either a living list or null.
    nameList->forgetOnDestroy = &nameList;
    nameList->onPick = [this](int32_t index) { PickName(index); };
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(nameList);
    SetWindowOwner(nameList, this);
  }
  // Placed anew at each opening, relative to the box: with the box at 300, 200 the list opens at
  // 500, 100.
  nameList->SetLeft(left + 200);
  nameList->SetTop(top - 100);
  nameList->visibleRows = kVisibleNames;
  if (kind == TNameListKind::Organisations) {
    FillFromOrganisations();
  } else {
    FillFromFriends();
    nameList->twoColumns = true;
  }
  nameList->Open(TPickPurpose::Name);
}

void Tfy_TextInputForm::FillFromOrganisations() {
  if (nameList == nullptr) return;
  nameList->ClearItems();
  if (qo_OrgManager == nullptr) return;
  for (int32_t slot = 0; slot < Tqo_OrgManager::kCapacity; ++slot) {
    // Empty slots are skipped, so an item's index in the list is not the organisation's slot.
    if (const Tqo_Organization* org = qo_OrgManager->GetOrganization(slot)) nameList->AddItem(org->GetName());
  }
}

void Tfy_TextInputForm::FillFromFriends() {
  if (nameList == nullptr) return;
  nameList->ClearItems();
  const TFriendNames friends = LoadFriendNames(OwnRoleId());
  for (const std::string& name : friends.names) {
    // A name the player manager does not know is listed plain, and a player with an id above 300
    // gets the on-line mark. One found with a lower id is not listed. A slot of 0 or more implies
    // that the manager exists, so the next line may use it.
    const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
    const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
    if (player == nullptr) {
      nameList->AddItem(name);
    } else if (player->Id > kLastReservedPlayerId) {
      nameList->AddItem(name, GB("[上线中]"));
    }
  }
  // The names that could be read stay in the list; the ticker only tells the player that some may
  // be lacking.
  if (!friends.complete) PostTicker(GB("读档不完整"));
}

void Tfy_TextInputForm::PickName(int32_t index) {
  if (nameList == nullptr || index < 0 || index >= static_cast<int32_t>(nameList->items.size())) return;
  // The names are GB text whatever the interface: the editor gets the item as listed.
  pickedListText = nameList->items[static_cast<size_t>(index)];
  editor->SetText(pickedListText);
  // Cleared together with the close, so that the next press of the button opens the list again.
  nameListOpen = false;
  nameList->Close();
}

void Tfy_TextInputForm::CloseNameList() {
  if (nameList != nullptr) nameList->Close();
}

void Tfy_TextInputForm::OkClick() {
  // Modality ends before the callback runs, so a callback that opens another modal window does not
  // have it undone here.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  const std::string answered = editor->Text();
  pickedListText.clear();
  // The callback is run from a copy because it may call AskName, which replaces textAnswer while
  // the old function is still running.
  const TTextAnswer answer = textAnswer;
  if (answer) answer(true, answered);
  CloseNameList();
}

void Tfy_TextInputForm::CancelClick() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  const TTextAnswer answer = textAnswer;
  if (answer) answer(false, std::string());
  CloseNameList();
}

void Tfy_TextInputForm::EnterPressed() {
  // Enter goes through the button's own mouse handling, not straight to OkClick, so both ways of
  // confirming share one path.
  okButton->MouseDown(0, 0, 0);
}

void InstallSocialTextInput() {
  SetStandardWindowMaker(TStandardWindow::SocialTextInputForm, []() -> Tqo_GrBasic* {
    fy_TextInputForm = new Tfy_TextInputForm;
    return fy_TextInputForm;
  });
}
