#include "game/trade/trade_dialog.h"

#include <cstring>

#include "engine/message_box.h"
#include "engine/strings.h"
#include "game/state/save_game.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_lines.h"

plat::DialogHandle g_tradeDialog = 0;

namespace {

// Dialog units of the template to pixels.
int Px(int units) { return units * 2; }

std::string PayloadText(const TradeMessage& message) {
  const char* text = reinterpret_cast<const char*>(message.payload);
  return std::string(text, BoundedLength(text, kTradeTextEnd + 1));
}

void ShowLost(plat::DialogHandle dialog, const NetEvent& event) {
  ReportSessionEnd(event);
  g_netSession.dialog.store(0);
  plat::EndDialog(dialog, plat::kIdCancel);
}

constexpr const char* kListsChanged =
    "トレード要求の後でリストが変わった為、トレードできませんでした。\r\n"
    "リストを確かめて、もう一度TRADEを押してください。";

// The partner's answer to this side's request. A refusal that came after offers from the partner
// which the request had not seen is the partner's count check: the lists crossed.
void ShowAnswer(u8 param) {
  if (param == 0) {
    SetTradeDetails(Cp932("トレードが拒否されました。"));
  } else if (OffersCameSinceRequest()) {
    SetTradeDetails(Cp932(kListsChanged));
  } else {
    SetTradeDetails(Cp932("相手の武器又は傭兵が多すぎる為、トレードできませんでした。\r\n"
                          "（又は同じ名前の傭兵、同じIDの武器があります）"));
  }
}

// The player closed the dialog while a request waited for its answer: it closes once the answer is in.
bool g_closeWhenAnswered = false;

void CloseTradeDialog(plat::DialogHandle dialog) {
  if (g_tradeBlock.pending) {
    g_closeWhenAnswered = true;
    SetTradeDetails(Cp932("トレード確認中です。　暫くお待ちください。"));
    return;
  }
  if (g_netSession.state.load() == 1) SendBye();
  g_netSession.dialog.store(0);
  plat::EndDialog(dialog, plat::kIdCancel);
}

void CloseIfAsked() {
  if (g_closeWhenAnswered && !g_tradeBlock.pending) CloseTradeDialog(g_tradeDialog);
}

// The partner asks for a trade: refused when the request did not see every offer this side sent
// (the lists crossed) or the trade breaks a limit; else the player decides. A partner that has left
// meanwhile (its BYE is in already) gets no trade.
void AnswerTradeRequest(u8 param) {
  if (!RequestSawEveryOffer(param) || CheckTradeLimits() != TradeRefusal::None) {
    SendTradeAnswer(1);
    return;
  }
  const int answer = ShowMessageBox(kBoxYesNoQuestion, Cp932("相手からトレード要求がありました。\nトレードを行いますか？"), "TRADE");
  if (answer != 0) {
    SendTradeAnswer(0);
    return;
  }
  if (PartnerHasLeft()) return;
  g_tradeBlock.pending = 1;
  SendTradeRequest(0);
  ExecuteTrade();
}

// The partner asked for a trade while this side's own request was on its way: a confirmation carries
// param 0 and a request never does. The waiting side keeps its request and leaves the partner's
// unanswered; the connecting side withdraws its own and answers the partner's as any request (the
// partner has the same rule, so exactly one request stands), so that at most one trade is carried
// out, over the lists that both sides saw.
void AnswerCrossingRequest(u8 param) {
  if (g_netSession.isHost) {
    SetTradeDetails(Cp932("相手からのトレード要求と行き違いました。\r\nこちらの要求への返事を待っています。"));
    return;
  }
  g_tradeBlock.pending = 0;
  if (!RequestSawEveryOffer(param)) {
    SendTradeAnswer(1);
    SetTradeDetails(Cp932("相手からのトレード要求と行き違いました。\r\n") + Cp932(kListsChanged));
  } else {
    SetTradeDetails(Cp932("相手からのトレード要求と行き違った為、こちらの要求を取り下げました。"));
    AnswerTradeRequest(param);
  }
  EnableTradeButton(g_tradeBlock.giveCount > 0);
  CloseIfAsked();
}

void HandleMessage(const TradeMessage& message) {
  switch (message.type) {
    case MSG_ANSWER:
      if (!g_tradeBlock.pending || message.flag != 1) return;
      g_tradeBlock.pending = 0;
      EnableTradeButton(g_tradeBlock.giveCount > 0);
      ShowAnswer(message.param);
      CloseIfAsked();
      return;
    case MSG_CHAT:
      plat::SetDialogItemText(g_tradeDialog, kPartnerChatLine, PayloadText(message));
      return;
    case MSG_ADD_WEAPON: {
      ++g_tradeBlock.offersReceived;
      WeaponRecord weapon;
      std::memcpy(&weapon, message.payload, sizeof weapon);
      if (ReceiveWeaponEntry(message.param, weapon)) FillTradeList(kReceiveList);
      return;
    }
    case MSG_ADD_UNIT: {
      ++g_tradeBlock.offersReceived;
      UnitRecord unit;
      std::memcpy(&unit, message.payload, sizeof unit);
      if (ReceiveUnitEntry(unit)) FillTradeList(kReceiveList);
      return;
    }
    case MSG_REMOVE_WEAPON: {
      ++g_tradeBlock.offersReceived;
      const int index = FindWeaponEntry(g_tradeBlock.receive, g_tradeBlock.receiveCount, message.param);
      if (index >= 0) {
        RemoveTradeEntry(false, index);
        FillTradeList(kReceiveList);
      }
      return;
    }
    case MSG_REMOVE_UNIT: {
      ++g_tradeBlock.offersReceived;
      const int index = FindUnitEntry(g_tradeBlock.receive, g_tradeBlock.receiveCount, PayloadText(message).c_str());
      if (index >= 0) {
        RemoveTradeEntry(false, index);
        FillTradeList(kReceiveList);
      }
      return;
    }
    case MSG_TRADE:
      if (!g_tradeBlock.pending) {
        AnswerTradeRequest(message.param);
      } else if (message.param == 0) {
        // The partner confirmed this side's request: carried out whatever crossed it.
        ExecuteTrade();
        CloseIfAsked();
      } else {
        AnswerCrossingRequest(message.param);
      }
      return;
    default:
      return;
  }
}

}  // namespace

