// Stand-in until the bitmap fonts are built: nothing to measure.
int MeasureAllFonts() { return 0; }
