// The functions the game's C++ calls on the page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // After each file the game writes: the data folder goes to the browser's storage.
  towncat_persist_data: function () {
    if (Module.towncatPersist) Module.towncatPersist();
  },
  towncat_show_failure: function (message) {
    if (Module.towncatShowFailure) Module.towncatShowFailure(UTF8ToString(message));
  },
});