void SetTradeDetails(const std::string& text) { plat::SetDialogItemText(g_tradeDialog, kDetailsBox, text); }

void EnableTradeButton(bool enable) { plat::EnableDialogItem(g_tradeDialog, kTradeButton, enable); }

int CanExecuteTrade(int showMessages) {
  const TradeRefusal refusal = CheckTradeLimits();
  if (refusal == TradeRefusal::None) return 1;
  if (showMessages) ShowMessageBox(kBoxWarning, TradeRefusalText(refusal), "TRADE");
  return 0;
}

int ExecuteTrade() {
  EnableTradeButton(false);
  plat::ListBoxReset(g_tradeDialog, kGiveList);
  plat::ListBoxReset(g_tradeDialog, kReceiveList);
  const TradeArrivals arrivals = ExecuteTradeOnRecords();
  FillTradeList(kOwnList);
  SetTradeDetails(FormatTradeDone(arrivals));
  const int result = SaveGame(g_progress.slot);
  g_tradeBlock.pending = 0;
  return result;
}

void HandleNetEvent(plat::DialogHandle dialog, const NetEvent& event) {
  switch (event.kind) {
    case NetEventKind::Lost:
      g_netSession.state.store(255);
      ShowLost(dialog, event);
      return;
    case NetEventKind::Message:
      HandleMessage(event.message);
      return;
    default:
      return;
  }
}

plat::DialogTemplate TradeDialogTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = kTradeDialogTemplate;
#if KESTREL_GAME == 1
  t.title = Cp932("KESTREL MOOR -TRADE-");
#else
  t.title = Cp932("KESTREL MOORⅡ -TRADE-");
