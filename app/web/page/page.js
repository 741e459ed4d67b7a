// The page around the game: checks what the browser offers, downloads the content pack into the
// game's file system (start-up's files first, the rounds' pictures while the game runs), keeps the data
// folder in IndexedDB, starts the game with the viewport's size, density and safe area, and hands it
// the back gesture, the first touch's sound unlock, full screen and the browser's refusals to store
// its data.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  // A page driven by a script (the browser tests) plays at a fixed step and keeps its window as it is.
  const script = params.get('script');
  const RETRIES = 3;

  function show(text) {
    $('message').textContent = text;
    $('progress').hidden = true;
    $('screen').hidden = false;
  }

  function note(text) {
    $('note').textContent = text;
    $('note').hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    show('Duplora needs WebAssembly, which this browser does not offer. Please open the game in a current browser.');
    return;
  }
  if (!('indexedDB' in window) || !window.indexedDB) {
    show('Duplora keeps your progress in IndexedDB, which this browser does not offer. Please open the game in a current browser.');
    return;
  }

  // The files downloaded while no service worker served the page: once one does, it is asked to store
  // them too (from the browser's cache), as it stores whatever it fetches itself.
  const unkept = [];
  function keepOffline(path) {
    if (path && 'serviceWorker' in navigator && window.isSecureContext) {
      unkept.push(path);
    }
    const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (worker && unkept.length > 0) {
      worker.postMessage({ keep: unkept.splice(0) });
    }
  }

  // A file fetched whole, tried again after a pause when it fails; the last failure names the file.
  async function download(path) {
    let lastError = null;
    for (let attempt = 0; attempt < RETRIES; ++attempt) {
      if (attempt > 0) {
        await new Promise((resolve) => setTimeout(resolve, 400 * attempt));
      }
      try {
        const direct = !(navigator.serviceWorker && navigator.serviceWorker.controller);
        const response = await fetch(path, { cache: 'no-cache' });
        if (response.ok) {
          const bytes = new Uint8Array(await response.arrayBuffer());
          keepOffline(direct ? path : null);
          return bytes;
        }
        lastError = new Error(`${response.status} ${response.statusText}`);
      } catch (error) {
        lastError = error;
      }
    }
    throw new Error(`The game's file ${path} could not be downloaded (${lastError.message}). Check the connection and reload the page.`);
  }

  function writeFile(path, bytes) {
    Module.FS.mkdirTree(`/${path.substring(0, path.lastIndexOf('/'))}`);
    Module.FS.writeFile(`/${path}`, bytes);
  }

  // The content pack. Start-up's files (the records, the sounds, the interface's and the themes'
  // pictures) are downloaded before the game starts; the rounds' pictures arrive while it runs. A
  // picture the game asks for (`packArrived`, from WebPackArrivals) is downloaded at once while its load
  // waits. The others follow in the background, four at a time, once the first files the game waited
  // for are all there (its first round is playable), giving way whenever it waits for one again; first
  // the ones after the picture asked for last, so that a theme's next round comes early.
  const pack = {
    root: '',
    // Each file's state by its path in the pack: 'loading', 'arrived' or 'failed'; none before that.
    states: new Map(),
    // The rounds' pictures, sorted by path.
    later: [],
    // The files the game asked for that are still on their way, and the background's workers that
    // give way to them.
    waiting: new Set(),
    givingWay: [],
    lastAsked: '',
    inBackground: false,

    async start(listing) {
      this.root = listing.packRoot;
      const files = listing.pack.filter((file) => file.start);
      this.later = listing.pack.filter((file) => !file.start).map((file) => file.path.substring(this.root.length + 1)).sort();
      const total = files.reduce((sum, file) => sum + file.size, 0);
      let done = 0;
      const bar = $('progress').firstElementChild;
      const contents = new Map();
      let next = 0;
      const worker = async () => {
        while (next < files.length) {
          const file = files[next++];
          contents.set(file.path, await download(file.path));
          done += file.size;
          bar.style.width = `${Math.round((100 * done) / Math.max(total, 1))}%`;
        }
      };
      await Promise.all(Array.from({ length: 6 }, worker));
      return contents;
    },
    // Called once the runtime is up, with start-up's files.
    arrivedAtStart(contents) {
      for (const [path, bytes] of contents) {
        writeFile(path, bytes);
        this.states.set(path.substring(this.root.length + 1), 'arrived');
      }
    },
    arrived(file) {
      const state = this.states.get(file);
      if (state === undefined) {
        this.waiting.add(file);
        this.lastAsked = file;
        this.fetch(file);
      }
      return state === 'arrived' || state === 'failed';
    },
    async fetch(file) {
      this.states.set(file, 'loading');
      try {
        writeFile(`${this.root}/${file}`, await download(`${this.root}/${file}`));
        this.states.set(file, 'arrived');
      } catch (error) {
        // The game reads no file there and goes on without the picture.
        this.states.set(file, 'failed');
        console.warn(error.message);
        note(error.message);
      }
      if (this.waiting.delete(file) && this.waiting.size === 0) {
        this.givingWay.splice(0).forEach((resume) => resume());
        this.background();
      }
    },
    background() {
      if (this.inBackground) {
        return;
      }
      this.inBackground = true;
      window.duplora.firstPlayable = performance.now();
      registerOfflineCopy();
      const worker = async () => {
        for (;;) {
          if (this.waiting.size > 0) {
            await new Promise((resume) => this.givingWay.push(resume));
          }
          const file = this.nextInBackground();
          if (!file) {
            return;
          }
          await this.fetch(file);
        }
      };
      for (let i = 0; i < 4; ++i) {
        worker();
      }
    },
    nextInBackground() {
      const count = this.later.length;
      const after = Math.max(0, this.later.findIndex((file) => file > this.lastAsked));
      for (let i = 0; i < count; ++i) {
        const file = this.later[(after + i) % count];
        if (!this.states.has(file)) {
          return file;
        }
      }
      return null;
    },
  };

  // The offline copy's worker, registered once the first round is playable, when what it stores is in
  // the browser's cache already and the network is free.
  function registerOfflineCopy() {
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.addEventListener('controllerchange', () => keepOffline(null));
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('No offline copy:', error));
    }
  }

  // Whether IndexedDB takes a database at all: private windows of some browsers refuse it.
  function storageWorks() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('duplora-probe');
      } catch (error) {
        resolve(false);
        return;
      }
      request.onsuccess = () => {
        request.result.close();
        resolve(true);
      };
      request.onerror = () => resolve(false);
      request.onblocked = () => resolve(true);
    });
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const element = document.createElement('script');
      element.src = src;
      element.onload = resolve;
      element.onerror = () => reject(new Error(`The game's file ${src} could not be downloaded. Check the connection and reload the page.`));
      document.body.appendChild(element);
    });
  }

  // The safe area's insets in device pixels: left, top, right, bottom.
  function safeArea() {
    const style = getComputedStyle($('safe-area'));
    const ratio = window.devicePixelRatio || 1;
    return ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'].map((side) =>
      Math.round((parseFloat(style[side]) || 0) * ratio));
  }

  // Every write to the data folder starts its copy into IndexedDB once the frame that made it is over;
  // `stored()` resolves once IndexedDB has everything written so far. A copy the browser refuses (its
  // storage for the site full) is treated as a full disk: the player is told, the game hears of it as
  // of a failed write, and the copy, which takes everything not yet stored, is made again at the next
  // write and after a pause that grows, until it is stored; nothing written is lost meanwhile.
  const storage = {
    persistent: false,
    scheduled: false,
    running: false,
    again: false,
    waiters: [],
    failedOnce: false,
    // While copies are refused: the note shown, and the pause before the next try.
    refusedNote: null,
    retryMs: 0,
    touch(path) {
      if (!this.persistent || typeof path !== 'string' || !path.startsWith('/data/')) {
        return;
      }
      if (!this.scheduled) {
        this.scheduled = true;
        queueMicrotask(() => this.flush());
      }
    },
    flush() {
      this.scheduled = false;
      if (this.running) {
        this.again = true;
        return;
      }
      this.running = true;
      Module.FS.syncfs(false, (error) => {
        this.running = false;
        if (error) {
          this.refused(error);
        } else if (this.refusedNote !== null) {
          if ($('note').textContent === this.refusedNote) {
            $('note').hidden = true;
          }
          this.refusedNote = null;
          this.retryMs = 0;
        }
        if (this.again) {
          this.again = false;
          this.flush();
          return;
        }
        if (!this.scheduled) {
          this.waiters.splice(0).forEach((resolve) => resolve(!error));
        }
      });
    },
    // The stored data could not be read at the start.
    reportFailure(error) {
      console.warn('Progress could not be read:', error);
      if (!this.failedOnce) {
        this.failedOnce = true;
        note('Progress could not be read from this browser\'s storage.');
      }
    },
    refused(error) {
      console.warn('Progress could not be stored:', error);
      const full = !!error && (error.name === 'QuotaExceededError' || /quota/i.test(String(error.message)));
      if (this.refusedNote === null) {
        this.refusedNote = full
          ? 'The browser\'s storage for this site is full: your latest progress is not stored yet. Free some space; the game keeps trying.'
          : 'Your latest progress could not be stored in this browser yet; the game keeps trying.';
        note(this.refusedNote);
        Module._duplora_storage_refused(full ? 1 : 0);
      }
      this.retryMs = Math.min(Math.max(2 * this.retryMs, 2000), 60000);
      setTimeout(() => this.touch('/data/'), this.retryMs);
    },
    stored() {
      if (!this.persistent || (!this.scheduled && !this.running && this.refusedNote === null)) {
        return Promise.resolve(true);
      }
      return new Promise((resolve) => this.waiters.push(resolve));
    },
    watch(FS) {
      const wrap = (name, pathsOf) => {
        const original = FS[name];
        FS[name] = function (...args) {
          const result = original.apply(this, args);
          pathsOf(args).forEach((path) => storage.touch(path));
          return result;
        };
      };
      wrap('write', ([stream]) => [stream && stream.path]);
      wrap('rename', ([from, to]) => [from, to]);
      wrap('unlink', ([path]) => [path]);
      wrap('truncate', ([path]) => [typeof path === 'string' ? path : '/data/']);
    },
  };

  // SDL's audio code hands its audio context to this (a later Emscripten's helper): browsers start one
  // suspended until the first user gesture, which resumes it below.
  window.autoResumeAudioContext = () => {};

  function handInput() {
    // Sound starts only after a user gesture; full screen is asked for once, on the first touch.
    let unlocked = false;
    const firstTouch = (event) => {
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state !== 'running') {
        context.resume();
      }
      if (!unlocked && event.pointerType === 'touch' && !script && document.fullscreenEnabled &&
          !document.fullscreenElement) {
        document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
      }
      unlocked = true;
    };
    window.addEventListener('pointerdown', firstTouch, true);
    window.addEventListener('keydown', firstTouch, true);
    // The browser's back gesture is the game's back key: one history entry stands in front of the
    // page, and each back press is given to the game and the entry put back.
    history.pushState({ duplora: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ duplora: true }, '');
      Module._duplora_back_key();
    });
    const resized = () => {
      const [left, top, right, bottom] = safeArea();
      Module._duplora_set_safe_area(left, top, right, bottom);
    };
    window.addEventListener('resize', resized);
    window.addEventListener('orientationchange', resized);
  }

  async function play() {
    const listing = await (await fetch('files.json', { cache: 'no-cache' })).json();
    const storageAllowed = await storageWorks();
    const packLoad = pack.start(listing);
    const scriptLoad = script ? download(`scripts/${script}`) : Promise.resolve(null);
    const fonts = Promise.all(listing.fonts.map((font) => download(font)));

    let runtimeReady;
    const runtime = new Promise((resolve) => { runtimeReady = resolve; });
    window.Module = {
      canvas: $('canvas'),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      locateFile: (path) => path,
      packArrived: (file) => pack.arrived(file),
      preRun: [() => {
        const FS = Module.FS;
        FS.mkdir('/data');
        FS.mount(storageAllowed ? Module.IDBFS : Module.FS.filesystems.MEMFS, {}, '/data');
        storage.persistent = storageAllowed;
        if (storageAllowed) {
          Module.addRunDependency('data');
          FS.syncfs(true, (error) => {
            if (error) {
              storage.reportFailure(error);
            }
            Module.removeRunDependency('data');
          });
        }
      }],
      onRuntimeInitialized: () => runtimeReady(),
      dataFolderFreed: () => location.reload(),
      // `problem`: the last problem the game reported, which says why a run ended on a failure (another
      // tab holding the data folder, a damaged file).
      gameEnded: (code, problem) => {
        if (!script) {
          show(code === 0 ? 'The game has closed. Reload the page to play again.'
                          : problem || 'The game stopped: its files are damaged. Reload the page to download them again.');
        }
        window.duplora.exitCode = code;
      },
    };
    window.duplora = {
      exitCode: null,
      // When the first files the game waited for had all arrived (performance.now()): its first round
      // is playable once they are decoded, and the background downloads start; null before.
      firstPlayable: null,
      // When the game drew its first frame; null before.
      firstFrame: null,
      stored: () => storage.stored(),
      // Where the object at a scene path is on the page, in CSS pixels from the top left; null when
      // there is no such active object.
      objectCentre(path) {
        const at = Module.ccall('duplora_object_centre', 'number', ['string'], [path]);
        if (!at) {
          return null;
        }
        const [x, y] = [Module.HEAPF32[at >> 2], Module.HEAPF32[(at >> 2) + 1]];
        const canvas = $('canvas');
        return { x: (x * innerWidth) / canvas.width, y: ((canvas.height - y) * innerHeight) / canvas.height };
      },
      objectText: (path) => Module.ccall('duplora_object_text', 'string', ['string'], [path]),
    };
    await loadScript('duplora.js');
    const [startFiles, scriptText, fontFiles] = await Promise.all([packLoad, scriptLoad, fonts, runtime]);

    const FS = Module.FS;
    pack.arrivedAtStart(startFiles);
    listing.fonts.forEach((font, i) => writeFile(font, fontFiles[i]));
    storage.watch(FS);
    if (!storageAllowed) {
      note('This browser window does not let the game store anything: your progress will not be kept.');
    } else if (!window.isSecureContext) {
      note('Served without HTTPS: the game plays, but cannot be installed or played offline.');
    }

    const ratio = window.devicePixelRatio || 1;
    const args = [
      '--data-dir', '/data', '--assets', `/${listing.packRoot}`,
      '--font', `/${listing.fonts[0]}`, '--display-font', `/${listing.fonts[1]}`,
      '--window', `${Math.round(innerWidth)}x${Math.round(innerHeight)}`,
      '--safe-area', safeArea().join(','), '--platform', 'other',
      // A dp is 1/160 inch; the browser's CSS pixel is the size it takes for one.
      '--dpi', String(160 * ratio),
    ];
    if (params.get('seed')) {
      args.push('--seed', params.get('seed'));
    }
    if (params.get('fixed-dt')) {
      args.push('--fixed-dt', params.get('fixed-dt'));
    }
    if (scriptText) {
      FS.writeFile('/run.script', scriptText);
      args.push('--script', '/run.script');
    }
    window.duplora.devicePixelRatio = ratio;
    $('screen').hidden = true;
    handInput();
    Module.callMain(args);
    // The game's first frame is drawn in the next animation frame.
    requestAnimationFrame(() => { window.duplora.firstFrame = performance.now(); });
  }

  // The game itself keeps to one tab at a time (its data folder's lock is a Web Lock): a second tab
  // runs its start-up, which ends telling why, and the page starts again once the other copy lets go
  // (a reload's old page does so a moment after the new one asks).
  function start() {
    return play().catch((error) => {
      console.warn(error);
      show(error.message);
    });
  }

  start();
})();
