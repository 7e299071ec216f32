// The item lists' list window over the general list window.
#include "features/lists/item_list_window.h"

#include <utility>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/role_sync.h"
#include "common/timers.h"
#include "features/kit/normal_form.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "scene/flash_pics.h"
#include "ui/buttons.h"

namespace {

// --- inlay: the tips the list shows, and the multi-layout window that shows the chosen one.
std::vector<TipRecord>& ItemListTips() {
  static std::vector<TipRecord> tips;
  return tips;
}

// --- end inlay

// The own person's flash animation player of slot 1..3, when it is one of the scene's.
TSingleFlashPicDraw* OwnAirLightPlayer(int32_t slot) {
  Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || slot < 1 || slot > static_cast<int32_t>(own->FlashDrawers.size())) return nullptr;
  return dynamic_cast<TSingleFlashPicDraw*>(own->FlashDrawers[static_cast<size_t>(slot - 1)].get());
}

// An air-light as the list shows it: the animation's display name and its remaining time.
TAirLightView AirLightViewOf(const TSingleFlashPicDraw& player) {
  TAirLightView view;
  view.id = player.AnimationId();
  view.running = player.IsRunning();
  const TSingleFlashPicMem* animation = player.GetAnimation();
  view.animated = animation != nullptr;
  if (animation != nullptr) view.name = animation->definition.displayName.str();
  view.status = FlashDurationText({.present = 1, .seconds = player.RemainingSeconds()});
  return view;
}

// The facts the item lists read: the coin-exchange catalogue the server sent, the multi-layout window
// that shows the chosen tip, the own character's pill timers and item effects, and the own person's
// air-lights with the question before one is deleted.
class TLiveItemListFacts : public TItemListFacts {
 public:
  TLiveItemListFacts() = default;
  explicit TLiveItemListFacts(std::vector<TRunningEffect> effects) : effects_(std::move(effects)) {}

  std::vector<TCoinExchangeEntry> CoinExchangeEntries() override {
    std::vector<TCoinExchangeEntry> entries;
    for (const ExchangeEntry& entry : CoinExchangeList) entries.push_back({entry.itemId, entry.price});
    return entries;
  }
  void CloseTipWindow() override {
    if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
  }
  void OpenTipWindow(const std::string& text) override { OpenTipText(text); }

  // The own character's effect timers run on the frame tick: each start is given in days before now,
  // which is day 0, so that a tick counter that wrapped still gives the right time passed.
  TPillTimer PillTimer(int32_t pill) override {
    if (qo_Role == nullptr || pill < 0 || pill >= static_cast<int32_t>(qo_Role->EffectTimers.size()))
      return {};
    const KTime& timer = qo_Role->EffectTimers[static_cast<size_t>(pill)];
    return {.exists = true,
            .active = timer.Running(),
            .start = -static_cast<double>(FrameTick - timer.StartTick()) / 86400000.0,
            .durationSeconds = static_cast<int32_t>(timer.IntervalMs() / 1000)};
  }
  double Now() override { return 0; }
  std::vector<TRunningEffect> RunningEffects() override { return effects_; }
  TAirLightView AirLightSlot(int32_t slot) override {
    const TSingleFlashPicDraw* player = OwnAirLightPlayer(slot);
    return player != nullptr ? AirLightViewOf(*player) : TAirLightView{};
  }
  bool FindAirLight(int32_t id, TAirLightView& light) override {
    for (int32_t slot = 1; slot <= 3; ++slot) {
      const TSingleFlashPicDraw* player = OwnAirLightPlayer(slot);
      if (player == nullptr || player->AnimationId() != id) continue;
      light = AirLightViewOf(*player);
      return true;
    }
    return false;
  }
  // The shared OK/Cancel box; its OK asks the server to delete the air-light and closes the list.
  void AskOkCancel(const std::string& question, int32_t tag) override {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(tag, question, [](bool ok, int32_t id) {
      TLiveItemListFacts facts;
      TItemLists(ItemListWindowLive(), facts).AnswerDeleteAirLight(ok, id);
    });
  }

 private:
  std::vector<TRunningEffect> effects_;
};

// The air-light list keeps the ids of the lines it showed until a line is chosen.
TItemLists& AirLightLists() {
  static TLiveItemListFacts facts;
  static TItemLists lists(ItemListWindowLive(), facts);
  return lists;
}

}  // namespace

