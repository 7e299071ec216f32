// The ship dealer's menu and a ship's equipment list: the rows made from the offer's bytes (whole records
// only, unknown kinds without a name), the bytes of the dealer's choices and the way OK and Cancel go.
#include "features/lists/ship_lists.h"

#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "platform/exceptions.h"
#include "services/sea_services.h"
#include "support/child_list_bodies.h"
#include "support/null_sea_services.h"
#include "ui/buttons.h"

namespace {

// Feeds the ship dealer's server messages to ShowServerChoiceList and checks what the player sees
// and what the choices lead to. HarbourMenu stands in the SeaServices global: it supplies
// equipment names and the selected and remembered ships to the lists, and records the name answers
// and the returns to the harbour menu. The dealer's menu answers with bytes on the link, while OK
// and Cancel of an equipment list end in HarbourMenu calls alone. Tests change selectedKind
// between two clicks to make the offer go stale.
class HarbourMenu : public TNullSeaServices {
 public:
  std::string HarbourEquipmentName(uint8_t kind) override { return kind == 3 ? GB("火炮") : std::string(); }
  bool HarbourSelectedOffer(uint8_t& kind, std::string& name) override {
    kind = selectedKind;
    // The name fills 16 bytes, 5 letters and 11 spaces, with more bytes behind it. OK must still
    // take it for the remembered "Swift", so padding and tail may not count in the comparison.
    name = selectedName;
    return true;
  }
  void HarbourRememberedOffer(uint8_t& kind, std::string& name) override {
    kind = 2;
    name = "Swift";
  }
  void AnswerShipName(bool ok, const std::string& name) override { answers.push_back(ok ? name : "-"); }
  void ReturnToHarbourMenu() override { ++returns; }
  uint8_t selectedKind = 2;
  std::string selectedName = "Swift" + std::string(11, ' ') + "trailing bytes";
  std::vector<std::string> answers;
  int32_t returns = 0;
};

class ShipListsTest : public ServerListTest {
 protected:
  HarbourMenu harbour;
  // Declared after harbour and so destroyed before it: the global's guard does not outlive the
  // object it points to.
  ScopedGlobal<TSeaServices> seaSlot{SeaServices, &harbour};
};

TEST_F(ShipListsTest, TheDealerSellsOrBuys) {
  ShowServerChoiceList(255, 105, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{GB("卖    船"), GB("买    船")}));
  EXPECT_EQ(list.FirstLineTop, 67);
  Choose(1);
  EXPECT_EQ(SentHex(), "9C 1B");
  EXPECT_EQ(list.DataList1, std::vector<int32_t>{156}) << "the answer opens the ship window for selling";

  ShowServerChoiceList(255, 105, "");
  Choose(2);
  EXPECT_EQ(SentHex(), "9C 42");
  // The 156 (0x9C) which the first choice left in DataList1 must be gone after the second showing
  // and choice.
  EXPECT_TRUE(list.DataList1.empty());
}

TEST_F(ShipListsTest, TheOfferShowsWholeRecordsUnderItsKindAndName) {
  const std::string pad25 = std::string(25, ' ');
  struct Case {
    const char* name;
    std::string payload;
    std::string title;
    std::vector<std::string> rows;
  };
  // Names are padded on the right, to 14 bytes in the title and 25 in a row, and amounts fill 4
  // places on the left, so 90 becomes "  90". Kind 7 has no name and leaves 25 spaces. The two
  // stray bytes 03 03 make no row although 3 is a known kind, and a name announced with 9 bytes
  // shows the 2 that came.
  const Case cases[] = {
      {"two records",
       ShipOfferPayload(2, "Swift!", {{3, 90}, {7, 100}}),
       Format("%-14s", GB("快艇").c_str()) + "Swift!",
       {Format("%-25s", GB("火炮").c_str()) + "  90", pad25 + " 100"}},
      {"the fifth kind in GB", ShipOfferPayload(5, "B", {}), Format("%-14s", GB("楼船").c_str()) + "B", {}},
      {"an unknown ship kind",
       ShipOfferPayload(9, "C", {{3, 1}}),
       std::string(14, ' ') + "C",
       {Format("%-25s", GB("火炮").c_str()) + "   1"}},
      {"a cut last record",
       ShipOfferPayload(1, "D", {{3, 5}}) + std::string(2, '\x03'),
       Format("%-14s", GB("小艇").c_str()) + "D",
       {Format("%-25s", GB("火炮").c_str()) + "   5"}},
      {"a name longer than the bytes",
       ShipOfferPayload(1, "EF", {}, 9),
       Format("%-14s", GB("小艇").c_str()) + "EF",
       {}},
  };
  for (const Case& c : cases) {
    ShowServerChoiceList(181, 107, c.payload);
    EXPECT_TRUE(list.Showing) << c.name;
    EXPECT_EQ(list.Mode, 2) << c.name;
    EXPECT_EQ(list.Title, c.title) << c.name;
    EXPECT_EQ(Rows(), c.rows) << c.name;
    EXPECT_FALSE(list.CloseBox->visible) << c.name;
    EXPECT_TRUE(list.OkButton->visible && list.CancelButton->visible) << c.name;
    // Closing here makes Showing prove something for the next case, and for the throwing call
    // after the loop.
    list.CloseList();
  }
  EXPECT_THROW(ShowServerChoiceList(181, 107, std::string(1, '\x02')), EReadError);
  EXPECT_FALSE(list.Showing) << "fewer than 2 bytes end the handling and show nothing";
}

TEST_F(ShipListsTest, OkNamesTheShipStillOfferedAndOtherwiseGoesBack) {
  ShowServerChoiceList(181, 107, ShipOfferPayload(2, "Swift", {{3, 90}}));
  list.OkButton->onClick(list.OkButton, 0);
  EXPECT_TRUE(list.Showing) << "the list stays behind the question";
  Type("Dragon");
  EXPECT_EQ(harbour.answers, std::vector<std::string>{"Dragon"});
  EXPECT_EQ(harbour.returns, 0);

  harbour.selectedKind = 3;  // sold meanwhile: another ship is selected
  // The list is still open from the first OK, so this click works on the same offer; only the
  // selected kind has moved, from 2 to 3.
  list.OkButton->onClick(list.OkButton, 0);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("船已售出")});
  EXPECT_FALSE(list.Showing);
  EXPECT_EQ(harbour.returns, 1);

  ShowServerChoiceList(181, 107, ShipOfferPayload(2, "Swift", {}));
  list.CancelButton->onClick(list.CancelButton, 0);
  EXPECT_FALSE(list.Showing);
  EXPECT_EQ(harbour.returns, 2);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
