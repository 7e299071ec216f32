// The headquarters arrangement window: its catalogue and stock, tools, finish and cancel, the template
// chooser steps, and the arrangement messages 147/4, 147/5 and 147/7.
#include "features/housing/hq_zone_work_form.h"

#include <algorithm>

#include "common/code_tables.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/ranges.h"
#include "features/housing/housing_lists.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the arranging of a headquarters: kinds are picked from the shown map's catalogue, a tool is
// chosen, and the work ends in a sent arrangement or a cancel. The window holds the choices and
// counts, while the working pieces are reached through HousingServices. On template maps two
// buttons save and load templates instead, through the shared chooser, whose callbacks find the
// window by the pointer below. A save or load that succeeds ends in Finish, which releases the
// window, returns to play mode and sends the pieces.
TLir_ZoneWorkForm* Lir_ZoneWorkForm = nullptr;

namespace {

constexpr uint8_t kHqPlayMode = 6;
constexpr uint8_t kHqEditMode = 7;
// FillList and ChooseLoadSlot both pad names to this width, so the numbers line up: a 4-byte name
// is followed by 8 spaces.
constexpr int32_t kHqNameColumn = 12;
// The load chooser's slot name is centred around this x, 4 pixels a byte.
constexpr int32_t kHqTemplateNameCentre = 127;
constexpr uint16_t kHqTemplateNameColour = 0xF800;

const bool kZoneWorkFormRegistered =
    RegisterWindowFactory("TLir_ZoneWorkForm", []() -> Tqo_GrBasic* { return new TLir_ZoneWorkForm; });

// The maps 9606-9614 as the template chooser's title names them.
constinit const TextTable<0, TAltarTemplates::kMaps> kHqTemplateMapNames{"一号总坛", "二号总坛", "三号总坛",
                                                                         "四号总坛", "五号总坛", "六号总坛",
                                                                         "七号总坛", "八号总坛", "九号总坛"};

std::string HqPictureName(const char* name, bool simplifiedSuffix) {
  // With the suffix asked for and simplified Chinese in use, "Mav002" becomes "Mav002s". Pictures
  // such as "Scr001" are requested without it and keep one name in every language.
  return simplifiedSuffix && IsSimplifiedChinese(true) ? std::string(name) + "s" : std::string(name);
}

Tqo_Button* HqWorkButton(TLir_ZoneWorkForm* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                         void (TLir_ZoneWorkForm::*press)()) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->SetVisible(true);
  // The handler looks the window up when pressed instead of keeping its pointer, so a click after
  // Release has cleared the global does nothing.
  button->onClick = [press](TObject*, int32_t) {
    if (Lir_ZoneWorkForm != nullptr) (Lir_ZoneWorkForm->*press)();
  };
  return button;
}

void HqSetPicture(Tqo_Button* button, const char* name, bool simplifiedSuffix) {
  button->pictureId = FindInterfacePictureId(HqPictureName(name, simplifiedSuffix));
}

void HqSetSceneMode(uint8_t mode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = mode;
}

// The counter of the entry in `balances` for the piece kind, in every catalogue that holds the kind as
// a base kind: +1 or -1.
void HqCountBase(THqCatalogue catalogue, std::span<int32_t> balances, int32_t kind, int32_t step) {
  const std::span<const THqCatalogueEntry> entries = HqCatalogues().Entries(catalogue);
  // Bounded by both sizes, so a catalogue longer than its counters cannot write past them.
  for (size_t i = 0; i < entries.size() && i < balances.size(); ++i) {
    if (entries[i].BaseKind == kind) balances[i] = static_cast<int32_t>(int64_t{balances[i]} + step);
  }
}

// The span views the form's own array, so writing through it changes the form. The value None
// gives an empty span.
std::span<int32_t> HqBalances(TLir_ZoneWorkForm& form, THqCatalogue catalogue) {
  switch (catalogue) {
    case THqCatalogue::A:
      return form.balanceA;
    case THqCatalogue::B:
      return form.balanceB;
    case THqCatalogue::C:
      return form.balanceC;
    case THqCatalogue::None:
      break;
  }
  return {};
}

