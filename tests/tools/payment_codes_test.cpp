// The payment-code manager: the addresses by server group on the configured site, hostile accounts kept
// inside one path segment, nothing outside the world stage or without a site, the symbols drawn and
// turned into the picture store's streams, no bitmap file written and stale ones of the account's names
// deleted.
#include "tools/payment_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actors/own/own_role_hooks.h"
#include "common/payment_settings.h"
#include "media/picture_store.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "services/shell_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "tools/qr_bitmap.h"
#include "tools/recharge_live.h"

namespace {

class PaymentShell : public TNullShellServices {
 public:
  int32_t Stage() override { return stage; }
  std::string AccountName() override { return account; }
  int32_t stage = 3;
  std::string account = "Hero";
};

class PaymentCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PaymentHost = "https://pay.test";
    EnterWorldValues.gameServerNumber = 150;
    savedRoot = ResourceRoot;
    ResourceRoot = dir.Path();
    CreatePaymentCodeManager();
  }
  void TearDown() override {
    FreePaymentCodeManager();
    PaymentHost.clear();
    EnterWorldValues = {};
    ResourceRoot = savedRoot;
    QrOptions = TQrOptions{};
  }
  TQRcodeManager& Manager() { return *QRcodeManager; }

  ScratchDir dir;
  std::string savedRoot;
  PaymentShell shell;
  ScopedGlobal<TShellServices> shellSlot{ShellServices, &shell};
};

TEST_F(PaymentCodesTest, ThePaymentSiteComesFromTheSettingsFile) {
  struct Case {
    const char* file;  // GameSetting.ini's text; nullptr: no file
    const char* host;
  };
  const Case cases[] = {
      {nullptr, ""},
      {"[Link]\r\nReconnectPassword=1\r\n", ""},
      {"[Payment]\r\nHost=\r\n", ""},
      {"[Payment]\r\nHost=  pay.example.org  \r\n", "https://pay.example.org"},
      {"[Payment]\r\nHost=http://pay.example.org:8080//\r\n", "http://pay.example.org:8080"},
      {"[Payment]\r\nHost=///\r\n", ""},
  };
  for (const Case& c : cases) {
    ScratchDir client;
    if (c.file != nullptr) client.Write("GameSetting.ini", c.file);
    ReadPaymentSettings(client / "GameSetting.ini");
    EXPECT_EQ(PaymentHost, c.host) << (c.file != nullptr ? c.file : "no file");
    EXPECT_EQ(PaymentConfigured(), *c.host != '\0');
    EXPECT_EQ(PaymentAddress("/a"), *c.host != '\0' ? std::string(c.host) + "/a" : "");
  }
}

TEST_F(PaymentCodesTest, AddressesFollowTheServerGroupOnTheConfiguredSite) {
  struct Case {
    uint32_t server;
    const char* alipay;
    const char* wechat;
  };
  const Case cases[] = {
      {50, "https://pay.test/JsPay/index/index/gsid/50/user/hero",
       "https://pay.test/JsPay/Index/windex/gsid/50/user/hero"},
      {150, "https://pay.test/Pay/index/index/gsid/150/user/hero",
       "https://pay.test/Pay/Index/windex/gsid/150/user/hero"},
      {250, "https://pay.test/Jxpay/index/index/gsid/250/user/hero",
       "https://pay.test/Jxpay/Index/windex/gsid/250/user/hero"},
      {350, "", ""},
      {999, "https://pay.test/Pay/index/index/gsid/999/user/hero",
       "https://pay.test/Pay/Index/windex/gsid/999/user/hero"},
  };
  for (const Case& c : cases) {
    EnterWorldValues.gameServerNumber = c.server;
    EXPECT_TRUE(Manager().BuildPaymentTexts()) << c.server;
    EXPECT_EQ(Manager().PaymentText(0), c.alipay) << c.server;
    EXPECT_EQ(Manager().PaymentText(1), c.wechat) << c.server;
  }
}

