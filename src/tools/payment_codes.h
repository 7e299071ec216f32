// TQRcodeManager, the payment-code manager: the two payment addresses of the phone-payment recharge
// window (Alipay first, WeChat Pay second), built from the game server's number and the player's account
// on the configured payment site, drawn as QR symbols and handed to the interface picture store as its
// two run-time pictures. The symbols are drawn in memory: no bitmap file is written beside the program,
// and a stale one of a picture's name (mainpic\<account>_Ali.bmp, mainpic\<account>_WeChat.bmp) is
// deleted while the pictures are made and when the manager ends, so that none remains.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmaps.h"
#include "platform/streams.h"

class TQRcodeManager {
 public:
  static constexpr int32_t kPictures = 2;
  // The account prefix the payment site expects for all-digit accounts (NormalizeAccountName).
  static constexpr const char* kAccountPrefix = "jc";
  static constexpr int32_t kMargin = 2;
  static constexpr int32_t kModuleSize = 4;

  TQRcodeManager() = default;
  // The picture store no longer reads the streams.
  ~TQRcodeManager();
  TQRcodeManager(const TQRcodeManager&) = delete;
  TQRcodeManager& operator=(const TQRcodeManager&) = delete;

  // In the world stage: the pictures' bitmap file names, the normalised account and the two payment
  // addresses by the server's group
  // (group 4, or no payment site set up, leaves them empty); false outside it.
  bool BuildPaymentTexts();
  // In the world stage: for each picture a stale bitmap file of its name is deleted and the address
  // without its CR LF pairs drawn as a QR symbol (margin 2, module size 4, level L, black on white); a
  // text that cannot be encoded leaves its symbol missing. False outside.
  bool WriteQrBitmaps();
  // With both symbols drawn: each becomes a new picture stream (int32 width, int32 height, int32 byte
  // count, RGB565 pixels from the top row down) at position 0 for the picture store, the symbols are
  // dropped, a stale bitmap file of each picture's name is deleted, the picture ids are taken from the
  // store and the manager is ready (true). Otherwise nothing changes (false).
  bool LoadQrPictures();

  // The picture id of pay kind 2 (Alipay) or 4 (WeChat Pay) once loaded; -1 otherwise.
  int32_t QrPictureId(uint8_t payKind) const;
  bool Ready() const { return ready_; }
  const std::string& NormalizedAccount() const { return account_; }
  // Picture 0 (Alipay) or 1 (WeChat Pay).
  const std::string& PaymentText(int32_t picture) const;
  bool SymbolDrawn(int32_t picture) const;
  const TMemoryStream* PictureStream(int32_t picture) const;

 private:
  struct TPaymentPicture {
    std::string fileName;  // empty until built, or for an account that cannot name a file
    std::string text;
    std::optional<TBitmap> symbol;
    std::unique_ptr<TMemoryStream> stream;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pictureId = -1;
  };
  static void DeleteStaleBitmap(const TPaymentPicture& picture);

  std::array<TPaymentPicture, kPictures> pictures_;
  std::string account_;
  bool ready_ = false;
};

// The manager of the main window's life; null before its creation and after its destruction.
extern TQRcodeManager* QRcodeManager;
void CreatePaymentCodeManager();
void FreePaymentCodeManager();