TItemListWindowLive& ItemListWindowLive() {
  static TItemListWindowLive window;
  return window;
}

void TItemListWindowLive::ClearLines() {
  ListForm().ClearLines();
}

void TItemListWindowLive::AddLine(const std::string& line) {
  ListForm().AddLine(line);
}

void TItemListWindowLive::ShowList(int32_t mode) {
  ListForm().ShowInMode(static_cast<uint8_t>(mode));
}

void TItemListWindowLive::SetPackageItem(uint16_t item) {
  ListForm().Value2 = item;
}

void TItemListWindowLive::SetRowSpacing(int32_t spacing) {
  ListForm().SetLineSpacing(spacing);
}

void TItemListWindowLive::PrepareCoinExchange(const std::string& title, const std::string& header) {
  TDox_Form& form = ListForm();
  form.SetBounds(250, 80, 263, 312);
  form.FramePicture = "lote02";
  form.Title = title;
  form.Heading1 = header;
  form.OnChoose = coinExchangeChoice;
}

void TItemListWindowLive::CloseList() {
  ListForm().CloseList();
}

void ShowCoinExchangeListLive() {
  TLiveItemListFacts facts;
  TItemLists(ItemListWindowLive(), facts).ShowCoinExchangeList();
}

void ShowPackageExchangeListLive(uint16_t package) {
  TDox_Form& form = ListForm();
  form.ClearLines();
  form.SetBounds(250, 80, 263, 312);
  form.FramePicture = "lote02";
  form.Title = GB("请选择兑换物品");
  form.LargeTitle = true;
  form.LineColor = 2113;
  form.OnChoose = [package](int32_t row) {
    TItemLists::AnswerPackageChoice(package, static_cast<uint8_t>(row));
  };
  TLiveItemListFacts facts;
  TItemLists(ItemListWindowLive(), facts).ShowPackageContents(2, package);
  form.SetLineSpacing(21);
}

// --- inlay
void ShowTipListLive() {
  std::vector<TipRecord>& tips = ItemListTips();
  LoadTips(tips);
  TDox_Form& form = ListForm();
  form.SetBounds(260, 150, 353, 217);
  form.CloseBox->SetBounds(315, 20, 16, 16);
  form.FramePicture = "amuse21";
  form.Title = GB("霁老师的小提醒");
  form.LineColor = 0x0841;
  for (const TipRecord& tip : tips) form.AddLine(TipListLine(tip));
  form.OnChoose = [](int32_t row) {
    TLiveItemListFacts facts;
    TItemLists(ItemListWindowLive(), facts).ShowTip(ItemListTips(), row);
  };
  form.ShowInMode(2);
}
// --- end inlay

namespace {

// The look the own character's two lists share: at (290, 85), 300 high, the title in 0x07FF with the wide
// font, the first heading and the lines from fixed left offsets, the headings in 0xFFE0, the lines in
// 0xFFFF.
TDox_Form& PrepareOwnList(int32_t width, const char* frame, const std::string& title,
                          const std::string& heading, int32_t headingLeft, int32_t lineLeft) {
  TDox_Form& form = ListForm();
  form.SetBounds(290, 85, width, 300);
  form.FramePicture = frame;
  form.Title = title;
  form.TitleColor = 0x07FF;
  form.LargeTitle = true;
  form.Heading1 = heading;
  form.Heading1Color = 0xFFE0;
  form.Heading1Left = headingLeft;
  form.LineColor = 0xFFFF;
  form.FixedLineLeft = lineLeft;
  return form;
}

}  // namespace

void ShowAirLightListLive() {
  TDox_Form& form = PrepareOwnList(260, "add010", GB("显示光影信息"), GB("光影名称"), 64, 15);
  form.OnChoose = [](int32_t row) { AirLightLists().AskDeleteAirLight(row); };
  AirLightLists().ShowAirLightList();
  form.ShowInMode(2);
}

void ShowActiveEffectsLive(std::vector<TRunningEffect> effects) {
  TDox_Form& form = PrepareOwnList(290, "add011", GB("效果"), GB("效果名称"), 30, 25);
  form.Heading2 = GB("剩余时间");
  form.Heading2Color = 0xFFE0;
  form.Heading2Left = 157;
  TLiveItemListFacts facts(std::move(effects));
  TItemLists(ItemListWindowLive(), facts).ShowActiveEffects();
  form.ShowInMode(2);
}