TEST_F(PaymentCodesTest, AccountsAreNormalisedAndHostileOnesStayOnePathSegment) {
  struct Case {
    const char* account;
    const char* normalised;
    const char* segment;
  };
  const Case cases[] = {
      {"12345", "jc00012345", "jc00012345"},           {"Ab 12", "ab00000012", "ab00000012"},
      {"../../x", "../../x", "%2E%2E%2F%2E%2E%2Fx"},   {"..", "..", "%2E%2E"},
      {"a/b?c=1#d", "a/b?c=1#d", "a%2Fb%3Fc%3D1%23d"}, {"Me\\x%4A", "me\\x%4a", "me%5Cx%254a"},
  };
  for (const Case& c : cases) {
    shell.account = c.account;
    ASSERT_TRUE(Manager().BuildPaymentTexts()) << c.account;
    EXPECT_EQ(Manager().NormalizedAccount(), c.normalised) << c.account;
    EXPECT_EQ(Manager().PaymentText(0),
              std::string("https://pay.test/Pay/index/index/gsid/150/user/") + c.segment)
        << c.account;
  }
}

TEST_F(PaymentCodesTest, NothingIsBuiltOutsideTheWorldStageOrWithoutAPaymentSite) {
  shell.stage = 2;
  EXPECT_FALSE(Manager().BuildPaymentTexts());
  EXPECT_FALSE(Manager().WriteQrBitmaps());
  EXPECT_EQ(Manager().PaymentText(0), "");

  shell.stage = 3;
  PaymentHost.clear();
  EXPECT_TRUE(Manager().BuildPaymentTexts());
  EXPECT_EQ(Manager().PaymentText(0), "");
  EXPECT_EQ(Manager().PaymentText(1), "");
  // Empty addresses cannot be encoded: no symbol, no picture, and the window may ask again.
  EXPECT_TRUE(Manager().WriteQrBitmaps());
  EXPECT_FALSE(Manager().SymbolDrawn(0));
  EXPECT_FALSE(Manager().LoadQrPictures());
  EXPECT_FALSE(Manager().Ready());
  EXPECT_EQ(Manager().QrPictureId(2), -1);
}

TEST_F(PaymentCodesTest, SymbolsBecomeThePictureStoresStreamsWithoutAnyFile) {
  ASSERT_TRUE(Manager().BuildPaymentTexts());
  ASSERT_TRUE(Manager().WriteQrBitmaps());
  ASSERT_TRUE(Manager().SymbolDrawn(0));
  ASSERT_TRUE(Manager().SymbolDrawn(1));
  ASSERT_TRUE(Manager().LoadQrPictures());
  EXPECT_TRUE(Manager().Ready());
  EXPECT_FALSE(Manager().SymbolDrawn(0));

  for (int32_t i = 0; i < TQRcodeManager::kPictures; ++i) {
    const TMemoryStream* stream = Manager().PictureStream(i);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(QrPictureStreams[static_cast<size_t>(i)], stream);
    EXPECT_EQ(stream->Position(), 0);
    int32_t header[3];
    std::memcpy(header, stream->Memory(), sizeof header);
    // An address of about 50 bytes: version 3 or 4, margin 2, module size 4.
    EXPECT_EQ(header[0], header[1]);
    EXPECT_EQ((header[0] / 4 - 4 - 17) % 4, 0) << header[0];
    EXPECT_EQ(header[2], header[0] * header[1] * 2);
    ASSERT_EQ(stream->Size(), 12 + header[2]);
    uint16_t pixels[2];
    std::memcpy(&pixels[0], stream->Memory() + 12, 2);                            // the quiet zone
    std::memcpy(&pixels[1], stream->Memory() + 12 + (8 * header[0] + 8) * 2, 2);  // the finder's corner
    EXPECT_EQ(pixels[0], 0xFFFF);
    EXPECT_EQ(pixels[1], 0x0000);
  }
  EXPECT_TRUE(ListDirectory(dir.Path()).empty()) << "no bitmap file is ever written";

  // The manager's end takes its streams away from the picture store.
  FreePaymentCodeManager();
  EXPECT_EQ(QrPictureStreams[0], nullptr);
  EXPECT_EQ(QrPictureStreams[1], nullptr);
}

