// The character attribute windows: Tqo_InfoForm (eleven pages of the own character's values) and its
// merchant twin Tqo_InfoForm2 (four pages), with what both share: the page arrows and close box, the
// identity and vitals page, the attributes, the organisation rows, the status list and the painted
// portrait, body outline and wandering figure.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/colours16.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_FixedLabel;
class Tqo_RandomPath;
class Tqo_AddButton;
class TDox_ScrollBar;
class Tqo_Role;
struct AdvancedSkillRecord;
struct AttributeWeaponRecordA;

// The head portrait id of the character by its rank byte: merchants (ranks 11..18 and 138..145) from
// portrait group 4, others by the head number from group 1; 0 when the numbers lie outside the table.
int32_t OwnHeadPortraitId(const Tqo_Role& role, uint8_t rank);
// The merchant test (IsMerchantRank of the command menu) on the own person's first rank byte.
bool OwnCharacterIsMerchant();
// A rank 1..4 as its text ("一阶" ... "四阶"), anything else "无".
const std::string& RankText(int32_t rank);
// A day count from 1899-12-30, with the time of day as its fraction, shown as
// "yyyy/m/d,hh:mm"; empty for a value outside the years 1..9999.
std::string FormatSheetDateTime(double value);
// The status list of the character: the codes 1..27 that are set (13 and 14 held back), then 14 and 13,
// 101 and 102 for the anti-poison texts (when asked for), 103 and 104 while pregnant, 105 with a
// next-conception time.
std::vector<int32_t> BuildStatusList(const Tqo_Role& role, bool withAntiPoison);
// The text of one entry of that list.
std::string StatusEntryText(const Tqo_Role& role, int32_t code);
// The text of an advanced skill's name: the life-skill name of its kind, after "(日)", "(月)" or "(星)"
// for grades 1..3; empty for kind 0 (or a kind past the life skills).
std::string AdvancedSkillName(uint8_t grade, uint8_t kind);
// The name of resistance 1..5 ("抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"); ERangeError otherwise.
const std::string& ResistanceName(int32_t number);
// The first of the four attribute-weapon records (AttributeWeaponsA) whose serial is the attribute word
// of the weapon in equipment slot 6, when that weapon is one of 15901..15906; null otherwise.
const AttributeWeaponRecordA* WieldedAttributeRecord(const Tqo_Role& role);
// The progress of an advanced skill: experience × 100 ÷ ((level + 4)² × 10), in 64 bits, with " %".
std::string AdvancedSkillProgress(uint16_t level, int32_t experience);

// What both character windows share.
class TCharacterWindow : public Tqo_Form {
 public:
  static constexpr uint16_t kCaptionColor = kColourYellow;
  static constexpr uint16_t kValueColor = kColourWhite;
  static constexpr uint16_t kWarningColor = kColourRed;

  ~TCharacterWindow() override;

  // The arrows' press events: one page back or forward (each window skips what it has not).
  virtual void PrevPage() = 0;
  virtual void NextPage() = 0;
  // Shows the current page's group and hides the others; a page outside the groups changes nothing.
  void ShowPage();
  // The close box's press: a battle's current command selection is cancelled.
  void CloseClicked();

  // The pictures: the background, the four body outlines and the four figures.
  int32_t backgroundPicture = -1;
  std::array<int32_t, 4> outlinePictures{};
  std::array<int32_t, 4> figurePictures{};
  int32_t currentPage = 0;
  int32_t lastPage = 0;
  std::vector<int32_t> statusList;
  std::unique_ptr<Tqo_RandomPath> figure;
  Tqo_Button* prevButton = nullptr;
  Tqo_Button* nextButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  // The labels of each page, shown and hidden together.
  std::vector<std::vector<Tqo_GrBasic*>> groups;