constexpr THqCatalogue kHqAllCatalogues[] = {THqCatalogue::A, THqCatalogue::B, THqCatalogue::C};

}  // namespace

// --- Arrangement messages ----------------------------------------------------------------------------

bool HqPieceGoesIntoArrangement(int32_t map, int32_t kind, int32_t i) {
  // Kind 0 is an empty entry; the two ranges are the kinds whose click opens the holy-beast menu
  // in TLir_NPCModule::UsePiece.
  if (kind == 0 || Within(kind, 93, 97) || Within(kind, 160, 162)) return false;
  // Elsewhere than at i 90, kind 42 goes in, unless the map is a template map.
  if (kind == 42 && i == 90) return false;
  // Kind 120, for example, is left out on a template map but sent on the others.
  if (IsTemplateMap(map) && (kind == 42 || Within(kind, 105, 154))) return false;
  return true;
}

void SendHqArrangement(int32_t map, const std::vector<THqWorkingPiece>& pieces) {
  if (qo_MsgSender == nullptr) return;
  std::string fields;
  for (const THqWorkingPiece& piece : pieces) {
    if (!HqPieceGoesIntoArrangement(map, piece.Kind, piece.I)) continue;
    // Three bytes a piece, the low byte of each value: kind 42 at (30, 7) adds the bytes 42, 30
    // and 7.
    fields += static_cast<char>(piece.Kind & 0xFF);
    fields += static_cast<char>(piece.I & 0xFF);
    fields += static_cast<char>(piece.J & 0xFF);
  }
  // Sent even when no piece passed the filter, as an arrangement without fields.
  qo_MsgSender->SendZoneItemCmd(5, static_cast<uint16_t>(map), fields);
}

void RequestHqArrangement() {
  const int32_t map = TLir_ZoneWorkForm::ShownMap();
  if (IsHqMap(map)) {
    // This only asks the server; the window is not opened here.
    if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(4, static_cast<uint16_t>(map), std::string());
  } else {
    PostTicker(GB("在总坛内才能布置"));
  }
}

// Cancel, RemoveTool, GridPressed, SaveTemplate and LoadTemplate return at once while the chooser
// shows. Finish does not ask, as it is also reached from the chooser's answer.
bool HqChooserOpen() {
  return B_ChooseForm != nullptr && B_ChooseForm->visible;
}

TLir_ZoneWorkForm* MakeZoneWorkForm() {
  // Calling again while a window exists returns that window, with its choices as they are.
  if (Lir_ZoneWorkForm != nullptr) return Lir_ZoneWorkForm;
  if (qo_MenuHandler == nullptr) return nullptr;
  // The constructor runs while the global is still null, so code called from it cannot reach the
  // window that way.
  Lir_ZoneWorkForm = new TLir_ZoneWorkForm;
  qo_MenuHandler->AddWindow(Lir_ZoneWorkForm);
  Lir_ZoneWorkForm->SetVisible(true);
  return Lir_ZoneWorkForm;
}

// --- The window ----------------------------------------------------------------------------------------

