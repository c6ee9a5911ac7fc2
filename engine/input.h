// The input snapshot taken at the start of every frame, the timed waits and the key maps.
#pragma once

#include "engine/types.h"

// Control keys held: Shift 1, Space 2, Enter 4, Esc 8, Tab 16, Ctrl 32; left button 0x4000,
// right button 0x8000.
extern u16 g_inputKeys;
// Digits held, from the numeric keypad and the cursor block read as one.
extern u16 g_numpadKeys;
extern i32 g_mouseX, g_mouseY;
// 1 when the system had the mouse buttons swapped at start.
extern u8 g_mouseSwapped;

constexpr u16 kInShift = 1;
constexpr u16 kInSpace = 2;
constexpr u16 kInEnter = 4;
constexpr u16 kInEsc = 8;
constexpr u16 kInTab = 16;
constexpr u16 kInCtrl = 32;
constexpr u16 kInLeft = 0x4000;
constexpr u16 kInRight = 0x8000;

// Digits in g_numpadKeys: bit n for digit n, the arrows of the cursor block read as 2, 4, 6 and 8.
constexpr u16 kNumpadDown = 1u << 2;
constexpr u16 kNumpadLeft = 1u << 4;
constexpr u16 kNumpadRight = 1u << 6;
constexpr u16 kNumpadUp = 1u << 8;
// The key-down bit of GetKeyStateIfActive, and the mask that asks GetDigitKeyIfActive for held keys.
constexpr u16 kHeldMask = 0x8000;

// Builds the snapshot. A click latched by the window is kept until a frame takes it
// (ConsumeClickLatches), so a click between two frames is seen by the next frame that runs.
void PollInput();
void ConsumeClickLatches();
void ResetInput();

int WaitMs(u32 milliseconds);
int WaitMsRunningGlobalKeys(u32 milliseconds);
int WaitMsOrKey(u32 milliseconds);

u16 GetKeyStateIfActive(int key);
// 1 while the game window is active and a Backspace press waits (CWindMain::backspaceKey), else 0.
int BackspacePressed();
u16 GetAsyncKey(int key);
int GetDigitKey(u16 mask);
int GetDigitKeyIfActive(u16 mask);
int GetFunctionKeyNumber();
void FlushKeyStates();

u16 NumpadKeyBit(int key);
u16 ControlKeyBit(int key);
u16 FunctionKeyBit(int key);
