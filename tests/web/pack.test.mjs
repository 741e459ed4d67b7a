// The content pack over the network: a first visit downloads start-up's files and its first round's
// picture, and nothing else, before that round is playable (at most 8 MB in all, counted from the
// page's resource timing); the rest follows in the background into the offline copy, from which a
// reload without the network plays a round. A pack file that fails to download is tried again, then
// named to the player, and the game does not wait for it for ever.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, serveSite } from './site.mjs';

const LANDSCAPE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const MB = 1 << 20;
const PUZZLES = '/pack/Sprites/Puzzles/';

let server, base, browser;
before(async () => {
  [{ server, base }, browser] = await Promise.all([serveSite(), launchChromium()]);
});
after(async () => Promise.all([browser?.close(), server?.kill()]));

// A page of the game whose resource timing keeps every download, however many, with the console
// errors and uncaught exceptions it shows.
async function open(context, query) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(() => performance.setResourceTimingBufferSize(100000));
  await page.goto(`${base}?${query}`);
  return { page, errors };
}

const firstPlayable = (page) => page.waitForFunction(() => window.duplora && window.duplora.firstPlayable,
  null, { timeout: 60000, polling: 100 }).then((handle) => handle.jsonValue());

// The page's downloads: each one's path, start time and bytes on the wire (headers included).
const downloads = (page) => page.evaluate(() => [
  ...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource'),
].map((entry) => ({ path: new URL(entry.name).pathname, start: entry.startTime, bytes: entry.transferSize })));

// Whether every file of the pack is in the game's file system and in the offline copy.
const everythingArrived = async () => {
  const listing = await (await fetch('files.json')).json();
  const cache = await caches.open(`duplora-${listing.version}`);
  for (const file of listing.pack) {
    if (!window.Module.FS.analyzePath(`/${file.path}`).exists || !(await cache.match(file.path))) {
      return false;
    }
  }
  return true;
};

test('a first visit plays its first round after at most 8 MB, the rest follows, and a reload offline plays', async (t) => {
  const context = await browser.newContext(LANDSCAPE);
  const first = await open(context, 'script=web_first_round.script');
  const playable = await firstPlayable(first.page);
  const before = (await downloads(first.page)).filter((download) => download.start < playable);
  const bytes = before.reduce((sum, download) => sum + download.bytes, 0);
  const puzzles = new Set(before.filter((download) => download.path.startsWith(PUZZLES))
    .map((download) => download.path.substring(PUZZLES.length).replace(/[./].*/, '')));
  const frame = await first.page.evaluate(() => window.duplora.firstFrame);
  const wasm = before.find((download) => download.path === '/duplora.wasm');
  t.diagnostic(`${(bytes / MB).toFixed(2)} MB in ${before.length} downloads before the first round was playable ` +
    `(${Math.round(playable)} ms); duplora.wasm ${(wasm.bytes / MB).toFixed(2)} MB on the wire; first frame ${Math.round(frame)} ms`);
  assert.equal(puzzles.size, 1, `only the first round's own picture and patches come before it: ${[...puzzles]}`);
  assert.ok(bytes <= 8 * MB, `${bytes} bytes before the first round was playable`);

  for (let tries = 0; !(await first.page.evaluate(everythingArrived)); ++tries) {
    assert.ok(tries < 240, 'the whole pack arrives in the background');
    await first.page.waitForTimeout(500);
  }
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  await first.page.close();

  await context.setOffline(true);
  const offline = await open(context, 'script=web_first_round.script');
  await firstPlayable(offline.page);
  assert.equal(await offline.page.evaluate(() => document.getElementById('note').hidden), true,
    await offline.page.textContent('#note'));
  assert.deepEqual([...first.errors, ...offline.errors], []);
  await context.close();
});

// One file fails every time: start-up's stops the start with its name; a round's picture (the first
// one the game asks for) is named in a note while the round goes on without it.
const FAILURES = [
  { what: 'a start-up file', route: '**/pack/Data/PuzzleDataBase.json', shown: '#message', starts: false },
  { what: 'the first round\'s picture', route: `**${PUZZLES}*.png`, shown: '#note', starts: true },
];

for (const failure of FAILURES) {
  test(`${failure.what} that fails to download is tried again, then named, and nothing waits for ever`, async () => {
    const context = await browser.newContext(LANDSCAPE);
    let failing = null;
    let tries = 0;
    await context.route(failure.route, (route) => {
      failing ??= new URL(route.request().url()).pathname.substring(1);
      if (!route.request().url().endsWith(failing)) {
        return route.continue();
      }
      tries += 1;
      return route.fulfill({ status: 503, body: 'unavailable' });
    });
    const { page } = await open(context, 'script=web_first_round.script');
    await page.waitForFunction((selector) => {
      const element = document.querySelector(selector);
      return element && !element.hidden && /could not be downloaded/.test(element.textContent);
    }, failure.shown, { timeout: 60000, polling: 100 });
    assert.match(await page.textContent(failure.shown), new RegExp(`The game's file ${failing} could not be downloaded`));
    assert.equal(tries, 3);
    if (failure.starts) {
      // Nothing waits on it any more: the round goes on and the background downloads start.
      await firstPlayable(page);
    } else {
      assert.equal(await page.evaluate(() => window.duplora.firstFrame), null, 'the game did not start');
    }
    await context.close();
  });
}
