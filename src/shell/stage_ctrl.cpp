// The stage controller's life cycle, stages, pump, link events, failure paths and stage drawing.
#include "shell/stage_ctrl.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "common/repeat_folder.h"
#include "common/timers.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "link/game_state_hooks.h"
#include "link/martial_art_windows.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "link/server_link.h"
#include "login/command_line.h"
#include "login/stage_hooks.h"
#include "media/blitters.h"
#include "media/display_pixels.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/picture_store_setup.h"
#include "media/resource_root.h"
#include "media/sound_player.h"
#include "platform/clock.h"
#include "platform/code_pages.h"
#include "platform/data_files.h"
#include "platform/display_surfaces.h"
#include "platform/files.h"
#include "platform/jpeg_decoder.h"
#include "platform/streams.h"
#include "platform/terminal.h"
#include "scene/scene_ctrl.h"
#include "shell/client_program.h"
#include "shell/game_set.h"
#include "shell/login_stage_windows.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"
#include "shell/stage_handler_hooks.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

Tqo_StageCtrl* qo_StageCtrl = nullptr;
TStageHandlerHooks StageHandlerHooks;
TStageHooks StageHooks;

std::unique_ptr<TStageController> CreateStageController() {
  return std::make_unique<Tqo_StageCtrl>();
}

namespace {

// Fixed texts that take the place of the login texts once they are scrubbed.
constexpr const char* kScrubbedAccount = "odqkknosne";
constexpr const char* kScrubbedPassword = "znskvzewpm";
constexpr const char* kScrubbedNewPassword = "uaimiqtykh";
// The per-character setting that lets a battle use learning-point items by itself (the special
// settings' "自动天书" switch).
constexpr int32_t kAutoLearningItemsSetting = 84;

// The reminders of play time, by the number of reminders already shown (the last repeats).
const std::string& ReminderLine(uint32_t shown) {
  switch (shown) {
    case 0:
      return GB("系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！");
    case 1:
      return GB("系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧");
    case 2:
      return GB("系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔.....");
    case 3:
      return GB("系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了");
    case 4:
      return GB("系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧");
    default:
      return GB("系统讯息: 明天再继续玩吧，我好想睡觉喔.....");
  }
}

// Replaces a secret text: its bytes are overwritten before the buffer is released or reused.
void ReplaceSecret(std::string& text, std::string_view with) {
  WipeBytes(text);
  text.clear();
  text.assign(with);
}

// A JPEG file of 800 x 600 colour pixels as a picture; null on any failure, which names the file in the
// error log (once a run, however often the picture is asked for).
std::unique_ptr<Tqo_PlainPic> LoadJpegFilePicture(const std::string& fileName) {
  if (!DataFileExists(fileName)) return nullptr;
  const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
  // A cut file decodes without an error, its lost rows grey: it is told by its missing end marker
  // (padding zeros after the marker aside).
  size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == 0) --end;
  if (end >= 2 && !(bytes[end - 2] == 0xFF && bytes[end - 1] == 0xD9)) {
    NoteUnreadableFile(fileName, "no whole JPEG picture: its end marker is missing");
    return nullptr;
  }
  JpegImageInfo info;
  if (JpegReadParameters(bytes.data(), bytes.size(), info) < 0 || info.channels != 3 ||
      info.width < kPictureWidth || info.height < kPictureHeight) {
    NoteUnreadableFile(fileName, "no JPEG picture of 800 x 600 colour pixels");
    return nullptr;
  }
  const TRect rect{0, 0, kPictureWidth, kPictureHeight};
  if (JpegDecodeRect(bytes.data(), bytes.size(), rect, JpegDecodeBuffer, kJpegDecodeBufferBytes) < 0) {
    NoteUnreadableFile(fileName, "damaged JPEG picture");
    return nullptr;
  }
  auto picture = std::make_unique<Tqo_PlainPic>();
  picture->SetSize(kPictureWidth, kPictureHeight);
  picture->LoadFromBgr24(JpegDecodeBuffer, kJpegDecodeBufferBytes);
  return picture;
}

void DrawPicture(const Tqo_MemSur& picture, bool keyed) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || picture.pixels == nullptr) return;
  const PixelPlane plane{picture.pixels, picture.width, picture.height, picture.pitch};
  WritePixelsToSurface(*back, plane, TRect{0, 0, picture.width, picture.height}, 0, 0, keyed);
}

