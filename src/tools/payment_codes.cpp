// The payment-code manager and its answers to the recharge windows.
#include "tools/payment_codes.h"

#include <algorithm>
#include <vector>

#include "actors/own/own_role_hooks.h"
#include "common/common_data.h"
#include "common/format.h"
#include "common/payment_settings.h"
#include "common/state_file.h"
#include "common/text_utils.h"
#include "media/jpeg_entry.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "services/shell_services.h"
#include "tools/qr_bitmap.h"
#include "tools/recharge_live.h"

TQRcodeManager* QRcodeManager = nullptr;

namespace {

constexpr int32_t kWorldStage = 3;
constexpr TQrColour kBlack = 0x000000;
constexpr TQrColour kWhite = 0xFFFFFF;

std::unique_ptr<TQRcodeManager>& PaymentCodeOwner() {
  static std::unique_ptr<TQRcodeManager> owner;
  return owner;
}

bool InWorldStage() {
  return ShellServices != nullptr && ShellServices->Stage() == kWorldStage;
}

// The account as one path segment of an address: bytes outside A-Z, a-z, 0-9, "-" and "_" are written as
// %XX, so that no account can add a path step (not even "..") or a query to the address.
std::string AddressSegment(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string segment;
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (IsPlainNameByte(c)) {
      segment += c;
    } else {
      segment += '%';
      segment += kHex[byte >> 4];
      segment += kHex[byte & 15];
    }
  }
  return segment;
}

// The payment site's folder for the server's group; empty for group 4, which has no payment pages.
const char* PaymentFolder(int32_t group) {
  switch (group) {
    case 1:
      return "/JsPay";
    case 3:
      return "/Jxpay";
    case 4:
      return "";
    default:
      return "/Pay";
  }
}

// The picture's bitmap file name in mainpic\: the login account and the picture's suffix. No such file is
// written here, but one found there is stale and is deleted. Empty when the account is empty or holds a
// byte outside 0-9, A-Z, a-z, "-" and "_": such an account could name a file outside the folder (a
// separator, ".."), so its name is never used as a path.
std::string StaleBitmapName(const std::string& account, const char* suffix) {
  if (account.empty() || !std::all_of(account.begin(), account.end(), IsPlainNameByte)) return {};
  return ResourceRoot + "mainpic\\" + account + suffix;
}

std::string WithoutLineBreaks(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 2);
  return text;
}

std::unique_ptr<TMemoryStream> PictureStreamOf(const TBitmap& symbol) {
  const int32_t width = symbol.Width();
  const int32_t height = symbol.Height();
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<uint16_t> pixels(count);
  TIJL_JpgToBmp::BitmapToRgb565(symbol, pixels.data(), pixels.size());
  const int32_t header[3] = {width, height, static_cast<int32_t>(count * 2)};
  auto stream = std::make_unique<TMemoryStream>();
  stream->WriteBuffer(header, sizeof header);
  stream->WriteBuffer(pixels.data(), count * 2);
  stream->SetPosition(0);
  return stream;
}

}  // namespace

void TQRcodeManager::DeleteStaleBitmap(const TPaymentPicture& picture) {
  if (!picture.fileName.empty() && FileExists(picture.fileName)) DeleteFileNamed(picture.fileName);
}

TQRcodeManager::~TQRcodeManager() {
  for (const TPaymentPicture& picture : pictures_) DeleteStaleBitmap(picture);
  for (int32_t i = 0; i < kPictures; ++i) {
    TStream*& slot = QrPictureStreams[static_cast<size_t>(i)];
    if (slot == pictures_[static_cast<size_t>(i)].stream.get()) slot = nullptr;
  }
}

