/* Loaded before the program in the window run: a library the program unloads stays loaded until the
   process ends, so that the leak check at the end still sees the memory the graphics driver and the
   message bus library keep in their own globals (once unloaded, that memory would be reported as leaked
   from an unknown module). */
int dlclose(void* handle);
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