// The world stage's frame: the scene canvas written through the light map onto the back surface, with
// the scene's colour offset, in the display's pixel format. The blitters walk whole 800-pixel rows on
// every side, so pictures or a surface of another size are left alone.
bool LitFrameDrawable() {
  if (BackSurface() == nullptr || FrameCanvas == nullptr || LightMap == nullptr) return false;
  for (const Tqo_PlainPic* picture : {FrameCanvas, LightMap}) {
    if (picture->pixels == nullptr || picture->width != kLightRowPixels || picture->height < kPictureHeight)
      return false;
  }
  return true;
}

void DrawLitFrame(uint16_t colourOffset) {
  if (!LitFrameDrawable()) return;
  TDirectDrawSurface* back = BackSurface();
  TSurfaceDesc desc;
  if (!back->Lock(desc)) return;
  if (desc.width >= kLightRowPixels && desc.height >= kPictureHeight) {
    const auto apply = IsRgb555Display != 0 ? MmxApplyLightMap555 : MmxApplyLightMap;
    apply(FrameCanvas->pixels, desc.pixels, LightMap->pixels, colourOffset, kPictureHeight, desc.pitch,
          LightMapRows.LevelsOf(*LightMap), LightMapRows.SpansOf(*LightMap));
  }
  back->Unlock();
}

}  // namespace

void TLoginMemory::Clear() {
  WipeBytes(account);
  WipeBytes(password);
  account.clear();
  password.clear();
  serverAddress.clear();
  attempts = 0;
  automaticRelogin = 0;
}

std::string ScramblePassword(std::string text) {
  for (char& c : text) c = static_cast<char>(static_cast<uint8_t>(c) ^ kPasswordScramble);
  return text;
}

Tqo_StageCtrl::Tqo_StageCtrl() {
  qo_StageCtrl = this;
  ShellServices = this;
  OnKeyDown = [](uint16_t& key, TShiftState shift) {
    if (qo_MenuHandler) qo_MenuHandler->KeyDown(key, shift);
  };
  OnKeyUp = [](uint16_t& key, TShiftState shift) {
    if (qo_MenuHandler) qo_MenuHandler->KeyUp(key, shift);
  };
  OnMouseDown = [](TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (qo_MenuHandler) qo_MenuHandler->MouseDown(button, shift, x, y);
  };
  OnMouseUp = [](TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    if (qo_MenuHandler) qo_MenuHandler->MouseUp(button, shift, x, y);
  };
  OnMouseMove = [](TShiftState shift, int32_t x, int32_t y) {
    if (qo_MenuHandler) qo_MenuHandler->MouseMove(shift, x, y);
  };
  OnDblClick = [] {
    if (qo_MenuHandler) qo_MenuHandler->DblClick();
  };
  OnChar = [](char& character) {
    if (qo_MenuHandler) qo_MenuHandler->CharInput(character);
  };
  CancelPendingWalkHook = [] {
    if (qo_StageCtrl) qo_StageCtrl->CancelPendingWalk();
  };
  SavedShortcutPagesHook = [] { return qo_StageCtrl != nullptr ? &qo_StageCtrl->ShortcutPages : nullptr; };
  // The command tags read their pages from the settings, which show the stored page once loaded.
  TagSettingsHook = [] {
    return qo_GameSet != nullptr ? TTagSettings{&qo_GameSet->Shortcuts, &qo_GameSet->CurrentRow}
                                 : TTagSettings{};
  };
  GameSetHooks.setShortcutSlots = [](const std::array<int16_t, 8>&) {
    if (qo_ControlForm != nullptr) qo_ControlForm->ShowTagPage();
  };
  AutoLearningItemsOptionHook = [] {
    return qo_GameSet != nullptr && qo_GameSet->On(kAutoLearningItemsSetting);
  };
  BeginOfflinePracticeHook = [] {
    if (qo_StageCtrl == nullptr) return;
    qo_StageCtrl->OfflinePractice = true;
    if (qo_MsgSender) qo_MsgSender->SendLogout();
  };
  link_ = std::make_unique<Tqo_Commute>();
  qo_Commute = link_.get();
  LoginWindows = CreateLoginStageWindows();
  ServerAddress = LaunchArguments.gatewayAddress;
  ServerPort = LaunchArguments.gatewayPort;
  LoginMemory.Clear();
  NextStage = kStartStage;
  try {
    EnterNextStage();
  } catch (const std::exception& e) {
    WriteErrorLog(Format("stage %u: %s", NextStage, e.what()));
  }
}

