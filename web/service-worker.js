// The game's files kept in the browser, so that it starts and plays with the network gone.
// ./web.sh writes this build's version (a hash of all the page's files) and their list below:
// a new build is a new worker, which fills a cache of its own and waits until the page asks it
// to take over (the page offers the player a reload); the old cache is then removed.
'use strict';

const VERSION = 'QUORVEX_VERSION';
const FILES = ['QUORVEX_FILES'];
const CACHE = `quorvex-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('quorvex-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's "Reload" on the new-version notice.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// The page's own files come from the cache (the address's switches are no part of a file's
// name); anything else goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
