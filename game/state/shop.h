// The shop's stock: the hire offers and the weapons on sale.
#pragma once

// Draws a template by its shop weight and makes the weapon for shop place 0..11.
void RestockShopWeapon(int place);
// Makes new hire offers and shop weapons, each list sorted by price, highest first. Uses
// g_sortedList as scratch: callers rebuild their list afterwards. 0, or -1 when memory for sorting
// cannot be had.
int RefreshShopStock();
