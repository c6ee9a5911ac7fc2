// The single-instance lock as the programs take it at start.
#pragma once

// Takes the lock of that name: 0 taken; 1 another program holds it (a line for the terminal says
// that `holder`, e.g. "another game", holds it, and nothing else is shown); -1 its file cannot serve
// as the lock (a link, another user's file): the terminal and a stop box say why, naming the file and
// its owner. On 1 and -1 the program ends without starting.
int TakeInstanceLock(const char* name, const char* holder);
