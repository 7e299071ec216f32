// The organisation rank window: the hall checks of its creation, the entries of message 88 laid out as a
// pyramid of rank places, the feeding amount of a hall holder, and its three exits.
#include "features/organisations/org_rank_window.h"

#include <utility>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"

// Shows the own organisation's ranks in one modal window and hands the pressed button to the
// organisation directory. OpenOrgRankView makes the window, whose constructor asks the server for
// hall data where needed, then sets the three figures and calls ShowRanks, which copies the
// entries and positions the labels. Paint writes the captions and has PlaceEntries share the
// entries out afresh. The buttons end in Finish, which closes the window before it answers. While
// this pointer is set, OpenOrgRankView makes no second window.
Tqo_ViewOrgRankForm* qo_ViewOrgRankForm = nullptr;

namespace {

// Text widths are reckoned per byte, so a two-byte GB character counts as 16 pixels.
constexpr int32_t kRankWindowGlyph = 8;
constexpr int32_t kRankNameLeft = 266;
constexpr int32_t kRankNameWidth = 144;
// The hall entry that decides the hall feeding request, and the value that means "not received yet".
constexpr int32_t kRankFeedingHallEntry = 9;
constexpr int32_t kRankFeedingUnknown = -1;
constexpr uint8_t kRankFeedingRequest = 4;   // 166/4
constexpr uint8_t kRankBeastAmountAsk = 33;  // 155/33
constexpr uint16_t kRankFeedingBack = 0xF800;
constexpr uint16_t kRankFeedingText = 0x07E0;
constexpr int32_t kRankFeedingRight = 688;

// Client places of the fifteen rank places: 1 of rank 1, 2 of rank 2, 4 of rank 3, 8 of rank 4.
constexpr std::array<TPoint, Tqo_ViewOrgRankForm::kPlaces> kRankPlaces = {{
    {266, 128},
    {194, 198},
    {346, 198},
    {194, 268},
    {346, 268},
    {194, 294},
    {346, 294},
    {42, 366},
    {194, 366},
    {346, 366},
    {498, 366},
    {42, 392},
    {194, 392},
    {346, 392},
    {498, 392},
}};
constexpr std::array<int32_t, 3> kRankFigureTops = {63, 80, 97};

const bool kViewOrgRankFormRegistered =
    RegisterWindowFactory("Tqo_ViewOrgRankForm", []() -> Tqo_GrBasic* { return new Tqo_ViewOrgRankForm; });

// The first and last place (0-based) of a rank 1..4; an empty range outside.
std::pair<int32_t, int32_t> RankPlaceRange(uint8_t rank) {
  // The ranges index kRankPlaces, so its order matters: 1 + 2 + 4 + 8 places give 0, 1..2, 3..6
  // and 7..14. A change to the pyramid has to touch both.
  switch (rank) {
    case 1:
      return {0, 0};
    case 2:
      return {1, 2};
    case 3:
      return {3, 6};
    case 4:
      return {7, 14};
    default:
      // The last index lies below the first, so the loop in PlaceEntries runs zero times and the
      // entry stays unplaced.
      return {0, -1};
  }
}

template <typename TLabel>
TLabel* RankWindowLabel(Tqo_Form* owner, int32_t x, int32_t y, int32_t width, uint16_t colour) {
  auto* label = new TLabel(owner);
  label->SetBounds(x, y, width, 20);
  label->SetFontSize(0);
  label->SetTextColor(colour);
  label->SetBackColor(0);
  return label;
}

// A missing role gives 0 too, which the constructor takes as "no organisation".
uint16_t RankOwnOrgId() {
  return qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
}

// Right-aligns a figure by moving its label: "1234" takes 32 pixels and starts at 615 - 32 = 583.
int32_t RankFigureLeft(const std::string& text) {
  return Tqo_ViewOrgRankForm::kFiguresRight - kRankWindowGlyph * static_cast<int32_t>(text.size());
}

}  // namespace

std::string OwnOrganisationName() {
  if (qo_OrgManager == nullptr) return {};
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(RankOwnOrgId());
  return org != nullptr ? org->GetName() : std::string();
}