Tqo_StageCtrl::~Tqo_StageCtrl() {
  WipeLoginSecrets();
  LoginMemory.Clear();
  FreeSceneController();
  FreeStagePicture();
  if (sender_) {
    qo_MsgSender = nullptr;
    sender_.reset();
  }
  qo_Commute = nullptr;
  link_.reset();
  if (CancelPendingWalkHook != nullptr) CancelPendingWalkHook = nullptr;
  BeginOfflinePracticeHook = nullptr;
  SavedShortcutPagesHook = nullptr;
  TagSettingsHook = nullptr;
  GameSetHooks.setShortcutSlots = nullptr;
  AutoLearningItemsOptionHook = nullptr;
  if (ShellServices == this) ShellServices = nullptr;
  if (qo_StageCtrl == this) qo_StageCtrl = nullptr;
}

// --- Stages ------------------------------------------------------------------------------------------

void Tqo_StageCtrl::EnterNextStage() {
  CurrentStage = NextStage;
  switch (CurrentStage) {
    case kStartStage:
      NextStage = kLoginStage;
      EnterStartStage();
      break;
    case kLoginStage:
      NextStage = kRoleStage;
      sender_ = std::make_unique<Tqo_MsgSender>();
      qo_MsgSender = sender_.get();
      EnterLoginStage();
      break;
    case kRoleStage:
      NextStage = kWorldStage;
      EnterRoleStage();
      break;
    case kWorldStage: {
      // The world entry looks for many files (archives, tables, the character's settings) in a few
      // folders, most of them missing in a test installation; what it writes drops what was seen.
      const TFolderLookScope looks;
      NextStage = kQuitStage;
      WorldEntryTick = FrameTick;
      AddressReportDue = FrameTick + 100000 + Random(100000);
      AddressReportSent = false;
      ReminderCount = 0;
      // The light map starts neutral (level 64 leaves every colour as it is) until the scene lights it.
      if (LightMap != nullptr) LightMapRows.Fill(*LightMap, 64, 0, kPictureHeight);
      CreateItemPictureStore();
      EnterWorldStage();
      CreateSceneController();
      LoadCharacterSettings();
      if (!(link_ && link_->SecondLinkFlag)) ProbeServerList();
      break;
    }
    default:
      break;
  }
}

void Tqo_StageCtrl::LeaveStage() {
  try {
    switch (CurrentStage) {
      case kStartStage:
        FreeStagePicture();
        break;
      case kLoginStage:
        if (LoginWindows) LoginWindows->LeaveLoginStage();
        if (SkipCreation) FreeStagePicture();
        WipeLoginSecrets();
        break;
      case kRoleStage:
        if (LoginWindows) LoginWindows->LeaveRoleStage();
        FreeStagePicture();
        break;
      case kWorldStage:
        if (qo_SceneCtrl != nullptr)
          StopBackgroundMusic(qo_SceneCtrl->ChooseSceneMusic() == 1 ? "bak001" : "Scene2");
        LeaveWorldStage();
        FreeSceneController();
        qo_MsgSender = nullptr;
        sender_.reset();
        FreeItemPictureStore();
        break;
      case kQuitStage:
        CloseMainWindow();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("leaving stage %u: %s", CurrentStage, e.what()));
  }
  ReadyToDraw = false;
  try {
    EnterNextStage();
  } catch (const std::exception& e) {
    // A data file that could not be opened is named already, by the stream.
    if (!NamesToldDataFile(e.what())) WriteErrorLog(Format("entering stage %u: %s", CurrentStage, e.what()));
  }
}

// The start picture from its archive entry. A picture that is not there or cannot be decoded names the
// archive in the error log (once a run, as a missing archive is named) and the start goes on without it.
void Tqo_StageCtrl::EnterStartStage() {
  FreeStagePicture();
  const std::string archiveName = ResourceRoot + "pic\\newinfo.mrg";
  Tqo_MrgFile archive(archiveName);
  const char* entryName = IsSimplifiedChinese(false) ? "ver001s" : "ver001";
  const int32_t entry = archive.IndexOfName(entryName);
  if (entry < 0) {
    NoteUnreadableFile(archiveName, Format("holds no start picture %s", entryName));
    return;
  }
  auto picture = std::make_unique<Tqo_PlainPic>();
  TIJL_JpgToBmp decoder;
  if (DecodeJpegPicture(decoder, archive, entry, kPictureWidth, kPictureHeight, *picture)) {
    stagePicture_ = std::move(picture);
  } else {
    NoteUnreadableFile(archiveName,
                       Format("its start picture %s is no JPEG picture of 800 x 600 pixels", entryName));
  }
}

