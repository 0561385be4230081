// The saved-game file in the browser. QuorVex.SGM is kept in IndexedDB one 489-byte record per
// entry, and each record is stored the moment the game writes it: a tab never writes back a stale
// copy of the whole file over records another tab wrote, and a browser killed between two
// commands keeps everything up to the last one. One tab plays at a time (a Web Lock held for the
// life of the page); another tab says so and can take the game over, and the first then stops.
// When the browser keeps no data for the page (site data blocked, no IndexedDB, storage refused),
// the game plays on with its saves in memory only, and `problem` says why.
'use strict';

window.QuorvexSaves = (function () {
  const RECORD = 489;
  const DB_NAME = 'quorvex-saves';
  const STORE = 'records';  // key: the record's number from 0, value: its 489 bytes
  // Earlier versions of the page kept the whole folder through Emscripten's IDBFS.
  const OLD_DB = '/saves', OLD_STORE = 'FILE_DATA', OLD_KEY = '/saves/QuorVex.SGM';
  const LOCK = 'quorvex-game';

  let db = null;
  let problem = '';
  let pending = 0;  // record writes not yet committed
  let stopped = false;  // another tab took the game over: this one writes nothing more
  let persistAsked = false;
  let hooks = {};

  function noKeep(why) {
    if (!problem) problem = `${why} Use "Download saves" to keep your saved games.`;
    db = null;
    if (hooks.problem) hooks.problem(problem);
  }

  function request(r) {
    return new Promise((done, fail) => {
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    });
  }

  function openDatabase(name, upgrade) {
    return new Promise((done, fail) => {
      const r = indexedDB.open(name);
      r.onupgradeneeded = () => upgrade(r.result, r.transaction);
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error || new Error('IndexedDB would not open'));
      r.onblocked = () => fail(new Error('IndexedDB is blocked'));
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
  // record when `replacing`; resolves once they are committed.
  function putRecords(records, replacing = false) {
    if (!db || stopped || (records.length === 0 && !replacing)) return Promise.resolve();
    ++pending;
    return new Promise((done) => {
      let t;
      try {
        t = db.transaction(STORE, 'readwrite');
        const store = t.objectStore(STORE);
        if (replacing) store.clear();
        for (const [n, bytes] of records) store.put(bytes, n);
        if (t.commit) t.commit();
      } catch (e) {
        --pending;
        noKeep(`Your saved games could not be stored in this browser (${e.message}).`);
        done();
        return;
      }
      t.oncomplete = () => { --pending; done(); };
      t.onabort = t.onerror = () => {
        --pending;
        noKeep(`Your saved games could not be stored in this browser (${t.error ? t.error.message : 'refused'}).`);
        done();
      };
    });
  }

  function recordsOf(bytes, first = 0) {
    const records = [];
    for (let at = 0; at < bytes.length; at += RECORD) records.push([first + at / RECORD, bytes.slice(at, at + RECORD)]);
    return records;
  }

  // Asks once, at the first save, that the browser keep the page's data when space runs short.
  function askToPersist() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persisted().then((already) => already || navigator.storage.persist()).then((kept) => {
      if (!kept && hooks.notPersisted)
        hooks.notPersisted('This browser may clear your saved games when it runs short of space. ' +
                           'Use "Download saves" to keep a copy.');
    }, () => {});
  }

  // Holds the game for this tab; resolves false when another tab holds it.
  function holdGame(takeOver) {
    return new Promise((granted) => {
      navigator.locks.request(LOCK, takeOver ? { steal: true } : { ifAvailable: true }, (lock) => {
        granted(lock !== null);
        return lock === null ? null : new Promise(() => {});  // held until the page goes
      }).catch(() => {
        // Another tab took the game over.
        stopped = true;
        if (hooks.lost) hooks.lost();
      });
    });
  }

  return {
    RECORD,
    get problem() { return problem; },
    get storing() { return pending > 0; },

    // Takes the game for this tab, asking hooks.busy(takeOver) to offer taking it over when
    // another tab has it, then reads the stored file. Resolves to its bytes or null.
    async start(givenHooks) {
      hooks = givenHooks;
      if (navigator.locks && !(await holdGame(false))) {
        await new Promise((taken) => hooks.busy(() => holdGame(true).then(taken)));
      }
      try {
        if (!window.indexedDB) throw new Error('no IndexedDB');
        db = await openDatabase(DB_NAME, (created) => created.createObjectStore(STORE));
        db.onversionchange = () => db.close();
        let bytes = await readRecords();
        if (!bytes) {
          bytes = await readOldFile();
          if (bytes) await putRecords(recordsOf(bytes.subarray(0, bytes.length - bytes.length % RECORD)));
        }
        return bytes;
      } catch (e) {
        noKeep('This browser keeps no saved games for this page (its site data is blocked or unavailable).');
        return null;
      }
    },

    // The game wrote `size` bytes at `offset` of the file, whose bytes are now `file`.
    written(file, offset, size) {
      askToPersist();
      const first = Math.floor(offset / RECORD);
      const last = Math.floor((offset + size - 1) / RECORD);
      putRecords(recordsOf(file.slice(first * RECORD, (last + 1) * RECORD), first));
    },

    // The player loaded a whole file: it replaces every stored record.
    replace(bytes) {
      askToPersist();
      return putRecords(recordsOf(bytes), true);
    },
  };
})();
