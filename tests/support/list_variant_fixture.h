// The fixture of the list-box variants' tests: a window at (100, 50) holding the list under test, and
// recording shell, item, commerce and housing services.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/commerce_services.h"
#include "services/housing_services.h"
#include "services/item_services.h"
#include "services/shell_services.h"
#include "support/null_commerce_services.h"
#include "support/null_housing_services.h"
#include "support/null_item_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/widget_fixture.h"
#include "ui/form.h"

namespace list_variant_fixture {

using Log = std::vector<std::string>;
using Points = std::vector<std::pair<int32_t, int32_t>>;

// Fake shell, item, commerce and housing services write their lines to one shared log, so a test
// can check the order of calls across services as well as their values. The fixture installs them
// in the global service slots and its SetUp gives each the log. A test then makes a list in the
// window, sets the fakes' public fields to choose what the list is told, and paints it with Frame.
struct FakeShell : TNullShellServices {
  // Has no initial value; ListVariantTest::SetUp must set it before the first logged call.
  Log* log;
  void SendMailRowPick(uint8_t row) override { log->push_back("send 58 row " + std::to_string(row)); }
  void SendZoneItemCmd(uint8_t subCode, int32_t value, const std::string& text) override {
    // A one-byte text is logged as its value, so a byte of 5 gives "byte 5"; an empty or longer
    // text gives "byte -1".
    log->push_back("send 147/" + std::to_string(subCode) + " " + std::to_string(value) + " byte " +
                   std::to_string(text.size() == 1 ? text[0] : -1));
  }
};

struct FakeItems : TNullItemServices {
  Log* log;
  void ShowItemTooltip(uint16_t item, uint16_t second, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    log->push_back("tooltip " + std::to_string(item) + "/" + std::to_string(second) + "/" +
                   std::to_string(grade) + " at " + std::to_string(x) + "," + std::to_string(y) + " price " +
                   std::to_string(price));
  }
  void HideItemTooltip() override { log->push_back("tooltip hidden"); }
};

struct FakeCommerce : TNullCommerceServices {
  Log* log;
  int32_t page = 0;
  int32_t selectedIndex = -1;
  // Set by the test and handed out again on each call, unlike the housing menu, which can be taken
  // once.
  Tqo_GrBasic* bank = nullptr;
  int32_t CompositionPage() override { return page; }
  // Id and grade are computed from the index, so a test can tell which row was asked for: index 9
  // gives id 1009 and grade 2.
  uint16_t RecipeItemId(int32_t index) override { return static_cast<uint16_t>(1000 + index); }
  uint8_t RecipeGrade(int32_t index) override { return static_cast<uint8_t>(index % 7); }
  int32_t SelectedRecipeIndex() override { return selectedIndex; }
  void SetSelectedRecipe(uint16_t id, int32_t index) override {
    // The index is kept, so SelectedRecipeIndex reports the new choice from then on; the id is
    // just logged.
    selectedIndex = index;
    log->push_back("selected recipe " + std::to_string(id) + " index " + std::to_string(index));
  }
  void ShowRecipe(uint16_t id) override { log->push_back("show recipe " + std::to_string(id)); }
  Tqo_GrBasic* CreateBankItemWindow() override { return bank; }
};

struct FakeHousing : TNullHousingServices {
  Log* log;
  // One page serves both the catalogue and the store, whichever window asks; mode is shared
  // between the windows in the same way.
  int32_t page = 0;
  uint8_t mode = 0;
  bool drawerOpen = false;
  Tqo_GrBasic* menu = nullptr;
  int32_t CataloguePage(TArrangementWindow) override { return page; }
  int32_t StorePage(TArrangementWindow) override { return page; }
  uint8_t PlacementMode(TArrangementWindow) override { return mode; }
  void SetPlacementMode(TArrangementWindow, uint8_t m) override {
    mode = m;
    log->push_back("mode " + std::to_string(m));
  }
  void PickCatalogueEntry(TArrangementWindow w, int32_t entry) override {
    // Any window other than House is logged as "hq".
    log->push_back(std::string(w == TArrangementWindow::House ? "house" : "hq") + " pick " +
                   std::to_string(entry));
  }
  bool HeadquartersDrawerOpen() override { return drawerOpen; }
  Tqo_GrBasic* TakeBoxSelectMenu() override {
    log->push_back("menu taken");
    // The exchange leaves null behind, so a second call logs again but gives no menu.
    return std::exchange(menu, nullptr);
  }
};

class ListVariantTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // All four fakes share this log before any list exists, so calls made while a list is being
    // built are recorded too.
    shell_.log = items_.log = commerce_.log = housing_.log = &log_;
    window_.SetBounds(100, 50, 400, 400);
    window_.SetVisible(true);
  }
  template <typename T>
  T* MakeList(int32_t items, const std::string& text = "DDDD") {
    auto* list = new T(&window_);
    list->SetBounds(10, 20, 100, 200);
    list->SetAutoSize(false);
    for (int32_t i = 0; i < items; ++i) list->AddItem(text);
    list->SetVisible(true);
    // Connected last, so a selection event raised while the rows are added or the list is shown
    // isn't logged.
    list->onSelect = [this](TObject*, int32_t row) { log_.push_back("selection " + std::to_string(row)); };
    return list;
  }
  void Frame(Tqo_GrBasic* list) {
    ClearBack();
    // Paints and hit-tests this one list directly, without going through the manager's drawing of
    // its windows.
    list->PaintAndHitTest(manager_);
  }

  Tqo_Form window_;
  // Members are destroyed in reverse order: the slots go first, then the fakes they refer to, then
  // this log and the window. Keep the slots below the fakes.
  Log log_;
  FakeShell shell_;
  FakeItems items_;
  FakeCommerce commerce_;
  FakeHousing housing_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TItemServices> itemsSlot_{ItemServices, &items_};
  ScopedGlobal<TCommerceServices> commerceSlot_{CommerceServices, &commerce_};
  ScopedGlobal<THousingServices> housingSlot_{HousingServices, &housing_};
};

}  // namespace list_variant_fixture
