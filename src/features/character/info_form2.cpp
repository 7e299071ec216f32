// The merchant character window Tqo_InfoForm2: identity and vitals, attributes with the organisation,
// practice points, and the three trading skills with one status line.
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/character/info_form.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/window_factory.h"

// Merchant character window whose constructor builds four label groups once and whose Refresh
// later copies the own role's values into them. Labels live in the base class's groups, one group
// per page, and ShowPage switches between them by currentPage. Refresh also sets lastPage, which
// NextPage needs as its upper bound, so it has to run before paging works.
Tqo_InfoForm2* qo_InfoForm2 = nullptr;

namespace {

// The constant exists only for its initialiser, which registers the window under its name during
// static initialisation.
const bool kRegisteredInfo2 =
    RegisterWindowFactory("Tqo_InfoForm2", []() -> Tqo_GrBasic* { return new Tqo_InfoForm2; });

}  // namespace

Tqo_InfoForm2::Tqo_InfoForm2() : TCharacterWindow(kPages) {
  CreateVitalsGroup();
  CreateAttributeLabels(1);
  static constexpr const char* kStandingCaptions[5] = {"组织", "组织位阶", "组织头衔", "江湖历练", "娱乐币"};
  // All five rows are built alike, then split: the first three go to the base class's organisation
  // labels, which RefreshOrganisation fills, and the last two are filled by Refresh. Rows sit 17
  // apart, from y 256 down to 324.
  std::array<Tqo_FixedLabel*, 5> standing{};
  for (size_t row = 0; row < standing.size(); ++row) {
    const int32_t y = 256 + 17 * static_cast<int32_t>(row);
    AddCaption(1, 217, y, 64, Utf8ToGb(kStandingCaptions[row]));
    standing[row] = AddValue(1, 287, y, 128);
  }
  orgLabels = {standing[0], standing[1], standing[2]};
  standingLabels = {standing[3], standing[4]};
  for (int32_t row = 0; row < 9; ++row) {
    const int32_t y = 136 + 17 * row;
    // Only row 0 has a caption and a kept pointer; the other eight rows stay as blank labels of
    // the group.
    AddCaption(2, 217, y, 64, row == 0 ? GB("修练点数") : std::string());
    Tqo_FixedLabel* value = AddValue(2, 320, y, 80);
    if (row == 0) practiceLabel = value;
  }
  AddCaption(3, 297, 136, 32, GB("等级"));
  AddCaption(3, 363, 136, 48, GB("熟练度"));
  static constexpr const char* kTradeNames[3] = {"交易之道", "经商之道", "炼金术"};
  for (size_t row = 0; row < 3; ++row) {
    const int32_t y = 153 + 17 * static_cast<int32_t>(row);
    AddCaption(3, 217, y, 64, Utf8ToGb(kTradeNames[row]));
    tradeLevels[row] = AddValue(3, 293, y, 32, kAlignRight);
    tradeProficiencies[row] = AddValue(3, 335, y, 88, kAlignRight);
  }
  AddCaption(3, 217, 204, 208, GB("-----------状态-----------"));
  statusLine = AddLabel(3, 217, 323, 224, kCaptionColor, std::string());
  visible = false;
}

Tqo_InfoForm2::~Tqo_InfoForm2() {
  // The global is cleared only when it still points here, so destroying an older window leaves a
  // newer one reachable.
  if (qo_InfoForm2 == this) qo_InfoForm2 = nullptr;
}

void Tqo_InfoForm2::Refresh() {
  if (qo_Role == nullptr) return;
  Tqo_Role& role = *qo_Role;
  RefreshVitalsAndAttributes(role);
  // The braces refuse a narrowing conversion, so a wider type for the field stops the build
  // instead of cutting the value.
  practiceLabel->SetCaption(Format("%d", int32_t{role.PracticePoints}));
  RefreshOrganisation(role);
  standingLabels[0]->SetCaption(Format("%u", role.WorldExperience));
  standingLabels[1]->SetCaption(Format("%u", role.AmusementCoins));
  const std::array<int32_t, 3> levels = {role.SecondSpecialLevel, role.CommerceLevel, role.AlchemyLevel};
  const std::array<int32_t, 3> proficiencies = {role.SecondSpecialExperience, role.CommerceExperience,
                                                role.AlchemyExperience};
  for (size_t i = 0; i < levels.size(); ++i) {
    tradeLevels[i]->SetCaption(Format("%d", levels[i]));
    tradeProficiencies[i]->SetCaption(Format("%d", proficiencies[i]));
  }
  // The merchant window has no anti-poison entries; the one line shows the list's last entry.
  statusList = BuildStatusList(role, false);
  lastPage = kPages - 1;
  // With 103 and 104 at the end of the list, only the text of 104 appears; an empty list clears
  // the line, since back() needs at least one entry.
  statusLine->SetCaption(statusList.empty() ? std::string() : StatusEntryText(role, statusList.back()));
  if (currentPage > lastPage || currentPage < 0) currentPage = 0;
  // Both arrows are shown first because an earlier page may have left one hidden; UpdatePageArrows
  // then hides the one that leads nowhere.
  prevButton->SetVisible(true);
  nextButton->SetVisible(true);
  UpdatePageArrows();
  ShowPage();
}

void Tqo_InfoForm2::PrevPage() {
  if (currentPage > 0) --currentPage;
  nextButton->SetVisible(true);
  if (currentPage == 0) prevButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm2::NextPage() {
  // lastPage stays 0 until the first Refresh, so the page cannot advance before that.
  if (currentPage < lastPage) ++currentPage;
  prevButton->SetVisible(true);
  if (currentPage == lastPage) nextButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm2::Paint() {
  PaintFigure();
}