TLir_ZoneWorkForm::TLir_ZoneWorkForm() {
  SetBounds(660, 70, 140, 270);
  backgroundPicture = FindInterfacePictureId("Mav001");
  catalogueList = new TLir_ListBox5(this);
  catalogueList->SetBounds(10, 0, 250, 180);
  catalogueList->SetVisible(true);
  catalogueList->SetAutoSize(false);
  catalogueList->SetRowHeight(18);
  // Decided once and kept for the window's life, so the pictures chosen below and the actions
  // behind the two buttons stay in step even if the shown map changes.
  templateButtons = IsTemplateMap(ShownMap());
  pageUpButton = HqWorkButton(this, 119, 200, 17, 20, &TLir_ZoneWorkForm::PageUp);
  HqSetPicture(pageUpButton, "Scr001", false);
  pageDownButton = HqWorkButton(this, 119, 220, 17, 20, &TLir_ZoneWorkForm::PageDown);
  HqSetPicture(pageDownButton, "Scr002", false);
  finishButton = HqWorkButton(this, 5, 200, 57, 20, &TLir_ZoneWorkForm::Finish);
  HqSetPicture(finishButton, "Mav002", true);
  undoButton = HqWorkButton(this, 62, 200, 57, 20, &TLir_ZoneWorkForm::UndoOrSaveTemplate);
  HqSetPicture(undoButton, templateButtons ? "Btn_AR" : "Mav003", true);
  removeButton = HqWorkButton(this, 5, 220, 57, 20, &TLir_ZoneWorkForm::RemoveTool);
  HqSetPicture(removeButton, "Mav004", true);
  moveButton = HqWorkButton(this, 62, 220, 57, 20, &TLir_ZoneWorkForm::MoveOrLoadTemplate);
  HqSetPicture(moveButton, templateButtons ? "Btn_AL" : "Mav005", true);
  gridButton = HqWorkButton(this, 5, 240, 130, 20, &TLir_ZoneWorkForm::GridPressed);
  HqSetPicture(gridButton, "Mav006", true);
  closeButton = HqWorkButton(this, 123, 0, 17, 17, &TLir_ZoneWorkForm::Cancel);
  HqSetPicture(closeButton, "cls002", false);
  // Comes after the buttons are made, because HqWorkButton shows each one.
  if (templateButtons) HidePageButtons();
  FillList();
  // The result is not needed: a file that cannot be used leaves the default templates, and the
  // window works with those.
  templates.Load(TAltarTemplates::FileName());
}

TLir_ZoneWorkForm::~TLir_ZoneWorkForm() {
  if (Lir_ZoneWorkForm == this) Lir_ZoneWorkForm = nullptr;
}

int32_t TLir_ZoneWorkForm::ShownMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

THqCatalogue TLir_ZoneWorkForm::ShownCatalogue() {
  // Worked out anew at each call from the map and the siege state, so an entry index holds only
  // while both stay the same.
  return CatalogueOfMap(ShownMap(), InHqSiege());
}

void TLir_ZoneWorkForm::SetVisible(bool flag) {
  Tqo_Form::SetVisible(flag);
  // Runs after the base call, so the page buttons end up hidden whatever that call did to them.
  if (pagesHidden) HidePageButtons();
}

void TLir_ZoneWorkForm::HidePageButtons() {
  // Remembered so that SetVisible hides the buttons again each time the window is shown.
  pagesHidden = true;
  pageUpButton->SetVisible(false);
  pageDownButton->SetVisible(false);
}

void TLir_ZoneWorkForm::FillList() {
  catalogueList->Clear();
  // Each entry gets a row, even with no stock, so a row number is also the entry's index;
  // SelectEntry relies on that.
  for (const THqCatalogueEntry& entry : HqCatalogues().Entries(ShownCatalogue())) {
    catalogueList->AddItem(Format("%-*s%d", kHqNameColumn, entry.Name.Gb().c_str(), entry.Stock));
  }
}

void TLir_ZoneWorkForm::SelectEntry(int32_t index) {
  const std::span<const THqCatalogueEntry> entries = HqCatalogues().Entries(ShownCatalogue());
  // The negative test comes before the cast, which would turn -1 into a huge index. A press
  // outside the entries leaves the choice as it was.
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return;
  const THqCatalogueEntry& entry = entries[static_cast<size_t>(index)];
  // Choosing the same entry again keeps the variant reached with NextVariant; going on would reset
  // it to the base kind.
  if (entry.BaseKind == selectedBase) return;
  // An entry without stock clears the current choice instead of leaving the earlier kind selected.
  if (entry.Stock <= 0) {
    SelectKind(0);
    return;
  }
  if (HousingServices != nullptr) HousingServices->SetHeadquartersEditingArmed(true);
  SelectKind(entry.BaseKind);
}

void TLir_ZoneWorkForm::SelectKind(int32_t kind) {
  selectedKind = kind;
  // Kind 0 means nothing is chosen and needs no look-up; any other kind is traced to its base in
  // the shown catalogue.
  selectedBase = kind == 0 ? 0 : BaseKindOf(kind);
  if (HousingServices != nullptr) HousingServices->HeadquartersKindChosen(kind);
}