Tqo_ViewOrgRankForm::Tqo_ViewOrgRankForm() {
  const bool simplified = IsSimplifiedChinese(false);
  SetUpPictureWindow(this, 65, 37, 692, 500, simplified ? "org004s" : "org004");
  SetBorder(8);
  nameLabel = RankWindowLabel<Tqo_FixedLabel>(this, kRankNameLeft, 40, kRankNameWidth, 0xFFFF);
  for (size_t i = 0; i < figureLabels.size(); ++i)
    figureLabels[i] =
        RankWindowLabel<Tqo_FixedLabel>(this, kRankNameLeft, kRankFigureTops[i], kRankNameWidth, 0x0841);
  for (size_t i = 0; i < places.size(); ++i) {
    places[i] = RankWindowLabel<TDox_Label>(this, kRankPlaces[i].X, kRankPlaces[i].Y, kPlaceWidth, 0xFFFF);
    places[i]->SetHasHint(true);
  }
  viewRuleButton = MakePictureButton(this, true, 183, 426, 148, 28, simplified ? "org005s" : "org005");
  viewRuleButton->onPress = [this](TObject*, TShiftState, int32_t) { ViewRuleClick(); };
  changeRankButton = MakePictureButton(this, true, 353, 426, 148, 28, simplified ? "org006s" : "org006");
  changeRankButton->onPress = [this](TObject*, TShiftState, int32_t) { ChangeRankClick(); };
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(640, 28, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseClick(); };

  hallHolder = false;
  const uint16_t own = RankOwnOrgId();
  // Leaves before the hall comparisons, since an id of 0 could otherwise match a hall entry that
  // also holds 0. The widgets are complete by now, so the window is usable either way.
  if (qo_OrgManager == nullptr || own == 0) return;
  // Without the shell services the value is 0, not -1, so no feeding request goes out.
  const int32_t feeding = ShellServices != nullptr ? ShellServices->HallFeedingValue() : 0;
  if (feeding == kRankFeedingUnknown && qo_OrgManager->HeadquartersEntry(kRankFeedingHallEntry) == own &&
      qo_MsgSender != nullptr)
    qo_MsgSender->SendHallCmd(kRankFeedingRequest, {});
  for (int32_t entry = 1; entry <= Tqo_OrgManager::kHeadquarters; ++entry) {
    if (qo_OrgManager->HeadquartersEntry(entry) != own) continue;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(kRankBeastAmountAsk, {});
    hallHolder = true;
    // Stopping at the first match keeps it to one amount request even when the organisation holds
    // several halls.
    break;
  }
}

Tqo_ViewOrgRankForm::~Tqo_ViewOrgRankForm() {
  // Cleared only if it still points here, so freeing this window cannot wipe the pointer to
  // another one.
  if (qo_ViewOrgRankForm == this) qo_ViewOrgRankForm = nullptr;
}

std::string Tqo_ViewOrgRankForm::CentredPlaceName(const std::string& name) {
  const int32_t nameWidth = kRankWindowGlyph * static_cast<int32_t>(name.size());
  // A 10-byte name is 80 pixels wide, leaving (140 - 80) / 2 = 30 pixels and so 30 / 8 = 3 blanks.
  // From 17 bytes on no blank is added.
  const int32_t spare = nameWidth < kPlaceWidth ? (kPlaceWidth - nameWidth) / 2 : 0;
  return std::string(static_cast<size_t>(spare / kRankWindowGlyph), ' ') + name;
}

void Tqo_ViewOrgRankForm::ShowRanks(const std::vector<TOrgListLine>& lines, TAnswer answerMethod) {
  ShowOpenedWindow(this);
  answer = std::move(answerMethod);
  entries.clear();
  for (const TOrgListLine& line : lines) {
    // Nameless lines count towards the fifteen as well, although PlaceEntries skips them later.
    if (entries.size() == kPlaces) break;
    // An empty name is kept empty on purpose: CentredPlaceName would turn it into 8 blanks, which
    // PlaceEntries would take for a name and give a place.
    entries.push_back(
        {line.name.empty() ? std::string() : CentredPlaceName(line.name), line.value, line.text});
  }
  const int32_t nameWidth = kRankWindowGlyph * static_cast<int32_t>(OwnOrganisationName().size());
  // A 10-byte name moves the label by (144 - 80) / 2 = 32 to x 298; a name as wide as the label or
  // wider starts at 266.
  nameLabel->SetLeft(kRankNameLeft + (nameWidth < kRankNameWidth ? (kRankNameWidth - nameWidth) / 2 : 0));
  // The figures must be set before ShowRanks, because their digits decide the label positions. The
  // formats have to match those in Paint, or the right edges no longer line up.
  const std::array<std::string, 3> figures = {Format("%u", firstFigure),
                                              Format("%lld", static_cast<long long>(secondFigure)),
                                              Format("%u", thirdFigure)};
  for (size_t i = 0; i < figures.size(); ++i) figureLabels[i]->SetLeft(RankFigureLeft(figures[i]));
}

