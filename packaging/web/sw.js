// Keeps the page's own files, and nothing else, so that the program starts without the network.
// They are one build's, named by its version: the script and the wasm of one build always go
// together, and a new build, with new names, is never answered from here.
const version = '@VERSION@';
// Each file as the page asks for it, with its SHA-256.
const files = @FILES@;

const scope = new URL(self.registration.scope);
const prefix = `kazuyomi ${scope.pathname} `;
const cacheName = prefix + version;

const hex = buffer => [...new Uint8Array(buffer)].map(b => b.toString(16).padStart(2, '0')).join('');

self.addEventListener('install', event => event.waitUntil((async () => {
  const cache = await caches.open(cacheName);
  for (const [path, sha256] of Object.entries(files)) {
    const response = await fetch(path, {cache: 'no-cache'});
    if (!response.ok)
      throw new Error(`${path}: ${response.status} ${response.statusText}`);
    // The server may hold another build by now: only this build's bytes are kept, or none.
    if (hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) !== sha256)
      throw new Error(`${path} on the server is not the one of build ${version}`);
    await cache.put(path, response);
  }
})().catch(async error => {
  await caches.delete(cacheName);
  throw error;
})));

// A page that has all its files says so; until then a page of the build before may still be
// loading from its cache.
self.addEventListener('message', event => {
  if (event.data === 'take over')
    self.skipWaiting();
});

// Then the files of the builds before go.
self.addEventListener('activate', event => event.waitUntil((async () => {
  for (const name of await caches.keys())
    if (name.startsWith(prefix) && name !== cacheName)
      await caches.delete(name);
})()));

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const url = new URL(request.url);
  const isPage = request.mode === 'navigate' &&
    (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`);
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(request);
    // A versioned file of this build: the same bytes as the server's.
    if (kept && url.search)
      return kept;
    try {
      // The page from the server whenever it answers, so that a new build starts at the next
      // visit; revalidated, not taken from the browser's cache.
      return await (isPage ? fetch(request.url, {cache: 'no-cache'}) : fetch(request));
    } catch (error) {
      const fallback = kept ?? (isPage ? await cache.match('index.html') : undefined);
      if (fallback)
        return fallback;
      throw error;
    }
  })());
});
