// The page around the game: it starts the module with the switches from the address, lays
// out the data files and the stored saves, and is the game's keyboard, mouse, screen, sound
// and log. The module calls the functions of `Module.qv` (src/frontends/web/web_platform.cpp).
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const has = (name) => params.has(name) || params.has(name.toLowerCase());
  const readerAtStart = params.has('sr');

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const log = document.getElementById('log');
  const command = document.getElementById('command');
  const status = document.getElementById('status');
  const touch = matchMedia('(pointer: coarse)').matches;
  if (touch) document.body.classList.add('touch');

  const SAVE_FILE = '/saves/QuorVex.SGM';
  const EXTENDED = 0x200000;  // a key code at or above this is EXTENDED + a PC scan code
  const SCANS = { ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, PageUp: 73, PageDown: 81,
                  Delete: 83, Home: 71, End: 79 };
  const SHIFT_TAB = 15;

  // What the tests and the bench read.
  // waiting: the game has polled for input for half a second since it last took a key, and
  // sleeps until the next.
  const state = window.quorvex = {
    idleSince: 0,  // when the game last took a key; 0 while it is not sleeping in an input poll
    get savesStoring() { return QuorvexSaves.storing; },  // records on their way into IndexedDB
    get waiting() { return this.idleSince > 0 && performance.now() - this.idleSince >= 500 && keys.length === 0; },
    framesDrawn: 0, firstFrameAt: 0, frameTimes: [], audioPeak: 0, ended: false, lines: [],
    handOvers: 0,  // the times the game gave the browser the time
    transcript: [] };  // the game's text stream as it came, for "Download transcript"

  // Settings kept in localStorage, which throws when the browser blocks the page's data: the
  // game then plays with the defaults.
  function setting(name) {
    try { return localStorage.getItem(name); } catch (e) { return null; }
  }
  function keepSetting(name, value) {
    try { localStorage.setItem(name, value); } catch (e) { /* not kept */ }
  }

  // ---- switches from the address: ?T text mode, ?Q quiet, ?Y no introduction, ?seed=N ----
  const args = [];
  for (const letter of ['T', 'B', 'Q', 'C', 'M', 'U', 'Y']) if (has(letter)) args.push(letter);
  if (readerAtStart && !params.has('music') && !args.includes('Q')) args.push('Q');
  const seed = params.get('seed');
  if (seed !== null && /^\d+$/.test(seed)) args.push('--seed', seed);

  // ---- the module's code and the data files, on their way since the page's first lines ----
  const { code: wasmModule, data: dataFiles } = window.quorvexDownloads;

  // ---- keyboard ----
  const keys = [];
  let wake = null;  // the module's wake-up while it sleeps
  let wakeTimer = 0;

  function wakeNow() {
    if (!wake) return;
    clearTimeout(wakeTimer);
    const w = wake;
    wake = null;
    w();
  }

  function pushKey(code) {
    if (state.ended) return;
    keys.push(code);
    startAudio();
    wakeNow();
  }

  function pushText(text) {
    for (const ch of text) pushKey(ch.codePointAt(0));
  }

  // The PC key for a browser key, or null when the browser keeps it (Ctrl+R, F5, F12, ...).
  function pcKey(e) {
    if (e.ctrlKey || e.metaKey || (e.altKey && !e.getModifierState('AltGraph'))) return null;
    switch (e.key) {
      case 'Enter': return 13;
      case 'Escape': return 27;
      case 'Backspace': return 8;
      case 'Tab': return e.shiftKey ? EXTENDED + SHIFT_TAB : 9;
    }
    if (e.key in SCANS) return EXTENDED + SCANS[e.key];
    if ([...e.key].length === 1) return e.key.codePointAt(0);
    return null;
  }

  document.addEventListener('keydown', (e) => {
    if (e.key === 'F6' && !e.ctrlKey && !e.metaKey && !e.altKey) {
      e.preventDefault();
      switchBarAndGame();
      return;
    }
    if (e.altKey && e.key === 'Enter') {
      e.preventDefault();
      toggleFullscreen();
      return;
    }
    // The toolbar's controls and the command field take their own keys.
    if (e.target === command || bar.contains(e.target) || overlay.contains(e.target)) return;
    const code = pcKey(e);
    if (code === null) return;
    e.preventDefault();
    pushKey(code);
  });

  // ---- the command field (screen reader mode, touch screens) ----
  // Every key goes to the game as it is typed (so a one-key question is answered at once);
  // Enter ends the line and empties the field. Up and Down walk the lines sent from here.
  let typedLine = '';  // what the game has been sent of the field's line
  const sentLines = [];
  const MAX_SENT_LINES = 50;
  let sentLineAt = 0;  // the line shown by Up/Down; sentLines.length: the one being typed
  let draftLine = '';  // the line being typed, kept while Up/Down show others

  // Sends the difference between what the game has and what the field holds.
  function sendFieldChange() {
    const now = command.value;
    let common = 0;
    while (common < now.length && common < typedLine.length && now[common] === typedLine[common]) ++common;
    for (let i = typedLine.length; i > common; --i) pushKey(8);
    pushText(now.slice(common));
    typedLine = now;
  }

  function emptyField() {
    typedLine = '';
    command.value = '';
    sentLineAt = sentLines.length;
  }

  // Enter or Escape: the line is over.
  function endLine(code) {
    const line = command.value;
    if (code === 13 && line.trim() && sentLines.at(-1) !== line) {
      sentLines.push(line);
      if (sentLines.length > MAX_SENT_LINES) sentLines.shift();
    }
    emptyField();
    pushKey(code);
  }

  // Up (step -1) or Down (+1) through the lines sent.
  function walkSentLines(step) {
    const at = Math.max(0, Math.min(sentLines.length, sentLineAt + step));
    if (at === sentLineAt) return;
    if (sentLineAt === sentLines.length) draftLine = command.value;
    sentLineAt = at;
    command.value = at === sentLines.length ? draftLine : sentLines[at];
    command.setSelectionRange(command.value.length, command.value.length);
    sendFieldChange();
  }

  command.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      endLine(e.key === 'Enter' ? 13 : 27);
    } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
      e.preventDefault();
      walkSentLines(e.key === 'ArrowUp' ? -1 : 1);
    } else if (e.key === 'Tab') {
      // Tab is the game's pane key here too; F6 leaves for the toolbar.
      e.preventDefault();
      pushKey(pcKey(e));
    }
  });
  command.addEventListener('input', sendFieldChange);

  // Touch buttons for the keys a phone's keyboard lacks. They leave the focus (and the
  // on-screen keyboard) where it is.
  const touchKeys = document.getElementById('touch-keys');
  touchKeys.addEventListener('pointerdown', (e) => e.preventDefault());
  touchKeys.addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (!button) return;
    switch (button.dataset.key) {
      case 'enter': endLine(13); break;
      case 'escape': endLine(27); break;
      case 'older': walkSentLines(-1); break;
      case 'newer': walkSentLines(1); break;
      case 'scroll-back': scrollPane(-2); break;
      case 'scroll-on': scrollPane(2); break;
    }
  });

  // ---- mouse and touch: the driver's 640×200 coordinates ----
  let mouseX = 0, mouseY = 0, buttons = 0, pressedUnseen = 0;
  const BUTTON_BITS = [1, 4, 2];  // browser button 0 left, 1 middle, 2 right

  function track(e) {
    const r = canvas.getBoundingClientRect();
    mouseX = Math.max(0, Math.min(639, Math.floor((e.clientX - r.left) * 640 / r.width)));
    mouseY = Math.max(0, Math.min(199, Math.floor((e.clientY - r.top) * 200 / r.height)));
  }
  canvas.addEventListener('pointermove', (e) => { track(e); wakeNow(); });
  canvas.addEventListener('pointerdown', (e) => {
    track(e);
    const bit = BUTTON_BITS[e.button] || 1;
    buttons |= bit;
    pressedUnseen |= bit;
    canvas.setPointerCapture(e.pointerId);
    startAudio();
    // A click or tap on the screen gives the keys back to the game (and nothing else takes them).
    e.preventDefault();
    focusGame();
    wakeNow();
  });
  canvas.addEventListener('pointerup', (e) => {
    track(e);
    buttons &= ~(BUTTON_BITS[e.button] || 1);
    wakeNow();
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // The wheel over the screen: whole notches, as the mouse driver counts them (positive towards
  // the player). Touchpads send small steps, which add up to notches.
  const WHEEL_PIXELS_PER_NOTCH = 100, WHEEL_LINES_PER_NOTCH = 3;
  let wheelTravel = 0, wheelNotches = 0;
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    track(e);
    const perNotch = [WHEEL_PIXELS_PER_NOTCH, WHEEL_LINES_PER_NOTCH, 1][e.deltaMode] || WHEEL_PIXELS_PER_NOTCH;
    wheelTravel += e.deltaY / perNotch;
    const whole = Math.trunc(wheelTravel);
    if (whole === 0) return;
    wheelTravel -= whole;
    wheelNotches += whole;
    wakeNow();
  }, { passive: false });

  // The touch buttons scroll the pane last touched, at first the messages pane.
  let paneX = 320, paneY = 150;
  canvas.addEventListener('pointerdown', () => { paneX = mouseX; paneY = mouseY; });
  function scrollPane(notches) {
    mouseX = paneX;
    mouseY = paneY;
    wheelNotches += notches;
    wakeNow();
  }

  // ---- focus: the keys belong to the game unless the player is in the toolbar ----
  // The game takes keys on the screen, or in the command field where there is one to type in
  // (screen reader mode, touch screens). After any toolbar action the keys go back to the game;
  // F6 moves between the toolbar and the game, as browsers move between their own panes.
  const bar = document.getElementById('bar');
  const overlay = document.getElementById('overlay');
  let lastBarControl = null;

  function gameInput() {
    return document.body.classList.contains('reader') || touch ? command : canvas;
  }
  function focusGame() {
    gameInput().focus({ preventScroll: true });
  }
  function barControls() {
    return [...bar.querySelectorAll('button, input')].filter((c) => c.offsetParent !== null || c.type === 'file');
  }
  function switchBarAndGame() {
    if (!overlay.hidden) return;
    if (bar.contains(document.activeElement)) {
      focusGame();
      return;
    }
    const controls = barControls();
    (controls.includes(lastBarControl) ? lastBarControl : controls[0]).focus();
  }
  bar.addEventListener('focusin', (e) => { lastBarControl = e.target; });
  bar.addEventListener('click', (e) => { if (e.target.closest('button')) focusGame(); });
  // The file chooser of "Load saves from a file" hands the keys back when it closes.
  for (const type of ['change', 'cancel']) document.getElementById('upload').addEventListener(type, focusGame);

  // ---- screen ----
  const context = canvas.getContext('2d', { alpha: false });
  let image = null;
  let dirtyTop = 0, dirtyBottom = -1;  // the rows changed since the canvas was last drawn

  function draw() {
    context.putImageData(image, 0, 0, 0, dirtyTop, image.width, dirtyBottom - dirtyTop + 1);
    dirtyBottom = -1;
    if (state.frameTimes.length < 1000) state.frameTimes.push(performance.now());
    if (state.framesDrawn++ === 0) {
      state.firstFrameAt = performance.now();
      status.textContent = '';
      startOfflineCopy();
    }
  }

  // Rows first..last of the game's screen changed: they are kept, and the canvas is drawn at
  // the next animation frame.
  function showScreen(pixels, width, height, first, last) {
    if (canvas.width !== width || canvas.height !== height || !image) {
      canvas.width = width;
      canvas.height = height;
      image = context.createImageData(width, height);
      first = 0;
      last = height - 1;
    }
    image.data.set(pixels.subarray(first * width * 4, (last + 1) * width * 4), first * width * 4);
    if (dirtyBottom < 0) {
      dirtyTop = first;
      dirtyBottom = last;
      requestAnimationFrame(draw);
    } else {
      dirtyTop = Math.min(dirtyTop, first);
      dirtyBottom = Math.max(dirtyBottom, last);
    }
  }

  const portrait = matchMedia('(orientation: portrait)');
  const main = document.getElementById('main'), side = document.getElementById('side');
  // The game's text and the command field are shown beside or below the screen.
  const sideShown = () => touch || document.body.classList.contains('reader');

  // The 4:3 picture at the largest whole-number zoom of 320×240 device pixels that fits; when
  // none fits, the largest 4:3 box. Upright, with the text below, the screen takes the whole
  // width.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const fillWidth = portrait.matches && sideShown();
    const w = stage.clientWidth * ratio;
    // Below the screen there stays room for the field, the touch keys and a few lines of text.
    const h = fillWidth ? Math.min(w * 3 / 4, (main.clientHeight - side.scrollHeight + log.clientHeight - 60) * ratio)
                        : stage.clientHeight * ratio;
    const zoom = Math.floor(Math.min(w / 320, h / 240));
    let cw, ch;
    if (zoom >= 1 && !fillWidth) {
      cw = 320 * zoom;
      ch = 240 * zoom;
    } else {
      cw = Math.min(w, h * 4 / 3);
      ch = cw * 3 / 4;
    }
    canvas.style.width = cw / ratio + 'px';
    canvas.style.height = ch / ratio + 'px';
  }
  new ResizeObserver(layout).observe(stage);
  new ResizeObserver(layout).observe(main);
  portrait.addEventListener('change', layout);

  // The on-screen keyboard covers the bottom of the page: the page is fitted above it, so the
  // command field stays in sight.
  if (window.visualViewport) {
    visualViewport.addEventListener('resize', () => {
      document.documentElement.style.height = `${visualViewport.height}px`;
      layout();  // the screen is fitted in the same frame, not one later
      log.scrollTop = log.scrollHeight;
    });
  }

  // Fullscreen shows the screen alone, or with the text and the field where those are shown.
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else (sideShown() ? main : stage).requestFullscreen().catch(() => {});
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);

  function download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function stamp() {
    const d = new Date(), two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}-${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  }

  // The screenshot shows the screen as the player sees it: 4:3, four times the VGA size.
  document.getElementById('screenshot').addEventListener('click', () => {
    const shot = document.createElement('canvas');
    shot.width = 1280;
    shot.height = 960;
    const c = shot.getContext('2d');
    c.imageSmoothingEnabled = false;
    c.drawImage(canvas, 0, 0, shot.width, shot.height);
    shot.toBlob((blob) => download(blob, `quorvex-${stamp()}.png`), 'image/png');
  });

  // ---- sound: started by the first key or click, as browsers ask ----
  // The audio graph is made only then: making it can hold the page up for a good part of a
  // second, and before a key or click it could not play anyway. It runs at one fixed rate, so
  // the module's synthesizer can start before it exists.
  const AUDIO_RATE = 48000;
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  const audio = { context: null, gain: null, node: null, chunks: [], started: false, lastSound: 0, muted: setting('quorvex-muted') === '1' };
  const muteButton = document.getElementById('mute');

  function setMuted(muted) {
    audio.muted = muted;
    keepSetting('quorvex-muted', muted ? '1' : '0');
    muteButton.setAttribute('aria-pressed', String(muted));
    muteButton.textContent = muted ? 'Unmute' : 'Mute';
    if (audio.gain) audio.gain.gain.value = muted ? 0 : 1;
  }
  muteButton.addEventListener('click', () => setMuted(!audio.muted));
  setMuted(audio.muted);

  async function setUpAudio() {
    const context = new AudioContextClass({ latencyHint: 'interactive', sampleRate: AUDIO_RATE });
    audio.context = context;
    audio.gain = context.createGain();
    audio.gain.gain.value = audio.muted ? 0 : 1;
    audio.gain.connect(context.destination);
    if (context.audioWorklet) {
      await context.audioWorklet.addModule('audio-worklet.js');
      const node = new AudioWorkletNode(context, 'quorvex-output', { numberOfInputs: 0, outputChannelCount: [2] });
      node.port.onmessage = (e) => { state.audioPeak = Math.max(state.audioPeak, e.data); };
      audio.send = (samples) => node.port.postMessage(samples, [samples.buffer]);
      audio.node = node;
    } else {
      // No worklet: a ScriptProcessor plays the same chunks on this thread.
      const node = context.createScriptProcessor(1024, 0, 1);
      let offset = 0;
      node.onaudioprocess = (e) => {
        const out = e.outputBuffer.getChannelData(0);
        let filled = 0;
        while (filled < out.length && audio.chunks.length > 0) {
          const chunk = audio.chunks[0];
          const n = Math.min(out.length - filled, chunk.length - offset);
          out.set(chunk.subarray(offset, offset + n), filled);
          filled += n;
          offset += n;
          if (offset === chunk.length) { audio.chunks.shift(); offset = 0; }
        }
        out.fill(0, filled);
        for (let i = 0; i < filled; ++i) state.audioPeak = Math.max(state.audioPeak, Math.abs(out[i]));
      };
      audio.send = (samples) => audio.chunks.push(samples);
      audio.node = node;
    }
    audio.node.connect(audio.gain);
  }

  function startAudio() {
    if (!audio.started && AudioContextClass) {
      // After the key or click has been handled.
      setTimeout(() => setUpAudio().catch(() => { audio.node = null; }), 0);
    }
    audio.started = true;
    if (audio.context && audio.context.state !== 'running') audio.context.resume().catch(() => {});
  }

  // A second and a half after the last sound the audio graph is suspended, so a game waiting
  // in silence costs nothing; the next sound wakes it.
  const AUDIO_REST_MS = 1500;
  function restAudioWhenSilent() {
    if (audio.context && audio.context.state === 'running' && performance.now() - audio.lastSound > AUDIO_REST_MS) {
      audio.context.suspend().catch(() => {});
    }
  }
  function audioFrame(wake) {
    if (!audio.node) return -1;
    if (audio.context.state !== 'running') {
      if (wake && audio.started) {
        audio.lastSound = performance.now();
        audio.context.resume().catch(() => {});
      }
      return -1;
    }
    return Math.floor(audio.context.currentTime * audio.context.sampleRate);
  }

  // Any key or click on the page starts the sound.
  document.addEventListener('pointerdown', startAudio);

  // ---- the log of the game's text, for screen readers and for re-reading ----
  const MAX_LOG_ENTRIES = 400;
  // A room's title line ("****** YOUR OFFICE") is a heading.
  const ROOM_TITLE = /^\*{3,}\s*(\S.*)$/;
  const commandLabel = document.querySelector('label[for=command]');
  let promptOpen = false;  // the stream's last line is a prompt, not yet ended

  // What the game asks, as the field's name: "Your Command:" is "Command", "[ENTER]:" "Press Enter".
  function askInField(prompt) {
    const name = plainWords(prompt.replace(/\[ENTER\]/g, 'Press Enter'));
    commandLabel.textContent = name === 'Your Command' || !name ? 'Command' : name;
  }

  // A question on the graphic command line: its words name the field, and the same words said
  // as a line of the stream stay out of the log. Once it has its answer, the field is emptied.
  const plainWords = (text) => text.replace(/\s+/g, ' ').replace(/\s*:\s*$/, '').trim();
  let questionAsked = '';
  function awaitInput(answer, question) {
    if (answer) {
      questionAsked = plainWords(question);
      askInField(question);
    } else {
      questionAsked = '';
      emptyField();
      askInField('');
    }
  }

  // A piece of the game's text stream: whole lines, and perhaps the start of a line where the
  // game waits for the player (a prompt). Prompts name the field rather than go into the log,
  // and the rest of a prompt's line is what the player typed there, which they know.
  function addToLog(text) {
    const lines = text.split('\n');
    if (promptOpen) {
      lines.shift();
      promptOpen = false;
      askInField('');
    }
    const unfinished = lines.pop();
    if (unfinished.trim()) {
      promptOpen = true;
      askInField(unfinished);
    }
    let paragraph = [];
    const addBlock = (tag, words) => {
      if (!words.trim()) return;
      state.lines.push(words);
      const block = document.createElement(tag);
      block.textContent = words;
      log.appendChild(block);
    };
    const endParagraph = () => {
      addBlock('p', paragraph.join('\n'));
      paragraph = [];
    };
    for (const line of lines) {
      const title = ROOM_TITLE.exec(line);
      if (questionAsked && plainWords(line) === questionAsked) continue;
      if (title) {
        endParagraph();
        addBlock('h2', title[1]);
      } else if (!line.trim()) {
        endParagraph();
      } else {
        paragraph.push(line);
      }
    }
    endParagraph();
    while (log.childElementCount > MAX_LOG_ENTRIES) log.firstElementChild.remove();
    log.scrollTop = log.scrollHeight;
  }

  function setReader(on) {
    document.body.classList.toggle('reader', on);
    document.getElementById('reader').setAttribute('aria-pressed', String(on));
    layout();
  }
  document.getElementById('reader').addEventListener('click', () =>
    setReader(!document.body.classList.contains('reader')));
  setReader(readerAtStart);
  focusGame();

  // ---- saved games: QuorVex.SGM, record by record in IndexedDB (save-store.js) ----
  const AUTOSAVE_RECORD = 109;  // from 0: the game left, offered at the next start
  const savesNotice = document.getElementById('saves-notice');

  function readSaveFile() {
    try { return FS.readFile(SAVE_FILE); } catch (e) { return null; }
  }

  // Bytes first..first+size of the saved-game file, as the game just wrote them.
  function readSaveBytes(first, size) {
    const stream = FS.open(SAVE_FILE, 'r');
    try {
      const bytes = new Uint8Array(size);
      return bytes.subarray(0, FS.read(stream, bytes, 0, size, first));
    } finally {
      FS.close(stream);
    }
  }

  // Why the saves are not kept: it stays in sight.
  function tellSavesNotKept(text) {
    savesNotice.textContent = text;
    savesNotice.hidden = false;
  }

  // Another tab has the game: this one says so, starts by itself once that tab closes, and
  // offers to take the game over.
  function offerTakeOver(takeOver) {
    const again = document.getElementById('again');
    document.getElementById('overlay-text').textContent =
      'Quorvex is already open in another tab or window. Play on there, or take the game over here ' +
      '(the other tab then stops; everything up to its last command is kept).';
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'take-over';
    button.textContent = 'Play here';
    button.addEventListener('click', takeOver);
    again.hidden = true;
    overlay.appendChild(button);
    overlay.hidden = false;
    button.focus();
    status.textContent = '';
  }

  // Another tab took the game over: this one stops, its game kept as it was after the last command.
  function gameTakenOver() {
    state.ended = true;
    keys.length = 0;
    document.getElementById('overlay-text').textContent =
      'The game was taken over by another tab. Everything up to your last command is kept there.';
    overlay.hidden = false;
  }

  const savesReady = QuorvexSaves.start({
    busy: offerTakeOver,
    lost: gameTakenOver,
    problem: (why) => tellSavesNotKept(`${why} Saves last until the page is closed: "Download saves" keeps them.`),
    // A warning, not a fault: it goes where the other news of the saves goes.
    notPersisted: () => {
      status.textContent = 'This browser may clear saved games when short of space: "Download saves" keeps a copy.';
    },
  }).then((bytes) => {
    // The game is this tab's now.
    const button = document.getElementById('take-over');
    if (button) {
      button.remove();
      document.getElementById('again').hidden = false;
      overlay.hidden = true;
      focusGame();
    }
    return bytes;
  });

  // What the game wrote is in IndexedDB by the time it waits for the next key; a page going
  // away hands over anything still held.
  window.addEventListener('pagehide', QuorvexSaves.flush);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') QuorvexSaves.flush();
  });

  document.getElementById('download').addEventListener('click', () => {
    const bytes = readSaveFile();
    if (!bytes || bytes.length === 0) { status.textContent = 'No saved games yet.'; return; }
    download(new Blob([bytes], { type: 'application/octet-stream' }), 'QuorVex.SGM');
  });

  document.getElementById('upload').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const problem = Module.qv.checkSaveFile(bytes);
    if (problem) { status.textContent = `${file.name} was not loaded: ${problem}`; return; }
    FS.writeFile(SAVE_FILE, bytes);
    if (!(await QuorvexSaves.replace(bytes))) {
      status.textContent = `Saved games loaded from ${file.name} for this visit only. Type RESTORE to play one.`;
      return;
    }
    // A file with the game a player left (for example the desktop game's after QUIT) is offered
    // at once: the game that plays here now would overwrite it with its next command.
    const autosave = bytes.subarray(AUTOSAVE_RECORD * QuorvexSaves.RECORD, (AUTOSAVE_RECORD + 1) * QuorvexSaves.RECORD);
    if (autosave.some((b) => b !== 0)) {
      status.textContent = `Saved games loaded from ${file.name}. Starting the game it holds…`;
      location.reload();
      return;
    }
    status.textContent = `Saved games loaded from ${file.name}. Type RESTORE to play one.`;
  });

  // The transcript of this visit: everything the game's text stream said, as the re-read view's
  // W writes it on the desktop.
  document.getElementById('download-transcript').addEventListener('click', () => {
    download(new Blob([state.transcript.join('')], { type: 'text/plain;charset=utf-8' }),
             `quorvex-transcript-${stamp()}.txt`);
  });

  // ---- the installed app: the files kept offline, and the notice of a new version ----
  // A new build's worker waits until the player chooses to reload (a reload in the middle of
  // a game is theirs to choose).
  function offerNewVersion(worker) {
    const notice = document.getElementById('update');
    notice.hidden = false;
    document.getElementById('update-reload').onclick = () => {
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
      worker.postMessage('take-over');
    };
  }
  function keepOffline(registration) {
    if (registration.waiting && navigator.serviceWorker.controller) offerNewVersion(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offerNewVersion(worker);
      });
    });
    // A game left open for days still hears of a new version.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
  }
  // Registered once the title shows, so that filling the offline copy does not slow the start.
  function startOfflineCopy() {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').then(keepOffline, () => {});
  }

  // ---- the end of the game ----
  document.getElementById('again').addEventListener('click', () => location.reload());

  // ---- the module ----
  window.Module = {
    arguments: args,
    print: (text) => console.log(text),
    instantiateWasm(imports, receive) {
      wasmModule.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((e) => { status.textContent = `The game could not start: ${e}`; });
      return {};
    },
    printErr: (text) => console.warn(text),
    preRun: [() => {
      FS.mkdir('/data');
      FS.mkdir('/saves');
      addRunDependency('saves');
      savesReady.then((bytes) => {
        if (bytes) FS.writeFile(SAVE_FILE, bytes);
        removeRunDependency('saves');
      });
      addRunDependency('data');
      Promise.all(dataFiles).then((files) => {
        // The files keep the downloaded bytes rather than a copy.
        for (const f of files) if (f && f.data) FS.writeFile('/data/' + f.name, new Uint8Array(f.data), { canOwn: true });
        removeRunDependency('data');
      });
    }],
    qv: {
      nextKey() {
        if (keys.length === 0) return -1;
        state.idleSince = 0;
        return keys.shift();
      },
      // idle: the game polls for input (rather than waiting for the screen's retrace).
      wait(ms, idle, wakeUp) {
        state.handOvers++;
        if (!idle) state.idleSince = 0;
        else if (!state.idleSince) state.idleSince = performance.now();
        restAudioWhenSilent();
        if (keys.length > 0) { setTimeout(wakeUp, 0); return; }
        wake = wakeUp;
        // Timers count whole milliseconds and would drop the fraction: rounded up, the game
        // never wakes just before the moment it asked for and finds nothing to do. A delay past
        // what a timer holds (nothing due: Infinity) would fire at once; the longest one waits.
        wakeTimer = setTimeout(wakeNow, Math.min(Math.ceil(ms), 0x7fffffff));
      },
      showScreen,
      mouseState: () => mouseX | (mouseY << 10) | ((buttons | pressedUnseen) << 20),
      mouseButtons() {
        const reported = buttons | pressedUnseen;
        pressedUnseen = 0;
        return reported;
      },
      mouseMove(x, y) { mouseX = x; mouseY = y; },
      mouseWheel() {
        const notches = wheelNotches;
        wheelNotches = 0;
        return notches;
      },
      audioRate: () => AUDIO_RATE,
      audioFrame,
      audioSamples(samples) {
        audio.lastSound = performance.now();
        audio.send(new Float32Array(samples));
      },
      awaitInput,
      transcript(text) {
        state.transcript.push(text);
        addToLog(text);
        // The game has taken all the field sent and gone on: a one-key answer, not a line.
        if (typedLine && keys.length === 0) emptyField();
      },
      // Bytes at `offset` of the saved-game file changed: the whole records they touch are stored.
      saveWritten(offset, size) {
        const first = Math.floor(offset / QuorvexSaves.RECORD);
        const end = Math.ceil((offset + size) / QuorvexSaves.RECORD);
        QuorvexSaves.written(first, readSaveBytes(first * QuorvexSaves.RECORD, (end - first) * QuorvexSaves.RECORD));
      },
      savesNotKept: () => QuorvexSaves.problem && `${QuorvexSaves.problem} Use "Download saves" to keep them.`,
      // Asks the game's own record reader whether it can use the file: "" when it can.
      checkSaveFile(bytes) {
        const at = _malloc(bytes.length);
        HEAPU8.set(bytes, at);
        const problem = UTF8ToString(_qv_check_save_file(at, bytes.length));
        _free(at);
        return problem;
      },
      gameEnded(code, message) {
        state.ended = true;
        document.getElementById('overlay-text').textContent = message || 'The game has ended.';
        document.getElementById('overlay').hidden = false;
        document.getElementById('again').focus();
      },
    },
  };
})();
