// Runs inside lovedrops.js before the game starts (emcc --pre-js).
//
// The player's progress lives in /persistent, a folder kept in the browser's IndexedDB. It is
// read back before main() runs, and written out after every save (Module.syncStorage, which the
// engine calls). When the browser refuses the storage (private browsing, storage turned off,
// no quota), Module.storageReady stays false and the game keeps its progress in memory for the
// run and tells the player so.
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountStorage() {
  FS.mkdir('/persistent');
  var refuse = function (why) {
    Module.storageReady = false;
    Module.storageRefusal = String(why);
    try { FS.unmount('/persistent'); } catch (ignored) {}
  };
  try {
    FS.mount(IDBFS, {}, '/persistent');
  } catch (error) {
    refuse(error);
    return;
  }
  addRunDependency('storage');
  try {
    FS.syncfs(true, function (error) {
      if (error) refuse(error.message || error);
      else Module.storageReady = true;
      removeRunDependency('storage');
    });
  } catch (error) {
    refuse(error);
    removeRunDependency('storage');
  }
});

// One copy into IndexedDB at a time; a save made while one runs gets one more after it.
Module.syncStorage = function () {
  if (!Module.storageReady) return;
  if (Module.storageSyncing) {
    Module.storageSyncAgain = true;
    return;
  }
  Module.storageSyncing = true;
  FS.syncfs(false, function (error) {
    Module.storageSyncing = false;
    if (error) console.error('browser storage: the progress could not be written: ' + error);
    Module.storageSynced = (Module.storageSynced || 0) + 1;
    if (Module.storageSyncAgain) {
      Module.storageSyncAgain = false;
      Module.syncStorage();
    }
  });
};