void TLir_ZoneWorkForm::SetStock(int32_t kind, int32_t amount) {
  // The stock of 75 and 77 is kept under 76 and 78, the same pairing the store window uses for
  // names.
  if (kind == 75) kind = 76;
  if (kind == 77) kind = 78;
  for (THqCatalogue catalogue : kHqAllCatalogues) {
    for (THqCatalogueEntry& entry : HqCatalogues().Entries(catalogue)) {
      // There is no early exit: every entry with this base kind, in all three catalogues, gets the
      // amount. TakeFromStock and ReturnToStock change the shown catalogue only.
      if (entry.BaseKind == kind) entry.Stock = amount;
    }
  }
  FillList();
}

bool TLir_ZoneWorkForm::TakeFromStock(int32_t kind) {
  const std::span<THqCatalogueEntry> entries = HqCatalogues().Entries(ShownCatalogue());
  for (THqCatalogueEntry& entry : entries) {
    // Compares base kinds, so the caller passes the base of a variant; a number that is no entry's
    // base takes nothing and gives false.
    if (entry.BaseKind != kind) continue;
    // Refused before the decrement, so taking never brings the stock below zero.
    if (entry.Stock <= 0) return false;
    --entry.Stock;
    FillList();
    return true;
  }
  FillList();
  return false;
}

void TLir_ZoneWorkForm::ReturnToStock(int32_t kind) {
  for (THqCatalogueEntry& entry : HqCatalogues().Entries(ShownCatalogue())) {
    if (entry.BaseKind != kind) continue;
    // Added in 64 bits and capped, so a full counter stays at its maximum instead of overflowing.
    entry.Stock = static_cast<int32_t>(std::min<int64_t>(int64_t{entry.Stock} + 1, INT32_MAX));
    break;
  }
  FillList();
}

int32_t TLir_ZoneWorkForm::BaseKindOf(int32_t kind) const {
  return HqCatalogues().BaseKindOf(ShownCatalogue(), kind);
}

int32_t TLir_ZoneWorkForm::VariantCount(int32_t baseKind) const {
  const THqCatalogue catalogue = ShownCatalogue();
  const int32_t entry = HqCatalogues().EntryOfBase(catalogue, baseKind);
  // A base kind that the shown catalogue lacks has 0 variants, which makes NextVariant do nothing.
  return entry < 0 ? 0 : HqCatalogues().Entries(catalogue)[static_cast<size_t>(entry)].Variants;
}

void TLir_ZoneWorkForm::NextVariant() {
  if (selectedKind == 0 || selectedBase == 0) return;
  const int32_t count = VariantCount(selectedBase);
  // Also keeps the remainders below from dividing by zero.
  if (count <= 0) return;
  // Paired kinds switch to their partner and never reach the stepping below.
  const int32_t paired = THqCatalogues::PairedKind(selectedKind);
  if (paired != 0) {
    SelectKind(paired);
    return;
  }
  // Steps through the variants and wraps: with base 10 and 4 variants, kind 11 gives 12, and kind
  // 13 has offset 3, so the next is (3 + 1) % 4 = 0, back to 10.
  const int32_t variant = (selectedKind - selectedBase) % count;
  SelectKind(selectedBase + (variant + 1) % count);
}

void TLir_ZoneWorkForm::Release() {
  // Cleared first, so button handlers and chooser callbacks find no window from here on.
  if (Lir_ZoneWorkForm == this) Lir_ZoneWorkForm = nullptr;
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->RemoveWindow(this);
  // Release is reached from this window's own button handlers, so the freeing is queued. Finish
  // and Cancel go on after it but use no member of the window.
  qo_MenuHandler->QueueFree(this);
}

void TLir_ZoneWorkForm::Finish() {
  Release();
  THousingServices* housing = HousingServices;
  if (housing != nullptr) {
    // The grid is rebuilt and editing disarmed before the scene returns to play mode.
    housing->RebuildHeadquartersEditWalkGrid();
    housing->SetHeadquartersEditingArmed(false);
  }
  HqSetSceneMode(kHqPlayMode);
  // The pieces are read from the housing service at this moment, so changes to them must be made
  // before Finish is called.
  SendHqArrangement(
      ShownMap(), housing != nullptr ? housing->HeadquartersWorkingPieces() : std::vector<THqWorkingPiece>());
}

