// The headquarters arrangement window TLir_ZoneWorkForm: the catalogue of the shown map with its stock,
// the tools (place, remove, move, carry), finish and cancel, and on the fixed-layout maps the saving and
// loading of templates (prlfile\Altar.dat) through the shared chooser. Also what leaves for the server:
// the arrangement request and the arrangement itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/hq_catalogues.h"
#include "features/housing/hq_templates.h"
#include "services/housing_services.h"
#include "ui/form.h"

class TLir_ListBox5;
class Tqo_Button;

class TLir_ZoneWorkForm : public Tqo_Form {
 public:
  enum TTool : uint8_t {
    kPlace = 0,
    kRemove = 1,
    kMove = 2,
    kCarry = 3,
    kSaveTemplate = 4,
    kLoadTemplate = 5
  };
  static constexpr int32_t kRowsPerPage = 10;

  // At (660, 70) with "Mav001", the list, the buttons (the template pair and no page buttons on the
  // fixed-layout maps), the close box; the list filled and the template file read.
  TLir_ZoneWorkForm();
  ~TLir_ZoneWorkForm() override;

  // The map the window serves (the own map) and its catalogue (A in a siege).
  static int32_t ShownMap();
  static THqCatalogue ShownCatalogue();

  // One line per entry of the shown catalogue: the name padded to 12 bytes, then the stock.
  void FillList();
  // The catalogue entry index = page x 10 + line (Algorithms of the list).
  void SelectEntry(int32_t index);
  // Kind 75 counts as 76 and 77 as 78; every entry of the three catalogues with that base kind.
  void SetStock(int32_t kind, int32_t amount);
  bool TakeFromStock(int32_t kind);
  void ReturnToStock(int32_t kind);
  int32_t BaseKindOf(int32_t kind) const;
  int32_t VariantCount(int32_t baseKind) const;
  // The right button while editing: the next orientation or variant of the selected kind.
  void NextVariant();
  // The kind to place (0: none): its catalogue entry's base kind becomes the selected base kind.
  void SelectKind(int32_t kind);

  void Finish();
  void Cancel();
  // The template pair (fixed-layout maps only, and not while the chooser is open).
  void SaveTemplate();
  void LoadTemplate();
  // The chooser's steps: a slot chosen, OK with the editor's text, Cancel.
  void ChooseSaveSlot(int32_t slot);
  void ConfirmSave(const std::string& name);
  void ChooseLoadSlot(int32_t slot);
  // False (and "原料不够") when a balance is negative; otherwise the slot is loaded and sent.
  bool ConfirmLoad();
  void CancelLoad();
  // The page buttons hidden (the server's grant on a fixed-layout map).
  void HidePageButtons();

  void PageUp();
  void PageDown();
  void RemoveTool();
  void MoveTool();
  void GridPressed();
  void UndoOrSaveTemplate();
  void MoveOrLoadTemplate();

  // Showing the window shows its children; the hidden page buttons stay hidden.
  void SetVisible(bool flag) override;
  void Paint() override;

  int32_t page = 0;
  uint8_t tool = kPlace;
  int32_t templateSlot = -1;
  int32_t selectedKind = 0;
  int32_t selectedBase = 0;
  bool templateButtons = false;  // the window was made on a fixed-layout map
  bool pagesHidden = false;
  // The balance of each entry while a template is chosen for loading (A, B with its 42 entries, C).
  std::array<int32_t, THqCatalogues::kEntriesA> balanceA{};
  std::array<int32_t, THqCatalogues::kEntriesB> balanceB{};
  std::array<int32_t, THqCatalogues::kEntriesC> balanceC{};
  TAltarTemplates templates;
  TLir_ListBox5* catalogueList = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* finishButton = nullptr;
  Tqo_Button* undoButton = nullptr;
  Tqo_Button* removeButton = nullptr;
  Tqo_Button* moveButton = nullptr;
  Tqo_Button* gridButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  int32_t backgroundPicture = -1;

 private:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
  // Removed from the window manager and freed through its queue; the global cleared.
  void Release();
  void ComputeBalance();
  // The template map index (map - 9606), ERangeError outside 0-8.
  static int32_t TemplateMapIndex();
};

// The window while an arrangement runs; null otherwise.
extern TLir_ZoneWorkForm* Lir_ZoneWorkForm;

// Makes and registers the window when there is none; returns it (null without a window manager).
TLir_ZoneWorkForm* MakeZoneWorkForm();
// The chooser (TB_ChooseForm) is open.
bool HqChooserOpen();

// A working piece goes into an arrangement (and a template) unless its kind is 0, 93-97 or 160-162, or
// it is a banner (42) at cell i 90; on the fixed-layout maps kinds 42 and 105-154 stay out as well.
bool HqPieceGoesIntoArrangement(int32_t map, int32_t kind, int32_t i);
// 147/5: the map number, then (kind, i, j) as low bytes of every piece that goes in, in slot order
// (TLir_KDraw.SendArrangement).
void SendHqArrangement(int32_t map, const std::vector<THqWorkingPiece>& pieces);
// The arrange command: 147/4 with the map on a headquarters map, else "在总坛内才能布置".
void RequestHqArrangement();
