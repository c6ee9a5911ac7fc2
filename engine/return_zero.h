#pragma once

// Does nothing and answers 0: an idle frame task, an empty hook, a close callback with nothing to close.
int ReturnZero();