void Tqo_ViewOrgRankForm::PlaceEntries() {
  // A non-empty caption marks a place as taken, so all are emptied first. Otherwise the next paint
  // would put a lone rank 2 entry into the second place of its rank as well.
  for (TDox_Label* place : places) {
    place->SetCaption({});
    place->SetHint({});
  }
  for (const TRankEntry& entry : entries) {
    if (entry.displayName.empty()) continue;
    // With three entries of rank 2, the first two in list order take indices 1 and 2 and the third
    // finds no empty place.
    const auto [first, last] = RankPlaceRange(entry.rank);
    for (int32_t i = first; i <= last; ++i) {
      TDox_Label* place = places[static_cast<size_t>(i)];
      if (!place->caption.empty()) continue;
      place->SetCaption(entry.displayName);
      place->SetHint(entry.hint);
      break;
    }
  }
}

void Tqo_ViewOrgRankForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  nameLabel->SetCaption(OwnOrganisationName());
  figureLabels[0]->SetCaption(Format("%u", firstFigure));
  figureLabels[1]->SetCaption(Format("%lld", static_cast<long long>(secondFigure)));
  figureLabels[2]->SetCaption(Format("%u", thirdFigure));
  if (hallHolder) {
    const std::string amount = Format("%d", ShellServices != nullptr ? ShellServices->FeedingPerUnit() : 0);
    DrawSmallWidgetText(546, top + 124, 0, kRankFeedingText, kRankFeedingBack, 200, 15,
                        GB("圣兽每单位喂养金额"));
    // The amount ends at x 688 whatever its length, just before the unit at 694: "250" starts at
    // 688 - 24 = 664.
    DrawSmallWidgetText(kRankFeedingRight - kRankWindowGlyph * static_cast<int32_t>(amount.size()), top + 140,
                        0, kRankFeedingText, kRankFeedingBack, 200, 15, amount);
    DrawSmallWidgetText(694, top + 140, 0, kRankFeedingText, kRankFeedingBack, 50, 15, GB("两"));
  }
  PlaceEntries();
}

void Tqo_ViewOrgRankForm::Finish(bool ok, const std::string& text) {
  // The method moves to a local and the member is emptied before the call, so a second Finish,
  // even one made from within the answer, finds nothing to call. The explicit nullptr is needed
  // because a moved-from std::function has an unspecified state.
  TAnswer method = std::move(answer);
  answer = nullptr;
  // The window is only queued for freeing: it lives on through the answer.
  CloseOpenedWindow(this, qo_ViewOrgRankForm);
  if (method) method(ok, text);
}

void Tqo_ViewOrgRankForm::ViewRuleClick() {
  Finish(true, "ViewRule");
}

void Tqo_ViewOrgRankForm::ChangeRankClick() {
  const Tqo_Organization* org =
      qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(RankOwnOrgId()) : nullptr;
  const int32_t ownId = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  // The rank is looked up at the moment of the click, not taken from the list shown. An unknown
  // organisation counts as a refusal.
  if (org != nullptr && org->RankOfMember(ownId) == 1) {
    Finish(true, "ChangeRank");
  } else {
    PostTicker(GB("第一位阶才能修改"));
    // A refusal closes the window too; the method given by OpenOrgRankView ignores an answer whose
    // flag is false.
    Finish(false, {});
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 1);
}

void Tqo_ViewOrgRankForm::CloseClick() {
  Finish(false, {});
  if (qo_MsgSender != nullptr) qo_MsgSender->SendWindowState(5, 1);
}

void Tqo_ViewOrgRankForm::Close() {
  // Dropping the method before closing is what makes this exit silent.
  answer = nullptr;
  CloseOpenedWindow(this, qo_ViewOrgRankForm);
}

void OpenOrgRankView(uint16_t first, int64_t second, uint16_t third, const std::vector<TOrgListLine>& lines) {
  // A list that arrives while the window is open is ignored, so the open window keeps its older
  // figures and entries.
  if (qo_ViewOrgRankForm != nullptr) return;
  Tqo_ViewOrgRankForm* window = MakeOpenedWindow(qo_ViewOrgRankForm);
  if (window == nullptr) return;
  window->firstFigure = first;
  window->secondFigure = second;
  window->thirdFigure = third;
  // Captures nothing, so the answer does not depend on the window that gives it.
  window->ShowRanks(lines, [](bool ok, const std::string& text) {
    if (ok && qo_OrgManager != nullptr) qo_OrgManager->OnRankWindowButton(text);
  });
}
