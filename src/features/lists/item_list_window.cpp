// The item lists' list window over the general list window.
#include "features/lists/item_list_window.h"

#include "common/role_sync.h"
#include "hud/list_form.h"

namespace {

// The facts the coin-exchange list reads: the catalogue the server sent.
class TCoinExchangeFacts : public TItemListFacts {
 public:
  std::vector<TCoinExchangeEntry> CoinExchangeEntries() override {
    std::vector<TCoinExchangeEntry> entries;
    for (const ExchangeEntry& entry : CoinExchangeList) entries.push_back({entry.itemId, entry.price});
    return entries;
  }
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
  TCoinExchangeFacts facts;
  TItemLists(ItemListWindowLive(), facts).ShowCoinExchangeList();
}