void Tqo_StageCtrl::EnterLoginStage() {
  ReloadStagePicture();
  if (!LoginWindows) return;
  LoginWindows->EnterLoginStage();
  // The automatic login: a remembered account logs in at once with the remembered password. Nothing in
  // the client itself fills the remembered account.
  if (!LoginMemory.account.empty()) {
    std::string password = ScramblePassword(LoginMemory.password);
    LoginWindows->AutomaticLogin(LoginMemory.account, password);
    WipeBytes(password);
  }
}

void Tqo_StageCtrl::EnterRoleStage() {
  if (LoginWindows) LoginWindows->EnterRoleStage();
}

void Tqo_StageCtrl::EnterWorldStage() {
  if (StageHooks.createWorldWindows) StageHooks.createWorldWindows(link_ && link_->SecondLinkFlag);
  CreateMoneyButtons();
}

void Tqo_StageCtrl::LeaveWorldStage() {
  FreeMoneyButtons();
  if (StageHooks.freeWorldWindows) StageHooks.freeWorldWindows();
}

void Tqo_StageCtrl::LoadCharacterSettings() {
  if (qo_GameSet == nullptr) return;
  const std::string prlFolder = ResourceRoot + "prlfile\\";
  const uint32_t id = CharacterFileId();
  const std::string mainFile = DirectoryExists(prlFolder) ? MainSettingsFileName(prlFolder, id)
                                                          : MainSettingsFileName(std::string(), id);
  qo_GameSet->Load(mainFile, prlFolder, id, !LoginMemory.password.empty());
  LoginMemory.automaticRelogin = qo_GameSet->AutomaticRelogin;
}

uint32_t Tqo_StageCtrl::CharacterFileId() const {
  const uint32_t own = OwnRoleId();
  return own != 0 ? own : LoginId;
}

void Tqo_StageCtrl::ReloadStagePicture() {
  if (CurrentStage == kStartStage) {
    EnterStartStage();
    return;
  }
  FreeStagePicture();
  const std::string fileName = ClientRoot + (LanguageType == 2 ? "backpic_gat.jpg" : "backpic.jpg");
  try {
    stagePicture_ = LoadJpegFilePicture(fileName);
  } catch (const std::exception& e) {
    NoteUnreadableFile(fileName, e.what());
    stagePicture_.reset();
  }
}

void Tqo_StageCtrl::FreeStagePicture() {
  stagePicture_.reset();
}

void Tqo_StageCtrl::CreateItemPictureStore() {
  if (DXDraw == nullptr || qo_GameSet == nullptr) return;
  MakeItemPictureStore(*DXDraw, qo_GameSet->VideoMemoryClass);
}

void Tqo_StageCtrl::SurfacesMade() {
  if (CurrentStage <= kRoleStage) {
    ReloadStagePicture();
  } else if (CurrentStage == kWorldStage) {
    CreateItemPictureStore();
  }
}

void Tqo_StageCtrl::SurfacesReleased() {
  if (CurrentStage <= kRoleStage) {
    FreeStagePicture();
  } else if (CurrentStage == kWorldStage) {
    FreeItemPictureStore();
  }
}

// --- Pump and drawing ---------------------------------------------------------------------------------

void Tqo_StageCtrl::Dispatch(uint8_t type, std::string body) {
  if (StageHandlerHooks.dispatch) StageHandlerHooks.dispatch(*this, type, body);
}

void TStageShellServices::HandleSceneReady() {
  if (StageHandlerHooks.sceneReady) StageHandlerHooks.sceneReady(static_cast<Tqo_StageCtrl&>(*this));
}

void TStageShellServices::HandleLocalServerEvent(std::string& body) {
  constexpr uint8_t kServerEventType = 50;
  if (StageHandlerHooks.dispatch)
    StageHandlerHooks.dispatch(static_cast<Tqo_StageCtrl&>(*this), kServerEventType, body);
}

