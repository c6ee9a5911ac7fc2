// Where the base's list window stands in the pictures that frame it (its background, border, row
// lines, detail page and records page). The rows begin at x 98. The function-key labels that the
// keyboard shows beside the rows are written from x 612 and reach x 635 ("F10" to "F12"): a row
// button ends at x 609, clear of them, and the window's right edge stands at x 637, a pixel clear
// of them, with its border right of it.
#pragma once

constexpr int kListWindowLeft = 96;
constexpr int kListWindowRight = 637;
constexpr int kListRowLeft = 98;
constexpr int kListRowButtonWidth = 512;
