// The two money buttons of the world screen (the mall and the month card): made by the world set-up at
// the places kept per account in prlfile\MoneyBtn<number>.prl, which a drop rewrites.
#include "shell/money_buttons.h"

#include <memory>

#include "common/logs.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "services/special_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "tools/month_card_form.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kButtonSize = 44;
constexpr TMoneyButtonPlaces kDefaultPlaces{{{660, 5}, {710, 5}}};
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;

// A kept place that would put the button (partly) off the screen is not taken.
bool OnScreen(const std::array<int32_t, 2>& place) {
  return place[0] >= 0 && place[1] >= 0 && place[0] <= kScreenWidth - kButtonSize &&
         place[1] <= kScreenHeight - kButtonSize;
}

}  // namespace

std::string Tqo_StageCtrl::MoneyButtonFile() const {
  return MoneyButtonFileName(ResourceRoot + "prlfile\\", ReplyAccount);
}

TMoneyButtonPlaces KeptMoneyButtonPlaces(const std::string& fileName) {
  TMoneyButtonPlaces places = kDefaultPlaces;
  if (const auto kept = ReadMoneyButtonPlaces(fileName)) {
    for (size_t i = 0; i < places.size(); ++i) {
      if (OnScreen((*kept)[i])) places[i] = (*kept)[i];
    }
  }
  return places;
}

void Tqo_StageCtrl::CreateMoneyButtons() {
  FreeMoneyButtons();
  if (qo_MenuHandler == nullptr) return;
  const bool fileMissing = !ReadMoneyButtonPlaces(MoneyButtonFile()).has_value();
  const TMoneyButtonPlaces places = KeptMoneyButtonPlaces(MoneyButtonFile());
  for (size_t i = 0; i < moneyButtons_.size(); ++i) {
    auto button = std::make_unique<Tqo_DragButton>();
    button->SetBounds(places[i][0], places[i][1], kButtonSize, kButtonSize);
    button->pictureId = FindInterfacePictureId(i == 0 ? "Btn211" : "Btn212");
    button->tag = static_cast<int32_t>(i);
    button->onClick = [this](TObject*, int32_t tag, int32_t) { MoneyButtonClick(tag); };
    button->onDrop = [this](TObject*, TObject*) { SaveMoneyButtons(); };
    qo_MenuHandler->AddWindow(button.get());
    moneyButtons_[i] = std::move(button);
  }
  if (fileMissing) SaveMoneyButtons();
}

void Tqo_StageCtrl::FreeMoneyButtons() {
  for (auto& button : moneyButtons_) button.reset();
}

void Tqo_StageCtrl::MoneyButtonClick(int32_t tag) {
  if (tag == 0) {
    if (SpecialFunctionServices != nullptr)
      SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::Store, {});
  } else if (tag == 1) {
    OpenMonthCardForm();
  }
}

void Tqo_StageCtrl::SaveMoneyButtons() {
  if (!moneyButtons_[0] || !moneyButtons_[1]) return;
  // A file that cannot be written leaves the buttons where they are (and the world entry going on).
  try {
    WriteMoneyButtonPlaces(MoneyButtonFile(), {{{moneyButtons_[0]->left, moneyButtons_[0]->top},
                                                {moneyButtons_[1]->left, moneyButtons_[1]->top}}});
  } catch (const EInOutError& e) {
    WriteErrorLog(std::string("money buttons not saved: ") + e.what());
  }
}