void TLir_ZoneWorkForm::Cancel() {
  if (HqChooserOpen()) return;
  Release();
  HqSetSceneMode(kHqPlayMode);
  // Command 7 goes out without fields in place of an arrangement, and the housing service then
  // rebuilds the headquarters instead of keeping the working pieces.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(7, 0, std::string());
  if (HousingServices != nullptr) HousingServices->RebuildHeadquartersFromFloor();
}

void TLir_ZoneWorkForm::PageUp() {
  // Never goes below page 0; the selected row is dropped with the page.
  page = std::max(page - 1, 0);
  catalogueList->selected = -1;
}

void TLir_ZoneWorkForm::PageDown() {
  if (page < INT32_MAX) ++page;
  catalogueList->selected = -1;
}

void TLir_ZoneWorkForm::RemoveTool() {
  if (HqChooserOpen()) return;
  tool = kRemove;
  if (HousingServices != nullptr) HousingServices->SetHeadquartersEditingArmed(true);
}

void TLir_ZoneWorkForm::MoveTool() {
  tool = kMove;
  if (HousingServices != nullptr) HousingServices->SetHeadquartersEditingArmed(true);
}

void TLir_ZoneWorkForm::GridPressed() {
  if (HqChooserOpen() || HousingServices == nullptr) return;
  // Rebuilt before the overlay is switched, so the overlay does not start from an older grid.
  HousingServices->RebuildHeadquartersEditWalkGrid();
  HousingServices->SwitchHeadquartersGridOverlay();
}

void TLir_ZoneWorkForm::UndoOrSaveTemplate() {
  // The same button has two uses: on a template map it saves, elsewhere it takes back the last
  // step. MoveOrLoadTemplate is split the same way.
  if (templateButtons) {
    SaveTemplate();
  } else if (HousingServices != nullptr) {
    HousingServices->UndoHeadquartersArrangeStep();
  }
}

void TLir_ZoneWorkForm::MoveOrLoadTemplate() {
  if (templateButtons) {
    LoadTemplate();
  } else {
    MoveTool();
  }
}

// --- Templates -------------------------------------------------------------------------------------------

int32_t TLir_ZoneWorkForm::TemplateMapIndex() {
  const int32_t index = ShownMap() - TAltarTemplates::kFirstMap;
  // Map 9608 gives index 2, and 9615 would give 9 and is refused. Throwing here keeps a bad index
  // away from the table of map names.
  if (index < 0 || index >= TAltarTemplates::kMaps) throw ERangeError(Format("template map index %d", index));
  return index;
}

namespace {

// The chooser opened for the templates of the shown map, one entry per slot.
void HqOpenTemplateChooser(const std::string& title, int32_t layout, TChooseEvent chosen,
                           TChooseAnswerEvent answer) {
  TB_ChooseForm::EnsureCreated();
  if (B_ChooseForm == nullptr) return;
  B_ChooseForm->Open(title, std::move(answer));
  std::vector<std::string> entries;
  // The labels read 1 to 10, but the slot handed to the callbacks is used unchanged as a template
  // slot, which runs from 0 to 9.
  for (int32_t slot = 1; slot <= TAltarTemplates::kSlots; ++slot) entries.push_back(Format("%d", slot));
  B_ChooseForm->ShowHoldChoice(layout, std::move(chosen), entries);
}

}  // namespace

void TLir_ZoneWorkForm::SaveTemplate() {
  if (HqChooserOpen()) return;
  // Taken before anything is changed, so on a map without templates the exception leaves the tool
  // and slot as they were.
  const int32_t mapIndex = TemplateMapIndex();
  tool = kSaveTemplate;
  // No slot is chosen yet; ChooseSaveSlot sets it when the player picks an entry.
  templateSlot = -1;
  if (HousingServices != nullptr) HousingServices->SetHeadquartersEditingArmed(false);
  HqOpenTemplateChooser(
      GB("储存总坛布置:") + kHqTemplateMapNames[mapIndex], 1,
      [](TObject*, int32_t slot) {
        // The window may be released while the chooser is still open, so the callbacks go through
        // the global and do nothing once it is null.
        if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->ChooseSaveSlot(slot);
      },
      [](TObject* sender, bool ok, int32_t /*index*/) {
        if (Lir_ZoneWorkForm == nullptr) return;
        const auto* chooser = static_cast<TB_ChooseForm*>(sender);
        // The name is read at OK, so it includes the player's edits. A refusal needs no clean-up,
        // because saving has not altered the catalogue list.
        if (ok) Lir_ZoneWorkForm->ConfirmSave(chooser->nameEditor->Text());
      });
}

