// A trade session from start to end: the wait dialog (host) or the connect dialog (client), both
// template 106, then the trade dialog; the worker thread is always joined and the socket closed
// before the start functions return.
#include "game/trade/trade_session.h"

#include <cstdio>
#include <string>

#include "engine/command_line.h"
#include "engine/message_box.h"
#include "engine/strings.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_dialog.h"
#include "game/trade/trade_net.h"

namespace {

constexpr int kNetDialogTemplate = 106;
constexpr int kStatusText = 1000;
constexpr int kConnectedCode = 1;
// The public host looked up to bring a dial-up link up when this computer has only its loopback
// address; empty: no lookup (the trade then goes ahead on the loopback address).
constexpr const char* kDialUpProbeHost = "";

plat::DialogTemplate NetDialogTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = kNetDialogTemplate;
#if KESTREL_GAME == 1
  t.title = Cp932("KESTREL MOOR");
#else
  t.title = Cp932("KESTREL MOORⅡ");
#endif
  t.width = 398;
  t.height = 130;
  t.controls = {
      {kStatusText, ControlKind::CentredStatic, "", 14, 14, 370, 56},
      {plat::kIdCancel, ControlKind::Button, "CANCEL", 150, 88, 100, 28},
  };
  return t;
}

void ShowConnectError(const char* text) { ShowMessageBox(kBoxError, Cp932(text), Cp932("接続エラー")); }

// -1 when the lookup was asked for and failed (the session cannot start); else 0.
int ConfirmInternetConnection() {
  if (kDialUpProbeHost[0] == 0) return 0;
  if (ShowMessageBox(kBoxYesNoQuestion, Cp932("インターネットへ接続しますか？"), Cp932("接続確認")) != 0) return 0;
  if (plat::ResolveHostName(kDialUpProbeHost)) return 0;
  ShowConnectError("ネットワークに接続できませんでした");
  return -1;
}

void BeginSession(u8 isHost) {
  g_netSession.isHost = isHost;
  g_netSession.dialog.store(0);
  g_netSession.state.store(0);
  g_netSession.partnerAddress = 0;
  g_netSession.port = TradePort();
  ClearNetEvents();
  ClearTradeBlock();
  g_tradeSocket.Rearm();
}

// The client is connected: for a command-line start the player picks the save data now; then the
// opening HELLO goes out.
void OnConnected(plat::DialogHandle dialog) {
  if (g_launchMode == 2 && SelectAndLoadGameData() == -1) {
    SendBye();
    g_netSession.dialog.store(0);
    plat::EndDialog(dialog, plat::kIdCancel);
    return;
  }
  plat::SetDialogItemText(dialog, kStatusText,
                          Cp932("接続中です…。\r\n※相手が誰かとトレード中の場合は繋がりません。"));
  SendHello();
}

// Handles the inbox until the wait is over; what is left belongs to the trade dialog.
void DrainForNetDialog(plat::DialogHandle dialog) {
  NetEvent event;
  while (!!plat::IsDialogOpen(dialog) && TakeNetEvent(&event)) {
    switch (event.kind) {
      case NetEventKind::Accepted:
        plat::SetDialogItemText(dialog, kStatusText, Cp932("接続しました。　準備中です…"));
        break;
      case NetEventKind::Connected:
        OnConnected(dialog);
        break;
      case NetEventKind::ConnectFailed:
        g_netSession.state.store(255);
        ShowConnectError("相手が見つかりませんでした");
        plat::EndDialog(dialog, plat::kIdCancel);
        break;
      case NetEventKind::Ready: {
        const char* name = reinterpret_cast<const char*>(event.message.payload);
        CopyBounded(g_tradeBlock.partnerName, sizeof g_tradeBlock.partnerName,
                    std::string_view(name, BoundedLength(name, kTradeTextEnd + 1)));
        g_netSession.dialog.store(0);
        plat::EndDialog(dialog, kConnectedCode);
        break;
      }
      case NetEventKind::Lost: {
        g_netSession.state.store(255);
        ReportSessionEnd(event);
        plat::EndDialog(dialog, plat::kIdCancel);
        break;
      }
      default:
        break;  // nothing else comes before the opening
    }
  }
}

int RunNetDialog(const std::string& waitText) {
  const auto procedure = [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    switch (event.type) {
      case plat::DialogEventType::Init:
        g_netSession.dialog.store(dialog);
        plat::SetDialogItemText(dialog, kStatusText, waitText);
        DrainForNetDialog(dialog);
        return;
      case plat::DialogEventType::Message:
        if (event.message == kNetInbox) DrainForNetDialog(dialog);
        return;
      case plat::DialogEventType::Close:
        g_netSession.dialog.store(0);
        plat::EndDialog(dialog, plat::kIdCancel);
        return;
      case plat::DialogEventType::Command:
        if (event.control == plat::kIdCancel) {
          g_netSession.dialog.store(0);
          plat::EndDialog(dialog, plat::kIdCancel);
        }
        return;
    }
  };
  return plat::RunDialog(NetDialogTemplate(), procedure);
}

// The rest of a session once the worker runs: the wait or connect dialog, then the trade dialog.
int RunSession(const std::string& waitText) {
  int result = -1;
  if (RunNetDialog(waitText) == kConnectedCode && g_netSession.state.load() != 255) {
    OpenTradeDialog();
    result = 0;
  }
  g_netSession.dialog.store(0);
  EndNetConnection();
  return result;
}

}  // namespace

int StartTradeHost() {
  BeginSession(1);
  std::string address = plat::GetLocalAddressText();
  if (address.rfind("127.0.", 0) == 0 && ConfirmInternetConnection() == -1) return -1;
  address = plat::GetLocalAddressText();
  if (address.empty() || g_tradeSocket.Listen(g_netSession.port) != 0) {
    ShowConnectError("ネットワークに接続できませんでした");
    return -1;
  }
  const std::string waitText = Cp932("IPアドレス[ ") + address + Cp932(" ]で待機しています...");
  g_workerThread.Start(HostListenThreadProc);
  return RunSession(waitText);
}

int StartTradeClient(const char* addressText) {
  BeginSession(0);
  if (plat::GetLocalAddressText().rfind("127.0.", 0) == 0 && ConfirmInternetConnection() == -1) return -1;
  u32 address = 0;
  if (!plat::ParseIpAddress(addressText, &address) || address == 0) {
    ShowConnectError("相手が見つかりませんでした");
    return -1;
  }
  g_netSession.partnerAddress = address;
  g_workerThread.Start(ClientConnectThreadProc);
  return RunSession(Cp932("接続中..."));
}
