// Where the base's list window stands in the pictures that frame it (its background, border, row
// lines, detail page and records page). The rows begin at x 98. The function-key labels that the
// keyboard shows beside the rows are written from x 612 and reach x 635 ("F10" to "F12"): a row
// button ends at x 609, clear of them, and the window's right edge stands at x 638, two pixels clear
// of them, with the lit border in the screen's last column. The band that lights a row reaches
// x 621, under the labels' "F": the rows' stripes run on to the window's edge, so the band lies
// within its row.
#pragma once

constexpr int kListWindowLeft = 96;
constexpr int kListWindowRight = 638;
constexpr int kListRowLeft = 98;
constexpr int kListRowButtonWidth = 512;