  // Page 0 values.
  Tqo_FixedLabel* nameLabel = nullptr;
  Tqo_FixedLabel* sexLabel = nullptr;
  Tqo_FixedLabel* birthdayLabel = nullptr;
  Tqo_FixedLabel* secondNameLabel = nullptr;
  Tqo_FixedLabel* energyLabel = nullptr;  // 精
  Tqo_FixedLabel* healthLabel = nullptr;  // 气
  Tqo_FixedLabel* spiritLabel = nullptr;  // 神
  Tqo_FixedLabel* innerForceLabel = nullptr;
  Tqo_FixedLabel* loadLabel = nullptr;
  // Page 1 values: 饱食度, 饮水度, 金钱, 臂力, 胆识, 悟性, 福缘, 定力, 机敏, 根骨, 名声.
  std::array<Tqo_FixedLabel*, 11> attributeLabels{};
  // The organisation's name, rank and title.
  std::array<Tqo_FixedLabel*, 3> orgLabels{};

 protected:
  // The place, size, background and pictures both windows share; hidden; `pages` label groups.
  explicit TCharacterWindow(int32_t pages);
  // A label of the group at (x, y) with the width, in the colour, with the text.
  Tqo_FixedLabel* AddLabel(int32_t group, int32_t x, int32_t y, int32_t width, uint16_t colour,
                           const std::string& text, uint8_t alignment = 0);
  void AddCaption(int32_t group, int32_t x, int32_t y, int32_t width, const std::string& text) {
    AddLabel(group, x, y, width, kCaptionColor, text);
  }
  Tqo_FixedLabel* AddValue(int32_t group, int32_t x, int32_t y, int32_t width, uint8_t alignment = 0) {
    return AddLabel(group, x, y, width, kValueColor, std::string(), alignment);
  }
  void SetGroupVisible(int32_t group, bool flag);
  // Page 0 and the first eleven attribute labels of page 1 (in the group given).
  void CreateVitalsGroup();
  void CreateAttributeLabels(int32_t group);
  // Their values; the current load is stored back into the character.
  void RefreshVitalsAndAttributes(Tqo_Role& role);
  void RefreshOrganisation(const Tqo_Role& role);
  // The arrows of the current page: hidden at page 0 (previous) and at the last page (next).
  void UpdatePageArrows();
  // Background, head portrait, body outline and wandering figure.
  void PaintFigure();
  // Takes the mouse where the background is opaque.
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

class Tqo_InfoForm : public TCharacterWindow {
 public:
  static constexpr int32_t kPages = 11;

  Tqo_InfoForm();
  ~Tqo_InfoForm() override;

  // Copies every value into the labels and shows the current page.
  void Refresh();
  void PrevPage() override;
  void NextPage() override;
  void SetVitalsGroupVisible(bool flag) { SetGroupVisible(0, flag); }
  void SetAttributesGroupVisible(bool flag) { SetGroupVisible(1, flag); }
  void SetRelationsGroupVisible(bool flag) { SetGroupVisible(2, flag); }
  void SetPartnerGroupVisible(bool flag) { SetGroupVisible(3, flag); }
  void SetResistanceGroupVisible(bool flag) { SetGroupVisible(4, flag); }
  void SetLifeSkillsGroupVisible(bool flag) { SetGroupVisible(5, flag); }
  void SetAdvancedSkillsGroupVisible(bool flag) { SetGroupVisible(6, flag); }
  void SetAdvancedSkills2GroupVisible(bool flag) { SetGroupVisible(7, flag); }
  void SetBasicArtsGroupVisible(bool flag) { SetGroupVisible(8, flag); }
  void SetBasicArts2GroupVisible(bool flag) { SetGroupVisible(9, flag); }
  void SetThirdTierGroupVisible(bool flag) { SetGroupVisible(10, flag); }
  void FillAdvancedSkills();
  void FillAdvancedSkills2();
  void FillThirdTierSkills();
  bool HasThirdTierSkills() const;
  // Whether the character's value of the kind (1 煞气, 3 PK value, 4 good and evil) breaks the school's
  // rule; schools and kinds without a rule never do.
  static bool BreaksSchoolRule(const Tqo_Role& role, int32_t school, int32_t kind);

