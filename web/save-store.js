// The saved-game file in the browser. QuorVex.SGM is kept in IndexedDB one 489-byte record per
// entry. The records the game writes during a command go into IndexedDB together, in one
// transaction, as soon as the game hands the browser the time again (right after the command):
// a tab never writes a stale copy of the whole file over records another tab wrote, and a
// browser killed between two commands keeps everything up to the last one.
//
// One tab plays at a time (a Web Lock held for the life of the page). Another tab says so, starts
// by itself once the first one closes, or takes the game over when the player asks; the first
// one then stops. Where the browser has no Web Locks, every tab plays and each stores only the
// records it writes.
//
// When the browser keeps no data for the page (site data blocked, no IndexedDB, IndexedDB that
// will not open or refuses a write), the game plays on with its saves in the page's memory only,
// and `problem` says why.
'use strict';

window.QuorvexSaves = (function () {
  const RECORD = 489;
  const DB_NAME = 'quorvex-saves';
  const STORE = 'records';  // key: the record's number from 0, value: its 489 bytes
  // Earlier versions of the page kept the whole folder through Emscripten's IDBFS.
  const OLD_DB = '/saves', OLD_STORE = 'FILE_DATA', OLD_KEY = '/saves/QuorVex.SGM';
  const LOCK = 'quorvex-game';
  // How long a new page waits for the lock before it says another tab has the game: a page being
  // reloaded may hold it for a moment still.
  const LOCK_WAIT_MS = 1000;
  // A browser whose IndexedDB neither opens nor fails within this time keeps no saves.
  const OPEN_WAIT_MS = 10000;

  let db = null;
  let problem = '';
  const pending = new Map();  // record number -> bytes written by the game, not yet handed to IndexedDB
  let committing = 0;  // transactions handed to IndexedDB and not yet committed
  let stopped = false;  // another tab took the game over: this one stores nothing more
  let persistAsked = false;
  let hooks = {};
  let giveHooks;
  const hooksGiven = new Promise((done) => { giveHooks = done; });

  function noKeep(why) {
    db = null;
    pending.clear();
    if (problem) return;
    problem = why;
    hooks.problem(problem);
  }
  const storageFailed = (e) => noKeep(`Your saved games could not be stored in this browser (${e && e.message ? e.message : 'it refused them'}).`);

  function request(r) {
    return new Promise((done, fail) => {
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    });
  }

  function openDatabase(name, upgrade) {
    return new Promise((done, fail) => {
      const timer = setTimeout(() => fail(new Error('IndexedDB did not open')), OPEN_WAIT_MS);
      const r = indexedDB.open(name);
      r.onupgradeneeded = () => upgrade(r.result, r.transaction);
      r.onsuccess = () => { clearTimeout(timer); done(r.result); };
      r.onerror = () => { clearTimeout(timer); fail(r.error || new Error('IndexedDB would not open')); };
      r.onblocked = () => { clearTimeout(timer); fail(new Error('IndexedDB is blocked')); };
    });
  }

  // The file as the records stored; null when there are none.
  async function readRecords() {
    const t = db.transaction(STORE, 'readonly').objectStore(STORE);
    const [keys, values] = await Promise.all([request(t.getAllKeys()), request(t.getAll())]);
    if (keys.length === 0) return null;
    const bytes = new Uint8Array((Math.max(...keys) + 1) * RECORD);
    keys.forEach((k, i) => bytes.set(new Uint8Array(values[i]).subarray(0, RECORD), k * RECORD));
    return bytes;
  }

  // The whole file an earlier version of the page kept, if any: it is taken over once.
  async function readOldFile() {
    if (indexedDB.databases && !(await indexedDB.databases()).some((d) => d.name === OLD_DB)) return null;
    let old;
    try {
      old = await openDatabase(OLD_DB, (created, t) => t.abort());
    } catch (e) {
      return null;
    }
    try {
      const entry = await request(old.transaction(OLD_STORE, 'readonly').objectStore(OLD_STORE).get(OLD_KEY));
      return entry && entry.contents ? new Uint8Array(entry.contents) : null;
    } catch (e) {
      return null;
    } finally {
      old.close();
    }
  }

  // Stores the records, [number, bytes] each, in one transaction, after removing every other
  // record when `replacing`. Resolves to whether they were committed (handed to the operating
  // system; as on the desktop, nothing forces them onto the disk).
  function putRecords(records, replacing = false) {
    if (!db || stopped) return Promise.resolve(false);
    ++committing;
    return new Promise((done) => {
      const finish = (stored) => { --committing; done(stored); };
      let t;
      try {
        t = db.transaction(STORE, 'readwrite');
        const store = t.objectStore(STORE);
        if (replacing) store.clear();
        for (const [n, bytes] of records) store.put(bytes, n);
        if (t.commit) t.commit();
      } catch (e) {
        storageFailed(e);
        finish(false);
        return;
      }
      t.oncomplete = () => finish(true);
      t.onabort = () => { storageFailed(t.error); finish(false); };
    });
  }

  function recordsOf(bytes, first = 0) {
    const records = [];
    for (let at = 0; at + RECORD <= bytes.length; at += RECORD) records.push([first + at / RECORD, bytes.slice(at, at + RECORD)]);
    return records;
  }

  // Hands the records the game wrote to IndexedDB.
  function flush() {
    if (pending.size === 0) return;
    const records = [...pending];
    pending.clear();
    putRecords(records);
  }

  // Asks once, at the first save, that the browser keep the page's data when space runs short.
  function askToPersist() {
    if (persistAsked || !db || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persisted().then((already) => already || navigator.storage.persist()).then((kept) => {
      if (!kept) hooks.notPersisted();
    }, () => {});
  }

  // Asks for the game's lock. Resolves to 'held' (kept until the page goes, or until another tab
  // takes the game over: then hooks.lost), 'busy' (another tab holds it and did not let go
  // in time, or the request was called off) or 'none' (no Web Locks for this page).
  function requestLock(options) {
    return new Promise((answer) => {
      let held = false;
      try {
        navigator.locks.request(LOCK, options, () => {
          held = true;
          answer('held');
          return new Promise(() => {});
        }).catch((e) => {
          if (!held) {
            answer(e && e.name === 'AbortError' ? 'busy' : 'none');
            return;
          }
          stopped = true;
          pending.clear();
          hooksGiven.then(() => hooks.lost());
        });
      } catch (e) {
        answer('none');
      }
    });
  }

  function requestLockWithin(ms) {
    const calledOff = new AbortController();
    const timer = setTimeout(() => calledOff.abort(), ms);
    return requestLock({ signal: calledOff.signal }).finally(() => clearTimeout(timer));
  }

  // Takes the game for this tab. When another tab has it, hooks.busy(takeOver) is told and this
  // tab waits until the other one closes or the player calls takeOver.
  async function holdGame() {
    if (!navigator.locks) return;
    if ((await requestLockWithin(LOCK_WAIT_MS)) !== 'busy') return;
    await hooksGiven;
    const waiting = new AbortController();
    await new Promise((taken) => {
      requestLock({ signal: waiting.signal }).then((got) => { if (got !== 'busy') taken(); });
      hooks.busy(() => {
        waiting.abort();
        requestLock({ steal: true }).then(taken);
      });
    });
  }

  // The game is asked for and the database opened as soon as this script runs, at the top of
  // the page (each takes the browser a while at the first start); the records are read once
  // this tab holds the game.
  const holding = holdGame();
  const opening = new Promise((done) => {
    if (!window.indexedDB) throw new Error('no IndexedDB');  // where site data is blocked, reading it throws
    done(openDatabase(DB_NAME, (created) => created.createObjectStore(STORE)));
  }).then((opened) => {
    opened.onversionchange = () => opened.close();
    return opened;
  });
  opening.catch(() => {});  // a failure is seen by start()

  return {
    RECORD,
    get problem() { return problem; },
    // Records written by the game and not yet committed in IndexedDB.
    get storing() { return pending.size > 0 || committing > 0; },

    // Resolves to the stored file's bytes (or null) once this tab holds the game.
    // hooks: busy(takeOver) another tab has the game; lost() another tab took it over;
    // problem(why) saves are not kept; notPersisted() the browser may clear them.
    async start(givenHooks) {
      hooks = givenHooks;
      giveHooks();
      await holding;
      try {
        db = await opening;
        let bytes = await readRecords();
        if (!bytes) {
          bytes = await readOldFile();
          if (bytes) await putRecords(recordsOf(bytes));
        }
        return bytes;
      } catch (e) {
        noKeep('This browser keeps no saved games for this page (its site data is blocked or unavailable).');
        return null;
      }
    },

    // The game wrote the records from number `first` on, whose bytes are now `bytes`; they are
    // stored together with the others of the same command.
    written(first, bytes) {
      if (!db || stopped) return;
      askToPersist();
      if (pending.size === 0) queueMicrotask(flush);
      for (const [n, record] of recordsOf(bytes, first)) pending.set(n, record);
    },

    // Hands over at once what the game wrote, for a page that is going away.
    flush,

    // The player loaded a whole file: it replaces every stored record. Resolves to whether it
    // was stored.
    replace(bytes) {
      pending.clear();
      askToPersist();
      return putRecords(recordsOf(bytes), true);
    },
  };
})();
