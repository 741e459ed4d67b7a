// The offline copy: every file of this build is stored at install, and served from the store first.
// scripts/web writes this build's version in place of the marker, so that a new build replaces the
// old copy.
'use strict';

const VERSION = '@VERSION@';
const CACHE = `duplora-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const listing = await (await fetch('files.json', { cache: 'no-cache' })).json();
    const files = ['./', 'files.json', ...listing.shell, ...listing.fonts, ...listing.pack.map((file) => file.path)];
    const cache = await caches.open(CACHE);
    await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's own address is stored without its query (a script or seed in it).
    const stored = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (stored) {
      return stored;
    }
    const response = await fetch(request);
    if (response.ok) {
      cache.put(request, response.clone());
    }
    return response;
  })());
});
