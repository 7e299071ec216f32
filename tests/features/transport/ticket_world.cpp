// The ticket window tests' world.
#include "ticket_world.h"

#include "common/format.h"
#include "features/transport/cart_goal.h"
#include "features/transport/cart_schedule.h"
#include "features/transport/cart_ticket.h"
#include "features/transport/transport_tables.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/window_globals.h"

// Gives the ticket window tests a running scene, a window manager installed as the global one, and
// an item table generated for each test. SetUp points ResourceRoot at the harness folder before
// LoadTickets writes dat/item3.dat there and loads it, then drains messages and notices so that a
// test sees only its own. TearDown undoes this in turn, dropping the three windows while the
// manager is still installed. PriceTicket changes one price and loads the table again.
void TicketWorldTest::SetUp() {
  StartWorld(hud, kWorldOwnId, 1001);
  managerScope_.emplace(qo_MenuHandler, &manager);
  keptRoot_ = ResourceRoot;
  ResourceRoot = h.root.Path();
  LoadTickets();
  h.TakeQueued();
  hud.TakeNotices();
}

void TicketWorldTest::TearDown() {
  manager.FlushQueues();
  DropRegisteredWindow(manager, Dox_CartTicket);
  DropRegisteredWindow(manager, Dox_CartGoal);
  DropRegisteredWindow(manager, Dox_CartSchedule);
  ClearItemTable();
  ResourceRoot = keptRoot_;
  managerScope_.reset();
  WorldHandlerTest::TearDown();
}

void TicketWorldTest::LoadTickets() {
  std::vector<ItemDefinition> items;
  for (int32_t line = 1; line <= kTransportLineCount; ++line) {
    ItemDefinition ticket =
        MakeItemDefinition(static_cast<uint16_t>(TicketItemId(line)), Format("ticket%d", line));
    ticket.ItemKind = 28;
    ticket.Price = prices_[static_cast<size_t>(line - 1)];
    items.push_back(ticket);
  }
  for (int32_t pass = kFirstPassItem; pass <= kLastPassItem; ++pass) {
    ItemDefinition item = MakeItemDefinition(static_cast<uint16_t>(pass), Format("pass%d", pass));
    item.ItemKind = 28;
    items.push_back(item);
  }
  h.root.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(1, "zero")) + ScrambledItemRecords(items));
  ASSERT_EQ(LoadItemTable(), "");
}

void TicketWorldTest::PriceTicket(int32_t line, int32_t price) {
  // The price stays in prices_, so a later call for another line keeps it.
  prices_[static_cast<size_t>(line - 1)] = price;
  ClearItemTable();
  LoadTickets();
}

std::string TicketWorldTest::Sent() {
  std::string out;
  for (const std::string& message : h.TakeQueued()) out += (out.empty() ? "" : " | ") + message;
  return out;
}

void TicketWorldTest::ClickAt(int32_t x, int32_t y) {
  // The hit tests run again even at the point of the last click.
  manager.RefreshHitTest(-1, -1);
  manager.RefreshHitTest(x, y);
  // The widget gets the press only if no popup or modal window has taken it.
  if (!manager.PressPopupsAndModality(mbLeft, TShiftState{}, x, y))
    manager.PressWidgetUnderMouse(TShiftState{}, x, y);
  manager.ReleaseToWidget(mbLeft, TShiftState{}, x, y);
}