void Tqo_StageCtrl::Pump() {
  ReadyToDraw = true;
  CountOnlineTime();
  const uint32_t dispatchStart = MillisecondsSinceStart();
  for (bool first = true; link_ && !link_->Inbound().empty(); first = false) {
    if (!first && MillisecondsSinceStart() - dispatchStart >= kDispatchBudgetMs) break;
    ReceivedMessage message = std::move(link_->Inbound().front());
    link_->Inbound().pop_front();
    const uint8_t type = message.type;
    const size_t length = message.body.size();
    // One message's failure ends that message only; the next one is dispatched. What the handler
    // queues is an automatic reply.
    link_->SetAnsweringServer(true);
    try {
      Dispatch(type, std::move(message.body));
    } catch (const std::exception& e) {
      // A server that sends the same broken message without end gets one line and then a count a second.
      WriteRepeatableErrorLog({Format("message %u", type), length, e.what()});
    }
    if (link_) link_->SetAnsweringServer(false);
  }
  if (link_) {
    link_->PumpSend();
    link_->FlushPending();
  }
  if (qo_MenuHandler) qo_MenuHandler->FlushQueues();

  if (CurrentStage == kLoginStage && Connecting && FrameTick - ConnectStart > kConnectTimeoutMs) {
    NoteLinkFailure(Format("no answer within %u ms", static_cast<unsigned>(kConnectTimeoutMs)));
    if (LoginMemory.attempts < kConnectFailureAttempts) {
      AbandonConnect();
    } else if (LoginWindows && LoginWindows->LoginVisible()) {
      // After many attempts the player is told, once, instead of the silent end.
      TellConnectFailure();
    }
  }
  // Alt+F4 has been handled as a key; the game closes once the key's own handling is done.
  if (KeyQuit && !closedByPlayer_) CloseByPlayer();
  if (CurrentStage == kWorldStage) {
    PostPlayTimeReminder();
    if (!AddressReportSent && static_cast<int32_t>(FrameTick - AddressReportDue) > 0 && qo_MsgSender) {
      qo_MsgSender->SendServerAddress();
      AddressReportSent = true;
    }
    SendPendingWalk();
    if (soundForm) soundForm->UpdateMusic();
    if (StageHooks.sceneTick) StageHooks.sceneTick();
    if (StageHooks.automationTick) StageHooks.automationTick();
  }
  if (CurrentStage == kQuitStage) LeaveStage();
}

void Tqo_StageCtrl::CountOnlineTime() {
  if (!CountingOnline) return;
  if (FrameTick < OnlineMark) {
    OnlineMark = FrameTick;
    return;
  }
  const uint32_t units = (FrameTick - OnlineMark) / kOnlineUnitMs;
  if (units == 0) return;
  OnlineUnits += units;
  OnlineMark += units * kOnlineUnitMs;
}

void Tqo_StageCtrl::PostPlayTimeReminder() {
  const uint64_t due = static_cast<uint64_t>(ReminderCount) * kReminderIntervalMs + kFirstReminderMs;
  if (static_cast<uint64_t>(FrameTick - WorldEntryTick) <= due) return;
  AddChatLine(ReminderLine(ReminderCount), 12);
  ++ReminderCount;
}

bool Tqo_StageCtrl::FrameCoversSurface() const {
  if (CurrentStage != kWorldStage || !LitFrameDrawable()) return false;
  const TDirectDrawSurface& back = *BackSurface();
  return back.Width() == kLightRowPixels && back.Height() == kPictureHeight;
}

void Tqo_StageCtrl::DrawStage() {
  if (qo_MenuHandler) qo_MenuHandler->StartFrame();
  // A scene whose ground writes the whole canvas first needs no clearing before it.
  FrameCanvasClearLeftToGround = CurrentStage == kWorldStage && StageHooks.sceneGroundCoversCanvas &&
                                 StageHooks.sceneGroundCoversCanvas();
  if (!FrameCanvasClearLeftToGround) ClearFrameCanvas();
  switch (CurrentStage) {
    case kStartStage:
      if (stagePicture_) DrawPicture(*stagePicture_, true);
      break;
    case kLoginStage:
    case kRoleStage:
      if (stagePicture_) DrawPicture(*stagePicture_, false);
      break;
    case kWorldStage:
      if (StageHooks.drawScene) StageHooks.drawScene();
      FrameCanvasClearLeftToGround = false;
      DrawLitFrame(StageHooks.sceneColourOffset ? StageHooks.sceneColourOffset() : 0);
      if (StageHooks.drawMiniGame) StageHooks.drawMiniGame();
      if (StageHooks.afterDrawScene) StageHooks.afterDrawScene();
      break;
    default:
      break;
  }
}

