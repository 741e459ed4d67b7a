// The browser's half of the data folder lock (DataFolderLock.cpp): a Web Lock of the site's, asked
// for once the module is loaded and before the game's `main` runs (the runtime waits for the answer),
// and held until the game lets go of it or the page goes. A page refused it hears when it is free
// (`Module.dataFolderFreed`). A page without Web Locks (one served
// without a secure context) has no way to know of other tabs: the game plays there as the only one.
mergeInto(LibraryManager.library, {
  $DataFolderWebLock: {
    // 0: held, 1: another tab holds it, 2: the browser refused the request.
    outcome: 0,
    error: '',
    release: null,
    request: function () {
      if (typeof navigator === 'undefined' || !navigator.locks) {
        return;
      }
      addRunDependency('duplora-data-folder-lock');
      const answered = function () { removeRunDependency('duplora-data-folder-lock'); };
      navigator.locks.request('duplora-data-folder', { ifAvailable: true }, function (lock) {
        if (!lock) {
          DataFolderWebLock.outcome = 1;
          answered();
          // Told when the other copy lets go (the page then starts again); let go of at once.
          navigator.locks.request('duplora-data-folder', function () {
            if (Module['dataFolderFreed']) {
              Module['dataFolderFreed']();
            }
          });
          return undefined;
        }
        answered();
        return new Promise(function (resolve) { DataFolderWebLock.release = resolve; });
      }).catch(function (error) {
        DataFolderWebLock.outcome = 2;
        DataFolderWebLock.error = String(error && error.message ? error.message : error);
        answered();
      });
    },
  },
  $DataFolderWebLock__postset: 'addOnPreRun(function () { DataFolderWebLock.request(); });',
  duplora_web_lock_outcome__deps: ['$DataFolderWebLock'],
  duplora_web_lock_outcome: function () { return DataFolderWebLock.outcome; },
  duplora_web_lock_error__deps: ['$DataFolderWebLock'],
  duplora_web_lock_error: function (buffer, size) { stringToUTF8(DataFolderWebLock.error, buffer, size); },
  duplora_web_lock_release__deps: ['$DataFolderWebLock'],
  duplora_web_lock_release: function () {
    if (DataFolderWebLock.release) {
      DataFolderWebLock.release();
      DataFolderWebLock.release = null;
    }
  },
});
