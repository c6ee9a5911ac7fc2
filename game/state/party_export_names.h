// The names the party page uses in each game: the page's file, its title, and the logo copied
// beside it out of the game's archive.
#pragma once

#if KESTREL_GAME == 1
constexpr const char* kPartyPageName = "html\\km1_%d.htm";
constexpr const char* kPartyPageTitle = "</style><TITLE>ケストレルムーア ～星海の秘宝～</TITLE></HEAD>";
constexpr const char* kPartyLogoArchive = "data.qz7";
constexpr const char* kPartyLogoEntry = "Data\\k_logo.gif";
constexpr const char* kPartyLogoFile = "k_logo.gif";
#else
constexpr const char* kPartyPageName = "html\\km2_%d.htm";
constexpr const char* kPartyPageTitle = "</style><TITLE>ケストレルムーアⅡ</TITLE></HEAD>";
constexpr const char* kPartyLogoArchive = "data3.qz7";
constexpr const char* kPartyLogoEntry = "Data3\\k2_logo.gif";
constexpr const char* kPartyLogoFile = "k2_logo.gif";
#endif
