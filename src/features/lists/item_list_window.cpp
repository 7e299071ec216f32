// The item lists' list window over the general list window.
#include "features/lists/item_list_window.h"

#include "common/format.h"
#include "common/role_sync.h"
#include "features/growth/upgrades/normal_form.h"
#include "hud/list_form.h"
#include "ui/buttons.h"

namespace {

// --- inlay: the tips the list shows, and the multi-layout window that shows the chosen one.
std::vector<TipRecord>& ItemListTips() {
  static std::vector<TipRecord> tips;
  return tips;
}

// --- end inlay

// The facts the item lists read: the coin-exchange catalogue the server sent, and the multi-layout window
// that shows the chosen tip.
class TLiveItemListFacts : public TItemListFacts {
 public:
  std::vector<TCoinExchangeEntry> CoinExchangeEntries() override {
    std::vector<TCoinExchangeEntry> entries;
    for (const ExchangeEntry& entry : CoinExchangeList) entries.push_back({entry.itemId, entry.price});
    return entries;
  }
  void CloseTipWindow() override {
    if (Mox_NormalForm != nullptr) Mox_NormalForm->CloseForm();
  }
  void OpenTipWindow(const std::string& text) override { OpenTipText(text); }

 public:
  // TItemListFacts members answered as nothing here:
  // The own character's pill timers run on the frame tick and keep no start date, so none is listed.
  TPillTimer PillTimer(int32_t /*pill*/) override { return {}; }
  // Only the pill timers read the date; without them it is never needed.
  double Now() override { return 0; }
  // The own character keeps no other timed effects with a name.
  std::vector<TRunningEffect> RunningEffects() override { return {}; }
  // The own person keeps no air-light slots, so there is none to list or delete.
  TAirLightView AirLightSlot(int32_t /*slot*/) override { return {}; }
  bool FindAirLight(int32_t /*id*/, TAirLightView& /*light*/) override { return false; }
  // Only the deletion of a listed air-light asks; with none listed it is never reached.
  void AskOkCancel(const std::string& /*question*/, int32_t /*tag*/) override {}
};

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