TEST_F(PaymentCodesTest, StaleBitmapsOfTheAccountAreDeletedAndNoOtherFile) {
  // Found by the resolver whatever the case of the folder and the file.
  dir.Write("MainPic/hero_ali.BMP", "BM");
  dir.Write("MainPic/Hero_WeChat.bmp", "BM");
  dir.Write("MainPic/Other_Ali.bmp", "BM");
  ASSERT_TRUE(Manager().BuildPaymentTexts());
  ASSERT_TRUE(Manager().WriteQrBitmaps());
  EXPECT_EQ(ListDirectory(dir / "MainPic"), std::vector<std::string>{"Other_Ali.bmp"})
      << "deleted before the symbols are drawn";
  dir.Write("MainPic/Hero_Ali.bmp", "BM");
  ASSERT_TRUE(Manager().LoadQrPictures());
  EXPECT_EQ(ListDirectory(dir / "MainPic"), std::vector<std::string>{"Other_Ali.bmp"})
      << "none remains after loading";
  dir.Write("MainPic/Hero_WeChat.bmp", "BM");
  FreePaymentCodeManager();
  EXPECT_EQ(ListDirectory(dir / "MainPic"), std::vector<std::string>{"Other_Ali.bmp"})
      << "nor after the manager's end";

  // An account holding a byte outside 0-9, A-Z, a-z, "-" and "_" names no file at all, so none outside
  // the folder can be reached through it.
  for (const char* account : {"../Keep", "..\\Keep", "Other_Ali.bmp\\..\\..\\Keep", "Ot.her"}) {
    CreatePaymentCodeManager();
    dir.Write("Keep_Ali.bmp", "BM");
    dir.Write("MainPic/Ot.her_Ali.bmp", "BM");
    shell.account = account;
    ASSERT_TRUE(Manager().BuildPaymentTexts()) << account;
    ASSERT_TRUE(Manager().WriteQrBitmaps()) << account;
    ASSERT_TRUE(Manager().LoadQrPictures()) << account;
    FreePaymentCodeManager();
    EXPECT_TRUE(FileExists(dir / "Keep_Ali.bmp")) << account;
    EXPECT_TRUE(FileExists(dir / "MainPic/Ot.her_Ali.bmp")) << account;
    EXPECT_TRUE(FileExists(dir / "MainPic/Other_Ali.bmp")) << account;
  }
  CreatePaymentCodeManager();
}

TEST_F(PaymentCodesTest, LineBreaksOfTheAddressAreNotEncoded) {
  PaymentHost = "https://pay.test\r\n";
  ASSERT_TRUE(Manager().BuildPaymentTexts());
  ASSERT_TRUE(Manager().WriteQrBitmaps());
  ASSERT_TRUE(Manager().LoadQrPictures());
  StoreQrOptions(TQRcodeManager::kMargin, TQRcodeManager::kModuleSize, 0, 0, 0, 0, 0xFFFFFF);
  const TBitmap plain = MakeQrBitmap("https://pay.test/Pay/index/index/gsid/150/user/hero", 0);
  const int32_t side = plain.Width();
  int32_t width = 0;
  std::memcpy(&width, Manager().PictureStream(0)->Memory(), 4);
  EXPECT_EQ(width, side);
  // Same symbol: every pixel agrees with the address drawn without the break.
  const uint8_t* pixels = Manager().PictureStream(0)->Memory() + 12;
  for (int32_t y = 0; y < side; y += 4) {
    for (int32_t x = 0; x < side; x += 4) {
      uint16_t word = 0;
      std::memcpy(&word,
                  pixels + (static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 2,
                  2);
      ASSERT_EQ(word == 0, plain.ScanLine(y)[x * 3] == 0) << x << "," << y;
    }
  }
}

TEST_F(PaymentCodesTest, TheRechargeServiceAnswersThroughTheManager) {
  TRechargeLive live;
  EXPECT_EQ(live.QrPictureId(2), -1);
  EXPECT_EQ(live.BuildPaymentTexts(), 1);
  EXPECT_TRUE(live.WriteQrBitmaps());
  live.LoadQrPictures();
  EXPECT_TRUE(Manager().Ready());
  EXPECT_EQ(live.QrPictureId(7), -1);
  FreePaymentCodeManager();
  EXPECT_EQ(live.QrPictureId(2), -1);
  EXPECT_EQ(live.BuildPaymentTexts(), 0);
  EXPECT_FALSE(live.WriteQrBitmaps());
}

}  // namespace
