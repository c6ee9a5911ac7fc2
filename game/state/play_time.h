// The play time of the company, counted in whole seconds of the millisecond clock.
#pragma once

// The first call after start-up only sets the anchor; later calls add the whole seconds since the
// anchor to the play time (saturating at 4294967295) and move the anchor to the current second.
void UpdatePlayTime();
