// The browser's storage as it fails on phones: full (its quota reached), refused (a private window),
// missing (no IndexedDB), and no WebAssembly at all.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { LANDSCAPE, open, startBrowser } from './support.mjs';

let session;

before(async () => {
  session = await startBrowser();
});

after(async () => {
  await session?.stop();
});

const shown = (page, id) => page.evaluate((which) => {
  const element = document.getElementById(which);
  return element.hidden ? '' : element.textContent;
}, id);
const signInPrompt = (page) => page.waitForFunction(() => window.duplora && window.Module && window.Module.calledRun &&
  window.duplora.objectText('SignInPrompt/Message'), null, { timeout: 60000, polling: 100 })
  .then(() => page.evaluate(() => window.duplora.objectText('SignInPrompt/Message')));

test('a full storage is a full disk: the player told, the game too, and nothing lost once there is room', async () => {
  const context = await session.browser.newContext(LANDSCAPE);
  // IndexedDB refuses every write as over its quota until the test makes room.
  await context.addInitScript(() => {
    window.storageFull = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.storageFull) {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      return put.apply(this, args);
    };
  });
  const full = await open(context, session.base, '');
  const warnings = [];
  full.page.on('console', (message) => warnings.push(message.text()));
  const player = await signInPrompt(full.page);
  await full.page.waitForFunction(() => /storage for this site is full/.test(document.getElementById('note').textContent) &&
    !document.getElementById('note').hidden, null, { timeout: 30000 });
  await full.page.waitForFunction(() => window.duplora.stored().then((stored) => !stored), null, { timeout: 30000 });
  assert.ok(warnings.some((line) => line.includes(
    "The preferences cannot be written to /data/prefs.json: the browser's storage for this site is full")), warnings.join('\n'));

  // Room again: the next try stores everything, and the note goes.
  await full.page.evaluate(() => { window.storageFull = false; });
  await full.page.waitForFunction(() => window.duplora.stored(), null, { timeout: 30000, polling: 500 });
  assert.equal(await shown(full.page, 'note'), '');
  await full.page.close();

  const again = await open(context, session.base, '');
  assert.equal(await signInPrompt(again.page), player, 'the player made while the storage was full is kept');
  assert.deepEqual([...full.errors, ...again.errors], []);
  await context.close();
});

test('a browser that refuses storage plays with a note; one without IndexedDB or WebAssembly says so', async () => {
  const cases = [
    { name: 'storage refused', stub: () => { IDBFactory.prototype.open = () => { throw new DOMException('refused', 'SecurityError'); }; },
      element: 'note', says: /does not let the game store anything: your progress will not be kept/, plays: true },
    { name: 'no IndexedDB', stub: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
      element: 'message', says: /keeps your progress in IndexedDB, which this browser does not offer/, plays: false },
    { name: 'no WebAssembly', stub: () => { delete window.WebAssembly; },
      element: 'message', says: /needs WebAssembly, which this browser does not offer/, plays: false },
  ];
  for (const { name, stub, element, says, plays } of cases) {
    const context = await session.browser.newContext(LANDSCAPE);
    await context.addInitScript(stub);
    const { page, errors } = await open(context, session.base, '');
    if (plays) {
      assert.match(await signInPrompt(page), /^Play as /, name);
    } else {
      await page.waitForFunction((which) => !document.getElementById(which).hidden &&
        document.getElementById(which).textContent !== 'Loading Duplora…', element, { timeout: 30000 });
    }
    assert.match(await shown(page, element), says, name);
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});