void TLir_ZoneWorkForm::ChooseSaveSlot(int32_t slot) {
  templateSlot = slot;
  // The slot's present name is offered for editing, so pressing OK without typing keeps it.
  if (B_ChooseForm != nullptr) B_ChooseForm->nameEditor->SetText(templates.Name(TemplateMapIndex(), slot));
}

void TLir_ZoneWorkForm::ConfirmSave(const std::string& name) {
  const int32_t mapIndex = TemplateMapIndex();
  const int32_t map = ShownMap();
  std::vector<TAltarPiece> kept;
  const std::vector<THqWorkingPiece> working = HousingServices != nullptr
                                                   ? HousingServices->HeadquartersWorkingPieces()
                                                   : std::vector<THqWorkingPiece>();
  for (const THqWorkingPiece& piece : working) {
    // The same filter as in SendHqArrangement, so a template holds only pieces that an arrangement
    // for this map would send.
    if (!HqPieceGoesIntoArrangement(map, piece.Kind, piece.I)) continue;
    kept.push_back(
        {static_cast<int16_t>(piece.Kind), static_cast<int16_t>(piece.I), static_cast<int16_t>(piece.J)});
  }
  templates.StorePieces(mapIndex, templateSlot, kept);
  templates.SetName(mapIndex, templateSlot, name);
  // A file that cannot be written raises EInOutError and ends the save here: the file keeps the
  // templates it had, nothing is sent and the window stays open.
  templates.Save(TAltarTemplates::FileName());
  // Saving also ends the arranging: the window goes and the working pieces are sent to the server.
  Finish();
}

void TLir_ZoneWorkForm::LoadTemplate() {
  if (HqChooserOpen()) return;
  const int32_t mapIndex = TemplateMapIndex();
  tool = kLoadTemplate;
  templateSlot = -1;
  // Editing is disarmed as the chooser opens; the remove and move tools arm it again.
  if (HousingServices != nullptr) HousingServices->SetHeadquartersEditingArmed(false);
  HqOpenTemplateChooser(
      GB("读取总坛布置:") + kHqTemplateMapNames[mapIndex], 2,
      [](TObject*, int32_t slot) {
        if (Lir_ZoneWorkForm != nullptr) Lir_ZoneWorkForm->ChooseLoadSlot(slot);
      },
      [](TObject*, bool ok, int32_t /*index*/) {
        if (Lir_ZoneWorkForm == nullptr) return;
        if (ok) {
          Lir_ZoneWorkForm->ConfirmLoad();
        } else {
          // Choosing a slot replaced the stock rows in the list, so a refusal has to restore them.
          Lir_ZoneWorkForm->CancelLoad();
        }
      });
}