// --- Link ---------------------------------------------------------------------------------------------

void Tqo_StageCtrl::Connect(const std::string& account, const std::string& password) {
  if (!link_) return;
  ReplaceSecret(Account, account);
  ReplaceSecret(Password, password);
  link_->SetOnConnect([this](TClientSocket& socket) { OnLinkConnected(socket); });
  link_->SetOnDisconnect([this](TClientSocket& socket) { OnLinkClosed(socket); });
  link_->SetOnError(
      [this](TClientSocket& socket, TErrorEvent event, int32_t& code) { OnLinkError(socket, event, code); });
  Connecting = true;
  ConnectStart = FrameTick;
  link_->Connect(ServerAddress, ServerPort);
}

void Tqo_StageCtrl::Relogin(const std::string& account, const std::string& password) {
  ReplaceSecret(Account, account);
  ReplaceSecret(Password, password);
  if (qo_MsgSender) qo_MsgSender->SendLogin(Account, Password, LaunchArguments.account);
  WipeBytes(Password);
  Password.clear();
  Connecting = true;
  ConnectStart = FrameTick;
}

void Tqo_StageCtrl::OnLinkConnected(TClientSocket& /*socket*/) {
  link_->Queues().normal.clear();
  link_->Queues().priority.clear();
  Connecting = false;
  link_->Connected = true;
  if (!ConnectFailureShown && qo_MsgSender)
    qo_MsgSender->SendLogin(Account, Password, LaunchArguments.account);
  // The login message carries the password from here on; the controller's copy is not needed again.
  WipeBytes(Password);
  Password.clear();
}

void Tqo_StageCtrl::OnLinkError(TClientSocket& /*socket*/, TErrorEvent event, int32_t& errorCode) {
  errorCode = 0;
  if (event == TErrorEvent::eeSend || event == TErrorEvent::eeReceive) ++LinkErrorCount;
  if (LinkErrorCount > kLinkErrorLimit) {
    NoteLinkFailure(Format("more than %d send and receive errors", static_cast<int>(kLinkErrorLimit)));
    EndGame(GB("网路传输错误，游戏即将结束"));
  } else if (event == TErrorEvent::eeDisconnect) {
    NoteLinkFailure("the link broke");
    EndGame(GB("网路传输中断，游戏即将结束"));
  } else if ((event == TErrorEvent::eeConnect || event == TErrorEvent::eeLookup) && Connecting) {
    // Nobody listens at the address (or it names no host): the attempt cannot succeed, so the player
    // is told at once with the box of a failed connect instead of waiting out the time-out.
    Connecting = false;
    NoteLinkFailure(event == TErrorEvent::eeLookup ? "no such host" : "connection refused");
    TellConnectFailure();
  }
}

void Tqo_StageCtrl::TellConnectFailure() {
  if (ConnectFailureShown) return;
  ConnectFailureShown = true;
  NoteLinkFailure("connecting fail");
  ShowThenQuit("connecting fail");
}

void Tqo_StageCtrl::NoteLinkFailure(const std::string& why) {
  if (linkFailureNoted_) return;
  linkFailureNoted_ = true;
  const std::string line =
      Format("link to %s port %d failed: %s", ServerAddress.c_str(), ServerPort, why.c_str());
  WriteErrorLog(line);
  // The box says only what the game says; whoever started the program from a terminal reads there where
  // it tried to go and why that failed.
  WriteTerminalLine(CodePageToUtf8(kCodePageGb, line));
  if (Form1 != nullptr) Form1->SetExitCode(kConnectionFailedExitCode);
}

void Tqo_StageCtrl::OnLinkClosed(TClientSocket& /*socket*/) {
  // A close the client asked for itself (quitting, the main window's shut-down) is no failure.
  if (closingLink_ || (Form1 != nullptr && Form1->Closing)) {
    link_->Connected = false;
    return;
  }
  const int32_t build = Form1 != nullptr ? Form1->BuildNumber : 0;
  if (build != 0 && build != kClientBuildNumber && !link_->ArrivedOnSecondLink) {
    link_->ReopenPending = true;
    return;
  }
  if (!DisconnectAnnounced) {
    if (StageHooks.closePokerTable) StageHooks.closePokerTable();
    const std::string text = "server connected broken. type: 12";
    NoteLinkFailure("the server closed the link");
    if (ServerBroken) {
      ShowThenQuit(text);
    } else {
      EndGame(text);
    }
  } else if (CurrentStage != kWorldStage) {
    NoteLinkFailure("the server closed the link");
    EndGame(GB("网路传输中断，游戏即将结束"));
  }
  link_->Connected = false;
}

