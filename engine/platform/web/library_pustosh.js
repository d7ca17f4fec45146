// The page's side of the game: keeps the data folder in the browser's storage and reports frames.
// The folder is emscripten's IndexedDB file system: every file of it is one record, and a save writes
// the changed files in one IndexedDB transaction, which a closed tab abandons whole. The preference
// store's database is a single file (the web build's SQLite has no WAL journal), copied only between
// frames, when no transaction is open, so a reload finds the database as of one whole committed frame.
mergeInto(LibraryManager.library, {
  $PustoshPage: {
    dataDir: '/save',
    refused: null,   // why the browser refused its storage; the game then plays on in memory
    saving: false,
    again: false,    // a commit landed while a save was under way
    asked: 0,        // the store's commit count when the game last asked for a save

    // Mounts the data folder and fills it from the browser's storage before the game starts.
    load: function() {
      FS.mkdir(PustoshPage.dataDir);
      FS.mount(IDBFS, {}, PustoshPage.dataDir);
      // Without IndexedDB the file system would stop the game; some browsers even throw on the look.
      var present = false;
      try {
        present = typeof indexedDB == 'object' && indexedDB !== null;
      } catch (e) {
      }
      if (!present) {
        PustoshPage.refuse('this browser keeps no IndexedDB for the page');
        return;
      }
      addRunDependency('pustosh-load');
      FS.syncfs(true, function(error) {
        if (error) PustoshPage.refuse(error);
        removeRunDependency('pustosh-load');
      });
    },

    // Module.storage: what the page (and the browser test) can see of the saving.
    status: function() {
      return Module['storage'] || (Module['storage'] = {refused: null, savedCommits: 0});
    },

    refuse: function(error) {
      if (PustoshPage.refused) return;
      PustoshPage.refused = String(error && error.message || error || 'unknown');
      PustoshPage.status().refused = PustoshPage.refused;
      if (Module['onStorageRefused']) Module['onStorageRefused'](PustoshPage.refused);
    },

    save: function() {
      if (PustoshPage.refused) return;
      if (PustoshPage.saving) {
        PustoshPage.again = true;
        return;
      }
      PustoshPage.saving = true;
      var commits = PustoshPage.asked;
      FS.syncfs(false, function(error) {
        PustoshPage.saving = false;
        if (error) {
          // Quota or a storage that went away: what is stored stays as it was; say so once.
          PustoshPage.refuse(error);
          return;
        }
        PustoshPage.status().savedCommits = commits;
        if (PustoshPage.again) {
          PustoshPage.again = false;
          PustoshPage.save();
        }
      });
    },
  },

  $PustoshPage__postset: 'addOnPreRun(function() { PustoshPage.load(); });',

  pustosh_web_save__deps: ['$PustoshPage'],
  // After a frame whose writes committed; `commits` counts the store's commits so far.
  pustosh_web_save: function(commits) {
    PustoshPage.asked = commits;
    PustoshPage.save();
  },

  // SDL's sound and timers call these emscripten helpers without asking for them.
  pustosh_web_frame_done__deps: ['$autoResumeAudioContext', '$dynCall'],
  // After every frame: whether it drew, and how long the game took for it (milliseconds).
  pustosh_web_frame_done: function(drew, ms) {
    var stats = Module['frames'] || (Module['frames'] = {count: 0, drawn: 0, totalMs: 0, firstDrawnAt: null});
    stats.count++;
    stats.totalMs += ms;
    if (drew) {
      stats.drawn++;
      if (stats.firstDrawnAt === null) {
        stats.firstDrawnAt = performance.now();
        if (Module['onFirstFrame']) Module['onFirstFrame']();
      }
    }
  },
});
