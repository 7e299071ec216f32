// TB_ChangeWordForm, the trade of lottery characters and money between two players: the own side
// (offered counts and money, confirm and trade) on the left, the partner's offer as the server reports
// it on the right.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/games/lottery_words.h"
#include "ui/form.h"

class TB_Image;
class TB_Label;
class TB_ListBox;
class Tqo_Button;
class Tqo_Label;

class TB_ChangeWordForm : public Tqo_Form {
 public:
  static constexpr int32_t kOwnSide = 0;
  static constexpr int32_t kPartnerSide = 1;

  // The widgets of one side.
  struct TSide {
    TB_ListBox* list = nullptr;
    Tqo_Label* nameLabel = nullptr;
    Tqo_Label* moneyLabel = nullptr;
    TB_Label* moneyCaption = nullptr;
    TB_Image* confirmImage = nullptr;
    TB_Image* tradeImage = nullptr;
  };

  // At (150, 50), 500 x 399, "clrball3": both sides and the close button; the own name set, the
  // partner's list, money caption and confirm image disabled; hidden.
  TB_ChangeWordForm();
  ~TB_ChangeWordForm() override;

  // Made and registered unless it exists; not shown.
  static TB_ChangeWordForm& Open();
  // Shown, focused and modal.
  void ShowWindow();
  // Modality ends; removed, freed, the global cleared.
  void Close();

  void SetPartnerName(const std::string& name);
  // The own counts of the server's list (other kinds 0).
  void LoadOwnedCounts(const std::string& records);
  // Every partner row "name x 0"; one kind's row with its count (kind 1..22).
  void ClearPartnerOffer();
  void SetPartnerOfferLine(int32_t kind, uint16_t count);
  void SetPartnerMoney(uint32_t amount);
  // The side's confirm image, or the partner's trade image, shows its pressed frame.
  void ShowConfirmed(int32_t side);
  void ShowTradePressed();

  // A row of the own list: the quantity is asked for that kind (row 0..21).
  void AskQuantity(int32_t row);
  void AnswerQuantity(bool ok, int32_t value);
  void MoneyClick();
  void AnswerMoney(bool ok, int32_t value);
  // Confirm: 162/7, the own offer locked and trade usable. Trade: 162/8. Close: 162/9 and closed.
  void ConfirmClick();
  void TradeClick();
  void CloseClick();

  void Paint() override;

  std::array<uint16_t, kLotteryKinds> owned{};
  std::array<uint16_t, kLotteryKinds> offered{};
  std::array<TSide, 2> sides{};
  Tqo_Button* closeButton = nullptr;
  // The own row the quantity question was asked for.
  int32_t askedRow = -1;

 private:
  // 162/6 with every offered kind in kind order.
  void SendOffer();
  int32_t moneyBoxPicture_ = -1;
};

extern TB_ChangeWordForm* B_ChangeWordForm;
// The row text of a kind: its name, "x " and the count.
std::string LotteryTradeRow(int32_t kind, uint32_t count);
