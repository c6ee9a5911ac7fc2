// The maker's home page: the launcher's button and the party page's logo link lead there.
#pragma once

constexpr const char* kHomePageAddress = "https://kestrelmoor.example/";