  void Paint() override;
  // Page 3: the attribute-weapon record of the weapon in hand (its proficiency and points, and the plus
  // button while it has points); page 4: the resistance points.
  void PaintWeaponAttributeRows();
  void PaintResistancePage();
  // A resistance button (tag 1..5): asks before one point of it is given back (message 49/29).
  void ResistanceButtonClicked(int32_t tag);
  // The weapon-attribute button (tag: the weapon's serial): the feature list of kind 6.
  void WeaponAttributeClicked(int32_t tag);

  uint8_t advancedTier = 0;
  bool thirdTier = false;

  // Page 1: 武器强度, 防具强度, 煞气, 学习点数, 实战经验.
  std::array<Tqo_FixedLabel*, 5> strengthLabels{};
  // Page 2 values by row (row 5 holds the level; its proficiency is schoolSkillProficiency).
  std::array<Tqo_FixedLabel*, 12> relationLabels{};
  Tqo_FixedLabel* schoolSkillProficiency = nullptr;
  // Page 3 values by row.
  std::array<Tqo_FixedLabel*, 12> partnerLabels{};
  // Page 5: level and proficiency of the life skills.
  std::array<Tqo_FixedLabel*, 11> lifeLevels{};
  std::array<Tqo_FixedLabel*, 11> lifeProficiencies{};
  // Pages 6 and 7: name, level and progress of the advanced skills, rows 1..11.
  std::array<std::array<Tqo_FixedLabel*, 11>, 2> advancedNames{};
  std::array<std::array<Tqo_FixedLabel*, 11>, 2> advancedLevels{};
  std::array<std::array<Tqo_FixedLabel*, 11>, 2> advancedProgress{};
  // Pages 8 and 9: basic arts 1..15, then reading and trading (17 rows).
  std::array<Tqo_FixedLabel*, 17> basicLevels{};
  std::array<Tqo_FixedLabel*, 17> basicProficiencies{};
  std::array<Tqo_FixedLabel*, 4> statusLines{};
  // Page 10: the third-tier skills, rows 0..11.
  std::array<Tqo_FixedLabel*, 12> thirdNames{};
  std::array<Tqo_FixedLabel*, 12> thirdLevels{};
  std::array<Tqo_FixedLabel*, 12> thirdValues{};
  TDox_ScrollBar* scrollBar = nullptr;

 private:
  void RefreshRelations(const Tqo_Role& role);
  // Row 0..10 of page 6 (list 0) or 7 (list 1) from the advanced-skill entry.
  void FillAdvancedRow(size_t list, size_t row, const AdvancedSkillRecord& skill);
  void RefreshSkills(const Tqo_Role& role);
};

class Tqo_InfoForm2 : public TCharacterWindow {
 public:
  static constexpr int32_t kPages = 4;

  Tqo_InfoForm2();
  ~Tqo_InfoForm2() override;

  void Refresh();
  void PrevPage() override;
  void NextPage() override;
  void SetVitalsGroupVisible(bool flag) { SetGroupVisible(0, flag); }
  void SetAttributesGroupVisible(bool flag) { SetGroupVisible(1, flag); }
  void SetPracticeGroupVisible(bool flag) { SetGroupVisible(2, flag); }
  void SetTradeGroupVisible(bool flag) { SetGroupVisible(3, flag); }
  void Paint() override;

  // Page 1: 江湖历练 and 娱乐币 after the organisation rows.
  std::array<Tqo_FixedLabel*, 2> standingLabels{};
  Tqo_FixedLabel* practiceLabel = nullptr;
  // Page 3: 交易之道, 经商之道, 炼金术.
  std::array<Tqo_FixedLabel*, 3> tradeLevels{};
  std::array<Tqo_FixedLabel*, 3> tradeProficiencies{};
  Tqo_FixedLabel* statusLine = nullptr;
};

// The two windows while the world's HUD exists.
extern Tqo_InfoForm* qo_InfoForm;
extern Tqo_InfoForm2* qo_InfoForm2;
// The five resistance buttons and the weapon-attribute button of the character window, reached by its
// page painters; null while the window does not exist.
extern std::array<Tqo_AddButton*, 5> ResistanceButtons;
extern Tqo_AddButton* WeaponAttributeButton;
