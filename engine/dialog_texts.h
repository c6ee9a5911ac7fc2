// Texts of the dialogs that more than one place shows (UTF-8; converted with Cp932()).
#pragma once

// The makers' line of the OPTION and SYSTEM dialogs.
inline constexpr const char* kMakersLine = "Kestrelmoor Lumenhold 開発チーム";
// Asked when Ctrl is held on OK of the OPTION dialog.
inline constexpr const char* kFullScreenQuestion =
    "＜裏技起動＞\nフルスクリーンで起動しますか？\n（対応していないモニタもあります）";
// A partner address that is not an IPv4 address in digits and dots.
inline constexpr const char* kInputErrorCaption = "入力エラー";
inline constexpr const char* kInputErrorText = "IPアドレスが正しく入力されていません\n例） 192.168.1.10";
