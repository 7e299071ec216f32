// The automation panel's destinations page: the tree of dat\PlugIn_MoveMap.dat, the teleport request on
// a double-click and the 3000 ms lock of the tree after it.
#include <functional>

#include "common/errors.h"
#include "common/logs.h"
#include "common/move_map_table.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "tools/plug_in.h"

int32_t TPanelTreeView::AddTop(const std::string& text) {
  nodes.push_back({text, -1});
  return static_cast<int32_t>(nodes.size()) - 1;
}

int32_t TPanelTreeView::AddChild(int32_t parentAbsoluteIndex, const std::string& text) {
  const int32_t parent = NodeAtAbsoluteIndex(parentAbsoluteIndex);
  if (parent < 0) return AddTop(text);
  nodes.push_back({text, parent});
  return static_cast<int32_t>(nodes.size()) - 1;
}

std::vector<int32_t> TPanelTreeView::WalkOrder() const {
  std::vector<int32_t> order;
  order.reserve(nodes.size());
  const std::function<void(int32_t)> visitChildren = [&](int32_t parent) {
    for (size_t n = 0; n < nodes.size(); ++n) {
      if (nodes[n].parent != parent) continue;
      order.push_back(static_cast<int32_t>(n));
      visitChildren(static_cast<int32_t>(n));
    }
  };
  visitChildren(-1);
  return order;
}

int32_t TPanelTreeView::NodeAtAbsoluteIndex(int32_t absoluteIndex) const {
  if (absoluteIndex < 0 || absoluteIndex >= static_cast<int32_t>(nodes.size())) return -1;
  return WalkOrder()[static_cast<size_t>(absoluteIndex)];
}

int32_t TPanelTreeView::AbsoluteIndex(int32_t node) const {
  const std::vector<int32_t> order = WalkOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == node) return static_cast<int32_t>(i);
  }
  return -1;
}

void TForm3::LoadDestinations() {
  if (MoveMapTable == nullptr) return;
  const std::string name = ResourceRoot + "dat\\PlugIn_MoveMap.dat";
  // A damaged file (shorter than its count announces) leaves the list empty, as a missing one does. The
  // table reader has named such a file in the error log already; only another failure is logged here.
  try {
    MoveMapTable->Load(name);
  } catch (const Exception& e) {
    if (!NamesToldDataFile(name)) WriteErrorLog(name + ": " + e.what());
  }
  if (MoveMapTable->Count() > 0) FillDestinationTree();
}

void TForm3::FillDestinationTree() {
  int32_t group = 0;
  for (int32_t i = 0; i < MoveMapTable->Count(); ++i) {
    MoveMapRecord& record = MoveMapTable->Record(i);
    record.tablePosition = i;
    if (record.heading != 0) {
      TreeView1.AddTop(record.name.str());
      group = i;
    } else {
      TreeView1.AddChild(group, record.name.str());
    }
  }
}

void TForm3::TreeView1DblClick() {
  if (TreeView1.selected < 0 || MoveMapTable == nullptr) return;
  const int32_t i = TreeView1.AbsoluteIndex(TreeView1.selected);
  if (i < 0 || i >= MoveMapTable->Count()) return;
  const MoveMapRecord& record = MoveMapTable->Record(i);
  if (record.heading != 0) return;
  if (!teleportLock_.HasElapsed(kTeleportLockMs)) return;
  teleportLock_.Restart();
  if (record.tablePosition != i) return;
  // The request carries the scene in 16 bits and no negative field: a record that does not fit is
  // not sent (the tree stays usable).
  if (record.parameter1 < 0 || record.parameter1 > 65535 || record.parameter2 < 0 || record.parameter3 < 0)
    return;
  TreeView1.enabled = false;
  SendTeleportRequest(i, record.parameter1, record.parameter2, record.parameter3);
}

void TForm3::TickTeleportLock() {
  if (!TreeView1.enabled && teleportLock_.HasElapsed(kTeleportLockMs)) TreeView1.enabled = true;
}
