// Tfy_PetForm, the pet window: the pet that follows the own character with its name, animated figure
// and eleven attributes (read from the character's current pet slot every frame), the pet foods the
// character carries in bag 3 (a right click feeds one), and the buttons that scold, punish, abandon or
// rename the pet, open its skill, growth-point and pack windows, and send it out to play. Every action is
// a message of the pet family; the window itself never changes the pet's values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/commerce/pet_item_image.h"
#include "features/companions/pet_figure.h"
#include "services/companion_services.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;
class Tfy_PetPointForm;

// A pet food of bag 3 as the food grid lists it.
struct PetFoodEntry {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t value = 0;  // the slot's 32-bit value
};

// The window's copy of the current pet's values: the pet record (its skill values are the errands:
// selling, buying, depositing, repairing, delivering, finding) with the kind and the profession skill.
struct TPetFormCopy : TPetRecord {
  int32_t kind = 0;
  int32_t professionSkill = 0;
};

// One attribute line of the pet window: the yellow label at labelX (wrap width labelWrap) and the value
// text in its colour at valueX, both at y below the window's top.
struct TPetAttributeLine {
  int32_t y = 0;
  std::string label;
  int32_t labelX = 0;
  int32_t labelWrap = 0;
  std::string value;
  int32_t valueX = 0;
  uint16_t colour = 0;
};

// The eleven attribute lines of a pet copy with their colour bands.
std::vector<TPetAttributeLine> PetAttributeLines(const TPetFormCopy& pet);

class Tfy_PetForm : public Tqo_Form, public TPetCellOwner {
 public:
  static constexpr int32_t kMaxFoods = 350;
  static constexpr int32_t kFoodColumns = 4;
  static constexpr int32_t kFoodRowsShown = 3;
  static constexpr int32_t kFeedableFoods = 256;  // the food index travels as a byte
  static constexpr int32_t kFoodThumbTop = 250;
  static constexpr int32_t kFoodThumbBottom = 308;
  static constexpr int32_t kPageThumbLeft = 293;
  static constexpr int32_t kPageThumbRight = 448;
  static constexpr size_t kNameBytes = 10;

  // The window at (135, 58), 535 x 421, with its buttons, close box, arrows, thumbs and twelve food
  // cells; hidden, then Reset.
  Tfy_PetForm();
  ~Tfy_PetForm() override;

  // The values and the food list read again; the window shown focused and modal; a pet in a poor mood
  // (below 50) says so on the ticker.
  void Open();
  // Modality ended; the window queued for hiding (it is kept).
  void Close();
  // Direction 5, frame 0 stepped now at 150 ms, figure 0, page 1 of 1, no food and row 0.
  void Reset();
  // Nothing without a following pet; else its figure and every value of the current pet.
  void ReadCurrentPet();
  // The pet foods of bag 3 in bag order (at most 350) and the food row count; the first food row stays.
  void FillFoodList();
  void ClearFoodList();
  void AddFood(uint16_t item, uint16_t secondValue, int32_t value, uint8_t grade);
  static bool IsPetFood(uint16_t item);
  // The food of the index fed when the current pet's kind eats it; else the ticker says so. An index
  // beyond the list or beyond the first 256 foods does nothing.
  void FeedFood(int32_t index);

  void ScoldClick();
  void PunishClick();
  void AbandonClick();
  void RenameClick();
  void SkillsClick();
  void GrowthPointsClick();
  void PetBankClick();
  void PetOutingClick();

  void FoodScrollUp();
  void FoodScrollDown();
  void PlaceFoodThumb();
  void FoodThumbMoved();
  void PreviousPage();
  void NextPage();
  void PlacePageThumb();
  void PageThumbMoved();

  // The animated figure at the pet window's base point, the frame interval by sickness and emotion.
  void DrawPetFigure();
  // The name, the feeding hint and, on page 1, the eleven attribute lines.
  void DrawAttributes();

  // Draws "pad001" at the window's position.
  void Paint() override;
  // When visible: Paint, the figure, the attributes, the window's hover, then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  // The food cells (kind 1): food (first food row + row) x 4 + column; a right press feeds it.
  bool PetCellEntry(const Tfy_PetItemImage& cell, TPetCellEntry& entry) override;
  bool PetCellRightPressed(const Tfy_PetItemImage& cell) override;

  TPetFormCopy pet;
  int32_t figure = 0;
  uint8_t direction = 5;
  TPetFigureAnimation animation;
  int32_t frameInterval = 150;
  uint8_t page = 1;
  uint8_t pageCount = 1;
  std::vector<PetFoodEntry> foods;
  int32_t firstFoodRow = 0;
  int32_t foodRows = 0;
  uint8_t foodRowsShown = kFoodRowsShown;
  Tfy_PetPointForm* pointForm = nullptr;  // made on first use, kept with the window

  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* scoldButton = nullptr;
  Tqo_Button* punishButton = nullptr;
  Tqo_Button* abandonButton = nullptr;
  Tqo_Button* renameButton = nullptr;
  Tqo_Button* skillsButton = nullptr;
  Tqo_Button* pointsButton = nullptr;
  Tqo_Button* packButton = nullptr;
  Tqo_Button* outingButton = nullptr;
  Tqo_Button* foodUpButton = nullptr;
  Tqo_Button* foodDownButton = nullptr;
  Tqo_Button* pageLeftButton = nullptr;
  Tqo_Button* pageRightButton = nullptr;
  Tqo_ScrollButton* foodThumb = nullptr;
  Tqo_ScrollButton* pageThumb = nullptr;
  std::array<Tfy_PetItemImage*, 12> foodCells{};

 private:
  void CreateFoodCells();
  // Out of the window manager and queued to be freed with its growth-point window; the global emptied.
  // The next pet command makes a new window.
  void Release();
  int32_t backgroundPicture = -1;
};

// The pet window while it exists; null otherwise.
extern Tfy_PetForm* fy_PetForm;

// The pet command: the window made and registered when none exists, then opened. Nothing without a
// window manager.
void OpenPetForm();
// The world's end: the pet window (and its growth-point window) out of the window manager and freed.
void FreePetForm();
// The rename question's answer: checked, asked again or sent (151/8).
void PetRenameAnswer(bool ok, const std::string& text);
