// The own pet shark's windows: TMox_SharkMenu (name, colour picture, seven attribute lines, the shark
// items of the third bag; training, feeding, the catching game, points, renaming and abandoning) and
// TMox_SharkPoint (unassigned points spent, or attributes moved under the rules of the two pills).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/shark_record.h"
#include "ui/form.h"

class TMox_AddButton;
class TMox_Ani;
class TMox_ItemImage;
class TMox_Scroll;
class Tqo_Button;

// The own shark's record as the stage controller keeps it; null without a stage.
TSharkRecord* OwnShark();

// The shark items 54101..54106; 54102 the attribute-reset pill, 54106 the universe pill.
constexpr uint16_t kFirstSharkItem = 54101;
constexpr uint16_t kLastSharkItem = 54106;
constexpr uint16_t kSharkResetPill = 54102;
constexpr uint16_t kSharkUniversePill = 54106;
// A list entry's and bag slot's state while the item is being used.
constexpr uint8_t kSharkItemInUse = 23;
// The shark mini-games.
constexpr int32_t kSharkTrainingGame = 57;
constexpr int32_t kSharkCatchingGame = 58;

struct TSharkItemEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;  // 0 free, 23 in use
  int32_t slot = 0;   // index in the third bag
};

class TMox_SharkMenu : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 12;
  static constexpr size_t kMaxItems = 100;

  // At (133, 90), 534 x 420, "MoxF005": the close button, the six buttons, the twelve cells and the
  // scroll; hidden.
  TMox_SharkMenu();
  ~TMox_SharkMenu() override;

  // Made and registered on first use.
  static TMox_SharkMenu& Open();
  // Visible, modal, focused; the colour picture, the item list and its page.
  void ShowMenu();
  void FillItemList();
  void ShowItemPage();
  // The server changed the shark record: the colour picture is taken again (the lines are painted from
  // the record); a pending item stays pending.
  void Refresh();
  // Cell 1..12: the two pills open the point window, the other items go out as 159/28; the entry
  // becomes the pending item, in use.
  void ItemClick(int32_t cell);
  // 172/38: 0 the pending item used up; 1..6 refusals that free it again.
  void HandleItemResult(uint8_t result);
  // The pending item free again (the point window closed without sending).
  void ReleasePendingItem();
  void Train();
  void PlayGame();
  void AskFeed();
  void AnswerFeed(bool ok);
  void AskRename();
  void AnswerRename(bool ok, const std::string& name);
  void AskAbandon();
  void OpenPoints();
  void Close();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::vector<TSharkItemEntry> items;
  int32_t pendingItem = -1;                     // index into the list
  std::array<TMox_ItemImage*, kCells> cells{};  // children, owned by the window
  Tqo_Button* closeButton = nullptr;
  std::array<Tqo_Button*, 6> buttons{};  // train, feed, play, adjust, rename, abandon
  std::unique_ptr<TMox_Scroll> scroll;
  std::unique_ptr<TMox_Ani> feedAnimation;
  int32_t colourPicture = -1;
  int32_t feedBackPicture = -1;

 private:
  // Training or the catching game: satiety, today's count, then the mini-game.
  void StartGame(uint8_t today, const std::string& tired, uint8_t subCode, int32_t game);
};

extern TMox_SharkMenu* Mox_SharkMenu;

class TMox_SharkPoint : public Tqo_Form {
 public:
  static constexpr uint8_t kAdjustMode = 0;
  static constexpr uint8_t kUniverseMode = 1;
  static constexpr uint8_t kResetMode = 2;
  // Working values 0..3 the attributes, 4 the points.
  static constexpr size_t kPointsLine = 4;

  // At (250, 150), 254 x 240, "ash002": plus and minus of lines 0..3, close, OK and Cancel; hidden.
  TMox_SharkPoint();
  ~TMox_SharkPoint() override;

  static TMox_SharkPoint& Instance();
  // Visible, modal, focused; base and working values from the record.
  void Open(uint8_t openMode, uint8_t openValue, const std::string& itemText);
  void Raise(int32_t line);
  void Lower(int32_t line);
  bool CanLowerWithPill() const;
  void Confirm();
  void CloseForm();

  void Paint() override;

  int32_t pool = 0;
  std::array<uint8_t, 5> base{};
  std::array<uint8_t, 5> working{};
  uint8_t mode = kAdjustMode;
  uint8_t modeValue = 0;
  std::string item;
  bool sent = false;
  std::array<TMox_AddButton*, 8> lineButtons{};  // plus and minus of lines 0..3
  Tqo_Button* closeButton = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
};

extern TMox_SharkPoint* Mox_SharkPoint;
