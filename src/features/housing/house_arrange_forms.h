// The house arrangement windows: TZEB_HomeWorkForm, the occupant's catalogue of piece groups with the
// pieces still in stock, the editing tools (place, delete, move, carrying), undo, the grid overlay,
// finishing and cancelling; and TZEB_HomeStoreForm, the list of the house's stored furniture.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"

class Tqo_Button;
class TZEB_ListBox5;
class TZEB_ListBox6;

// A piece that holds goods: the arrangement may neither delete nor move it.
struct THouseContentsEntry {
  int16_t kind = 0;
  uint32_t i = 0;
  uint32_t j = 0;
};

class TZEB_HomeWorkForm : public Tqo_Form {
 public:
  static constexpr uint8_t kPlaceTool = 0;
  static constexpr uint8_t kDeleteTool = 1;
  static constexpr uint8_t kMoveTool = 2;
  static constexpr uint8_t kCarryingTool = 3;
  static constexpr int32_t kLinesPerPage = 10;
  static constexpr int32_t kMostContents = 120;
  static constexpr size_t kNameColumn = 12;

  // At screen (660, 70), hidden until shown (OpenHomeWorkForm), with its list and buttons; the list filled.
  TZEB_HomeWorkForm();
  ~TZEB_HomeWorkForm() override;

  // One line per group on house maps: the name padded with blanks to 12 bytes, then the stock.
  void FillList();
  // Line 0..21 of the catalogue (house maps only): a group without stock deselects; another group
  // arms editing, becomes current and its first kind is selected.
  void SelectGroup(int32_t line);
  // The group's (1..22) stock grows by the amount (64-bit sum, held within int32); the list refilled.
  void AddStock(int32_t group, int64_t amount);
  // One piece of the kind's group taken: false without a group (list refilled) or without stock.
  bool TakeStock(int32_t kind);
  // One piece given back to the group whose first kind this is (house maps only); the list refilled.
  void ReturnStock(int32_t firstKind);
  // The next variant of the current group (nothing without a group or variants).
  void NextVariant();
  void ClearContents() { contentsCount = 0; }
  // Appended while there is room (120 entries).
  void AddContentsEntry(int16_t kind, uint32_t i, uint32_t j);
  // False exactly when an entry with that kind and those cells is listed.
  bool IsPieceEmpty(int16_t kind, uint32_t i, uint32_t j) const;

  // The buttons.
  void PageUp();
  void PageDown();
  void Undo();
  void DeleteTool();
  void MoveTool();
  // Asks "...是否确定？"; OK finishes.
  void AskFinish();
  // The window queued for freeing, the edit walk grid rebuilt, editing disarmed, the window forgotten,
  // scene mode 8 and the arrangement sent.
  void Finish();
  // Both stall counts 0, the window queued for freeing and forgotten, scene mode 8, 157/3, the scene
  // rebuilt from the unchanged floor.
  void Cancel();
  void ChooseTool(uint8_t newTool);
  void ToggleGridOverlay();

  void Paint() override;

  uint8_t tool = kPlaceTool;
  int32_t page = 0;
  TZEB_ListBox5* catalogue = nullptr;
  std::array<THouseContentsEntry, kMostContents> contents{};
  int32_t contentsCount = 0;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* finishButton = nullptr;
  Tqo_Button* undoButton = nullptr;
  Tqo_Button* deleteButton = nullptr;
  Tqo_Button* moveButton = nullptr;
  Tqo_Button* gridButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t framePicture = -1;

 private:
  void Release();
};

// One entry of the house store: the first kind of a group (0 free), its total and the used count.
struct THouseStoreEntry {
  uint32_t firstKind = 0;
  int32_t total = 0;
  int32_t used = 0;
};

class TZEB_HomeStoreForm : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 77;
  static constexpr int32_t kLinesPerPage = 10;

  // At screen (67, 68), hidden until shown.
  TZEB_HomeStoreForm();
  ~TZEB_HomeStoreForm() override;

  // Fills the first free entry; nothing when all 77 are taken.
  void AddEntry(uint32_t firstKind, int32_t total);
  // One line per filled entry whose first kind names a group: the name padded to 20 bytes, the total
  // padded to 14, the total less the used count padded to 14.
  void FillList();
  void PageUp();
  void PageDown();
  // Queued for freeing and forgotten.
  void Close();

  void Paint() override;

  std::array<THouseStoreEntry, kEntries> entries{};
  int32_t page = 0;
  TZEB_ListBox6* list = nullptr;
  Tqo_Button* pageUpButton = nullptr;
  Tqo_Button* pageDownButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  int32_t framePicture = -1;
};

// The windows while they exist; null otherwise.
extern TZEB_HomeWorkForm* ZEB_HomeWorkForm;
extern TZEB_HomeStoreForm* ZEB_HomeStoreForm;

// The arrangement window made and registered when absent; the window.
TZEB_HomeWorkForm* OpenHomeWorkForm();
// The store window made visible and given its entries when absent (registered after), then its list
// refilled.
TZEB_HomeStoreForm* MakeHomeStoreForm();

// Text padded with blanks on the right to `width` bytes (longer texts stay whole).
std::string PadHouseColumn(std::string text, size_t width);
