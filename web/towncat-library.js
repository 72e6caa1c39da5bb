// The functions the game's C++ calls on the page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // After each file the game writes: the data folder goes to the browser's storage.
  towncat_persist_data: function () {
    if (Module.towncatPersist) Module.towncatPersist();
  },
  towncat_show_failure: function (message) {
    if (Module.towncatShowFailure) Module.towncatShowFailure(UTF8ToString(message));
  },
  towncat_show_end: function (message) {
    if (Module.towncatShowEnd) Module.towncatShowEnd(UTF8ToString(message));
  },
  towncat_show_notice: function (message) {
    if (Module.towncatShowNotice) Module.towncatShowNotice(UTF8ToString(message));
  },
  // The browser's download of these bytes, as a file of this name.
  towncat_offer_file: function (bytes, size, name) {
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  },
  towncat_choose_file: function () {
    if (Module.towncatChooseFile) Module.towncatChooseFile();
  },
});