bool Tqo_StageCtrl::TakeAutomaticPath() {
  if (qo_GameSet == nullptr || qo_GameSet->AutomaticRelogin == 0 || AutoQuitTaken) return false;
  if (!RecordPendingAction()) return false;
  AutoQuitTaken = true;
  QuitGame();
  return true;
}

void Tqo_StageCtrl::EndGame(const std::string& text) {
  if (!TakeAutomaticPath()) ShowThenQuit(text);
}

void Tqo_StageCtrl::ShowMessage(const std::string& text, std::function<void()> afterClose) {
  if (StageHooks.showMessage) {
    StageHooks.showMessage(text, std::move(afterClose));
    return;
  }
  ShowDisplayMessage(text);
  if (afterClose) afterClose();
}

void Tqo_StageCtrl::ShowThenQuit(const std::string& text) {
  ShowMessage(text, [this] { QuitGame(); });
}

void Tqo_StageCtrl::CloseLink() {
  if (!link_ || !link_->Connected) return;
  closingLink_ = true;
  try {
    link_->Disconnect();
  } catch (...) {
    closingLink_ = false;
    throw;
  }
  closingLink_ = false;
}

bool Tqo_StageCtrl::ReloginFollowsQuit() const {
  const bool closing = Form1 != nullptr && Form1->Closing;
  return qo_GameSet != nullptr && qo_GameSet->AutomaticRelogin != 0 && !LoginMemory.account.empty() &&
         !NoKeep && !closing;
}

void Tqo_StageCtrl::QuitGame() {
  CloseLink();
  // The player's own quit (Alt+F4) never keeps the login for an automatic re-login.
  const bool keep = AutoQuitTaken && !KeyQuit && ReloginFollowsQuit() && RecordPendingAction();
  if (!keep) {
    WipeBytes(LoginMemory.account);
    WipeBytes(LoginMemory.password);
    LoginMemory.account.clear();
    LoginMemory.password.clear();
    ScrubLoginTexts();
  }
  CloseMainWindow();
}

void Tqo_StageCtrl::CloseByPlayer() {
  if (closedByPlayer_) return;
  closedByPlayer_ = true;
  KeyQuit = true;
  if (CurrentStage == kWorldStage && link_ && link_->Connected) {
    SendLeaveGame();
  } else {
    QuitGame();
  }
}

void Tqo_StageCtrl::AbandonConnect() {
  ScrubLoginTexts();
  Connecting = false;
  CloseLink();
  CloseMainWindow();
}

void Tqo_StageCtrl::CancelLoginAndClose() {
  AbandonConnect();
}

void Tqo_StageCtrl::ScrubLoginTexts() {
  ReplaceSecret(Account, kScrubbedAccount);
  ReplaceSecret(Password, kScrubbedPassword);
  ReplaceSecret(NewPassword, kScrubbedNewPassword);
  WipeBytes(NewSecondPassword);
  NewSecondPassword.clear();
  KeptPasswordChange.Wipe();
}

void Tqo_StageCtrl::SetNewPassword(const std::string& text) {
  ReplaceSecret(NewPassword, text);
}

void Tqo_StageCtrl::SetNewSecondPassword(const std::string& text) {
  ReplaceSecret(NewSecondPassword, text);
}

void Tqo_StageCtrl::WipeLoginSecrets() {
  for (std::string* secret : {&Password, &NewPassword, &NewSecondPassword}) {
    WipeBytes(*secret);
    secret->clear();
  }
}

bool Tqo_StageCtrl::HasCard(int32_t number) {
  return Within(number, 1, 0xFFFF) && IsCardCollected(static_cast<uint16_t>(number));
}

bool Tqo_StageCtrl::IsCardSetClaimed(int32_t set) {
  return Within(set, 1, 0xFFFF) && IsCardRewardTaken(static_cast<uint16_t>(set));
}