bool TQRcodeManager::BuildPaymentTexts() {
  if (!InWorldStage()) return false;
  const std::string login = ShellServices->AccountName();
  pictures_[0].fileName = StaleBitmapName(login, "_Ali.bmp");
  pictures_[1].fileName = StaleBitmapName(login, "_WeChat.bmp");
  // As the login sends it: the server knows the account in this form.
  account_ = StripBlanksLower(NormalizeAccountName(login, kAccountPrefix));
  const auto server = static_cast<int32_t>(EnterWorldValues.gameServerNumber);
  const char* folder = PaymentFolder(ServerGroupOfServerId(server));
  for (TPaymentPicture& picture : pictures_) picture.text.clear();
  if (*folder == '\0' || !PaymentConfigured()) return true;
  const std::string user = AddressSegment(account_);
  pictures_[0].text = PaymentAddress(Format("%s/index/index/gsid/%d/user/%s", folder, server, user.c_str()));
  pictures_[1].text = PaymentAddress(Format("%s/Index/windex/gsid/%d/user/%s", folder, server, user.c_str()));
  return true;
}

bool TQRcodeManager::WriteQrBitmaps() {
  if (!InWorldStage()) return false;
  for (TPaymentPicture& picture : pictures_) {
    picture.symbol.reset();
    try {
      DeleteStaleBitmap(picture);
      StoreQrOptions(kMargin, kModuleSize, 0, 0, 0, kBlack, kWhite);
      picture.symbol = MakeQrBitmap(WithoutLineBreaks(picture.text), 0);
    } catch (const Exception&) {
      // An empty or unencodable address leaves this symbol missing; the recharge window asks again.
    }
  }
  return true;
}

bool TQRcodeManager::LoadQrPictures() {
  for (const TPaymentPicture& picture : pictures_) {
    if (!picture.symbol) return false;
  }
  for (int32_t i = 0; i < kPictures; ++i) {
    TPaymentPicture& picture = pictures_[static_cast<size_t>(i)];
    picture.width = picture.symbol->Width();
    picture.height = picture.symbol->Height();
    picture.stream = PictureStreamOf(*picture.symbol);
    picture.symbol.reset();
    QrPictureStreams[static_cast<size_t>(i)] = picture.stream.get();
    DeleteStaleBitmap(picture);
  }
  pictures_[0].pictureId = qo_CachePicDB != nullptr ? qo_CachePicDB->QrPictureId1 : -1;
  pictures_[1].pictureId = qo_CachePicDB != nullptr ? qo_CachePicDB->QrPictureId2 : -1;
  ready_ = true;
  NoteStateLine("payment-pictures", Format("%d %d", pictures_[0].pictureId, pictures_[1].pictureId));
  return true;
}

int32_t TQRcodeManager::QrPictureId(uint8_t payKind) const {
  if (!ready_) return -1;
  if (payKind == 2) return pictures_[0].pictureId;
  if (payKind == 4) return pictures_[1].pictureId;
  return -1;
}

const std::string& TQRcodeManager::PaymentText(int32_t picture) const {
  return pictures_.at(static_cast<size_t>(picture)).text;
}

bool TQRcodeManager::SymbolDrawn(int32_t picture) const {
  return pictures_.at(static_cast<size_t>(picture)).symbol.has_value();
}

const TMemoryStream* TQRcodeManager::PictureStream(int32_t picture) const {
  return pictures_.at(static_cast<size_t>(picture)).stream.get();
}

void CreatePaymentCodeManager() {
  PaymentCodeOwner() = std::make_unique<TQRcodeManager>();
  QRcodeManager = PaymentCodeOwner().get();
}

void FreePaymentCodeManager() {
  QRcodeManager = nullptr;
  PaymentCodeOwner().reset();
}

// --- The recharge windows' payment members.

int32_t TRechargeLive::QrPictureId(uint8_t payKind) {
  return QRcodeManager != nullptr ? QRcodeManager->QrPictureId(payKind) : -1;
}

int32_t TRechargeLive::BuildPaymentTexts() {
  return QRcodeManager != nullptr && QRcodeManager->BuildPaymentTexts() ? 1 : 0;
}

bool TRechargeLive::WriteQrBitmaps() {
  return QRcodeManager != nullptr && QRcodeManager->WriteQrBitmaps();
}

void TRechargeLive::LoadQrPictures() {
  if (QRcodeManager != nullptr) QRcodeManager->LoadQrPictures();
}