// Works out what would be left after loading: stock, plus the pieces now placed, minus the pieces
// of the template. With 2 in stock and 3 placed, a template needing 5 leaves 0, while one needing
// 6 leaves -1 and is refused by ConfirmLoad.
void TLir_ZoneWorkForm::ComputeBalance() {
  for (THqCatalogue catalogue : kHqAllCatalogues) {
    const std::span<int32_t> balances = HqBalances(*this, catalogue);
    // Counters beyond the catalogue's entries stay 0, so they can never read as a shortage.
    std::fill(balances.begin(), balances.end(), 0);
    const std::span<const THqCatalogueEntry> entries = HqCatalogues().Entries(catalogue);
    // Bounded by the catalogue alone, so each counter array must be at least as long as its
    // catalogue.
    for (size_t i = 0; i < entries.size(); ++i) balances[i] = entries[i].Stock;
  }
  // The placed pieces count as available because loading replaces them.
  const std::vector<THqWorkingPiece> working = HousingServices != nullptr
                                                   ? HousingServices->HeadquartersWorkingPieces()
                                                   : std::vector<THqWorkingPiece>();
  for (const THqWorkingPiece& piece : working) {
    if (piece.Kind == 0) continue;
    for (THqCatalogue catalogue : kHqAllCatalogues)
      HqCountBase(catalogue, HqBalances(*this, catalogue), piece.Kind, 1);
  }
  // Needs a chosen slot: with templateSlot at -1, Pieces throws ERangeError.
  for (const TAltarPiece& piece : templates.Pieces(TemplateMapIndex(), templateSlot)) {
    if (piece.Kind == 0) continue;
    for (THqCatalogue catalogue : kHqAllCatalogues)
      HqCountBase(catalogue, HqBalances(*this, catalogue), piece.Kind, -1);
  }
}

void TLir_ZoneWorkForm::ChooseLoadSlot(int32_t slot) {
  templateSlot = slot;
  const std::string name = templates.Name(TemplateMapIndex(), slot);
  if (B_ChooseForm != nullptr) {
    Tqo_Label* label = B_ChooseForm->noteLabel;
    label->SetCaption(name);
    label->SetTextColor(kHqTemplateNameColour);
    // The default name has 6 characters of 2 bytes, so its left edge is 127 - 4 * 12 = 79.
    label->SetLeft(kHqTemplateNameCentre - 4 * static_cast<int32_t>(name.size()));
  }
  ComputeBalance();
  // The list now shows the counts after loading instead of the stock, and a negative number tells
  // how many are lacking. The stock itself is unchanged.
  catalogueList->Clear();
  const THqCatalogue catalogue = ShownCatalogue();
  const std::span<const THqCatalogueEntry> entries = HqCatalogues().Entries(catalogue);
  const std::span<int32_t> balances = HqBalances(*this, catalogue);
  for (size_t i = 0; i < entries.size(); ++i) {
    catalogueList->AddItem(Format("%-*s%d", kHqNameColumn, entries[i].Name.Gb().c_str(), balances[i]));
  }
}

bool TLir_ZoneWorkForm::ConfirmLoad() {
  // OK came without a slot being picked; stopping here keeps slot -1 from reaching ComputeBalance.
  if (templateSlot < 0) {
    FillList();
    return false;
  }
  const int32_t mapIndex = TemplateMapIndex();
  // Counted again at OK, since the stock or the working pieces may have changed after the slot was
  // picked.
  ComputeBalance();
  const auto negative = [](int32_t value) { return value < 0; };
  // All three catalogues are tested, although the list shows only one of them.
  if (std::any_of(balanceA.begin(), balanceA.end(), negative) ||
      std::any_of(balanceB.begin(), balanceB.end(), negative) ||
      std::any_of(balanceC.begin(), balanceC.end(), negative)) {
    FillList();
    PostTicker(GB("原料不够"));
    return false;
  }
  std::vector<THqWorkingPiece> loaded;
  // Empty entries are copied too, so the service receives the slot's full 1500 entries; those with
  // kind 0 are dropped when the arrangement is sent.
  for (const TAltarPiece& piece : templates.Pieces(mapIndex, templateSlot))
    loaded.push_back({piece.Kind, piece.I, piece.J});
  // Must come before Finish, which reads the working pieces back to send them.
  if (HousingServices != nullptr) HousingServices->ReplaceHeadquartersWorkingPieces(loaded);
  Finish();
  return true;
}

void TLir_ZoneWorkForm::CancelLoad() {
  // Puts the stock rows back over the counts that ChooseLoadSlot listed.
  FillList();
}

void TLir_ZoneWorkForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
}

bool TLir_ZoneWorkForm::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The pointer is tested in picture coordinates, and transparent parts claim no hover; the answer
  // is true in both cases.
  if (InterfacePictureOpaqueAt(backgroundPicture, manager.MouseX() - left, manager.MouseY() - top))
    manager.ClaimHover(this);
  return true;
}
