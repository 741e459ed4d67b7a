// The offline copy: the page, the module and the fonts are stored at install, and each file of the pack
// as it arrives: what the worker fetches itself, and what the page downloaded before the worker served
// it, which the page names in a message (page.js). Everything is served from the store first. scripts/web
// writes this build's version in place of the marker, so that a new build replaces the old copy.
'use strict';

const VERSION = '@VERSION@';
const CACHE = `duplora-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const listing = await (await fetch('files.json', { cache: 'no-cache' })).json();
    const files = ['./', 'files.json', ...listing.shell, ...listing.fonts];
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

self.addEventListener('message', (event) => {
  const files = event.data && event.data.keep;
  if (!Array.isArray(files)) {
    return;
  }
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const file of files) {
      if (!(await cache.match(file))) {
        await cache.add(new Request(file, { cache: 'no-cache' })).catch((error) => console.warn('No offline copy of', file, error));
      }
    }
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
