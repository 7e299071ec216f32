// The controls of the automation panel as plain values: what a view draws and what it sets when the
// player types, ticks, chooses or double-clicks. Captions and texts are display texts (after
// GbToDisplayText).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Label colours of the panel (RGB).
constexpr uint32_t kPanelBlack = 0x000000;
constexpr uint32_t kPanelRed = 0xFF0000;

struct TPanelLabel {
  std::string caption;
  uint32_t colour = kPanelBlack;
  bool visible = true;
  bool enabled = true;
};

struct TPanelEdit {
  std::string text;
  bool visible = true;
  bool enabled = true;
  // Key presses pass through TForm3::FilterDigitKey.
  bool digitsOnly = false;
  // A hot-key entry: the player's key presses set its text, typing does not.
  bool readOnly = false;
};

struct TPanelCheckBox {
  std::string caption;
  bool checked = false;
  bool visible = true;
  bool enabled = true;
};

struct TPanelRadioButton {
  std::string caption;
  bool checked = false;
  bool enabled = true;
};

struct TPanelButton {
  std::string caption;
  bool visible = true;
  bool enabled = true;
};

struct TPanelGroupBox {
  std::string caption;
};

// A drop-down list without free text; itemIndex -1 (or any index outside the items) chooses nothing.
struct TPanelComboBox {
  std::vector<std::string> items;
  int32_t itemIndex = -1;
  bool enabled = true;

  void Add(const std::string& text) { items.push_back(text); }
  // As a drop-down list takes an index: one that names no entry leaves the list without a chosen entry
  // (-1), which is also what the list then reports and what is stored.
  void SetItemIndex(int32_t index) {
    itemIndex = index >= 0 && index < static_cast<int32_t>(items.size()) ? index : -1;
  }
  // The chosen entry's place, -1 when the index names no entry.
  int32_t Chosen() const {
    return itemIndex >= 0 && itemIndex < static_cast<int32_t>(items.size()) ? itemIndex : -1;
  }
};

// A read-only tree. Nodes are kept in the order they were added with their parent (-1 at the top); a
// node's absolute index is its place in a top-down walk (a node, then its children in order).
struct TPanelTreeView {
  struct Node {
    std::string text;
    int32_t parent = -1;
  };
  std::vector<Node> nodes;
  int32_t selected = -1;  // a node of `nodes`, -1 for none
  bool enabled = true;

  int32_t AddTop(const std::string& text);
  // Under the node with that absolute index; at the top when the tree has no such node.
  int32_t AddChild(int32_t parentAbsoluteIndex, const std::string& text);
  // The node at an absolute index, -1 when there is none.
  int32_t NodeAtAbsoluteIndex(int32_t absoluteIndex) const;
  int32_t AbsoluteIndex(int32_t node) const;

 private:
  std::vector<int32_t> WalkOrder() const;
};

struct TPanelTabSheet {
  std::string caption;
  bool tabVisible = true;
};

struct TPanelMenuItem {
  std::string caption;
};
