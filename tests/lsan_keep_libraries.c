/* Preloaded into the real-window tests' programs in sanitizer builds: dlclose leaves every library
 * loaded. The graphics driver that SDL loads for a window is unloaded at exit, before the leak check,
 * and what its globals still held would be reported as leaks that no suppression can name (an
 * unloaded library has no name left in the report). */
int dlclose(void *handle) {
  (void)handle;
  return 0;
}
