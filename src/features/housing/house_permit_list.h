// The house permission list (Tmav_PermitFriListForm, "授权名单"): read-only, whether the own organisation
// is authorised and the names of the authorised persons in twelve scrolled rows, as the server's lists
// of the house (188/7) and of one piece of furniture (187/9) bring them. Made when a list arrives,
// freed by its close box; names that arrive while it is open are appended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "ui/form.h"

class Tmav_PermitFriListForm : public Tqo_Form {
 public:
  static constexpr int32_t kRows = 12;

  // At (290, 85), 260 x 350, border 8, the second frame set, with an empty list.
  Tmav_PermitFriListForm();
  ~Tmav_PermitFriListForm() override;

  void AddName(const std::string& name);
  // The count from the names, min(12, count - top) rows drawn; focused and modal.
  void ShowList();
  // Modality off, out of the window manager, freed, the global cleared.
  void CloseList();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::vector<std::string> names;
  bool organisation = false;  // once set it stays while the window lives
  THouseListScroll scroll{kRows, 1, 78, 300};
  THouseListParts list;

 private:
  int32_t background_ = -1;
  int32_t track_ = -1;
};

extern Tmav_PermitFriListForm* mav_PermitFriListForm;

// Made and registered when absent; null without a window manager.
Tmav_PermitFriListForm* OpenPermitFriList();
