// The special-skill point exchange window Tzeb_ExchangePoint, its opener and the facts its scene effect
// checks.
#include "features/growth/points/exchange_points.h"

#include <numeric>

#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/lists/confirm_form.h"
#include "hud/dialog_buttons.h"
#include "login/new_role_form.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/opened_windows.h"
#include "ui/picture_scroll_bar.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

Tzeb_ExchangePoint* zeb_ExchangePoint = nullptr;

namespace {

constexpr int32_t kExchangeLineHeight = 30;
constexpr int32_t kExchangeWrapWidth = 250;

const bool kExchangeRegistered =
    RegisterWindowFactory("Tzeb_ExchangePoint", []() -> Tqo_GrBasic* { return new Tzeb_ExchangePoint; });

// A text at a screen position (the window draws its texts there, not relative to itself).
void ExchangeText(int32_t x, int32_t y, uint16_t colour, const std::string& text, uint8_t style = 0) {
  DrawWidgetText(0, x, y, 1, colour, 0, kExchangeWrapWidth, kExchangeLineHeight, text, style);
}

}  // namespace

int32_t SpecialSkillPointsUsed() {
  if (qo_Role == nullptr) return 0;
  return std::accumulate(qo_Role->ResistancePoints.begin(), qo_Role->ResistancePoints.end(), 0);
}

bool ThirdRebirthDone() {
  return qo_Role != nullptr && qo_Role->ResistanceMaxRaised != 0;
}

const char* Tzeb_ExchangePoint::TotalText() {
  return ThirdRebirthDone() ? "/250" : "/210";
}

Tzeb_ExchangePoint::Tzeb_ExchangePoint() : TCharacterWindow(0) {
  // The character window's page arrows have no use here.
  prevButton->SetVisible(false);
  nextButton->SetVisible(false);
  static_cast<Tqo_CloseButton*>(closeBox)->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  nameLabel = new Tqo_FixedLabel(this);
  nameLabel->SetBounds(71, 202, 128, 15);
  nameLabel->SetAlignment(kAlignCentre);
  nameLabel->SetTextColor(kTextWhite);
  nameLabel->SetBackColor(0);
  nameLabel->textDrawMode = 1;
  std::string name = OwnPersonLink != nullptr ? OwnPersonLink->Name() : std::string();
  if (name.empty() && qo_Role != nullptr) name = qo_Role->GetOwnName();
  nameLabel->SetCaption(name);
  for (int32_t tag = 1; tag <= 5; ++tag) {
    auto* button = new Tqo_AddButton(this);
    button->SetBounds(385, 147 + 20 * tag, 11, 11);
    button->pictureId = FindInterfacePictureId("lottery2");
    button->tag = tag;
    button->onTagPress = [this](int32_t pressed) { AddPointClicked(pressed); };
    plusButtons[static_cast<size_t>(tag - 1)] = button;
  }
  // A bar at the top of five items with every part hidden: it draws nothing and takes no input.
  scrollBar = new TDox_ScrollBar(this);
  scrollBar->SetBounds(420, 166, 25, 170);
  scrollBar->SetItemCount(5);
  scrollBar->ScrollToTop();
  scrollBar->SetAllVisible(false);
}

Tzeb_ExchangePoint::~Tzeb_ExchangePoint() {
  if (zeb_ExchangePoint == this) zeb_ExchangePoint = nullptr;
}

void Tzeb_ExchangePoint::CloseForm() {
  CloseOpenedWindow(this, zeb_ExchangePoint);
}

void Tzeb_ExchangePoint::AddPointClicked(int32_t skill) {
  AskRaiseResistance(skill);
}

void Tzeb_ExchangePoint::KeepModal(Tqo_MenuHandler& manager) {
  if (zeb_OkCancelForm != nullptr) return;
  if (manager.focused != this) manager.FocusWidget(this);
  if (!manager.modal || manager.modalWindow != this) manager.SetModal(true, this);
}

void Tzeb_ExchangePoint::Paint() {
  PaintFigure();
  ExchangeText(370, 170, kTextYellow, GB("绝技"), 1);
  for (int32_t n = 1; n <= 5; ++n) {
    const int32_t y = 175 + 20 * n;
    ExchangeText(380, y, kTextYellow, ResistanceName(n));
    const int32_t points = qo_Role != nullptr ? qo_Role->ResistancePoints[static_cast<size_t>(n - 1)] : 0;
    ExchangeText(510, y, kTextWhite, Format("%d", points));
  }
  ExchangeText(380, 335, kTextYellow, "-------------------");
  ExchangeText(380, 350, kTextYellow, GB("剩余点数"));
  ExchangeText(510, 350, kTextWhite, Format("%d", qo_Role != nullptr ? qo_Role->ResistancePointsLeft : 0));
  ExchangeText(530, 350, kTextYellow, TotalText());
}

void Tzeb_ExchangePoint::PaintAndHitTest(Tqo_MenuHandler& manager) {
  Paint();
  KeepModal(manager);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

bool Tzeb_ExchangePoint::ClaimWindowArea(Tqo_MenuHandler& manager) {
  return Tqo_Form::ClaimWindowArea(manager);
}

void OpenExchangePoint() {
  // Only the window manager can free a closed window: without it nothing opens.
  if (zeb_ExchangePoint != nullptr || qo_MenuHandler == nullptr) return;
  zeb_ExchangePoint = new Tzeb_ExchangePoint;
  qo_MenuHandler->AddWindow(zeb_ExchangePoint);
  // Shown at once; its painting takes the focus and the modality from the first frame.
  zeb_ExchangePoint->SetVisible(true);
}