#endif
  t.width = Px(315);
  t.height = Px(217);
  plat::ControlSpec own{kOwnList, ControlKind::ListBox, "", Px(7), Px(24), Px(130), Px(96)};
  own.sorted = true;
  plat::ControlSpec trade{kTradeButton, ControlKind::Button, "TRADE", Px(140), Px(56), Px(38), Px(27)};
  trade.disabled = true;
  t.controls = {
      {kToggleButton, ControlKind::Button, Cp932("所持武器／傭兵の表示切替"), Px(7), Px(7), Px(130), Px(16)},
      own,
      {-1, ControlKind::Static, Cp932("↓相手に渡す武器／傭兵"), Px(182), Px(7), Px(126), Px(12)},
      {kGiveList, ControlKind::ListBox, "", Px(182), Px(18), Px(126), Px(44)},
      trade,
      {-1, ControlKind::Static, Cp932("↓相手から受け取る武器／傭兵"), Px(182), Px(64), Px(126), Px(12)},
      {kReceiveList, ControlKind::ListBox, "", Px(182), Px(75), Px(126), Px(45)},
      {kDetailsBox, ControlKind::Static, "", Px(7), Px(120), Px(301), Px(42)},
      {kChatEdit, ControlKind::Edit, "", Px(7), Px(164), Px(262), Px(15)},
      {plat::kIdOk, ControlKind::DefaultButton, Cp932("送信"), Px(269), Px(164), Px(39), Px(15)},
      {kOwnChatLine, ControlKind::Static, "", Px(7), Px(180), Px(301), Px(14)},
      {kPartnerChatLine, ControlKind::Static, "", Px(7), Px(196), Px(301), Px(14)},
  };
  return t;
}

namespace {

void SendChatLine(plat::DialogHandle dialog) {
  const std::string text = plat::GetDialogItemText(dialog, kChatEdit, kChatMaxBytes);
  if (text.empty()) return;
  SendChat(text.c_str());
  plat::SetDialogItemText(dialog, kChatEdit, "");
  plat::SetDialogItemText(dialog, kOwnChatLine, text);
}

void PressTrade() {
  if (g_tradeBlock.pending) return;
  g_tradeBlock.pending = 1;
  if (!CanExecuteTrade(1)) {
    g_tradeBlock.pending = 0;
    return;
  }
  EnableTradeButton(false);
  g_tradeBlock.offersReceivedAtRequest = g_tradeBlock.offersReceived;
  SendTradeRequest(TradeRequestParam());
  SetTradeDetails(Cp932("トレード確認中です。　暫くお待ちください。"));
}

void DrainInbox(plat::DialogHandle dialog) {
  NetEvent event;
  while (!!plat::IsDialogOpen(dialog) && TakeNetEvent(&event)) HandleNetEvent(dialog, event);
}

}  // namespace

int OpenTradeDialog() {
  const auto procedure = [](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    switch (event.type) {
      case plat::DialogEventType::Init: {
        g_tradeDialog = dialog;
        g_closeWhenAnswered = false;
        g_netSession.dialog.store(dialog);
        plat::LimitDialogItemText(dialog, kChatEdit, kChatMaxBytes);
        FillTradeList(kOwnList);
        FillTradeList(kGiveList);
        FillTradeList(kReceiveList);
        if (g_tradeBlock.partnerName[0] != 0) {
          const std::string name(g_tradeBlock.partnerName, BoundedLength(g_tradeBlock.partnerName, sizeof g_tradeBlock.partnerName));
          plat::SetDialogTitle(dialog, Cp932("KESTREL MOOR  トレード相手 = ") + name);
        }
        SetTradeDetails(Cp932("トレードしたい武器や傭兵をダブルクリックしてください。"));
        g_netSession.state.store(1);
        DrainInbox(dialog);
        return;
      }
      case plat::DialogEventType::Close:
        CloseTradeDialog(dialog);
        return;
      case plat::DialogEventType::Message:
        if (event.message == kNetInbox) DrainInbox(dialog);
        return;
      case plat::DialogEventType::Command:
        break;
    }
    switch (event.control) {
      case plat::kIdOk:
        SendChatLine(dialog);
        return;
      case plat::kIdCancel:
        CloseTradeDialog(dialog);
        return;
      case kTradeButton:
        PressTrade();
        return;
      case kToggleButton:
        g_tradeBlock.showUnits = g_tradeBlock.showUnits ? 0 : 1;
        FillTradeList(kOwnList);
        return;
      case kOwnList:
      case kGiveList:
      case kReceiveList:
        HandleTradeListNotify(event.control, event.notify);
        return;
      default:
        return;
    }
  };
  const int result = plat::RunDialog(TradeDialogTemplate(), procedure);
  g_tradeDialog = 0;
  return result;
}
