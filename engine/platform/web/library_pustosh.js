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

  // The exported save as a download of the browser's.
  pustosh_web_offer_file: function(name, text, size) {
    var bytes = HEAPU8.slice(text, text + size);
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/json'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  },

  pustosh_web_pick_file__deps: ['malloc', 'free'],
  // The file picker for an import; the game hears the chosen file's text through pustosh_web_file_picked.
  // A picker closed without a file says nothing.
  pustosh_web_pick_file: function(maxBytes) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    // On the heap, not the stack: a saved game is tens of kilobytes.
    var answer = function(text, error) {
      var texts = [text, error].map(function(t) {
        var size = lengthBytesUTF8(t) + 1;
        var at = _malloc(size);
        stringToUTF8(t, at, size);
        return at;
      });
      Module['_pustosh_web_file_picked'](texts[0], texts[1]);
      texts.forEach(function(at) { _free(at); });
    };
    input.addEventListener('change', function() {
      var file = input.files && input.files[0];
      if (!file) return;
      if (file.size > maxBytes) {
        answer('', file.name + ' is too large for a saved game');
        return;
      }
      file.text().then(function(text) { answer(text, ''); },
                       function(error) { answer('', 'cannot read ' + file.name + ': ' + error); });
    });
    input.click();
  },

  pustosh_web_fetch_sound__deps: ['malloc', 'free'],
  // A sound the game fetches (url: its WAV file): the Ogg Vorbis file beside it where the browser can
  // decode that, a quarter of the bytes, handed to the game as a 16-bit PCM WAV with the margins it was
  // encoded with cut off (tools/synth/WavWriter.h, kLoopMargin); otherwise the WAV file itself.
  pustosh_web_fetch_sound: function(url, request) {
    var wav = UTF8ToString(url);
    var margin = 2048;
    var answer = function(bytes) {
      var at = _malloc(bytes.length);
      HEAPU8.set(bytes, at);
      Module['_pustosh_web_sound_fetched'](request, at, bytes.length);
      _free(at);
    };
    var get = function(file) {
      return fetch(file).then(function(response) {
        if (!response.ok) throw {status: response.status};
        return response.arrayBuffer();
      });
    };
    var asWav = function(buffer) {
      var frames = buffer.length - 2 * margin;
      var channels = buffer.numberOfChannels;
      if (frames <= 0) throw new Error('shorter than its margins');
      var out = new DataView(new ArrayBuffer(44 + frames * channels * 2));
      var text = function(at, word) {
        for (var i = 0; i < 4; i++) out.setUint8(at + i, word.charCodeAt(i));
      };
      text(0, 'RIFF');
      out.setUint32(4, 36 + frames * channels * 2, true);
      text(8, 'WAVE');
      text(12, 'fmt ');
      out.setUint32(16, 16, true);
      out.setUint16(20, 1, true);
      out.setUint16(22, channels, true);
      out.setUint32(24, buffer.sampleRate, true);
      out.setUint32(28, buffer.sampleRate * channels * 2, true);
      out.setUint16(32, channels * 2, true);
      out.setUint16(34, 16, true);
      text(36, 'data');
      out.setUint32(40, frames * channels * 2, true);
      var data = [];
      for (var c = 0; c < channels; c++) data.push(buffer.getChannelData(c));
      var at = 44;
      for (var i = margin; i < margin + frames; i++) {
        for (c = 0; c < channels; c++, at += 2)
          out.setInt16(at, Math.round(Math.max(-1, Math.min(1, data[c][i])) * 32767), true);
      }
      return new Uint8Array(out.buffer);
    };
    var plain = function(why) {
      console.warn('Пустошь: ' + wav + ' as WAV (' + (why && (why.message || why.status) || why) + ')');
      get(wav).then(function(bytes) { answer(new Uint8Array(bytes)); }, function(error) {
        Module['_pustosh_web_sound_not_fetched'](request, error && error.status || 0);
      });
    };
    var Context = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Context) return plain('no audio decoding');
    // The game's sounds are all at 44.1 kHz: decoded at that rate, nothing is resampled.
    get(wav.replace(/\.wav$/, '.ogg')).then(function(bytes) {
      return new Promise(function(decoded, failed) {
        new Context(2, 1, 44100).decodeAudioData(bytes, decoded, failed);
      });
    }).then(asWav).then(answer, plain);
  },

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
