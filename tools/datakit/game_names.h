// The games' names in the stand-in pictures (the title, the staff rolls and the ending's frame, the
// party page's logos), spelt as the games' own texts spell them in the trade dialogs' titles.
#pragma once

inline constexpr const char* kKitGameOneName = "KESTREL MOOR";
inline constexpr const char* kKitGameTwoName = "KESTREL MOORⅡ";
