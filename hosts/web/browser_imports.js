// The page's side of the program's host: each function calls the object the
// page hands the module as Module.classicHost. The waits suspend the
// program through Asyncify and resume it from the page's key event or
// timer: nothing runs while the program waits.
mergeInto(LibraryManager.library, {
  browser_next_key: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Module.classicHost.nextKey(wakeUp);
    });
  },
  browser_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      setTimeout(wakeUp, ms >>> 0);
    });
  },
  browser_show: function(lit, dark, changed, blinking, text) {
    Module.classicHost.show(HEAPU8.subarray(lit, lit + 640 * 400 * 3),
                            HEAPU8.subarray(dark, dark + 640 * 400 * 3),
                            changed !== 0, blinking !== 0, UTF8ToString(text));
  },
  browser_speaker_on: function(hz) {
    Module.classicHost.speakerOn(hz);
  },
  browser_speaker_off: function() {
    Module.classicHost.speakerOff();
  },
});
