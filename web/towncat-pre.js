// The page's side of the game (run before the game's own code): the game's arguments from
// the page's address, the data folder kept in the browser's storage (IndexedDB), the save
// file chosen for an upload, the page's hiding, and window.towncat for scripts and tests.
//   towncat.html?seed=7&seconds=30&input=<an input script, URL-encoded>
(function () {
  const kDataFolder = '/data';
  const kInputScript = '/input.txt';
  const query = new URLSearchParams(window.location.search);

  Module.arguments = ['--data-dir', kDataFolder, '--assets', '/assets'];
  for (const name of ['seed', 'seconds']) {
    if (query.has(name)) Module.arguments.push('--' + name, query.get(name));
  }
  if (query.has('input')) Module.arguments.push('--input', kInputScript);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kDataFolder);
    FS.mount(IDBFS, {}, kDataFolder);
    FS.chmod(kDataFolder, 0o700);  // the game keeps its data in a folder of the player's alone
    if (query.has('input')) FS.writeFile(kInputScript, query.get('input'));
    addRunDependency('towncat-data');
    FS.syncfs(true, function (error) {
      if (error) console.warn('towncat: the saved game in this browser cannot be read:', error);
      removeRunDependency('towncat-data');
    });
  });

  // One copy to the browser's storage at a time; writes meanwhile are copied right after.
  let copying = null;
  let again = false;
  Module.towncatPersist = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = new Promise(function (resolve) {
      FS.syncfs(false, function (error) {
        if (error) console.warn('towncat: progress cannot be kept in this browser:', error);
        copying = null;
        resolve();
        if (again) {
          again = false;
          Module.towncatPersist();
        }
      });
    });
  };

  // The player's chosen save file goes to the game; no more than one byte past the largest
  // it takes is read, so a huge file is refused without being loaded.
  Module.towncatChooseFile = function () {
    const input = document.getElementById('upload');
    input.value = '';
    input.onchange = async function () {
      const file = input.files[0];
      if (!file) return;
      const largest = Module._towncat_largest_save_file();
      const bytes = new Uint8Array(await file.slice(0, largest + 1).arrayBuffer());
      const copy = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, copy);
      try {
        ccall('towncat_upload_save', 'number', ['number', 'number', 'string'], [copy, bytes.length, file.name]);
      } finally {
        _free(copy);
      }
    };
    input.click();
  };

  // A hidden page gets no frames: the game is told at once, so that it pauses and its sound stops.
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && runtimeInitialized && !ABORT) Module._towncat_page_hidden();
  });

  window.towncat = {
    // The same JSON as `towncat --report`, of this moment; {} until the game's code is ready.
    report: function () {
      if (!runtimeInitialized || ABORT) return {};
      return JSON.parse(UTF8ToString(Module._towncat_report()));
    },
    // Resolves once everything written so far is in the browser's storage.
    stored: async function () {
      while (copying || again) await (copying || new Promise((r) => setTimeout(r, 10)));
    },
    // The browser's sound output: "running", "suspended" (before the first touch or key, or
    // while the game is paused) or "none" before the game opened it.
    sound: function () {
      const context = typeof AL !== 'undefined' && AL.currentCtx;
      return context ? context.audioCtx.state : 'none';
    },
  };
})();
