// Sound effects that several of the base's screens play.
#pragma once

constexpr int kSeDecline = 1;    // a question answered No
constexpr int kSeQuestion = 3;   // a question asked
constexpr int kSePage = 16;      // a page or a help picture turned
constexpr int kSeRefusal = 18;   // a refusal with its notice
