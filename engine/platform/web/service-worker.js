// The page's offline copy (written into the build by tools/web/make-offline.mjs, which fills in the
// build's version and its files). Every file of one build is kept in one cache named after that build,
// and answered only from it: a new build fills a cache of its own beside the old one, and the page
// moves to it whole, when the player accepts the reload, never file by file.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `pustosh-${VERSION}`;

self.addEventListener('install', (event) => {
  // Asked of the server again (the browser's own copy only where the server says it is the same): a
  // file of the last build must not slip in.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('pustosh-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page asks for the waiting build once the player has said yes to the reload.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true }) ??
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return kept ?? fetch(request);
  }));
});
