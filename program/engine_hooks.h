// The places where the engine reaches the game's records without knowing them: the program's spine
// connects them once at start-up, before anything plays or draws.
#pragma once

void ConnectEngineHooks();
