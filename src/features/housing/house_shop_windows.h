// The house shop ("贩卖摊"): the occupant's window (Tmav_ChandleryForm) with the own bags in cells
// (Tmav_ItemImage) from which goods are listed and the listed goods that may be withdrawn, and the
// visitor's window (Tmav_Chandlery_BuyerForm) in which up to twelve listed goods are chosen into a cart
// and bought. Single windows, made when a listing arrives and freed when they close.
#pragma once

#include <cstdint>
#include <string>

#include "features/housing/home_att_form.h"
#include "features/housing/house_list_parts.h"
#include "features/housing/house_trade.h"
#include "features/kit/bag_tabs.h"
#include "ui/form.h"
#include "ui/image.h"

class Tqo_Button;
class Tqo_ScrollBar;
class Tmav_ChandleryForm;

// A bag cell of the occupant's window: bag slot (scroll row + row) x 5 + column of the current bag.
class Tmav_ItemImage : public Tqo_TipImage {
 public:
  static constexpr uint32_t kTooltipDelayMs = 400;

  Tmav_ItemImage(Tmav_ChandleryForm* owner, int32_t cellColumn, int32_t cellRow);

  // The slot's icon while it holds a usable item (the cell is empty otherwise); the tooltip once after
  // the pointer rested more than 400 ms.
  void Paint() override;
  // Refused unless the own shop window is shown; a filled slot becomes the shop's chosen good and the
  // house input dialog asks its price (InputMode 5).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Tmav_ChandleryForm* form;
  int32_t column;
  int32_t row;
};

class Tmav_ChandleryForm : public Tqo_Form {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kRowTop = 87;
  static constexpr int32_t kRowStep = 27;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kHitLeft = 395;
  static constexpr int32_t kHitRight = 500;

  // At (150, 30), 625 x 414: the bag tabs, twenty bag cells, the bag scroll bar, the close box and the
  // listed goods' scroll parts.
  Tmav_ChandleryForm();
  ~Tmav_ChandleryForm() override;

  // The count from ShopItemCount and the drawn rows; focused, modal, ShopOpen set.
  void ShowShop();
  // Modality off, out of the window manager, freed; ShopOpen cleared and the server told (158/28).
  void CloseShop();
  // Tab pressed: the bags' last scroll rows recomputed, the bar set for the current bag.
  void SelectTab();
  int32_t CurrentBag() const;
  // The bag slot a cell shows, -1 beyond the bag.
  int32_t BagSlotOf(int32_t cellColumn, int32_t cellRow) const;
  // The drawn row (0..) whose hit cell holds the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  // The listed goods only while InputMode is 5.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // ConfirmMode 5; a listed good's row makes it the good to withdraw and the confirmation dialog asks.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  THouseShopGoods shop;
  THouseListParts list;
  TBagTabs tabs{};
  TBagRows firstRow{};
  TBagRows lastFirstRow{};
  Tqo_ScrollBar* bagBar = nullptr;

 private:
  int32_t background_ = -1;
  int32_t panel_ = -1;
};

class Tmav_Chandlery_BuyerForm : public Tqo_Form, public TFurnitureCellOwner {
 public:
  // The twelve item cells show the cart (row x 2 + column); pressing them does nothing.
  bool FurnitureCellEntry(const Tmav_FurnitureItemImage& cell, TFurnitureCellEntry& entry) override;
  static constexpr int32_t kRowTop = 79;
  static constexpr int32_t kRowStep = 27;
  static constexpr int32_t kRowHeight = 16;
  static constexpr int32_t kHitLeft = 135;
  static constexpr int32_t kHitRight = 224;

  // At (135, 58), 629 x 417: close box, buy and cancel, the scroll parts and the cart's item cells
  // (ItemCellMode 3, cells enabled).
  Tmav_Chandlery_BuyerForm();
  ~Tmav_Chandlery_BuyerForm() override;

  // The count from ShopItemCount and the drawn rows; focused and modal.
  void ShowShop();
  // ItemCellMode 1, modality off, out of the window manager, freed, the server told (158/28); the close
  // box and the sub-code 28 answer also free the occupant's window object, the cancel button does not.
  void CloseShop();
  void Cancel();
  // Nothing with an empty cart; otherwise 158/23 with the cart's goods, then the cart's entries cleared.
  void Buy();
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The owner of the house is refused; a row's good is chosen into the cart (Choose).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  THouseShopGoods shop;
  THouseListParts list;

 private:
  void End(bool freeOwnShop);
  int32_t background_ = -1;
  int32_t cartPanel_ = -1;
  int32_t listPanel_ = -1;
};

extern Tmav_ChandleryForm* mav_ChandleryForm;
extern Tmav_Chandlery_BuyerForm* mav_Chandlery_BuyerForm;

// The windows made and registered when absent; null without a window manager.
Tmav_ChandleryForm* OpenChandleryForm();
Tmav_Chandlery_BuyerForm* OpenChandleryBuyerForm();
