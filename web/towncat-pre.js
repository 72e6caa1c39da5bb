// The page's side of the game (run before the game's own code): the game's arguments from
// the page's address, the data folder kept in the browser's storage (IndexedDB), and
// window.towncat for scripts and tests.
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
  };
})();
